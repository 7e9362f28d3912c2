#pragma once

// Asks the service to process documents for AI search again.

#include "core/json_record_fwd.h"

#include <QStringList>

namespace kestrum::models {

struct RetryRagRequest {
    QStringList documentIds;
    KESTRUM_JSON_RECORD(RetryRagRequest)
};

} // namespace kestrum::models
