// The desktop trash screen's own state over the stand-in: the query it
// builds from the filters, the search debounce, plain, Control and Shift
// selection, who may act on the selection, and a refused restore.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/home/home_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_trash_rows.h"
#include "platforms/desktop/pages/knowledge/desktop_trash_screen_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kTrashList = QStringLiteral("/v1/knowledge/trash");
// Minji's workspace trash: Sora's file, Minji's folder, Daniel's file.
const QString kSorasFile = QStringLiteral("kn_trash_01");
const QString kMinjisFolder = QStringLiteral("kn_trash_02");
const QString kDanielsFile = QStringLiteral("kn_trash_03");

} // namespace

class TestDesktopTrashScreenState : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // Declared after m_env because it is built on that container; members are destroyed in reverse
    // order, so the screen goes first.
    std::unique_ptr<DesktopTrashScreenState> m_screen;

    // Looked up on each call, since init() replaces the whole environment and a kept reference
    // would dangle.
    TrashProvider &trash() { return m_env->container().get<TrashProvider>(); }
    QStringList selected() { return trash().state().selectedItems; }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.fakeClock = true});
        m_screen = std::make_unique<DesktopTrashScreenState>(m_env->container());
    }
    void cleanup()
    {
        // Same order as member destruction: the screen must not outlive the container it was
        // given. Qt Test runs init() and cleanup() around each data row too, so no filter carries
        // over to the next row.
        m_screen.reset();
        m_env.reset();
    }

    void query_data()
    {
        // The first three columns are input, the last four the expected query, where an empty
        // string means the field adds no filter.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("tagIds");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("nothing") << "" << QStringList{} << "" << "" << "" << "" << "";
        // Canvas and Markdown share the group "md" and differ only in the source, so both fields
        // need checking.
        QTest::newRow("canvas") << "canvas" << QStringList{} << "" << "md" << "canvas" << "" << "";
        QTest::newRow("markdown") << "md" << QStringList{} << "" << "md" << "upload" << "" << "";
        QTest::newRow("pdf") << "pdf" << QStringList{} << "" << "pdf" << "" << "" << "";
        QTest::newRow("two tags") << "" << QStringList{"t1", "t2"} << "" << "" << "" << "t1,t2" << "";
        QTest::newRow("blank search") << "" << QStringList{} << "   " << "" << "" << "" << "";
        QTest::newRow("search trimmed") << "" << QStringList{} << " plan " << "" << "" << "" << "plan";
    }
    void query()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, tagIds);
        QFETCH(QString, search);
        QFETCH(QString, group);
        QFETCH(QString, source);
        QFETCH(QString, tags);
        QFETCH(QString, keyword);
        m_screen->chooseType(type);
        for (const QString &id : tagIds)
            m_screen->toggleTag(id);
        m_screen->setSearchText(search);
        // Read without advancing the clock: the query takes the new text at once, and only the
        // reload is debounced.
        const TrashQuery built = m_screen->query();
        QCOMPARE(built.fileTypeGroup.value_or(QString()), group);
        QCOMPARE(built.sourceType.value_or(QString()), source);
        QCOMPARE(built.tagIds.value_or(QString()), tags);
        QCOMPARE(built.keyword.value_or(QString()), keyword);
        // value_or() above hides the difference between unset and empty. For three blanks the
        // keyword must be unset, not an empty string.
        QCOMPARE(built.keyword.has_value(), !keyword.isEmpty());
    }

    // Five quick keystrokes make one reload, 500 ms after the last.
    void searchIsDebounced()
    {
        // Counting starts from zero here, whatever was requested before.
        m_env->standin().clearRequests();
        const QString typed = QStringLiteral("draft");
        for (int i = 1; i <= typed.size(); ++i) {
            m_screen->setSearchText(typed.left(i));
            // The clock also advances after the last letter, so the loop ends 100 ms into the
            // final wait. A timer not restarted by typing would fire by 500 ms, within the loop,
            // and break the zero count below.
            m_env->clock().advance(100);
        }
        // 100 + 399 = 499 ms since the last letter, one short of the limit.
        m_env->clock().advance(399);
        // Lets pending events run, so a request already on its way would be counted.
        drainEvents();
        QCOMPARE(m_env->count("GET", kTrashList), 0);
        m_env->clock().advance(1);
        QTRY_COMPARE(m_env->count("GET", kTrashList), 1);
        QCOMPARE(m_env->last().queryValue(QStringLiteral("keyword")), typed);
    }

    // Plain click selects only the row, again on the only selected row ends
    // the selection; Control adds; Shift adds the range from the anchor and
    // keeps what was selected; the owner rule follows the selection.
    void selection()
    {
        // Attached before the load, so inconsistent model signals while the rows fill or change
        // fail the test.
        QAbstractItemModelTester tester(m_screen->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        waitForTask(m_screen->loadTrashList());
        QCOMPARE(m_screen->rows()->rowCount(), 3);

        m_screen->tapRow(kMinjisFolder);
        QCOMPARE(selected(), QStringList{kMinjisFolder});
        QVERIFY(m_screen->canActOnSelected());
        QCOMPARE(m_screen->selectionLabel(), QStringLiteral("1 selected"));
        m_screen->tapRow(kMinjisFolder);
        QVERIFY(!m_screen->isSelectionMode());

        m_screen->tapRow(kDanielsFile);
        m_screen->tapRow(kMinjisFolder, Qt::ControlModifier);
        // The order is that of the clicks, not of the list.
        QCOMPARE(selected(), (QStringList{kDanielsFile, kMinjisFolder}));
        QVERIFY(!m_screen->canActOnSelected()); // the first selected is Daniel's
        // Replaces both selected rows and sets the anchor for the Shift range below.
        m_screen->tapRow(kSorasFile);
        QCOMPARE(selected(), QStringList{kSorasFile});

        // Shift is a state kept by the screen, while Control comes with the tap, so it has to be
        // released again afterwards.
        m_screen->setShiftPressed(true);
        m_screen->tapRow(kDanielsFile);
        QCOMPARE(selected(), (QStringList{kSorasFile, kMinjisFolder, kDanielsFile}));
        m_screen->setShiftPressed(false);
        // The middle row was never clicked in this step; the range alone selected it, and the row
        // model must show that.
        QVERIFY(m_screen->rows()->data(m_screen->rows()->index(1, 0), DesktopTrashRowListModel::IsSelectedRole).toBool());

        // Emptied first, as the range had already selected all three and would hide a selectAll()
        // that does nothing.
        m_screen->endSelection();
        m_screen->selectAll();
        QCOMPARE(selected().size(), 3);
        QCOMPARE(m_screen->selectionLabel(), QStringLiteral("3 selected"));
    }

    // Restoring another member's file is refused by the service: the plain
    // failure toast, the list and the selection stay, the overlay is off.
    void refusedRestore()
    {
        waitForTask(m_screen->loadTrashList());
        m_screen->restoreItem(kSorasFile);
        DialogHost &dialogs = m_env->container().get<DialogHost>();
        QCOMPARE(dialogs.request(dialogs.topId())->title, QStringLiteral("Restore \"draft-notes.txt\"?"));
        // The restore waits for this confirmation; its answer arrives through the event loop,
        // hence the retrying check for the toast.
        dialogs.primaryPressed(dialogs.topId());
        const ToastHelper &toasts = m_env->container().get<ToastHelper>();
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), QStringLiteral("Failed to restore item"));
        QCOMPARE(toasts.kindAt(0), int(ToastHelper::Success));
        QVERIFY(!m_env->container().get<HomeProvider>().state().isGlobalLoading);
        QCOMPARE(m_screen->rows()->rowCount(), 3);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopTrashScreenState)
#include "tst_desktop_trash_screen_state.moc"
