// The file preview's heavy bodies, drawn by the software renderer
// offscreen: the sheet grid over a sheet of 200,000 cells scrolled step by
// step (each iteration one frame; reported as p50 and p95, the aim p95
// under 8 ms), and a deck of 50 slides read from its bytes and drawn to its
// first slide.
//
// Beside them, in the same run and measured the same way, in a second window
// of the same size: an alternative to the grid, a plain TableView of the same
// cells, one Text per cell at the grid's default cell size, stepped and flung
// by the same steps (BM_AlternativeTableScrollStep,
// BM_AlternativeTableScrollFling). It is not a floor (it has measured several
// times slower than the grid): it makes and lays out an item per cell that
// scrolls in, where the grid draws the cells it shows itself. And the floor
// of the deck, the least a reader of the same deck does
// (BM_PlainDeckTextToFirstSlide): the
// same bytes unzipped with the same zip library (QuaZip), the presentation
// part (where there is one) and every slide's XML read with QXmlStreamReader
// for its text, and the first slide's text drawn as one Text. It draws no shapes, pictures or
// places, so it is a floor rather than a like-for-like deck view.

#include "frame_times.h"
#include "offscreen_app.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "harness/preview_files.h"
#include "os/platform_services.h"
#include "platforms/desktop/widgets/preview/sheet_grid.h"
#include "platforms/desktop/widgets/preview/slide_views.h"

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QBuffer>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QXmlStreamReader>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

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

// The second window: the grid's alternative, a plain table of the cells, and
// the deck's floor, a plain text where the deck's first slide would be.
const QByteArray kPlainViews = R"(
import QtQuick
Item {
    id: root
    required property var cells
    property bool showDeck: false
    property alias slideText: slide.text
    width: 1366; height: 768
    TableView {
        objectName: "plainTable"
        x: 48; y: 24
        width: parent.width - 48; height: parent.height - 24
        visible: !root.showDeck
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.cells
        columnWidthProvider: function(column) { return 84; }
        rowHeightProvider: function(row) { return 24; }
        delegate: Text {
            required property string display
            leftPadding: 4; rightPadding: 4
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: display
        }
    }
    Text {
        id: slide
        anchors.fill: parent
        anchors.margins: 48
        visible: root.showDeck
        wrapMode: Text.Wrap
    }
}
)";

// The same cells as a plain table model: each cell's text.
class PlainCells : public QAbstractTableModel {
public:
    explicit PlainCells(std::shared_ptr<const sheet::SheetWorkbook> workbook)
        : m_workbook(std::move(workbook)), m_sheet(&m_workbook->sheets.constFind(m_workbook->sheetIds.first()).value())
    {
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_sheet->rowCount; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_sheet->colCount; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const sheet::SheetCell *cell = m_sheet->cells.find(index.row(), index.column());
        return cell ? cell->text : QString();
    }

private:
    std::shared_ptr<const sheet::SheetWorkbook> m_workbook;
    const sheet::SheetData *m_sheet;
};

// Every slide's text, read the plain way; slide 1 first.
QStringList plainSlideTexts(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip))
        return {};
    const auto readEntry = [&zip](const QString &name) {
        QByteArray out;
        if (!zip.setCurrentFile(name))
            return out;
        QuaZipFile file(&zip);
        if (file.open(QIODevice::ReadOnly))
            out = file.readAll();
        return out;
    };
    // The text runs of a part, and how many slides it lists.
    const auto read = [](const QByteArray &xml, int *listed) {
        QString text;
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == QLatin1String("t")) {
                text += reader.readElementText();
                text += u' ';
            } else if (listed && reader.name() == QLatin1String("sldId")) {
                ++*listed;
            }
        }
        return text;
    };
    int listed = 0;
    read(readEntry(QStringLiteral("ppt/presentation.xml")), &listed);
    QStringList texts;
    const QStringList names = zip.getFileNameList();
    for (int i = 1;; ++i) {
        const QString name = QStringLiteral("ppt/slides/slide%1.xml").arg(i);
        if (!names.contains(name))
            break;
        texts.append(read(readEntry(name), nullptr));
    }
    if (listed > 0 && texts.size() > listed)
        texts.resize(listed);
    return texts;
}

struct Scene {
    platform::PlatformServices platform;
    core::Container container;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickWindow plainWindow;
    preview::SheetWorkbookModel workbook;
    preview::PptxDeckModel deck;
    std::unique_ptr<PlainCells> cells;
    QQuickItem *root = nullptr;
    QQuickItem *flick = nullptr;
    QQuickItem *plainRoot = nullptr;
    QQuickItem *plainTable = nullptr;

