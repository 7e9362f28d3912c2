// A canvas whose text is 300 MB, and a 300 MB export of a canvas, through
// either layout's open canvas, signed in to the stand-in in this process:
// the canvas is opened (its text read from its storage address), or
// downloaded as a PDF into a file chosen in the save dialog. The storage
// answers with 300 MB sent without a length. Prints how much of it the
// storage wrote before the client stopped reading (what the client took off
// the socket, give or take what waits in the connection), how it ended and
// the resident memory at the start and its peak over it.
//
//   ./build/<build>/bin/canvas_memory desktop|mobile text|export [guard-MB]
//
// A client that holds more than the guard (2,000 MB unless given) is
// stopped there, so that the probe never takes a shared machine's memory:
// the figure then reads "over the guard".

#include "resident_memory.h"

#include "app/app_entry.h"
#include "harness/api_test_env.h"
#include "os/fake_file_picker.h"
#include "os/fake_standard_dirs.h"
#include "os/preference_store.h"
#include "pages/canvas/canvas_screen_state.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"
#include "standin/server.h"
#include "widgets/commons/toast_helper.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

using namespace kestrum;

namespace {

constexpr qint64 kPieceBytes = 64 * 1024;
constexpr qint64 kBodyBytes = 300LL * 1000 * 1000;
const QString kCanvas = QStringLiteral("ext-cv-204");

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Bytes of the storage's answers written so far.
qint64 written(standin::Server &server)
{
    qint64 pieces = 0;
    for (const standin::StreamRecord &stream : server.streams()) {
        if (stream.path.startsWith(u"/storage/"))
            pieces += stream.piecesWritten;
    }
    return pieces * kPieceBytes;
}

bool storageRunning(standin::Server &server)
{
    for (const standin::StreamRecord &stream : server.streams()) {
        if (stream.path.startsWith(u"/storage/") && stream.state == standin::StreamRecord::State::Running)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const bool desktop = !arguments.contains(QStringLiteral("mobile"));
    const bool exporting = arguments.contains(QStringLiteral("export"));
    long guardMb = 2000;
    for (const QString &argument : arguments) {
        bool number = false;
        const long value = argument.toLong(&number);
        if (number && value > 0)
            guardMb = value;
    }
    const char *layout = desktop ? "desktop" : "phone";
    const char *what = exporting ? "a 300 MB export" : "a 300 MB canvas text";

    QTemporaryDir root;
    testing::ApiTestEnv env;
    env.platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
    env.platform().add(std::make_unique<platform::PreferenceStore>(root.path() + QStringLiteral("/prefs.ini")));
    auto &picker = env.platform().add(std::make_unique<platform::FakeFilePicker>());
    const QString saved = root.filePath(QStringLiteral("canvas.pdf"));
    picker.savePaths << QUrl::fromLocalFile(saved);

    std::unique_ptr<OpenCanvasState> canvas;
    if (desktop)
        canvas = std::make_unique<DesktopCanvasContentProvider>(env.container());
    else
        canvas = std::make_unique<CanvasScreenState>(env.container());
    const auto flood = [&env] {
        env.standin().route("GET", QStringLiteral("/storage/*key"), [](const standin::Request &) {
            standin::StreamOptions options;
            options.rounds = int(kBodyBytes / kPieceBytes);
            return standin::Response::streamed({QByteArray(kPieceBytes, '#')}, options, "text/markdown");
        });
    };
    if (exporting) {
        // Opened first with its own text; then the export is the flood.
        canvas->setCanvasId(kCanvas);
        if (!QTest::qWaitFor([&] { return !canvas->loading(); }, 30000)) {
            std::fprintf(stderr, "the canvas did not open\n");
            return 1;
        }
    }
    flood();

    // The guard: a thread of its own, as the main thread may be busy; it
    // tells the bytes written as last counted by the main thread.
    std::atomic<bool> done = false;
    std::atomic<qint64> counted = 0;
    QTimer count;
    QObject::connect(&count, &QTimer::timeout, &count, [&] { counted = written(env.standin()); });
    count.start(20);
    std::thread guard([&done, &counted, guardMb, layout, what] {
        while (!done) {
            if (bench::residentKb() / 1024 > guardMb) {
                std::printf("%s: %s: over the guard of %ld MB after the storage wrote at least %.1f MB; stopped\n",
                            layout, what, guardMb, counted / 1e6);
                std::fflush(stdout);
                _exit(2);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });

    const long baselineKb = bench::residentKb();
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    ToastHelper &toasts = env.container().get<ToastHelper>();
    bool ended = false;
    if (exporting) {
        if (desktop)
            static_cast<DesktopCanvasContentProvider &>(*canvas).download(QStringLiteral("pdf"));
        else
            static_cast<CanvasScreenState &>(*canvas).download(QStringLiteral("pdf"));
        ended = QTest::qWaitFor([&] { return toasts.count() > 0 && !storageRunning(env.standin()); }, 300000);
    } else {
        canvas->setCanvasId(kCanvas);
        ended = QTest::qWaitFor([&] { return !canvas->loading() && !storageRunning(env.standin()); }, 300000);
    }
    done = true;
    guard.join();
    if (!ended) {
        std::fprintf(stderr, "it did not end in five minutes\n");
        return 1;
    }
    const qint64 ms = clock.elapsed();
    const QString told = toasts.count() > 0 ? toasts.messageAt(0) : QStringLiteral("nothing");
    const QString outcome = exporting
        ? QStringLiteral("saved %1 MB; told \"%2\"").arg(QString::number(QFileInfo(saved).size() / 1e6, 'f', 1), told)
        : QStringLiteral("opened with %1 characters; told \"%2\"").arg(QString::number(canvas->content().size()), told);
    std::printf("%s: %s: the storage wrote %.1f MB before the client stopped reading; %s after %lld ms; resident "
                "%.1f MB at the start, peak %.1f MB (+%.1f MB)\n",
                layout, what, written(env.standin()) / 1e6, qPrintable(outcome), ms, baselineKb / 1024.0,
                bench::peakResidentKb() / 1024.0, (bench::peakResidentKb() - baselineKb) / 1024.0);
    return 0;
}
