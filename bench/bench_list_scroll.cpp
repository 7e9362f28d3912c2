// Scrolling a list of 500 rows with member avatars, workspace logos and a
// network picture per row, pictures served by the stand-in, drawn by the
// software renderer offscreen. Each iteration scrolls by one step and
// renders one frame; the iteration time is that frame's work (polish,
// synchronisation and rendering on the interface thread). Pictures load and
// decode on worker threads, so frames never wait for them, and the stand-in
// serves them from a thread of its own, on the cores the app is not on when
// there are any: the service runs on another machine, and its work (making
// and sending its answers) is not the phone's. Pinned to one core with
// taskset, the app's threads share that core and the stand-in takes
// another. With KESTRUM_BENCH_SERVICE_SHARES_CORE=1 the stand-in stays on
// the app's cores (the set-up before, to compare).
//
// The rows are the app's: on the white list, each an opaque white fill.
//
// Beside each pass, in the same run and measured the same way, the yardstick
// (BM_PlainScrollFirstPass, BM_PlainScrollWarm): the same 500 rows as a
// plain ListView in a window of the same size, a rectangle and a text per
// row and no pictures, scrolled by the same steps.
//
// The handheld twins (BM_Phone...) scroll the same rows in a phone's
// 390 x 844 window, in a layout of their own (its units, its picture cache,
// so their first pass loads every picture anew).
//
// The stand-in has its pictures made before the passes, as a service has
// them stored: drawing and compressing a picture is the service's work, not
// the phone's, and would otherwise take the phone's core for a few
// milliseconds in each frame that asks for new ones. With
// KESTRUM_BENCH_COLD_SERVICE=1 it makes each as it is first asked for
// instead (the set-up before, to compare).
//
// Beside the frame times, ui_over_8ms counts the frames whose own work (the
// interface thread's CPU time) is over 8 ms: the rest of over_8ms is other
// threads taking the core within a frame. ui_p99_ms and ui_max_ms are that
// own work's 99th percentile and longest: what a frame has left for the
// other threads' turns on the core within 8 ms. `arrived` counts the pictures
// that came in the pass where a placeholder showed (counted between
// frames), and `waiting` the placeholders still showing at the pass's end;
// the rest of the placeholders scrolled away before their picture came.
// After each first pass, `missing` counts the list's pictures that never
// came: each of them is in the layout's disk cache once it has arrived
// (waited for after the pass, out of its times).
// In the paced passes, due_over_8ms counts the frames swapped over 8 ms
// after they were due: a frame's own time and its wait for the interface
// thread to come back from other work (its timer fires late). rows_made
// is how many rows the list holds at the pass's end, the ones in view and
// the ones it keeps made around them; of the rows made in the pass,
// rows_in_frames were made within a frame's work and rows_ahead between
// frames (counted between frames).
//
// Each layout's list opens as its first pass starts (as a person opens the
// page and scrolls): the pass's first frames share the core with its first
// screen's pictures loading, and with no other list's.
//
// With KESTRUM_BENCH_LOG_SLOW=1 each frame over 8 ms is logged with the
// time each thread ran in it (and waited for the core), and each pass with
// its threads' time over the pass.
//
// The passes above draw frames back to back: the interface thread never
// leaves the core, and the loader's threads have it only as the scheduler
// shares it out. The paced first passes (BM_PacedFirstPass,
// BM_PhonePacedFirstPass) draw a frame every 16.7 ms of wall time as a
// display drives them, the core idle between frames (the events that come
// meanwhile handled as they come), each in a layout and cache of its own
// with pictures of its own. Before each, the work left from the passes
// before it is let finish.

#include "frame_times.h"
#include "offscreen_app.h"
#include "app/app_entry.h"
#include "app/idle_incubation.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "harness/standin_fixture.h"
#include "os/platform_services.h"
#include "services/image/network_image_disk_cache.h"
#include "widgets/images/network_image_loader.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <vector>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <unistd.h>
#endif

