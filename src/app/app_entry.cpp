#include "app/app_entry.h"

#include "app/application.h"
#include "core/logging.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

namespace kestrum {

void prepareProcess()
{
    installLogFormat();
    // Chromium refuses to start its sandbox as root (CI runs as root).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::temp().filePath(QStringLiteral("kestrum-runtime-%1").arg(::geteuid()));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QtWebEngineQuick::initialize();
}

int appMain(QQuickWindow &window, platform::PlatformServices &platform)
{
    Application application(window, platform);
    QCoro::waitFor(application.start());
    return QGuiApplication::exec();
}

} // namespace kestrum
