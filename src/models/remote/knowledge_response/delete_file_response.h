#pragma once

// The answer of moving documents and folders to the trash.

#include "core/json_record_fwd.h"

#include <QStringList>

#include <optional>

namespace kestrum::models {

// The documents that were not moved. Each identifier is kept as its text
// whatever JSON value it is (a number gives its decimal digits).
struct DeleteFileData {
    QStringList documentFailedIds;
    KESTRUM_JSON_RECORD(DeleteFileData)

    // No document was left behind.
    bool success() const { return documentFailedIds.isEmpty(); }
};

// "data" absent or null lists no failures; a "data" that is not an object is
// a malformed answer and fails the decode. "status" keeps what the service
// said: none when it said nothing.
struct DeleteFileResponse {
    DeleteFileData data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(DeleteFileResponse)

    // The service confirmed the delete (status true) and left nothing behind.
    bool succeeded() const { return status == true && data.success(); }

    // A success answer with an empty body: a confirmed delete of everything.
    static DeleteFileResponse forEmptyBody() { return {.data = {}, .status = true}; }
};

DeleteFileResponse deleteFileResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
