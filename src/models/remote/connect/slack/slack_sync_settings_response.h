#pragma once

// Which Slack channels are synced, and the answer of changing it.

#include "core/json_record_fwd.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::models {

struct SlackSyncSettings {
    QStringList channels; // channel identifiers
    bool isIncludeNewChannel = false;
    std::optional<QString> teamName; // read, not written

    static SlackSyncSettings fromJson(const json::Value &object, const json::Path &at = json::Path());
    // "channels" and "isIncludeNewChannel".
    json::Json toJson() const;
    bool operator==(const SlackSyncSettings &) const = default;
};

struct SlackSyncSettingsResponse {
    std::optional<SlackSyncSettings> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(SlackSyncSettingsResponse)
};

struct SlackSyncSettingsUpdateData {
    QString message;
    KESTRUM_JSON_RECORD(SlackSyncSettingsUpdateData)
};

struct SlackSyncSettingsUpdateResponse {
    std::optional<SlackSyncSettingsUpdateData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(SlackSyncSettingsUpdateResponse)

    // The update is done only when the answer's message is "success".
    bool isUpdated() const { return data && data->message == QStringLiteral("success"); }
};

SlackSyncSettingsResponse slackSyncSettingsResponseFromJson(const json::BodyText &body);
SlackSyncSettingsUpdateResponse slackSyncSettingsUpdateResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
