// Scrolling the drive's file list over a folder of 10,000 items, drawn by
// the software renderer offscreen: the real row of the drive screen over the
// knowledge state's rows. Each iteration scrolls by one step and renders
// one frame; the iteration time is that frame's work on the interface
// thread. Reported as the frames' p50 and p95 (the aim: p95 under 8 ms).

#include "frame_times.h"
#include "offscreen_app.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "os/platform_services.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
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

const QByteArray kList = R"(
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
    delegate: DesktopKnowledgeFileRow {
        width: list.width
        screenState: list.screenState
        selectedIds: list.screenState.selectedIds
        focusedIndex: list.screenState.focusedIndex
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
    platform::PlatformServices platform;
    core::Container container;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<DesktopKnowledgeScreenState> screen;
    std::unique_ptr<KnowledgeItemRows> rows;
    QQuickItem *list = nullptr;

    Scene()
    {
        AppFonts::registerAll();
        container.setPlatform(&platform);
        container.setDeviceType(DeviceType::Desktop);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        KnowledgeProvider &provider = KnowledgeProvider::fileList(container);
        KnowledgeListLoad load;
        load.take = kItems;
        provider.applyListAnswer(load, folderItems());
        screen = std::make_unique<DesktopKnowledgeScreenState>(container);
        rows = std::make_unique<KnowledgeItemRows>(provider, KnowledgeItemRows::Source::root);
        QQmlComponent component(&engine);
        component.setData(kList, QUrl(QStringLiteral("qrc:/bench/DriveList.qml")));
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("screenState"), QVariant::fromValue(screen.get())}});
        list = qobject_cast<QQuickItem *>(object);
        if (!list) {
            qWarning() << component.errorString();
            return;
        }
        // The rows once the state is there for them.
        list->setProperty("rows", QVariant::fromValue(rows.get()));
        window.resize(1100, 700);
        list->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning() << "the window was not shown";
        if (rows->count() != kItems)
            qWarning() << "rows:" << rows->count();
    }

    // The view goes before the states it shows.
    ~Scene() { delete list; }

    // Scrolls by `step` pixels (wrapping at the end) and renders one frame;
    // the milliseconds that frame took.
    double scrollAndRender(qreal step) { return kestrum::bench::scrollAndRender(window, *list, step); }
};

Scene *scene = nullptr;

// A wheel-sized step: a row or so comes in per frame.
void BM_DriveScrollStep(benchmark::State &state)
{
    std::vector<double> frames;
    for (auto _ : state) {
        const double ms = scene->scrollAndRender(48);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, frames);
}
BENCHMARK(BM_DriveScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

// A fast fling: half a page per frame, most rows new.
void BM_DriveScrollFling(benchmark::State &state)
{
    std::vector<double> frames;
    for (auto _ : state) {
        const double ms = scene->scrollAndRender(350);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, frames);
}
BENCHMARK(BM_DriveScrollFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv);
    Scene built;
    if (!built.list)
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
