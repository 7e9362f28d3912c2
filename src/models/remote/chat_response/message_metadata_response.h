#pragma once

// The web-search facts of a classic message or conversation. Keys in snake
// case.

#include "core/json_record_fwd.h"

#include <QList>
#include <QString>

#include <optional>

namespace kestrum::models {

// One web page an answer searched.
struct WebSearchSourceResponse {
    std::optional<QString> url;
    std::optional<QString> title;
    std::optional<QString> source;
    KESTRUM_JSON_RECORD(WebSearchSourceResponse)

    // A source stored as a bare address: that address, an empty title,
    // the source "web".
    static WebSearchSourceResponse fromString(const QString &address);
};

struct MessageMetadataResponse {
    QList<WebSearchSourceResponse> webSearchSources;
    std::optional<qint64> retrievedDocs;
    std::optional<qint64> webSearchResultsCount;
    std::optional<bool> webSearchPerformed;
    KESTRUM_JSON_RECORD(MessageMetadataResponse)
};

} // namespace kestrum::models
