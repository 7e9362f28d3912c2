#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/setting/providers/general_setting_provider.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

class TestGeneralSettingProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The settings show the stored current workspace: from the start, after
    // every sync (which notifies even when nothing changed), and after a
    // switch or a sign-out, which put it back to the stored one of that
    // moment.
    void followsTheStoredWorkspace()
    {
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &settings = env.container().get<GeneralSettingProvider>();
        QCOMPARE(settings.state().workspace, env.auth().originalWorkspace());
        QSignalSpy changed(&settings, &core::NotifierBase::stateChanged);
        settings.syncWorkspaceFromCache();
        QCOMPARE(changed.size(), 1);

        // Shown before it is stored, then the cache's copy.
        const auto studio = workspaceRecord(kStudioWorkspace, QStringLiteral("Studio"));
        settings.updateWorkspace(studio);
        QCOMPARE(settings.workspaceName(), QStringLiteral("Studio"));
        QCOMPARE(env.auth().xOrgId(), kLabsWorkspace);
        settings.syncWorkspaceFromCache();
        QCOMPARE(settings.workspaceId(), kLabsWorkspace);

        env.auth().saveOriginalWorkspace(studio);
        QCOMPARE(settings.state().workspace, studio);
        env.auth().logout();
        QCOMPARE(settings.state(), GeneralSettingUIModel{});
        QCOMPARE(settings.workspaceId(), QString());
    }
};

KESTRUM_REGISTER_TEST(TestGeneralSettingProvider)
#include "tst_general_setting_provider.moc"
