// Scrolling the drive's file list over a folder of 10,000 items, drawn by
// the software renderer offscreen: the real row of the drive screen over the
// knowledge state's rows. Each iteration scrolls by one step and renders
// one frame; the iteration time is that frame's work on the interface
// thread (from the scroll to the swap). Reported as the frames' p50 and p95
// (the aim: p95 under 8 ms), and as wall time per frame (wall_p50_ms,
// wall_p95_ms: from one frame's swap to the next, whatever ran between).
//
// Beside them, in the same run and measured the same way, the yardstick
// (BM_PlainListStep, BM_PlainListFling): a plain ListView of the same rows in
// the same window, its delegate a rectangle with the item's name.
//
// The phone's twin (BM_PhoneKnowledgeStep, BM_PhoneKnowledgeFling): the
// handheld knowledge browser at 390 x 844 less the tab bar (its header over
// the list, the real rows of its screen state over the same 10,000 items),
// beside the same plain list in a window of the phone's size
// (BM_PhonePlainListStep, BM_PhonePlainListFling). Against 16.7 ms, a frame
// at 60 Hz.
//
// The screens' states ask the service for the folder as they are made: they
// ask the stand-in in this process, signed in as Minji, and the 10,000 items
// replace its answer.

#include "frame_times.h"
#include "offscreen_app.h"
#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "app/theme/app_fonts.h"
#include "core/clock.h"
#include "core/container.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "os/platform_services.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_file_row.h"
#include "pages/knowledge/knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using namespace kestrum;

namespace {

constexpr int kItems = 10000;

// A list of the drive's rows as the screen holds them, drawn by `delegate`.
QByteArray listOf(const QByteArray &delegate)
{
    return R"(
import QtQuick
import Kestrum
ListView {
    id: list
    required property DesktopKnowledgeScreenState screenState
    property KnowledgeItemRows rows
    width: 1100; height: 700
    clip: true
    reuseItems: true
    model: list.rows
    delegate: )" + delegate + "\n}\n";
}

const QByteArray kList = listOf(R"(DesktopKnowledgeFileRow {
        id: fileRow
        width: list.width
        screenState: list.screenState
        selectedIds: list.screenState.selectedIds
        focusedIndex: list.screenState.focusedIndex
        // As on the screen: a row kept for reuse is hidden.
        ListView.onPooled: fileRow.visible = false
        ListView.onReused: fileRow.visible = true
    })");

// The yardstick: the same rows through the least a row can be.
const QByteArray kPlainList = listOf(R"(Rectangle {
        required property string name
        width: list.width
        height: 44
        color: Theme.colors.white
        Text {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: parent.name
        }
    })");

// The phone's knowledge browser as its tab shows it, above the tab bar.
const QByteArray kPhoneBrowser = R"(
import QtQuick
import Kestrum
KnowledgeBrowserPage {
    width: 390; height: 760
}
)";

// The yardstick at the phone's size: the same rows through the least a row can be.
const QByteArray kPhonePlainList = R"(
import QtQuick
import Kestrum
ListView {
    id: list
    property KnowledgeItemRows rows
    width: 390; height: 636
    clip: true
    reuseItems: true
    model: list.rows
    delegate: Rectangle {
        required property string name
        width: list.width
        height: 70
        color: Theme.colors.white
        Text {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: parent.name
        }
    }
}
)";

QList<models::KnowledgeDataResponse> folderItems()
{
    QList<models::KnowledgeDataResponse> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        models::KnowledgeDataResponse item;
        item.id = QStringLiteral("kn-%1").arg(i);
        item.folderId = QStringLiteral("fo-bulk");
        item.documentId = QStringLiteral("doc-%1").arg(i);
        const bool folder = i % 17 == 0;
        item.mimeType = folder ? QStringLiteral("folder") : QStringLiteral("application/pdf");
        item.originalFilename = folder ? QStringLiteral("Folder %1").arg(i)
                                       : QStringLiteral("Quarterly business review FY24 draft v%1.pdf").arg(i);
        item.owner.id = QStringLiteral("usr-%1").arg(i % 7);
        item.owner.name = i % 2 ? QStringLiteral("Alex Morgan") : QStringLiteral("김민지");
        item.status = QStringLiteral("active");
        items.append(item);
    }
    return items;
}

struct Scene {
    testing::StandinFixture standin;
    platform::PlatformServices platform;
    core::Container container;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickWindow plainWindow;
    QQuickWindow phoneWindow;
    QQuickWindow phonePlainWindow;
    std::unique_ptr<DesktopKnowledgeScreenState> screen;
    std::unique_ptr<KnowledgeScreenState> phoneScreen;
    std::unique_ptr<KnowledgeItemRows> rows;
    QQuickItem *list = nullptr;
    QQuickItem *plainList = nullptr;
    QQuickItem *phoneBrowser = nullptr;
    QQuickItem *phoneList = nullptr; // the browser's list
    QQuickItem *phonePlainList = nullptr;

