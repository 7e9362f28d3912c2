// The desktop general page's state against the stand-in: its start-up
// reload of the person's workspaces and a rename made meanwhile, answered
// in either order, leave the stored workspace with the newer details.

#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/auth/join_workspace/providers/workspace_list_model.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/pages/setting/desktop_general_content_state.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kOwnList = QStringLiteral("/v1/organization/list");
const QString kWorkspace = QStringLiteral("/v1/organization");

QString storedName(ApiTestEnv &env)
{
    return env.auth().originalWorkspace().name.value_or(QString());
}

} // namespace

class TestDesktopGeneralContentState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reloadAndRename_data()
    {
        QTest::addColumn<bool>("rename");
        QTest::addColumn<bool>("renameAnsweredFirst");
        QTest::addColumn<QString>("shown");
        // Without a rename the reload brings the service's name.
        QTest::newRow("reload alone") << false << false << "Kestrum Labs";
        // The list was asked for before the rename: the rename stays.
        QTest::newRow("rename answered first") << true << true << "Orbit Studio";
        QTest::newRow("list answered first") << true << false << "Orbit Studio";
    }
    void reloadAndRename()
    {
        QFETCH(bool, rename);
        QFETCH(bool, renameAnsweredFirst);
        QFETCH(QString, shown);
        ApiTestEnv env;
        QCOMPARE(storedName(env), QStringLiteral("Orbit Labs"));
        if (rename)
            env.standin().faults().delay(renameAnsweredFirst ? "GET" : "PUT",
                                         renameAnsweredFirst ? kOwnList : kWorkspace, 600);
        auto &list = env.container().get<WorkspaceListModel>();
        DesktopGeneralContentState page(env.container());
        QTRY_COMPARE(env.standin().requests("GET", kOwnList).size(), qsizetype(1));
        if (rename) {
            page.startEdit();
            QVERIFY(page.editing());
            page.setNameText(QStringLiteral("Orbit Studio "));
            QVERIFY(page.saveEdit());
            QTRY_COMPARE(env.standin().requests("PUT", kWorkspace).size(), qsizetype(1));
            if (renameAnsweredFirst) {
                QTRY_COMPARE(storedName(env), QStringLiteral("Orbit Studio"));
                QVERIFY(list.isLoading()); // the list's answer is still to come
            } else {
                QTRY_COMPARE(storedName(env), QStringLiteral("Kestrum Labs"));
                QVERIFY(env.container().get<GeneralSettingProvider>().state().isLoading);
            }
        }
        QTRY_VERIFY(!list.isLoading());
        QTRY_COMPARE(page.workspaceName(), shown);
        drainEvents();
        QCOMPARE(page.workspaceName(), shown);
        QCOMPARE(storedName(env), shown);
        QCOMPARE(env.container().get<GeneralSettingProvider>().workspaceName(), shown);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopGeneralContentState)
#include "tst_desktop_general_content_state.moc"
