/*
 * Gives a pending file its text form and a hash over the same five fields that equality compares,
 * so equal files hash alike.
 */
#include "models/local/pending_file_model.h"

#include <QHash>

namespace kestrum {

namespace {
QString shown(const std::optional<QString> &text)
{
    return text ? *text : QStringLiteral("null");
}
size_t hashOf(const std::optional<QString> &text, size_t seed)
{
    // A missing text hashes a fixed number in place of a string.
    return text ? ::qHash(*text, seed) : ::qHash(size_t(0x9e3779b9), seed);
}
} // namespace

QString PendingFileModel::toString() const
{
    // One arg() call fills all the places in a single pass, so a "%1" inside a file name stays as
    // it is.
    return QStringLiteral("PendingFileModel(fileName: %1, fileUrl: %2, filePath: %3, mimeType: %4, documentId: %5)")
        .arg(fileName, fileUrl, filePath, shown(mimeType), shown(documentId));
}

size_t qHash(const PendingFileModel &file, size_t seed)
{
    return qHashMulti(seed, file.fileName, file.fileUrl, file.filePath, hashOf(file.mimeType, 0),
                      hashOf(file.documentId, 0));
}

} // namespace kestrum
