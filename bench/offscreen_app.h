#pragma once

// The set-up every drawing benchmark shares: the offscreen platform (and,
// where asked, the software renderer), the process preparation of the
// application, the application object, and the Google Benchmark run.
//
//   int main(int argc, char **argv)
//   {
//       kestrum::bench::OffscreenApp app(argc, argv, {.loggingRules = "kestrum*.debug=false"});
//       Scene built;            // whatever the benchmarks draw in
//       return app.runBenchmarks();
//   }

#include "app/app_entry.h"

#include <benchmark/benchmark.h>

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariantMap>

namespace kestrum::bench {

// `qml` (its address `url`, for its messages) made with `properties`; null,
// with the errors logged, when it did not load or is no item.
inline QQuickItem *makeView(QQmlEngine &engine, const QByteArray &qml, const QString &url,
                            const QVariantMap &properties = {})
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(url));
    QObject *object = component.createWithInitialProperties(properties);
    auto *view = qobject_cast<QQuickItem *>(object);
    if (!view) {
        qWarning() << component.errorString();
        delete object;
    }
    return view;
}

struct OffscreenOptions {
    // Qt Quick draws with the software renderer instead of the default one.
    bool softwareRenderer = true;
    // A requested update is delivered at once instead of after the
    // platform's idle timer (5 ms by default), which would count as frame work.
    bool immediateUpdates = true;
    // QT_LOGGING_RULES while measuring; null leaves the environment as it is.
    const char *loggingRules = "kestrum*.debug=false";
    // Prepares the process as the application does at start and gives the
    // application its name (settings and caches are found by it).
    bool asApplication = true;
};

namespace detail {
// Sets the environment before the application object is made: the platform
// and the renderer are read when it starts.
struct OffscreenEnvironment {
    explicit OffscreenEnvironment(const OffscreenOptions &options)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        if (options.softwareRenderer)
            qputenv("QT_QUICK_BACKEND", "software");
        if (options.immediateUpdates)
            qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
        if (options.loggingRules)
            qputenv("QT_LOGGING_RULES", options.loggingRules);
        if (options.asApplication)
            prepareProcess();
    }
};
} // namespace detail

class OffscreenApp : private detail::OffscreenEnvironment {
public:
    OffscreenApp(int &argc, char **argv, const OffscreenOptions &options = {})
        : OffscreenEnvironment(options), m_argc(argc), m_argv(argv), m_app(argc, argv)
    {
        if (options.asApplication)
            QGuiApplication::setApplicationName(QStringLiteral("Kestrum"));
    }

    // Runs the benchmarks the command line selects; the exit code of main.
    int runBenchmarks()
    {
        benchmark::Initialize(&m_argc, m_argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

private:
    int &m_argc;
    char **m_argv;
    QGuiApplication m_app;
};

} // namespace kestrum::bench
