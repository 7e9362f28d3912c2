/*
 * Ties the four card texts to the JSON keys of the same names; none is marked required.
 */
#include "models/remote/source_card_web_data.h"

#include "core/json_record.h"

namespace kestrum::models {

KESTRUM_JSON_FIELDS(SourceCardWebData,
    field("title", &Self::title),
    field("description", &Self::description),
    field("image", &Self::image),
    field("url", &Self::url))

} // namespace kestrum::models
