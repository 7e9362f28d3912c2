// Start-up of the App library to its first rendered frame, offscreen:
// the start-up sequence, the QML engine, the root view and one frame.

#include "offscreen_app.h"
#include "app/application.h"
#include "app/app_entry.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// One start: a fresh window, services and application, up to the first frame.
void startOnce(benchmark::State &state, const QTemporaryDir &dir)
{
        QQuickWindow window;
        window.resize(1366, 768);
        kestrum::platform::PlatformServices services;
        services.add(std::make_unique<kestrum::platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
        kestrum::Application::Options options;
        options.environment = QProcessEnvironment();
        kestrum::Application application(window, services, options);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        QCoro::waitFor(application.start());
        window.show();
        if (!swapped.wait(10'000))
            state.SkipWithError("no frame was rendered");
        state.PauseTiming();
        window.hide();
        state.ResumeTiming();
}

// The first start in the process: QML types, the module and the style load.
void BM_ColdStartupToFirstFrame(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        startOnce(state, dir);
}
BENCHMARK(BM_ColdStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

// Later starts in the same process, with the engine's caches warm.
void BM_WarmStartupToFirstFrame(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state)
        startOnce(state, dir);
}
BENCHMARK(BM_WarmStartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    kestrum::bench::OffscreenApp app(argc, argv, {.softwareRenderer = false, .immediateUpdates = false});
    return app.runBenchmarks();
}