    Scene()
    {
        AppFonts::registerAll();
        container.setPlatform(&platform);
        container.setDeviceType(DeviceType::Desktop);
        container.setEnv(standin.env(container.env()));
        AuthSession::bindTo(container);
        container.get<CacheAuth>().saveAuth(testing::signInRecord(QStringLiteral("standin-access-minji")));
        container.get<CacheAuth>().saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org_01HX40A1KL")), false);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        KnowledgeProvider &provider = KnowledgeProvider::fileList(container);
        // The phone's screen state asks for the list as it is made: once
        // the stand-in has answered, the folder comes in.
        phoneScreen = std::make_unique<KnowledgeScreenState>(container);
        (void)QTest::qWaitFor([&provider] { return !provider.state().isLoading; }, 10000);
        KnowledgeListLoad load;
        load.take = kItems;
        provider.applyListAnswer(load, folderItems());
        screen = std::make_unique<DesktopKnowledgeScreenState>(container);
        rows = std::make_unique<KnowledgeItemRows>(provider, KnowledgeItemRows::Source::root);
        // Drawn as the screen draws its rows, for nobody signed in.
        rows->setLookOf([this](const models::KnowledgeDataResponse &item) {
            return QVariant::fromValue(DesktopFileRowLook::of(item, QString(), container.clock().now()));
        });
        list = show(kList, QStringLiteral("qrc:/bench/DriveList.qml"), window);
        plainList = show(kPlainList, QStringLiteral("qrc:/bench/PlainList.qml"), plainWindow);
        if (rows->count() != kItems)
            qWarning() << "rows:" << rows->count();
        phoneBrowser = showPhone(kPhoneBrowser, QStringLiteral("qrc:/bench/PhoneBrowser.qml"), phoneWindow,
                                 {{QStringLiteral("screenState"), QVariant::fromValue(phoneScreen.get())}});
        phonePlainList = showPhone(kPhonePlainList, QStringLiteral("qrc:/bench/PhonePlainList.qml"), phonePlainWindow, {});
        if (phonePlainList)
            phonePlainList->setProperty("rows", QVariant::fromValue(rows.get()));
        if (phoneBrowser)
            phoneList = phoneBrowser->findChild<QQuickItem *>(QStringLiteral("knowledgeList"));
        if (phoneList && phoneList->property("count").toInt() != kItems)
            qWarning() << "phone rows:" << phoneList->property("count").toInt();
    }

    // The views go before the states they show.
    ~Scene()
    {
        delete list;
        delete plainList;
        delete phoneBrowser;
        delete phonePlainList;
    }

    QQuickItem *showPhone(const QByteArray &qml, const QString &url, QQuickWindow &into, const QVariantMap &properties)
    {
        QQuickItem *view = bench::makeView(engine, qml, url, properties);
        if (!view)
            return nullptr;
        into.resize(390, 844);
        view->setParentItem(into.contentItem());
        into.show();
        if (!QTest::qWaitForWindowExposed(&into))
            qWarning() << "the window was not shown";
        return view;
    }

    QQuickItem *show(const QByteArray &qml, const QString &url, QQuickWindow &into)
    {
        QQuickItem *view =
            bench::makeView(engine, qml, url, {{QStringLiteral("screenState"), QVariant::fromValue(screen.get())}});
        if (!view)
            return nullptr;
        // The rows once the state is there for them.
        view->setProperty("rows", QVariant::fromValue(rows.get()));
        into.resize(1100, 700);
        view->setParentItem(into.contentItem());
        into.show();
        if (!QTest::qWaitForWindowExposed(&into))
            qWarning() << "the window was not shown";
        return view;
    }
};

// Scrolls `view` of `window` by `step` pixels a frame, one frame an
// iteration: each frame's own work as the iteration time, and the wall time
// from one frame's swap to the next beside it.
void scrollFrames(benchmark::State &state, QQuickWindow &window, QQuickItem &view, qreal step)
{
    std::vector<double> frames;
    std::vector<double> walls;
    QElapsedTimer wall;
    qint64 lastSwap = -1;
    wall.start();
    for (auto _ : state) {
        const double ms = kestrum::bench::scrollAndRender(window, view, step);
        const qint64 swap = wall.nsecsElapsed();
        if (lastSwap >= 0)
            walls.push_back(double(swap - lastSwap) / 1e6);
        lastSwap = swap;
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, frames);
    kestrum::bench::reportFrameTimes(state, walls, "wall_");
}

Scene *scene = nullptr;

// A wheel-sized step: a row or so comes in per frame.
void BM_DriveScrollStep(benchmark::State &state)
{
    scrollFrames(state, scene->window, *scene->list, 48);
}
BENCHMARK(BM_DriveScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PlainListStep(benchmark::State &state)
{
    scrollFrames(state, scene->plainWindow, *scene->plainList, 48);
}
BENCHMARK(BM_PlainListStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

// A fast fling: half a page per frame, most rows new.
void BM_DriveScrollFling(benchmark::State &state)
{
    scrollFrames(state, scene->window, *scene->list, 350);
}
BENCHMARK(BM_DriveScrollFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PlainListFling(benchmark::State &state)
{
    scrollFrames(state, scene->plainWindow, *scene->plainList, 350);
}
BENCHMARK(BM_PlainListFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

// The phone: a finger's small drag, then a fling of half the list a frame.
void BM_PhoneKnowledgeStep(benchmark::State &state)
{
    scrollFrames(state, scene->phoneWindow, *scene->phoneList, 48);
}
BENCHMARK(BM_PhoneKnowledgeStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PhonePlainListStep(benchmark::State &state)
{
    scrollFrames(state, scene->phonePlainWindow, *scene->phonePlainList, 48);
}
BENCHMARK(BM_PhonePlainListStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PhoneKnowledgeFling(benchmark::State &state)
{
    scrollFrames(state, scene->phoneWindow, *scene->phoneList, 320);
}
BENCHMARK(BM_PhoneKnowledgeFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PhonePlainListFling(benchmark::State &state)
{
    scrollFrames(state, scene->phonePlainWindow, *scene->phonePlainList, 320);
}
BENCHMARK(BM_PhonePlainListFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv);
    Scene built;
    if (!built.list || !built.plainList || !built.phoneList || !built.phonePlainList)
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
