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
    QString program;
    for (const QString &candidate : std::as_const(m_programs)) {
        program = QStandardPaths::findExecutable(candidate);
        if (!program.isEmpty())
            break;
    }
    if (program.isEmpty()) {
        qCWarning(lcApp) << "the browser could not be opened: no web browser was found";
        co_return false;
    }

    // The process outlives this wait when it keeps running (a browser that
    // stays in the foreground) and deletes itself once it has ended.
    auto *process = new QProcess;
    core::Completion<Launch> launch;
    QObject::connect(process, &QProcess::finished, process, [process, launch](int code, QProcess::ExitStatus status) mutable {
        launch.complete(status == QProcess::NormalExit && code == 0 ? Launch::Succeeded : Launch::Failed);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, launch](QProcess::ProcessError error) mutable {
        if (error != QProcess::FailedToStart)
            return;
        launch.complete(Launch::Failed);
        process->deleteLater();
    });
    QTimer::singleShot(m_watchLimit, process, [launch]() mutable { launch.complete(Launch::Running); });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, {safeExternalLink(url).toString(QUrl::FullyEncoded)});

    const Launch outcome = co_await launch;
    if (outcome == Launch::Failed)
        qCWarning(lcApp) << "the browser could not be opened:" << QFileInfo(program).fileName() << "failed";
    co_return outcome != Launch::Failed;
}

} // namespace kestrum::platform
