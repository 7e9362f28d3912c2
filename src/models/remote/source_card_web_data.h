#pragma once

#include "core/json_record_fwd.h"

namespace kestrum::models {

// What a web-source card shows, built from a link preview.
struct SourceCardWebData {
    QString title;
    QString description;
    QString image; // image address, empty when none
    QString url;
    KESTRUM_JSON_RECORD(SourceCardWebData)
};

} // namespace kestrum::models