namespace {

const QByteArray kList = R"(
import QtQuick
import Kestrum
ListView {
    id: list
    required property string imageBase
    model: 500
    // Each row draws its own opaque fill, as the app's list rows do: the
    // software renderer then takes a row's pieces as within the row, where
    // every piece of a transparent row joins the frame's changed region on
    // its own (half the frame's work when every row moves).
    delegate: Rectangle {
        id: row
        required property int index
        width: list.width; height: 64
        color: Theme.colors.white
        Row {
            x: 16; anchors.verticalCenter: parent.verticalCenter; spacing: 12
            MemberAvatar {
                avatarWidth: 40; avatarHeight: 40; useExactSize: true
                member: ({ name: "Member " + row.index, email: "m" + row.index + "@example.com",
                           avatar: list.imageBase + "member-" + (row.index % 60) + ".png" })
            }
            WorkspaceAvatar {
                width: 32; height: 32
                workspace: ({ name: "Team " + row.index, logo: list.imageBase + "logo-" + (row.index % 25) + ".png" })
            }
            BaseCachedNetworkImage {
                width: 80; height: 48
                imageUrl: list.imageBase + "photo-" + (row.index % 100) + ".png"
                placeholder: Component { ImageShimmerLoading { size: 48 } }
            }
            AppText { text: "Row " + row.index; textStyle: Theme.text14Medium; color: Theme.colors.gray800 }
            RoleTag { role: row.index % 4 }
        }
    }
}
)";

// The yardstick: the same rows, a rectangle and a text each.
const QByteArray kPlainList = R"(
import QtQuick
import Kestrum
ListView {
    id: list
    model: 500
    delegate: Rectangle {
        id: row
        required property int index
        width: list.width; height: 64
        color: Theme.colors.white
        Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Row " + row.index }
    }
}
)";

// One layout's list and its yardstick, each in a window of `size`; the
// list's pictures are named from `pictures` on.
struct Face {
    QTemporaryDir dir;
    kestrum::core::Container container;
    QQmlEngine engine;
    // As the application's engine: the rows the list makes ahead of its
    // view are made between frames.
    kestrum::IdleIncubation incubation;
    QQuickWindow window;
    QQuickWindow plainWindow;
    QVariantMap listProperties;
    QQuickItem *list = nullptr;
    QQuickItem *plainList = nullptr;

