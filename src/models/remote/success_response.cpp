/*
 * Binds the JSON key "success" to the record's one flag.
 */
#include "models/remote/success_response.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SuccessResponse,
    field("success", &Self::success))

} // namespace kestrum::models
