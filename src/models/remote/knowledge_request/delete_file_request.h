#pragma once

// Moves documents and folders to the trash. Both lists are always written.

#include "core/json_record_fwd.h"

#include <QStringList>

namespace kestrum::models {

struct DeleteFileRequest {
    QStringList documentIds;
    QStringList folderIds;
    KESTRUM_JSON_RECORD(DeleteFileRequest)
};

} // namespace kestrum::models
