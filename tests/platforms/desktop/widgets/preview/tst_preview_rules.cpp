// The preview's rules without a screen: the viewer of a file name, the
// grid's geometry, merges and frozen headers, column names, the name of a
// saved copy and the status line.

#include "harness/preview_files.h"
#include "harness/test_registry.h"
#include "pages/file_preview/preview_rules.h"
#include "platforms/desktop/widgets/preview/sheet_grid.h"
#include "platforms/desktop/widgets/preview/slide_views.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::preview;

// Checks the preview's name, geometry, painting and paging rules by calling them directly and
// comparing results, with sheets painted into images rather than shown in a window. QTest pairs
// each slot with the `_data` slot of the same name: the table is built first, then the slot runs
// once per row and fetches the columns by name, so both must agree on names and types. The grid
// tests put one parsed workbook behind a model that holds the selected sheet, and a grid item that
// holds size and scroll reads from it. The metatype declaration lets a viewer travel through such
// a table.
Q_DECLARE_METATYPE(kestrum::preview::PreviewViewer)

class TestPreviewRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The ending decides, whatever its case and however many dots come before it. The `slides`
    // flag matters for decks: with images ready, both .ppt and .pptx give SlideImages; without
    // them .pptx still has a viewer and .ppt has none.
    void viewerOfName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("slides");
        QTest::addColumn<PreviewViewer>("viewer");
        QTest::newRow("upper-case docx") << "Report.Final.DOCX" << false << PreviewViewer::Docx;
        QTest::newRow("legacy doc") << "memo.doc" << false << PreviewViewer::Unsupported;
        QTest::newRow("markdown") << "notes.markdown" << false << PreviewViewer::Markdown;
        QTest::newRow("shell script as text") << "deploy.sh" << false << PreviewViewer::Text;
        QTest::newRow("html as text") << "index.html" << false << PreviewViewer::Text;
        QTest::newRow("blocked exe") << "setup.exe" << false << PreviewViewer::Unsupported;
        QTest::newRow("blocked stl") << "model.stl" << false << PreviewViewer::Unsupported;
        QTest::newRow("archive") << "archive.zip" << false << PreviewViewer::Unsupported;
        QTest::newRow("legacy deck") << "presentation.ppt" << false << PreviewViewer::Unsupported;
        QTest::newRow("legacy deck with images") << "presentation.ppt" << true << PreviewViewer::SlideImages;
        QTest::newRow("deck") << "deck.pptx" << false << PreviewViewer::Presentation;
        QTest::newRow("exported deck") << "deck.pptx" << true << PreviewViewer::SlideImages;
        // A name without a dot is matched whole, so "md" counts as Markdown, while "README" below
        // matches nothing and ends as Unsupported.
        QTest::newRow("a file named md") << "md" << false << PreviewViewer::Markdown;
        QTest::newRow("pdf") << "paper.PDF" << false << PreviewViewer::Pdf;
        QTest::newRow("sheet") << "budget.xlsx" << false << PreviewViewer::Sheet;
        QTest::newRow("csv") << "people.csv" << false << PreviewViewer::Csv;
        QTest::newRow("video") << "clip.webm" << false << PreviewViewer::Video;
        QTest::newRow("audio") << "song.mp3" << false << PreviewViewer::Audio;
        QTest::newRow("svg") << "logo.svg" << false << PreviewViewer::Image;
        QTest::newRow("no extension") << "README" << false << PreviewViewer::Unsupported;
    }
    void viewerOfName()
    {
        QFETCH(QString, name);
        QFETCH(bool, slides);
        QFETCH(PreviewViewer, viewer);
        QCOMPARE(chooseViewer(name, slides), viewer);
    }

    // Indexes start at zero and the names have no zero digit, so the rows sit on the carries: 26
    // one-letter names cover 0 to 25, and 676 two-letter names cover 26 to 701, which makes 702
    // the first with three letters.
    void columnNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "A";
        QTest::newRow("25") << 25 << "Z";
        QTest::newRow("26") << 26 << "AA";
        QTest::newRow("701") << 701 << "ZZ";
        QTest::newRow("702") << 702 << "AAA";
    }
    void columnNames()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(columnName(index), name);
    }

    // A sheet without cells still gets a grid to draw: 10 columns of 84 make 840, and 30 rows of
    // 24 make 720.
    void emptySheetIsTenByThirty()
    {
        sheet::SheetData sheet;
        const SheetGeometry g = SheetGeometry::of(sheet);
        QCOMPARE(g.totalWidth(), 840.0);
        QCOMPARE(g.totalHeight(), 720.0);
    }

    // `colX` holds left edges as running sums, so a width set on column 1 leaves its own edge at
    // 84 and moves those after it: 84 + 75 = 159, then 159 + 84 = 243.
    void ownColumnWidthShiftsLaterColumns()
    {
        sheet::SheetData sheet;
        sheet.colWidths.insert(1, 75);
        const SheetGeometry g = SheetGeometry::of(sheet);
        QCOMPARE(g.colX[1], 84.0);
        QCOMPARE(g.colX[2], 159.0);
        QCOMPARE(g.colX[3], 243.0);
    }

    // B2:C3 is one box; the cells it covers show nothing; numbers stay
    // right of text; scrolling moves the cells under the frozen headers.
    void mergedRangeAndScrolling()
    {
        auto workbook = std::make_shared<sheet::SheetWorkbook>(
            sheet::XlsxSnapshot::parse(testing::sampleSheetWithMerges(), QStringLiteral("Budget.xlsx")));
        SheetWorkbookModel model;
        model.setWorkbook(workbook);
        SheetGridItem grid;
        grid.setSize(QSizeF(600, 400));
        grid.setWorkbook(&model);

        const SheetGeometry &g = model.geometry();
        const QRectF merged = grid.cellBox(1, 1);
        // Geometry counts from the first cell, while `cellBox` answers in the item's coordinates,
        // so the row header's 48 and the column header's 24 are added. The far edges come from
        // index 3, the start of the first column and row past the merge.
        QCOMPARE(merged.left(), 48 + g.colX[1]);
        QCOMPARE(merged.right(), 48 + g.colX[3]);
        QCOMPARE(merged.top(), 24 + g.rowY[1]);
        QCOMPARE(merged.bottom(), 24 + g.rowY[3]);
        QVERIFY(grid.cellBox(1, 2).isEmpty());
        QVERIFY(grid.cellBox(2, 1).isEmpty());
        // Two pixels inside the lower right corner lies over C3, a covered cell, yet the text
        // found is that of the whole merged box.
        QCOMPARE(grid.textAt(merged.right() - 2, merged.bottom() - 2), QStringLiteral("Quarterly budget"));

        const QRectF research = grid.cellBox(5, 1);
        grid.setContentX(30);
        grid.setContentY(40);
        // Scrolling by 30 and 40 moves the box left and up by as much, so a hit test has to use
        // the moved centre to find the same cell.
        QCOMPARE(grid.cellBox(5, 1), research.translated(-30, -40));
        QCOMPARE(grid.textAt(research.center().x() - 30, research.center().y() - 40), QStringLiteral("Research"));

        model.select(1);
        // Selecting another sheet leaves the grid's scroll at 30 and 40. Had it gone back to zero,
        // this point would hit A1 and return the text expected further down.
        QCOMPARE(grid.textAt(48 + 5, 24 + 5 - 40 + 40), QString()); // scrolled: A1 is out of view
        grid.setContentX(0);
        grid.setContentY(0);
        QCOMPARE(grid.textAt(48 + 5, 24 + 5), QStringLiteral("Figures are in euros."));
    }

    // The grid keeps the texts it laid out from frame to frame: after a
    // scroll away and back, and after another sheet was shown, it paints
    // exactly what a grid painting them for the first time paints.
    void keptTextsPaintAsNewOnes()
    {
        auto workbook = std::make_shared<sheet::SheetWorkbook>(
            sheet::XlsxSnapshot::parse(testing::sampleSheetWithMerges(), QStringLiteral("Budget.xlsx")));
        // The black fill gives every picture the same known background, so pixels the grid leaves
        // unpainted can't differ by chance between two images.
        const auto picture = [](SheetGridItem &grid) {
            QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            QPainter painter(&image);
            grid.paint(&painter);
            return image;
        };
        SheetWorkbookModel model;
        model.setWorkbook(workbook);
        SheetGridItem grid;
        grid.setSize(QSizeF(600, 400));
        grid.setWorkbook(&model);
        const QImage first = picture(grid);
        grid.setContentY(40);
        grid.setContentX(30);
        // Guards the comparison below: if scrolling changed nothing in the picture, coming back to
        // an equal one would prove nothing.
        QVERIFY(picture(grid) != first);
        grid.setContentX(0);
        grid.setContentY(0);
        QCOMPARE(picture(grid), first);

        // The second sheet, then the first again.
        model.select(1);
        const QImage notes = picture(grid);
        // The selection lives in the model, so the fresh grid gets its own; on a shared one, the
        // later `select(0)` would switch both grids.
        SheetWorkbookModel freshModel;
        freshModel.setWorkbook(workbook);
        freshModel.select(1);
        SheetGridItem fresh;
        fresh.setSize(QSizeF(600, 400));
        fresh.setWorkbook(&freshModel);
        QCOMPARE(notes, picture(fresh));
        model.select(0);
        QCOMPARE(picture(grid), first);
    }

    // Scrolled a step at a time, down and back up, over merged cells, the
    // grid paints at every step what a grid painting that place whole
    // paints: the rows kept from the frame before and the rows that came in
    // meet without a seam.
    void scrolledStepsPaintAsAWholeGrid()
    {
        auto workbook = std::make_shared<sheet::SheetWorkbook>(
            sheet::XlsxSnapshot::parse(testing::sampleSheetWithMerges(), QStringLiteral("Budget.xlsx")));
        const auto picture = [](SheetGridItem &grid) {
            QImage image(600, 200, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::black);
            QPainter painter(&image);
            grid.paint(&painter);
            return image;
        };
        SheetWorkbookModel model;
        model.setWorkbook(workbook);
        SheetGridItem grid;
        grid.setSize(QSizeF(600, 200));
        grid.setWorkbook(&model);
        (void)picture(grid);
        // The steps add up to 184 down and 184 back. Each is smaller than the 176 pixels left
        // under the header of a 200 pixel high grid, so part of the frame before stays in view,
        // while sizes such as 7 and 5 stop in the middle of a row.
        const QList<qreal> steps{7, 24, 48, 5, 100, -13, -48, -24, -98, -1};
        qreal y = 0;
        for (const qreal step : steps) {
            y += step;
            grid.setContentY(y);
            // A new item in each round has no earlier frame to reuse, whereas `grid` lives through
            // the loop and is painted at each stop. Moving its construction out of the loop would
            // make both sides reuse rows and hide a seam.
            SheetGridItem whole;
            whole.setSize(QSizeF(600, 200));
            whole.setWorkbook(&model);
            whole.setContentY(y);
            QCOMPARE(picture(grid), picture(whole));
        }
        QCOMPARE(y, 0.0);
    }

    // Only the part after the last slash or backslash is kept, and a rest of mere dots becomes
    // "file", so the name can't lead out of the folder. A taken name gets the first free number
    // from 2 up, placed before the extension, or at the end if there is none.
    void savedNames_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("saved");
        QTest::newRow("free") << QStringList() << "report.pdf" << "report.pdf";
        QTest::newRow("taken") << QStringList{"report.pdf"} << "report.pdf" << "report (2).pdf";
        QTest::newRow("taken twice") << QStringList{"report.pdf", "report (2).pdf"} << "report.pdf" << "report (3).pdf";
        QTest::newRow("folder separator") << QStringList() << "a/b/report.pdf" << "report.pdf";
        QTest::newRow("back slash") << QStringList() << "..\\..\\evil.sh" << "evil.sh";
        QTest::newRow("only dots") << QStringList() << "x/.." << "file";
        QTest::newRow("no extension") << QStringList{"Makefile"} << "Makefile" << "Makefile (2)";
    }
    void savedNames()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, fileName);
        QFETCH(QString, saved);
        // A new folder for each row, removed when the slot returns, so files of one row can't take
        // names in the next. Empty files are enough, since only their presence counts.
        QTemporaryDir folder;
        for (const QString &name : present) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(freeSaveName(folder.path(), fileName), saved);
    }

    // The pager over ready slide images: first slide, horizontal, rail on;
    // moves stay within the deck; switching the mode keeps the slide.
    void slidePager()
    {
        SlidePagerModel pager;
        QStringList urls;
        for (int i = 1; i <= 12; ++i)
            urls << QStringLiteral("https://images.example/slide-%1.png").arg(i);
        pager.setSlides(urls);
        QCOMPARE(pager.counter(), QStringLiteral("1 / 12"));
        QVERIFY(!pager.vertical());
        QVERIFY(pager.showThumbnails());
        QCOMPARE(pager.modeTooltip(), QStringLiteral("Horizontal paging"));
        // Positions start at zero and the counter at one. At either end a move does nothing
        // instead of wrapping round: `previous` stays at 0, and `next` stays at 11, the last of
        // 12.
        pager.previous();
        QCOMPARE(pager.current(), 0);
        pager.goTo(11);
        pager.next();
        QCOMPARE(pager.current(), 11);
        pager.toggleMode();
        QCOMPARE(pager.current(), 11);
        QCOMPARE(pager.modeTooltip(), QStringLiteral("Vertical scroll"));
        pager.goTo(4);
        QCOMPARE(pager.counter(), QStringLiteral("5 / 12"));
        pager.landedOn(7);
        QCOMPARE(pager.counter(), QStringLiteral("8 / 12"));
        pager.toggleThumbnails();
        QVERIFY(!pager.showThumbnails());
    }

    // Zero progress has its own text instead of "0%". Shares are rounded, not cut: 0.456 is 45.6
    // percent and shows as 46%. A final line break opens one more, empty line, so two lines of
    // text ending in a break get three numbers.
    void statusLine()
    {
        QCOMPARE(progressText(0), QStringLiteral("Preparing file..."));
        QCOMPARE(progressText(0.456), QStringLiteral("Downloading... 46%"));
        QCOMPARE(progressText(1), QStringLiteral("Downloading... 100%"));
        QCOMPARE(lineNumbers(QStringLiteral("a\nbb\n")), QStringLiteral("1\n2\n3"));
    }
};

// The moc include has to stay below the class: Q_OBJECT is used in a source file here, and the
// generated code needs the full class definition.
KESTRUM_REGISTER_TEST(TestPreviewRules)
#include "tst_preview_rules.moc"
