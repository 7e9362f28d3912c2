#include "os/desktop_url_opener.h"

#include "core/completion.h"
#include "core/logging.h"

#include <QCoro/QCoroTask>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace kestrum::platform {

namespace {

enum class Launch { Running, Succeeded, Failed };

} // namespace

QStringList DesktopUrlOpener::defaultPrograms()
{
    QStringList programs{QStringLiteral("xdg-open")};
    for (const char *variable : {"DEFAULT_BROWSER", "BROWSER"}) {
        const QString named = qEnvironmentVariable(variable).trimmed();
        if (!named.isEmpty() && !named.contains(u':') && !named.contains(u' '))
            programs << named;
    }
    programs << QStringLiteral("x-www-browser") << QStringLiteral("sensible-browser") << QStringLiteral("firefox")
             << QStringLiteral("chromium") << QStringLiteral("google-chrome");
    return programs;
}

DesktopUrlOpener::DesktopUrlOpener(QStringList programs, std::chrono::milliseconds watchLimit)
    : m_programs(std::move(programs))
    , m_watchLimit(watchLimit)
{
}

QCoro::Task<bool> DesktopUrlOpener::openInBrowser(QUrl url)
{
    if (!isAllowedExternalLink(url)) {
        qCWarning(lcApp) << "refused to open a link of scheme" << url.scheme();
        co_return false;
    }
    // Each program found is tried in turn until one shows the page: xdg-open
    // without a default browser set up ends with an error, and the browser
    // the environment names may still be there.
    bool found = false;
    for (const QString &candidate : std::as_const(m_programs)) {
        const QString program = QStandardPaths::findExecutable(candidate);
        if (program.isEmpty())
            continue;
        found = true;
        const bool opened = co_await launch(program, url);
        if (opened)
            co_return true;
        qCWarning(lcApp) << "the browser could not be opened:" << QFileInfo(program).fileName() << "failed";
    }
    if (!found)
        qCWarning(lcApp) << "the browser could not be opened: no web browser was found";
    co_return false;
}

QCoro::Task<bool> DesktopUrlOpener::launch(QString program, QUrl url)
{
    // The process outlives this wait when it keeps running (a browser that
    // stays in the foreground) and deletes itself once it has ended.
    auto *process = new QProcess;
    core::Completion<Launch> ended;
    QObject::connect(process, &QProcess::finished, process, [process, ended](int code, QProcess::ExitStatus status) mutable {
        ended.complete(status == QProcess::NormalExit && code == 0 ? Launch::Succeeded : Launch::Failed);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, ended](QProcess::ProcessError error) mutable {
        if (error != QProcess::FailedToStart)
            return;
        ended.complete(Launch::Failed);
        process->deleteLater();
    });
    QTimer::singleShot(m_watchLimit, process, [ended]() mutable { ended.complete(Launch::Running); });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, {safeExternalLink(url).toString(QUrl::FullyEncoded)});

    const Launch outcome = co_await ended;
    co_return outcome != Launch::Failed;
}

} // namespace kestrum::platform
