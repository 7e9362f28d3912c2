// The file preview's heavy bodies, drawn by the software renderer
// offscreen: the sheet grid over a sheet of 200,000 cells scrolled step by
// step (each iteration one frame; reported as p50 and p95, the aim p95
// under 8 ms), and a deck of 50 slides read from its bytes and drawn to its
// first slide.

#include "frame_times.h"
#include "offscreen_app.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "harness/preview_files.h"
#include "os/platform_services.h"
#include "platforms/desktop/widgets/preview/sheet_grid.h"
#include "platforms/desktop/widgets/preview/slide_views.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

using namespace kestrum;

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 20;

const QByteArray kViews = R"(
import QtQuick
import Kestrum
Item {
    id: root
    required property SheetWorkbookModel workbook
    required property PptxDeckModel deck
    property bool showDeck: false
    width: 1366; height: 768
    DesktopSheetWorkbookView {
        anchors.fill: parent
        visible: !root.showDeck
        workbook: root.workbook
    }
    DesktopPptxDeckView {
        anchors.fill: parent
        visible: root.showDeck
        deck: root.deck
    }
}
)";

std::shared_ptr<sheet::SheetWorkbook> bigWorkbook()
{
    auto workbook = std::make_shared<sheet::SheetWorkbook>();
    sheet::SheetData data;
    data.id = QStringLiteral("sheet-0");
    data.name = QStringLiteral("Data");
    data.rowCount = kRows;
    data.colCount = kCols;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            sheet::SheetCell cell;
            if (c == 0) {
                cell.value = QStringLiteral("Row %1 of the ledger").arg(r + 1);
                cell.text = std::get<QString>(cell.value);
            } else {
                cell.value = r * 7.25 + c;
                cell.text = QString::number(r * 7.25 + c, 'f', 2);
            }
            data.cells.set(r, c, std::move(cell));
        }
    }
    for (int r = 0; r < kRows; r += 50)
        data.merges.push_back(sheet::CellMerge{r, r + 1, 0, 1});
    workbook->sheetIds << data.id;
    workbook->sheets.insert(data.id, std::move(data));
    return workbook;
}

struct Scene {
    platform::PlatformServices platform;
    core::Container container;
    QQmlEngine engine;
    QQuickWindow window;
    preview::SheetWorkbookModel workbook;
    preview::PptxDeckModel deck;
    QQuickItem *root = nullptr;
    QQuickItem *flick = nullptr;

    Scene()
    {
        AppFonts::registerAll();
        container.setPlatform(&platform);
        container.setDeviceType(DeviceType::Desktop);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        workbook.setWorkbook(bigWorkbook());
        QQmlComponent component(&engine);
        component.setData(kViews, QUrl(QStringLiteral("qrc:/bench/PreviewBodies.qml")));
        root = qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("workbook"), QVariant::fromValue(&workbook)},
             {QStringLiteral("deck"), QVariant::fromValue(&deck)}}));
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        window.resize(1366, 768);
        root->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning() << "the window was not shown";
        flick = root->findChild<QQuickItem *>(QStringLiteral("sheetGridFlick"));
    }
    ~Scene() { delete root; }

    void draw()
    {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.requestUpdate();
        swapped.wait(5000);
    }
};

Scene *scene = nullptr;

void sheetScroll(benchmark::State &state, qreal step)
{
    scene->root->setProperty("showDeck", false);
    scene->draw();
    std::vector<double> frames;
    for (auto _ : state) {
        const double ms = bench::scrollAndRender(scene->window, *scene->flick, step);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    bench::reportFrameTimes(state, frames);
}

// A wheel step: a row or so comes in per frame.
void BM_SheetGridScrollStep(benchmark::State &state)
{
    sheetScroll(state, 48);
}
BENCHMARK(BM_SheetGridScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

// A fling: half a page per frame.
void BM_SheetGridScrollFling(benchmark::State &state)
{
    sheetScroll(state, 350);
}
BENCHMARK(BM_SheetGridScrollFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

// A deck of 50 slides from its bytes to its first slide on screen: read,
// handed to the view, first frame drawn.
void BM_DeckOpenToFirstSlide(benchmark::State &state)
{
    const QByteArray bytes = testing::sampleDeck(50);
    scene->root->setProperty("showDeck", true);
    for (auto _ : state) {
        scene->deck.setDeck(nullptr);
        scene->draw();
        QElapsedTimer timer;
        timer.start();
        std::optional<pptx::PptxDeck> parsed = pptx::parsePptxDeck(bytes);
        scene->deck.setDeck(std::make_shared<const pptx::PptxDeck>(std::move(*parsed)));
        scene->draw();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
    state.counters["slides"] = double(scene->deck.count());
}
BENCHMARK(BM_DeckOpenToFirstSlide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv);
    Scene built;
    if (!built.flick)
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
