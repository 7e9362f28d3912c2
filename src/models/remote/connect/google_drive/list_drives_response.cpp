/*
 * Maps the list of shared drives between JSON and records, with one table per drive and one for
 * the enclosing answer.
 */
#include "models/remote/connect/google_drive/list_drives_response.h"

#include "core/json_record.h"

namespace kestrum::models {

// The optional members carry omitUnset; "id", "name" and "isSelected" are plain members that hold
// a value in every record, so they do not.
KESTRUM_JSON_FIELDS(DriveData,
    field("id", &Self::id),
    field("name", &Self::name),
    field("kind", &Self::kind, omitUnset),
    field("colorRgb", &Self::colorRgb, omitUnset),
    field("backgroundImageFile", &Self::backgroundImageFile, omitUnset),
    field("backgroundImageLink", &Self::backgroundImageLink, omitUnset),
    field("hidden", &Self::hidden, omitUnset),
    field("isSelected", &Self::isSelected))

KESTRUM_JSON_FIELDS(ListDrivesResponse,
    field("data", &Self::data),
    field("status", &Self::status))

ListDrivesResponse listDrivesResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<ListDrivesResponse>(body);
}

} // namespace kestrum::models
