#pragma once

#include <QHashFunctions>
#include <QString>

#include <optional>

namespace kestrum {

// A knowledge file handed to the chat by an add-to-chat action, to be
// attached to the next prompt.
struct PendingFileModel {
    QString fileName;
    QString fileUrl;
    QString filePath;
    std::optional<QString> mimeType;
    std::optional<QString> documentId;

    // Name, address and path are all known.
    bool isValid() const { return !fileName.isEmpty() && !fileUrl.isEmpty() && !filePath.isEmpty(); }

    bool operator==(const PendingFileModel &) const = default;

    // "PendingFileModel(fileName: a.pdf, fileUrl: ..., ...)"
    QString toString() const;
};

size_t qHash(const PendingFileModel &file, size_t seed = 0);

} // namespace kestrum
