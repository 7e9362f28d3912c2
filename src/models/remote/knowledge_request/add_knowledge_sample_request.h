#pragma once

// Loads a sample knowledge set into the workspace. The key travels in snake
// case: "sample_key".

#include "core/json_record_fwd.h"

namespace kestrum::models {

struct AddKnowledgeSampleRequest {
    QString sampleKey = QStringLiteral("sales-financial");
    KESTRUM_JSON_RECORD(AddKnowledgeSampleRequest)
};

} // namespace kestrum::models