    Face(kestrum::testing::StandinFixture &standin, kestrum::platform::PlatformServices &platform,
         kestrum::DeviceType type, QSize size, const QString &pictures)
    {
        container.setPlatform(&platform);
        container.setDeviceType(type);
        // The stand-in is the service: its pictures are the service's own,
        // which load at once (another host's would wait to be asked for).
        container.setEnv(standin.env(container.env()));
        auto &loader = container.get<kestrum::NetworkImageLoader>();
        loader.setCacheFolder(dir.filePath(QStringLiteral("images")));
        // Open, as in the running app, where the shell's own pictures (the
        // person's avatar, the workspace's logo) opened it before any list.
        loader.withCache([](kestrum::NetworkImageDiskCache &) {});
        engine.addImportPath(QStringLiteral("qrc:/"));
        incubation.attach(engine, window);
        // KESTRUM_BENCH_WINDOW_INCUBATION=1: Qt's own controller of the
        // window instead, to compare (with the software renderer's loop it
        // makes rows in turns of 10 ms, 5 ms apart, on a timer).
        if (qEnvironmentVariableIntValue("KESTRUM_BENCH_WINDOW_INCUBATION"))
            engine.setIncubationController(window.incubationController());
        container.attach(&engine);
        const QVariantMap sized{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
        listProperties = sized;
        listProperties.insert(QStringLiteral("imageBase"),
                              standin.url(QStringLiteral("/images/") + pictures).toString());
        plainList = kestrum::bench::makeView(engine, kPlainList, QStringLiteral("qrc:/bench/PlainList.qml"), sized);
        if (!plainList)
            return;
        show(*plainList, plainWindow, size);
    }

    // Opens the list with pictures, as a person opens the page: its first
    // screen of pictures starts loading now. Each layout's list opens at
    // its first pass, so no pass shares the core with another list's
    // opening loads.
    bool open()
    {
        if (list)
            return true;
        list = kestrum::bench::makeView(engine, kList, QStringLiteral("qrc:/bench/List.qml"), listProperties);
        if (!list)
            return false;
        show(*list, window, QSize(listProperties.value(QStringLiteral("width")).toInt(),
                                  listProperties.value(QStringLiteral("height")).toInt()));
        return true;
    }

    // The views go before the engine that made them.
    ~Face()
    {
        delete list;
        delete plainList;
    }

    bool ready() const { return plainList; }

    static void show(QQuickItem &view, QQuickWindow &into, QSize size)
    {
        into.resize(size);
        view.setParentItem(into.contentItem());
        into.show();
        if (!QTest::qWaitForWindowExposed(&into))
            qWarning() << "the window was not shown";
    }
};

struct Fonts {
    Fonts() { kestrum::AppFonts::registerAll(); }
};

// The pictures each list shows: its member avatars, logos and photos.
constexpr int kListPictures = 60 + 25 + 100;

// Moves the calling thread (and the threads it makes) to the cores this
// process was not given, when there are any.
void offTheAppsCores()
{
#ifdef Q_OS_LINUX
    if (qEnvironmentVariableIntValue("KESTRUM_BENCH_SERVICE_SHARES_CORE"))
        return;
    cpu_set_t app;
    CPU_ZERO(&app);
    if (sched_getaffinity(0, sizeof app, &app) != 0)
        return;
    cpu_set_t others;
    CPU_ZERO(&others);
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    for (int cpu = 0; cpu < online && cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &app))
            CPU_SET(cpu, &others);
    }
    if (CPU_COUNT(&others) > 0 && sched_setaffinity(0, sizeof others, &others) != 0)
        qWarning() << "the stand-in stays on the app's cores";
#endif
}

