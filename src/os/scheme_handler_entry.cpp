/*
 * Makes the desktop start this program for addresses of its URL scheme. registerSchemeHandler()
 * first looks for an installed entry and, failing that, writes one built by schemeHandlerEntry()
 * when the program runs from a build folder. The default handler is set only after an entry was
 * removed or written, so repeated runs with nothing to change leave the desktop's setting alone.
 */
#include "os/scheme_handler_entry.h"

#include "core/logging.h"
#include "os/scheme_authorization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace kestrum::platform {

namespace {

// A quoted argument of an Exec key: inside double quotes, ", `, $ and \ are
// escaped; a literal % is written %%.
QString quotedExecArgument(const QString &value)
{
    // For example, a$b% becomes a\$b%% in the loop and "a\\$b%%" after the replacement and
    // quoting; a single backslash ends up as four.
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

void makeDefaultHandler(const QString &entry)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    // Started detached, so neither its end nor its result is waited for; without xdg-mime the
    // default stays as it is.
    if (!xdgMime.isEmpty())
        QProcess::startDetached(xdgMime,
                                {QStringLiteral("default"), entry, QStringLiteral("x-scheme-handler/") + kAppScheme});
}

bool hasInstalledEntry(const QStringList &searchDirs)
{
    for (const QString &dir : searchDirs) {
        // An empty dir would make QDir look in the working directory.
        if (!dir.isEmpty() && QFileInfo(QDir(dir).filePath(kInstalledDesktopEntry)).isFile())
            return true;
    }
    return false;
}

} // namespace

QByteArray schemeHandlerEntry(const QString &executable)
{
    QString line = executable;
    // A desktop entry is read line by line, so a line break in the path would end the Exec key
    // early.
    line.remove(u'\n').remove(u'\r');
    // The two-argument arg() fills both places in one pass, so a %2 inside the path is not
    // replaced.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Kestrum\n"
                                        "NoDisplay=true\n"
                                        "Exec=%1 %u\n"
                                        "MimeType=x-scheme-handler/%2;\n")
                             .arg(quotedExecArgument(line), kAppScheme);
    return text.toUtf8();
}

bool runsFromBuildFolder(const QString &executable)
{
    if (executable.isEmpty())
        return false;
    const QDir folder = QFileInfo(executable).absoluteDir();
    // For /w/build/bin/app this looks for /w/build/CMakeCache.txt.
    return QFileInfo::exists(folder.absoluteFilePath(QStringLiteral("../CMakeCache.txt")));
}

QString registerSchemeHandler(const QStringList &searchDirs, const QString &userDir, const QString &executable)
{
    const QString ownPath = userDir.isEmpty() ? QString() : QDir(userDir).filePath(kSchemeHandlerFile);
    if (hasInstalledEntry(searchDirs)) {
        // A build folder's run may have made its own entry the default: the
        // installed one takes over.
        if (!ownPath.isEmpty() && QFileInfo::exists(ownPath) && QFile::remove(ownPath))
            makeDefaultHandler(kInstalledDesktopEntry);
        return kInstalledDesktopEntry;
    }
    if (ownPath.isEmpty() || !runsFromBuildFolder(executable)) {
        qCWarning(lcApp) << "No desktop entry starts this program for its URL scheme";
        return {};
    }
    const QByteArray entry = schemeHandlerEntry(executable);
    QFile existing(ownPath);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == entry)
        return kSchemeHandlerFile;
    existing.close();
    if (!QDir().mkpath(userDir))
        return {};
    // QSaveFile replaces the target at commit(), so a failed write leaves an earlier entry whole.
    QSaveFile file(ownPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit()) {
        qCWarning(lcApp) << "The URL scheme's desktop entry could not be written";
        return {};
    }
    makeDefaultHandler(kSchemeHandlerFile);
    return kSchemeHandlerFile;
}

} // namespace kestrum::platform
