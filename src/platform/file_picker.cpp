/*
 * The base picker's dialogs fail with FileDialogError, while namePatterns() turns file extensions
 * into the patterns a dialog filters by.
 */
#include "platform/file_picker.h"

namespace kestrum::platform {

QCoro::Task<QList<QUrl>> FilePicker::openFiles(OpenFilesRequest)
{
    throw FileDialogError("file dialogs are not available on this machine");
    // Not reached, but co_return makes this function a coroutine, so the error arrives when the
    // task is awaited.
    co_return {};
}

QCoro::Task<std::optional<QUrl>> FilePicker::openFolder(QString)
{
    throw FileDialogError("folder dialogs are not available on this machine");
    co_return std::nullopt;
}

QStringList FilePicker::namePatterns(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions) {
        QString bare = extension.trimmed();
        while (bare.startsWith(QLatin1Char('.')))
            bare.remove(0, 1);
        if (bare.isEmpty())
            continue;
        // ".png" gives *.png and *.PNG; "7" has no case, so the contains() check keeps *.7 once.
        for (const QString &form : {bare.toLower(), bare.toUpper()}) {
            const QString pattern = QStringLiteral("*.") + form;
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
}

} // namespace kestrum::platform