// The stand-in serves from a thread of its own: making and sending its
// pictures is the service's work, which would otherwise land in the frames
// of the interface thread it shares. It runs off the app's cores (above).
class StandinThread {
public:
    StandinThread()
    {
        m_thread.start();
        m_context.moveToThread(&m_thread);
        QMetaObject::invokeMethod(
            &m_context,
            [this] {
                offTheAppsCores();
                m_standin = std::make_unique<kestrum::testing::StandinFixture>();
            },
            Qt::BlockingQueuedConnection);
    }
    ~StandinThread()
    {
        QMetaObject::invokeMethod(&m_context, [this] { m_standin.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    kestrum::testing::StandinFixture &operator*() { return *m_standin; }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<kestrum::testing::StandinFixture> m_standin;
};

// Asks the stand-in once for every picture the lists show (not through
// the app, whose caches stay empty), so that it has them made.
struct ServicePictures {
    explicit ServicePictures(kestrum::testing::StandinFixture &standin)
    {
        if (qEnvironmentVariableIntValue("KESTRUM_BENCH_COLD_SERVICE"))
            return;
        QNetworkAccessManager manager;
        int waiting = 0;
        for (const QString &face :
             {QString(), QStringLiteral("phone-"), QStringLiteral("paced-"), QStringLiteral("phone-paced-")}) {
            const std::pair<const char *, int> kinds[] = {{"member-", 60}, {"logo-", 25}, {"photo-", 100}};
            for (const auto &[kind, count] : kinds) {
                for (int i = 0; i < count; ++i) {
                    const QUrl url = standin.url(QStringLiteral("/images/") + face + QLatin1String(kind)
                                                 + QString::number(i) + QStringLiteral(".png"));
                    QNetworkReply *reply = manager.get(QNetworkRequest(url));
                    ++waiting;
                    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &waiting] {
                        --waiting;
                        reply->deleteLater();
                    });
                }
            }
        }
        if (!QTest::qWaitFor([&waiting] { return waiting == 0; }, 30000))
            qWarning() << "the stand-in did not give every picture";
    }
};

// The phone's pictures are others than the desktop's: none of them is in a
// cache when its first pass starts.
struct Scene {
    Fonts fonts;
    StandinThread standin;
    ServicePictures pictures{*standin};
    kestrum::platform::PlatformServices platform;
    Face desktop{*standin, platform, kestrum::DeviceType::Desktop, QSize(1366, 768), QString()};
    Face phone{*standin, platform, kestrum::DeviceType::Mobile, QSize(390, 844), QStringLiteral("phone-")};
    Face pacedDesktop{*standin, platform, kestrum::DeviceType::Desktop, QSize(1366, 768), QStringLiteral("paced-")};
    Face pacedPhone{*standin, platform, kestrum::DeviceType::Mobile, QSize(390, 844), QStringLiteral("phone-paced-")};
};

Scene *scene = nullptr;

// How many items under `item`, itself included, `counts` says yes to (it
// may mark what it counts).
template <typename Counts>
int countUnder(QQuickItem *item, const Counts &counts)
{
    int count = counts(item) ? 1 : 0;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        count += countUnder(child, counts);
    return count;
}

// The placeholders under `item` not counted before, each now marked counted.
int countNewPlaceholders(QQuickItem *item)
{
    return countUnder(item, [](QQuickItem *at) {
        if (at->objectName() != QLatin1String("networkPlaceholder"))
            return false;
        QObject *placeholder = at->property("item").value<QObject *>();
        if (!placeholder || placeholder->property("benchCounted").isValid())
            return false;
        placeholder->setProperty("benchCounted", true);
        if (at->parentItem())
            at->parentItem()->setProperty("benchWaited", true);
        return true;
    });
}

// The pictures under `item` arrived (ready where a placeholder showed) and
// not counted before, each now marked counted.
int countNewPictures(QQuickItem *item)
{
    return countUnder(item, [](QQuickItem *at) {
        if (at->objectName() != QLatin1String("networkPicture") || at->property("benchCounted").isValid()
            || !at->parentItem() || !at->parentItem()->property("benchWaited").isValid()
            || at->property("status").toInt() != 1 /* Image.Ready */)
            return false;
        at->setProperty("benchCounted", true);
        return true;
    });
}

// The placeholders showing under `item`.
int countShownPlaceholders(QQuickItem *item)
{
    return countUnder(item, [](QQuickItem *at) {
        return at->objectName() == QLatin1String("networkPlaceholder") && at->property("active").toBool();
    });
}

// The rows of `list` not counted before, each now marked counted.
int countNewRows(QQuickItem *list)
{
    auto *content = list->property("contentItem").value<QQuickItem *>();
    if (!content)
        return 0;
    int count = 0;
    const QList<QQuickItem *> rows = content->childItems();
    for (QQuickItem *row : rows) {
        if (!row->property("benchRow").isValid()) {
            row->setProperty("benchRow", true);
            ++count;
        }
    }
    return count;
}

// A thread's time on a core and its time waiting for one, so far (ns).
struct ThreadTime {
    qint64 ran = 0;
    qint64 waited = 0;
};

// Each thread of this process by its name and id, from /proc.
std::map<QString, ThreadTime> threadTimes()
{
    std::map<QString, ThreadTime> times;
    const QStringList tids = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &tid : tids) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        QFile sched(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        if (!comm.open(QIODevice::ReadOnly) || !sched.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = sched.readAll().split(' ');
        times[QString::fromUtf8(comm.readAll().trimmed()) + QLatin1Char('/') + tid]
            = ThreadTime{fields.value(0).toLongLong(), fields.value(1).toLongLong()};
    }
    return times;
}

// The threads that ran over `minMs` since `before`, as " name/id=ms", with
// the time each waited for the core when `waits`.
QString threadShares(const std::map<QString, ThreadTime> &before, double minMs, bool waits)
{
    QString shares;
    for (const auto &[name, now] : threadTimes()) {
        const auto was = before.find(name);
        const ThreadTime from = was == before.end() ? ThreadTime{} : was->second;
        const double ran = double(now.ran - from.ran) / 1e6;
        if (ran < minMs)
            continue;
        shares += QStringLiteral(" %1=%2").arg(name).arg(ran, 0, 'f', 1);
        if (waits)
            shares += QStringLiteral(" (waited %1)").arg(double(now.waited - from.waited) / 1e6, 0, 'f', 1);
    }
    return shares;
}

// The CPU time of the calling thread so far, in milliseconds.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// As kestrum::bench::scrollFrames, with the placeholders made for pictures
// in the pass and the pictures arrived for them (counted between frames, out of their
// times), and the frames whose own work is over 8 ms. When `paced`, a
// frame starts every 16.7 ms of wall time and the interface thread waits
// for events in between.
void scrollPictureFrames(benchmark::State &state, Face &face, bool paced = false)
{
    constexpr qint64 kFrameNs = 16'666'667;
    std::vector<double> frames;
    std::vector<double> owns;
    int placeholders = 0;
    int arrived = 0;
    int ownOver = 0;
    int dueOver = 0;
    int rowsInFrames = 0;
    int rowsAhead = 0;
    countNewRows(face.list);
    static const bool logSlow = qEnvironmentVariableIntValue("KESTRUM_BENCH_LOG_SLOW");
    const std::map<QString, ThreadTime> atStart = logSlow ? threadTimes() : std::map<QString, ThreadTime>();
    QElapsedTimer clock;
    clock.start();
    qint64 next = 0;
    for (auto _ : state) {
        double lateMs = 0;
        if (paced) {
            next += kFrameNs;
            const qint64 left = next - clock.nsecsElapsed();
            if (left > 0) {
                QEventLoop idle;
                QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::nanoseconds(left)), Qt::PreciseTimer, &idle, &QEventLoop::quit);
                idle.exec();
            }
            lateMs = double(clock.nsecsElapsed() - next) / 1e6;
            if (left <= 0)
                next = clock.nsecsElapsed(); // a missed frame: the next one a period on
        }
        rowsAhead += countNewRows(face.list);
        const std::map<QString, ThreadTime> before = logSlow ? threadTimes() : std::map<QString, ThreadTime>();
        const double cpu = threadCpuMs();
        const double ms = kestrum::bench::scrollAndRender(face.window, *face.list, 48);
        const double own = threadCpuMs() - cpu;
        const int made = countNewRows(face.list);
        rowsInFrames += made;
        owns.push_back(own);
        if (own > 8)
            ++ownOver;
        if (logSlow && ms > 8)
            qWarning("frame %d: %.1f ms, own %.1f ms, %d rows made; threads:%s", int(frames.size()), ms, own, made,
                     qPrintable(threadShares(before, 0.2, true)));
        if (lateMs + ms > 8)
            ++dueOver;
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
        placeholders += countNewPlaceholders(face.list);
        arrived += countNewPictures(face.list);
    }
    if (logSlow)
        qWarning("the pass's threads:%s", qPrintable(threadShares(atStart, 1, false)));
    kestrum::bench::reportFrameTimes(state, frames);
    state.counters["placeholders"] = placeholders;
    state.counters["arrived"] = arrived;
    state.counters["waiting"] = countShownPlaceholders(face.list);
    state.counters["ui_over_8ms"] = ownOver;
    if (!owns.empty()) {
        std::sort(owns.begin(), owns.end());
        state.counters["ui_p99_ms"] = owns[owns.size() * 99 / 100];
        state.counters["ui_max_ms"] = owns.back();
    }
    if (paced)
        state.counters["due_over_8ms"] = dueOver;
    state.counters["rows_in_frames"] = rowsInFrames;
    state.counters["rows_ahead"] = rowsAhead;
    if (auto *content = face.list->property("contentItem").value<QQuickItem *>())
        state.counters["rows_made"] = double(content->childItems().size());
}

