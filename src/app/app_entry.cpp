#include "app/app_entry.h"

#include "app/application.h"
#include "core/logging.h"
#include "os/core_turns.h"
#include "os/wayland_input_context.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrum {

namespace {

// A real folder (not a link) owned by this user with mode 0700 exactly.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 07777) == 0700;
}

} // namespace

QString privateRuntimeFolder(const QString &preferred)
{
    const QByteArray path = QFile::encodeName(preferred);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        qCWarning(lcStartup) << "the runtime folder could not be made:" << ::strerror(errno);
    if (isPrivateFolder(path))
        return preferred;
    // Another user's folder, a link, or one open to others: the sockets of
    // this run must not live there.
    QByteArray fresh = path + ".XXXXXX";
    if (!::mkdtemp(fresh.data())) {
        qCWarning(lcStartup) << "no private runtime folder could be made:" << ::strerror(errno);
        return {};
    }
    qCWarning(lcStartup) << "the usual runtime folder is not private; this run uses a folder of its own";
    return QFile::decodeName(fresh);
}

void prepareProcess()
{
    installLogFormat();
    // The lowered threads that load pictures give way to this thread
    // (os/core_turns.h).
    platform::markInterfaceThread();
    // Chromium refuses to start its sandbox as root (CI runs as root).
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime =
            privateRuntimeFolder(QDir::temp().filePath(QStringLiteral("kestrum-runtime-%1").arg(::geteuid())));
        if (!runtime.isEmpty())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    platform::chooseWaylandInputContext();
    // The desktop sign-in clip is H.264 in MP4: the FFmpeg media backend
    // plays it with the system's own decoders, where GStreamer would need
    // plug-in packages a desktop may lack.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // The browser engine shares its OpenGL textures with the window through
    // one global context, which must be asked for before the application
    // object exists. A window drawn in software gets it only with the first
    // web view (os/web_engine_start.h), so that a session without web content
    // never maps an OpenGL driver.
    if (!rendersInSoftware())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

bool rendersInSoftware()
{
    const QByteArray backend = qgetenv("QT_QUICK_BACKEND").isEmpty() ? qgetenv("QMLSCENE_DEVICE")
                                                                     : qgetenv("QT_QUICK_BACKEND");
    return backend == "software" || backend == "softwarecontext";
}

int appMain(QQuickWindow &window, platform::PlatformServices &platform, const QUrl &rootView)
{
    Application::Options options;
    options.rootView = rootView;
    Application application(window, platform, options);
    QCoro::waitFor(application.start());
    // Shown only now, the window's first frame is its root view's: never an
    // empty frame while the start waits for the secret store.
    window.show();
    const int code = QGuiApplication::exec();
    // A sign-out just before quitting must still reach the keyring.
    application.finishPendingWork();
    return code;
}

} // namespace kestrum
