/*
 * Maps a file name to a category and to the preview that shows it, without opening the file. Both
 * lookups take their extension from fileExtension, so letter case doesn't matter.
 * resolvePreviewKind tests for native pictures first and falls back on the category table for
 * other names.
 */
#include "services/file_preview/file_kinds.h"

#include <QHash>

namespace kestrum::preview {

QString fileExtension(const QString &fileName)
{
    // "a.tar.GZ" gives "gz" and "notes." gives an empty text; a file named just "PDF" gives "pdf"
    // and so counts as a Pdf.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return (dot < 0 ? fileName : fileName.mid(dot + 1)).toLower();
}

FileTypeCategory getFileTypeCategory(const QString &fileName)
{
    using C = FileTypeCategory;
    // Built once, on the first call, and only read afterwards. Keys must be lower-case to match
    // fileExtension, and an extension listed twice would keep the later category.
    static const QHash<QString, FileTypeCategory> table = [] {
        QHash<QString, FileTypeCategory> t;
        const auto add = [&](C category, std::initializer_list<const char *> extensions) {
            for (const char *ext : extensions)
                t.insert(QString::fromLatin1(ext), category);
        };
        add(C::Image, {"jpg", "jpeg", "png", "gif", "webp", "svg", "bmp"});
        add(C::Pdf, {"pdf"});
        add(C::Markdown, {"md"});
        add(C::Text, {"txt"});
        add(C::Spreadsheet, {"xlsx", "xls", "csv"});
        add(C::Document, {"docx", "doc", "pptx", "ppt"});
        add(C::Code, {"js", "py", "java", "cpp", "html", "css", "json", "xml"});
        add(C::Video, {"mp4", "avi", "mov", "wmv"});
        add(C::Audio, {"mp3", "wav", "aac", "flac", "m4a"});
        add(C::Compressed, {"zip", "rar", "7z", "tar", "gz"});
        return t;
    }();
    if (fileName.isEmpty())
        return C::Other;
    return table.value(fileExtension(fileName), C::Other);
}

bool isNativePreviewImage(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    const QString ext = fileExtension(fileName);
    return ext == u"svg" || ext == u"webp" || ext == u"gif" || ext == u"jpeg" || ext == u"jpg" || ext == u"png";
}

PreviewKind resolvePreviewKind(const QString &fileName)
{
    // Must come before the switch, where Image leads to the web view: "a.png" returns here, while
    // "a.bmp" goes on and becomes a WebviewDocument.
    if (isNativePreviewImage(fileName))
        return PreviewKind::Image;
    switch (getFileTypeCategory(fileName)) {
    case FileTypeCategory::Image:
    case FileTypeCategory::Pdf:
    case FileTypeCategory::Markdown:
    case FileTypeCategory::Text:
    case FileTypeCategory::Spreadsheet:
    case FileTypeCategory::Document:
        return PreviewKind::WebviewDocument;
    case FileTypeCategory::Code:
        return PreviewKind::Code;
    case FileTypeCategory::Video:
        return PreviewKind::Video;
    case FileTypeCategory::Audio:
        return PreviewKind::Audio;
    // With no default label, compilers can warn when a new category isn't handled.
    case FileTypeCategory::Compressed:
    case FileTypeCategory::Other:
        break;
    }
    return PreviewKind::Unsupported;
}

} // namespace kestrum::preview