// After a first pass: how many of the list's pictures never came (each is
// in the layout's disk cache once it has arrived).
void countMissing(benchmark::State &state, Face &face)
{
    auto &loader = face.container.get<kestrum::NetworkImageLoader>();
    int stored = 0;
    // What has not come by then is counted as missing.
    (void)QTest::qWaitFor(
        [&] {
            loader.withCache([&stored](kestrum::NetworkImageDiskCache &cache) { stored = cache.count(); });
            return stored >= kListPictures;
        },
        20000);
    state.counters["missing"] = kListPictures - stored;
}

// Opens `face`'s list; a list that cannot be made ends the pass.
bool opened(benchmark::State &state, Face &face)
{
    if (face.open())
        return true;
    state.SkipWithError("the list could not be made");
    return false;
}

// The first pass: the list opens, and rows are made and their pictures
// requested while scrolling from the first frame on.
void firstPass(benchmark::State &state, Face &face)
{
    if (!opened(state, face))
        return;
    scrollPictureFrames(state, face);
    countMissing(state, face);
}

// Later passes: the pictures come from the caches.
void warmPass(benchmark::State &state, Face &face)
{
    if (!opened(state, face))
        return;
    // Let the pictures of the first pass arrive.
    QTest::qWait(3000);
    scrollPictureFrames(state, face);
}

