// A list model turned into a new list by differences: what ends in the
// model, and the signals a view gets on the way (never a reset).

#include "core/list_model.h"
#include "harness/test_registry.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

// Rows "key=value": matched by key, changed when the value differs.
class PairRows : public core::ListModel<QString> {
public:
    PairRows()
        : core::ListModel<QString>(core::Scope::App)
    {
    }
    void apply(const QStringList &next)
    {
        // The key is the text before the first "=". A row without "=" is its own key, so "a"
        // matches "a", and "b=1" matches "b=2" as the same row with a new value.
        applyRows(next, [](const QString &row) { return row.section(u'=', 0, 0); });
    }

protected:
    QVariant roleData(const QString &row, int role) const override { return role == Qt::DisplayRole ? QVariant(row) : QVariant(); }
};

} // namespace

class TestListModelDiff : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The numbers count signals, not rows: neighbouring rows that go in or out together make one
    // signal. Appending "c" and "d" is therefore one insertion.
    void differences_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("removed"); // rowsRemoved signals
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("changed"); // dataChanged signals
        QTest::newRow("a page appended") << QStringList{"a", "b"} << QStringList{"a", "b", "c", "d"} << 0 << 1 << 0;
        QTest::newRow("first page") << QStringList{} << QStringList{"a", "b"} << 0 << 1 << 0;
        // "b" and "d" are separated by "c", which stays, so they cannot leave as one range and two
        // removals are expected.
        QTest::newRow("two rows taken out apart") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "c", "e"}
                                                  << 2 << 0 << 0;
        QTest::newRow("rows put in apart") << QStringList{"a", "c", "e"} << QStringList{"a", "b", "c", "d", "e"} << 0
                                           << 2 << 0;
        QTest::newRow("one renamed") << QStringList{"a=1", "b=1", "c=1"} << QStringList{"a=1", "b=2", "c=1"} << 0 << 0
                                     << 1;
        // Key "a" stays and its value changes, giving one dataChanged, while "c" is a new key and
        // gives one insertion.
        QTest::newRow("renamed and appended") << QStringList{"a=1", "b=1"} << QStringList{"a=2", "b=1", "c=1"} << 0 << 1
                                              << 1;
        // No key survives: the three old rows leave as one range and the two new ones enter as
        // another.
        QTest::newRow("a new first page") << QStringList{"a", "b", "c"} << QStringList{"x", "y"} << 1 << 1 << 0;
        // A moved row is expressed as one removal and one insertion, so a view sees it leave and
        // come back rather than move.
        QTest::newRow("reordered") << QStringList{"a", "b", "c", "d"} << QStringList{"a", "c", "b", "d"} << 1 << 1 << 0;
        QTest::newRow("emptied") << QStringList{"a", "b"} << QStringList{} << 1 << 0 << 0;
        QTest::newRow("unchanged") << QStringList{"a", "b"} << QStringList{"a", "b"} << 0 << 0 << 0;
    }

    void differences()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(int, removed);
        QFETCH(int, inserted);
        QFETCH(int, changed);
        PairRows rows;
        // The starting rows go in before the spies exist, so their signals are not counted.
        rows.apply(before);
        // The tester watches the model's signals and fails the test if row counts or indexes
        // disagree with them during the change.
        QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(&rows, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy removals(&rows, &QAbstractItemModel::rowsRemoved);
        QSignalSpy insertions(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
        rows.apply(after);
        // The content is compared first, because the right number of signals means little if the
        // rows ended up wrong.
        QCOMPARE(rows.rows(), after);
        // A reset would also give the right rows, but a view would lose its scroll position and
        // delegates, so it is ruled out separately.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(removals.count(), removed);
        QCOMPARE(insertions.count(), inserted);
        QCOMPARE(changes.count(), changed);
    }
};

KESTRUM_REGISTER_TEST(TestListModelDiff)
#include "tst_list_model_diff.moc"
