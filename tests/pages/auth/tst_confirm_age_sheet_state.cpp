/*
 * Drives a ConfirmAgeSheetState against the test service and follows one confirmation through to
 * its effects. Each row builds its own environment, starts the app state, confirms, waits for the
 * closed signal, and then compares the saved workspace, the settings provider and the current
 * route.
 */
#include "app/routes/app_route.h"
#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/auth/sign_in/confirm_age_sheet_state.h"
#include "pages/setting/providers/general_setting_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

class TestConfirmAgeSheetState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Confirm saves the sign-in's first workspace as the service lists it
    // (as given when the list lacks it), shows it in the workspace settings
    // also when it was already current, and opens home.
    void confirmShowsTheWorkspaceInTheSettings_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("savedName");
        QTest::newRow("already current") << kLabsWorkspace << QStringLiteral("Kestrum Labs");
        QTest::newRow("another workspace") << kStudioWorkspace << QStringLiteral("하늘 디자인 스튜디오");
        QTest::newRow("not in the list") << QStringLiteral("org_unlisted") << QStringLiteral("Fresh Start");
    }
    void confirmShowsTheWorkspaceInTheSettings()
    {
        QFETCH(QString, given);
        QFETCH(QString, savedName);
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &settings = env.container().get<GeneralSettingProvider>();
        // The name held before confirming differs from every savedName, so the later check proves
        // a refresh even in the row where the workspace identifier stays the same.
        QCOMPARE(settings.workspaceName(), QStringLiteral("Orbit Labs"));
        // The listed workspaces have other names than "Fresh Start", so the saved name shows
        // whether the service's record or the given one was used.
        ConfirmAgeSheetState sheet(env.container(), {workspaceRecord(given, QStringLiteral("Fresh Start"))});
        QSignalSpy closed(&sheet, &ConfirmAgeSheetState::closed);

        sheet.confirm(); // not ticked: nothing
        QVERIFY(!sheet.busy());
        sheet.toggle();
        sheet.confirm();
        // Confirming finishes asynchronously, so the results below can be read only once closed
        // has arrived.
        QTRY_COMPARE(closed.size(), 1);
        QCOMPARE(env.auth().xOrgId(), given);
        QCOMPARE(env.auth().originalWorkspace().nameText(), savedName);
        QCOMPARE(settings.workspaceId(), given);
        QCOMPARE(settings.workspaceName(), savedName);
        QCOMPARE(settings.state().workspace, env.auth().originalWorkspace());
        QCOMPARE(env.route().currentRoute(), AppRoute::kHome);
    }
};

KESTRUM_REGISTER_TEST(TestConfirmAgeSheetState)
#include "tst_confirm_age_sheet_state.moc"
