#pragma once

#include "models/remote/enriched_source.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrum {

// The kind of a prompt attachment: a picture shows a preview, a file its
// file-type icon.
enum class FileUploadType { file, image };

// One attachment of the next prompt, in any of its forms: a local file on
// its way up, a knowledge file, a recommended item, a file handed over from
// another screen or a source cited in an answer. Creators fill only what
// their source provides.
struct FileUploadState {
    std::optional<QString> localFile;
    // The cited source the attachment was made from.
    std::optional<models::EnrichedSource> enrichedSource;
    bool isUploading = false;
    // Storage key of the stored file: only attachments with one are sent.
    std::optional<QString> storagePath;
    std::optional<QString> url;
    std::optional<QString> name;
    // Where the file comes from, as the service names it ("document", ...).
    std::optional<QString> sourceType;
    std::optional<QString> documentId;
    std::optional<QString> homeDocumentId;
    FileUploadType uploadType = FileUploadType::file;
    std::optional<QString> blurhash;
    std::optional<QByteArray> imageBytes;

    bool operator==(const FileUploadState &) const = default;

    // Whether the text after the last "." of `name` (the whole name without
    // one), in any letter case, is a picture extension.
    static bool isImageFile(const QString &name);
};

} // namespace kestrum