    Scene()
    {
        AppFonts::registerAll();
        container.setPlatform(&platform);
        container.setDeviceType(DeviceType::Desktop);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        const std::shared_ptr<sheet::SheetWorkbook> cellsOf = bigWorkbook();
        workbook.setWorkbook(cellsOf);
        cells = std::make_unique<PlainCells>(cellsOf);
        root = show(kViews, QStringLiteral("qrc:/bench/PreviewBodies.qml"),
                    {{QStringLiteral("workbook"), QVariant::fromValue(&workbook)},
                     {QStringLiteral("deck"), QVariant::fromValue(&deck)}},
                    window);
        plainRoot = show(kPlainViews, QStringLiteral("qrc:/bench/PlainPreviewBodies.qml"),
                         {{QStringLiteral("cells"), QVariant::fromValue<QObject *>(cells.get())}}, plainWindow);
        if (!root || !plainRoot)
            return;
        flick = root->findChild<QQuickItem *>(QStringLiteral("sheetGridFlick"));
        plainTable = plainRoot->findChild<QQuickItem *>(QStringLiteral("plainTable"));
    }
    ~Scene()
    {
        delete root;
        delete plainRoot;
    }

    // The views of `qml` made with `properties` and shown in `into`.
    QQuickItem *show(const QByteArray &qml, const QString &url, const QVariantMap &properties, QQuickWindow &into)
    {
        QQmlComponent component(&engine);
        component.setData(qml, QUrl(url));
        // (A component with errors is not asked for an object: Qt 6.4 fails
        // on required properties then.)
        auto *view = component.isError()
            ? nullptr
            : qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties));
        if (!view) {
            qWarning() << component.errorString();
            return nullptr;
        }
        into.resize(1366, 768);
        view->setParentItem(into.contentItem());
        into.show();
        if (!QTest::qWaitForWindowExposed(&into))
            qWarning() << "the window was not shown";
        return view;
    }

    static void draw(QQuickWindow &into)
    {
        QSignalSpy swapped(&into, &QQuickWindow::frameSwapped);
        into.requestUpdate();
        swapped.wait(5000);
    }
    void draw() { draw(window); }
};

Scene *scene = nullptr;

void scrollFrames(benchmark::State &state, QQuickWindow &window, QQuickItem &root, QQuickItem &view, qreal step)
{
    root.setProperty("showDeck", false);
    Scene::draw(window);
    bench::scrollFrames(state, window, view, step);
}

// A wheel step: a row or so comes in per frame.
void BM_SheetGridScrollStep(benchmark::State &state)
{
    scrollFrames(state, scene->window, *scene->root, *scene->flick, 48);
}
BENCHMARK(BM_SheetGridScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_AlternativeTableScrollStep(benchmark::State &state)
{
    scrollFrames(state, scene->plainWindow, *scene->plainRoot, *scene->plainTable, 48);
}
BENCHMARK(BM_AlternativeTableScrollStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

// A fling: half a page per frame.
void BM_SheetGridScrollFling(benchmark::State &state)
{
    scrollFrames(state, scene->window, *scene->root, *scene->flick, 350);
}
BENCHMARK(BM_SheetGridScrollFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_AlternativeTableScrollFling(benchmark::State &state)
{
    scrollFrames(state, scene->plainWindow, *scene->plainRoot, *scene->plainTable, 350);
}
BENCHMARK(BM_AlternativeTableScrollFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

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

void BM_PlainDeckTextToFirstSlide(benchmark::State &state)
{
    const QByteArray bytes = testing::sampleDeck(50);
    scene->plainRoot->setProperty("showDeck", true);
    qsizetype slides = 0;
    for (auto _ : state) {
        scene->plainRoot->setProperty("slideText", QString());
        Scene::draw(scene->plainWindow);
        QElapsedTimer timer;
        timer.start();
        const QStringList texts = plainSlideTexts(bytes);
        scene->plainRoot->setProperty("slideText", texts.value(0));
        Scene::draw(scene->plainWindow);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        slides = texts.size();
    }
    if (slides != 50)
        state.SkipWithError("the slides were not all read");
    state.counters["slides"] = double(slides);
}
BENCHMARK(BM_PlainDeckTextToFirstSlide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv);
    Scene built;
    if (!built.flick || !built.plainTable)
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
