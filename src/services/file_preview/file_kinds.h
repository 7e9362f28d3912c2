#pragma once

#include <QString>

namespace kestrum::preview {

// The broad category of a file, from its name alone.
enum class FileTypeCategory { Image, Pdf, Markdown, Text, Spreadsheet, Document, Code, Video, Audio, Compressed, Other };
// The handheld preview of a file.
enum class PreviewKind { Image, WebviewDocument, Code, Video, Audio, Unsupported };

// The text after the name's last ".", lower-cased (the whole name without one).
QString fileExtension(const QString &fileName);
FileTypeCategory getFileTypeCategory(const QString &fileName);
// Pictures the preview draws itself (bmp is not among them).
bool isNativePreviewImage(const QString &fileName);
PreviewKind resolvePreviewKind(const QString &fileName);

} // namespace kestrum::preview
