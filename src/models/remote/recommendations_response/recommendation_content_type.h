#pragma once

// The content kind a home recommendations request asks for, sent as the
// query parameter "contentType".

#include "core/wire_enum.h"

#include <QString>

namespace kestrum::models {

enum class RecommendationContentType { all, chat, canvas, file };

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::RecommendationContentType> {
    using RecommendationContentType = kestrum::models::RecommendationContentType;
    static constexpr std::array values{
        std::pair{RecommendationContentType::all, std::string_view("all")},
        std::pair{RecommendationContentType::chat, std::string_view("chat")},
        std::pair{RecommendationContentType::canvas, std::string_view("canvas")},
        std::pair{RecommendationContentType::file, std::string_view("file")},
    };
    static constexpr RecommendationContentType fallback = RecommendationContentType::all;
};

namespace kestrum::models::recommendation_content_type {

// The wire value: "all", "chat", "canvas" or "file".
QString wireValue(RecommendationContentType type);

// The content type of a home tab key, case-insensitively: "chat", "canvas",
// "drive" (files); every other key, "All" included, gives `all`.
RecommendationContentType fromTab(const QString &tabKey);

} // namespace kestrum::models::recommendation_content_type
