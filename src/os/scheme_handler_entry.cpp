#include "os/scheme_handler_entry.h"

#include "core/logging.h"
#include "os/scheme_authorization.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrum::platform {

namespace {

// A quoted argument of an Exec key: inside double quotes, ", `, $ and \ are
// escaped; a literal % is written %%.
QString quotedExecArgument(const QString &value)
{
    QString quoted;
    for (const QChar c : value) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    // The entry format escapes backslashes once more in string values.
    quoted.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray schemeHandlerEntry(const QString &executable)
{
    QString line = executable;
    line.remove(u'\n').remove(u'\r');
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Kestrum\n"
                                        "NoDisplay=true\n"
                                        "Exec=%1 %u\n"
                                        "MimeType=x-scheme-handler/%2;\n")
                             .arg(quotedExecArgument(line), kAppScheme);
    return text.toUtf8();
}

bool installSchemeHandler(const QString &applicationsDir, const QString &executable)
{
    if (applicationsDir.isEmpty() || executable.isEmpty())
        return false;
    const QByteArray entry = schemeHandlerEntry(executable);
    const QString path = QDir(applicationsDir).filePath(kSchemeHandlerFile);
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == entry)
        return true;
    existing.close();
    if (!QDir().mkpath(applicationsDir))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit()) {
        qCWarning(lcApp) << "The URL scheme's desktop entry could not be written";
        return false;
    }
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (!xdgMime.isEmpty()) {
        QProcess::startDetached(xdgMime, {QStringLiteral("default"), kSchemeHandlerFile,
                                          QStringLiteral("x-scheme-handler/") + kAppScheme});
    }
    return true;
}

} // namespace kestrum::platform
