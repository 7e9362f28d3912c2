#pragma once

// The answer of loading a sample knowledge set.

#include "core/json_record_fwd.h"

namespace kestrum::models {

struct AddKnowledgeSampleResponse {
    QString message;
    QString sampleKey; // "sampleKey" in the answer
    qint64 documentsCreated = 0;
    qint64 permissionsCreated = 0;
    KESTRUM_JSON_RECORD(AddKnowledgeSampleResponse)
};

AddKnowledgeSampleResponse addKnowledgeSampleResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
