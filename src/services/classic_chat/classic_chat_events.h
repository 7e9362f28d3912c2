#pragma once

// The contents of the classic chat's stream events that the consumer reads.
// Each reads tolerantly where a member is absent or null and throws
// json::DecodeError where a member has the wrong kind.

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::classic_chat {

struct ContentChunk {
    QString content;
    // A text gives itself, an object its "content" text, anything else "".
    static ContentChunk fromJson(const json::Json &value);
    json::Json toJson() const;
    bool operator==(const ContentChunk &) const = default;
};

struct WebSearchSource {
    QString title;
    QString url;
    QString source;
    static WebSearchSource fromJson(const json::Json &value);
    json::Json toJson() const;
    bool operator==(const WebSearchSource &) const = default;
};

struct WebSearchResults {
    bool webSearchPerformed = false;
    qint64 webSearchResultsCount = 0;
    QList<WebSearchSource> webSearchSources;
    static WebSearchResults fromJson(const json::Json &value);
    json::Json toJson() const;
    bool operator==(const WebSearchResults &) const = default;
};

struct FollowUpQuestions {
    QStringList questions;
    static FollowUpQuestions fromJson(const json::Json &value);
    json::Json toJson() const;
    bool operator==(const FollowUpQuestions &) const = default;
};

struct LoadingStep {
    qint64 step = 0;
    QString message;
    QString status;
    std::optional<QString> node;
    static LoadingStep fromJson(const json::Json &value);
    json::Json toJson() const;
    bool operator==(const LoadingStep &) const = default;
};

} // namespace kestrum::classic_chat
