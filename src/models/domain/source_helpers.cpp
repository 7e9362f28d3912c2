/*
 * Decides from a file's name and MIME type whether a preview is offered. The extension is tried
 * first against a fixed set; the MIME type counts only when the extension did not settle it. Both
 * are lowered before the lookup, since the sets hold lower-case entries only.
 */
#include "models/domain/source_helpers.h"

#include "core/ascii.h"

#include <QSet>

namespace kestrum {

namespace {

// Entries are lower case and carry no dot, the form canPreview() gives an extension before looking
// it up; an entry written another way would not match.
const QSet<QString> &previewableExtensions()
{
    // Built once, on the first call, and then shared by reference.
    static const QSet<QString> extensions{
        "pdf",  "docx", "doc",  "odt",  "rtf",    "txt",   "log",  "text", "xlsx",  "xls",  "xlsm",
        "xlsb", "ods",  "csv",  "pptx", "ppt",    "odp",   "md",   "markdown", "mdown", "mkd", "mdx",
        "html", "htm",  "jpg",  "jpeg", "png",    "gif",   "webp", "bmp",  "svg",   "ico",  "tiff",
        "tif",  "heic", "heif", "avif", "mp4",    "mov",   "avi",  "wmv",  "mkv",   "webm", "ogv",
        "flv",  "m4v",  "mp3",  "wav",  "aac",    "flac",  "ogg",  "m4a",  "opus",  "wma",  "aiff",
        "zip",  "tar",  "gz",   "tgz",  "rar",    "7z",    "hwp",  "eml",  "ics",   "vcf",  "vcard",
        "js",   "jsx",  "ts",   "tsx",  "py",     "java",  "c",    "cpp",  "h",     "hpp",  "cs",
        "php",  "rb",   "go",   "rs",   "kt",     "swift", "sql",  "css",  "scss",  "less", "json",
        "xml",  "yaml", "yml",  "toml", "ini",    "cfg",   "conf", "sh",   "bash",  "zsh",  "fish",
        "ps1",  "dockerfile",
    };
    return extensions;
}

// Types that must match as a whole. Families such as images are accepted by prefix in canPreview()
// and need no entry here.
const QSet<QString> &previewableMimeTypes()
{
    static const QSet<QString> types{
        "application/pdf",
        "application/msword",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
        "application/vnd.oasis.opendocument.text",
        "application/rtf",
        "application/vnd.ms-excel",
        "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
        "application/vnd.oasis.opendocument.spreadsheet",
        "application/vnd.ms-powerpoint",
        "application/vnd.openxmlformats-officedocument.presentationml.presentation",
        "application/vnd.oasis.opendocument.presentation",
        "application/x-hwp",
        "message/rfc822",
        "text/calendar",
        "text/vcard",
        "text/x-vcard",
        "application/zip",
        "application/x-zip-compressed",
        "application/x-tar",
        "application/gzip",
        "application/x-gzip",
        "application/x-rar-compressed",
        "application/x-rar",
        "application/x-7z-compressed",
    };
    return types;
}

} // namespace

QString SourceHelpers::getFileExtension(const QString &fileName)
{
    // The last dot decides: "a.tar.gz" gives ".gz", "notes." gives "." and ".profile" gives
    // ".profile".
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

bool SourceHelpers::canPreview(const std::optional<QString> &mimeType, const QString &fileName)
{
    // Removing the dot turns "Report.PDF" into "pdf"; a name ending in a dot leaves an empty text,
    // which counts as no extension.
    const QString extension = core::asciiLower(getFileExtension(fileName)).remove(u'.');
    // A known extension is enough by itself, so "a.pdf" is accepted even with the type
    // "application/octet-stream".
    if (!extension.isEmpty() && previewableExtensions().contains(extension))
        return true;
    if (!mimeType || mimeType->isEmpty())
        return false;
    // A whole-type match fails when parameters follow the type, while the prefix tests still
    // accept "text/plain; charset=utf-8".
    const QString type = core::asciiLower(*mimeType);
    return previewableMimeTypes().contains(type) || type.startsWith(u"image/") || type.startsWith(u"video/")
        || type.startsWith(u"audio/") || type.startsWith(u"text/");
}

} // namespace kestrum
