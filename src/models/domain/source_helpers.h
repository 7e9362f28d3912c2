#pragma once

// Helpers that turn the values of knowledge sources into what screens show
// or offer.

#include <QString>

#include <optional>

namespace kestrum {

struct SourceHelpers {
    // From the last "." of the name to its end, the dot included; the empty
    // text for an empty name or a name without a dot.
    static QString getFileExtension(const QString &fileName);

    // Whether the file can be opened in a preview: its extension (any letter
    // case) is one we can show, or else its MIME type is one we can show or
    // starts with "image/", "video/", "audio/" or "text/". No MIME type (or an
    // empty one) and an unknown extension give false.
    static bool canPreview(const std::optional<QString> &mimeType, const QString &fileName);
};

} // namespace kestrum
