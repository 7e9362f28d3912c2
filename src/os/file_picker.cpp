#include "os/file_picker.h"

namespace kestrum::platform {

QCoro::Task<QList<QUrl>> FilePicker::openFiles(OpenFilesRequest)
{
    throw FileDialogError("file dialogs are not available on this machine");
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
            if (!patterns.contains(pattern))
                patterns << pattern;
        }
    }
    return patterns;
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