// The first pass at a display's pace, once the passes before it are done:
// the list opens as the pass starts.
void pacedFirstPass(benchmark::State &state, Face &face)
{
    QTest::qWait(3000);
    if (!opened(state, face))
        return;
    scrollPictureFrames(state, face, true);
    countMissing(state, face);
}

void plainPass(benchmark::State &state, Face &face)
{
    kestrum::bench::scrollFrames(state, face.plainWindow, *face.plainList, 48);
}

void BM_ScrollFirstPass(benchmark::State &state) { firstPass(state, scene->desktop); }
void BM_PlainScrollFirstPass(benchmark::State &state) { plainPass(state, scene->desktop); }
void BM_ScrollWarm(benchmark::State &state) { warmPass(state, scene->desktop); }
void BM_PlainScrollWarm(benchmark::State &state) { plainPass(state, scene->desktop); }
void BM_PhoneScrollFirstPass(benchmark::State &state) { firstPass(state, scene->phone); }
void BM_PhonePlainScrollFirstPass(benchmark::State &state) { plainPass(state, scene->phone); }
void BM_PhoneScrollWarm(benchmark::State &state) { warmPass(state, scene->phone); }
void BM_PhonePlainScrollWarm(benchmark::State &state) { plainPass(state, scene->phone); }
void BM_PacedFirstPass(benchmark::State &state) { pacedFirstPass(state, scene->pacedDesktop); }
void BM_PhonePacedFirstPass(benchmark::State &state) { pacedFirstPass(state, scene->pacedPhone); }

BENCHMARK(BM_ScrollFirstPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_PlainScrollFirstPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_ScrollWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_PlainScrollWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_PhoneScrollFirstPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_PhonePlainScrollFirstPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_PhoneScrollWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_PhonePlainScrollWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_PacedFirstPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_PhonePacedFirstPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace

int main(int argc, char **argv)
{
    kestrum::bench::OffscreenApp app(argc, argv);
    Scene built;
    if (!built.desktop.ready() || !built.phone.ready() || !built.pacedDesktop.ready() || !built.pacedPhone.ready())
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
