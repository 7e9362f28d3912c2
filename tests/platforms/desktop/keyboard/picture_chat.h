#pragma once

// A chat whose question came with a picture, for the walks that open it
// large.

#include "harness/signed_in_app.h"

namespace kestrum::testing::walk {

// Each classic conversation's last question sent with a picture the
// stand-in serves.
inline void seedPicture(testing::SignedInApp &app)
{
    using Json = nlohmann::ordered_json;
    const std::string picture = app.standin().url(QStringLiteral("/images/chart.png")).toString().toStdString();
    for (auto &[id, messages] : app.standin().data()[QStringLiteral("chat")]["messages"].items()) {
        for (Json &message : messages) {
            if (message["role"] == "user") {
                message["metadata"] = {{"web_search_sources", Json::array({{{"url", "uploads/chart.png"}}})}};
                message["presignedUrls"] = {
                    {"keysToAsk", Json::array({"uploads/chart.png"})},
                    {"presignedUrls", Json::array({{{"key", "uploads/chart.png"},
                                                    {"url", picture},
                                                    {"title", "chart.png"},
                                                    {"mimeType", "image/png"}}})}};
                break;
            }
        }
    }
}

} // namespace kestrum::testing::walk
