/*
 * Turns lists of file extensions into the filter strings of file dialogs, and gives the base
 * picker dialogs that fail. The three filter functions clean their input with bareExtensions
 * first, so callers may pass leading dots, spaces or repeats. nameFilters sorts the extensions
 * into kinds and falls back to nameFilter when there is one kind; namePatterns writes the patterns
 * for both.
 */
#include "os/file_picker.h"

#include "generated/l10n.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace kestrum::platform {

QCoro::Task<QList<QUrl>> FilePicker::openFiles(OpenFilesRequest)
{
    throw FileDialogError("file dialogs are not available on this machine");
    // Never reached, but it makes the function a coroutine: the exception is kept in the task and
    // rethrown when the task is awaited, not at the call.
    co_return {};
}

QCoro::Task<std::optional<QUrl>> FilePicker::openFolder(QString)
{
    throw FileDialogError("folder dialogs are not available on this machine");
    co_return std::nullopt;
}

QCoro::Task<std::optional<QUrl>> FilePicker::saveFile(SaveFileRequest)
{
    throw FileDialogError("save dialogs are not available on this machine");
    co_return std::nullopt;
}

namespace {
// Extensions without dots or surrounding space, empty ones and repeats dropped.
QStringList bareExtensions(const QStringList &extensions)
{
    QStringList bare;
    for (const QString &extension : extensions) {
        QString name = extension.trimmed();
        while (name.startsWith(QLatin1Char('.')))
            name.remove(0, 1);
        // The first spelling wins: ".PDF" followed by "pdf" leaves just "PDF".
        if (!name.isEmpty() && !bare.contains(name, Qt::CaseInsensitive))
            bare << name;
    }
    return bare;
}
} // namespace

QStringList FilePicker::namePatterns(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &name : bareExtensions(extensions)) {
        for (const QString &form : {name.toLower(), name.toUpper()}) {
            const QString pattern = QStringLiteral("*.") + form;
            // An extension without letters, such as "001", is the same in both cases and gives one
            // pattern.
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
}

namespace {

// The kinds an open dialog groups its filters by, in the order it lists them.
enum class FileKind { document, presentation, spreadsheet, image, video, audio, other };
// Must hold each FileKind once, in the order of the enum: nameFilters sizes its groups by this
// array but indexes them by enum value. A kind missing here could index past the end, and its
// filter would not be listed.
constexpr FileKind kKinds[] = {FileKind::document, FileKind::presentation, FileKind::spreadsheet, FileKind::image,
                               FileKind::video,    FileKind::audio,        FileKind::other};

FileKind kindOf(const QString &extension)
{
    // Built at the first call and kept for later ones. The keys are lower case, which is why the
    // lookup lowers the extension.
    static const QHash<QString, FileKind> kinds = [] {
        QHash<QString, FileKind> out;
        const auto add = [&out](FileKind kind, const char *names) {
            for (const QString &name : QString::fromLatin1(names).split(u' '))
                out.insert(name, kind);
        };
        add(FileKind::document, "pdf doc docx hwp hwpx txt md markdown rtf odt");
        add(FileKind::presentation, "ppt pptx odp key");
        add(FileKind::spreadsheet, "xls xlsx csv ods tsv");
        add(FileKind::image, "jpg jpeg png gif webp bmp svg tif tiff heic heif ico");
        add(FileKind::video, "mp4 mov avi mkv webm m4v");
        add(FileKind::audio, "mp3 wav m4a aac flac ogg");
        return out;
    }();
    return kinds.value(extension.toLower(), FileKind::other);
}

QString kindName(FileKind kind)
{
    const S &texts = S::current();
    switch (kind) {
    case FileKind::document:
        return texts.file_type_document();
    case FileKind::presentation:
        return texts.file_type_presentation();
    case FileKind::spreadsheet:
        return texts.file_type_spreadsheet();
    case FileKind::image:
        return texts.file_type_image();
    case FileKind::video:
        return texts.file_type_video();
    case FileKind::audio:
        return texts.file_type_audio();
    case FileKind::other:
        break;
    }
    return texts.file_type_other();
}

} // namespace

QStringList FilePicker::nameFilters(const QStringList &extensions)
{
    const QStringList names = bareExtensions(extensions);
    QList<QStringList> byKind(std::size(kKinds));
    for (const QString &name : names)
        byKind[qsizetype(kindOf(name))].append(name);
    // Counts kinds, not extensions: "pdf" and "docx" share one filter, while "pdf" and "png" give
    // three: all supported files, documents, images.
    const qsizetype kinds = std::count_if(byKind.cbegin(), byKind.cend(), [](const QStringList &group) { return !group.isEmpty(); });
    if (kinds <= 1)
        return names.isEmpty() ? QStringList() : QStringList{nameFilter(names)};
    QStringList ordered;
    QStringList groups;
    for (const FileKind kind : kKinds) {
        const QStringList &group = byKind[qsizetype(kind)];
        if (group.isEmpty())
            continue;
        // Collected kind by kind, so the first filter follows the order of the filters after it:
        // "png", "pdf" becomes "*.pdf *.PDF *.png *.PNG".
        ordered += group;
        groups << kindName(kind) + QStringLiteral(" (") + namePatterns(group).join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return QStringList{S::current().file_picker_all_supported_files() + QStringLiteral(" (")
                       + namePatterns(ordered).join(QLatin1Char(' ')) + QLatin1Char(')')}
        + groups;
}

QString FilePicker::nameFilter(const QStringList &extensions)
{
    const QStringList names = bareExtensions(extensions);
    if (names.isEmpty())
        return QString();
    return names.join(QStringLiteral(", ")).toUpper() + QStringLiteral(" (") + namePatterns(names).join(QLatin1Char(' '))
        + QLatin1Char(')');
}

} // namespace kestrum::platform
