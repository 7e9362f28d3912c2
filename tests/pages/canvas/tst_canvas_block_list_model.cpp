// The canvas editor's rows: one per block with its depth, a table as one
// row; a change keeps the rows (and so the delegates) of untouched blocks.

#include "harness/test_registry.h"
#include "pages/canvas/editor/canvas_block_list_model.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/desktop_editor_commands.h"
#include "services/canvas_doc/editor_commands.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using canvas::applyTableAction;
using canvas::block::image;
using canvas::ColorFormatHelper;
using canvas::Document;
using canvas::EditorState;
using canvas::Node;
using canvas::Position;
using canvas::Selection;
using canvas::TableAction;
using canvas::TableResult;

namespace {

// Writes each row as depth, colon, kind, then marker, so a nested bullet reads "1:text•" and a row
// with no marker ends at its kind, as in "0:table". One string comparison then checks nesting,
// kind and numbering together.
QStringList rowsOf(const desktop::CanvasBlockListModel &model)
{
    QStringList out;
    for (int i = 0; i < model.rowCount(); ++i) {
        const QModelIndex index = model.index(i);
        out.append(QString("%1:%2%3")
                       .arg(index.data(desktop::CanvasBlockListModel::DepthRole).toInt())
                       .arg(index.data(desktop::CanvasBlockListModel::KindRole).toString())
                       .arg(index.data(desktop::CanvasBlockListModel::MarkerRole).toString()));
    }
    return out;
}

} // namespace

class TestCanvasBlockListModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsFollowTheDocument()
    {
        // The tab puts "nested" under "two" as its child, so it gets a row of its own at depth 1
        // but no top-level index. The three table lines become one block.
        EditorState state(ColorFormatHelper::parseCanvasContent(
            "1. one\n2. two\n\t* nested\n| a | b |\n|---|---|\n| c | d |\n---\n```js\nx\n```"));
        desktop::CanvasBlockListModel model;
        // Attached before the first reset, so the tester checks the model's signals and indexes
        // through every change below and reports a breach as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.reset(state.document());
        QCOMPARE(rowsOf(model), (QStringList{"0:text1.", "0:text2.", "1:text•", "0:table", "0:divider", "0:code"}));
        // A split adds one row; the rows around it stay.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // These spies start after the initial reset, so they count only what follow() emits.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        // Offset 3 is the end of "one", so the split leaves an empty item behind it and "two"
        // moves from 2. to 3.
        state.setSelection(Selection(Position{{0}, 3}));
        QVERIFY(splitBlock(state));
        // The edit changes only the editor state; the rows are brought up to date by this call.
        model.follow(state.document());
        QCOMPARE(rowsOf(model), (QStringList{"0:text1.", "0:text2.", "0:text3.", "1:text•", "0:table", "0:divider", "0:code"}));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(reset.size(), 0);
        // A table's new row changes its one row's cells.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // The path counts top-level blocks, not rows: after the split the table is block 3 but row
        // 4, because "nested" takes a row inside block 2. The action works from this selection in
        // the table's first cell.
        state.setSelection(Selection(Position{{3, 0, 0}, 0}));
        QCOMPARE(applyTableAction(state, TableAction::addRow), TableResult::done);
        model.follow(state.document());
        QCOMPARE(changed.size(), 1);
        // Two columns by three rows, header included, in one flat list: 2 x 3 = 6.
        QCOMPARE(model.index(4).data(desktop::CanvasBlockListModel::TableCellsRole).toList().size(), 6);
        // Still the one insertion from the split, as the spy keeps its count.
        QCOMPARE(inserted.size(), 1);
    }

    void picturesComeOnlyFromTheWeb_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("shown");
        QTest::newRow("https") << "https://example.com/a.png" << "https://example.com/a.png";
        QTest::newRow("local file") << "file:///etc/passwd" << "";
        QTest::newRow("resource") << "qrc:/assets/x.png" << "";
    }
    void picturesComeOnlyFromTheWeb()
    {
        QFETCH(QString, url);
        QFETCH(QString, shown);
        desktop::CanvasBlockListModel model;
        // Built by hand instead of parsed from markup, so the result depends on how the model
        // treats the url attribute and not on the parser.
        model.reset(Document({Node(image, {}, {{"url", url}})}));
        QCOMPARE(model.index(0).data(desktop::CanvasBlockListModel::ImageUrlRole).toString(), shown);
    }
};

KESTRUM_REGISTER_TEST(TestCanvasBlockListModel)
#include "tst_canvas_block_list_model.moc"
