#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::upload {

// The files of one upload run that go to one folder.
struct UploadGroup {
    std::optional<QString> folderId; // none or "root": the knowledge base's root
    QStringList files;               // local paths, in the order given
    QStringList mimeTypes;           // one per file, same order
    bool operator==(const UploadGroup &) const = default;
};

} // namespace kestrum::upload
