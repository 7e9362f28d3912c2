// Start-up of the App library to its first rendered frame, offscreen:
// the start-up sequence, the QML engine, the root view and one frame.
// Beside the warm starts, the floor measured the same way in the same run:
// a minimal Qt Quick window (a fresh engine and one rectangle) to its first
// frame. (The first start in a process has no fair floor here: whichever
// runs first loads Qt Quick for the other.)

#include "offscreen_app.h"
#include "startup/minimal_scene.h"
#include "app/application.h"
#include "app/app_entry.h"
#include "start/start_module.h"
#include "os/platform_services.h"
#include "os/preference_store.h"

#include <benchmark/benchmark.h>

#include <QCoro/QCoroTask>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// One start: a fresh window, services and application, up to the first frame.
void startOnce(benchmark::State &state, const QTemporaryDir &dir)
{
        QQuickWindow window;
        window.resize(1366, 768);
        kestrum::platform::PlatformServices services;
        services.add(std::make_unique<kestrum::platform::PreferenceStore>(dir.filePath(QStringLiteral("p.ini"))));
        kestrum::Application::Options options;
        options.rootView = kestrum::start::rootView();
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

// The floor beside the warm starts: a minimal window, its engine and one
// rectangle, up to the first frame.
void BM_MinimalWindowToFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QQuickWindow window;
        window.resize(1366, 768);
        QQmlEngine engine;
        std::unique_ptr<QObject> root = kestrum::bench::makeMinimalScene(engine, window);
        if (!root) {
            state.SkipWithError("the minimal window's rectangle could not be made");
            break;
        }
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.show();
        if (!swapped.wait(10'000))
            state.SkipWithError("no frame was rendered");
        state.PauseTiming();
        window.hide();
        root.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MinimalWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    kestrum::bench::OffscreenApp app(argc, argv, {.softwareRenderer = false, .immediateUpdates = false});
    return app.runBenchmarks();
}
