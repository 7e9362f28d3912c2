#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/image/storage_address.h"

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

    // A stored file is read from the profile's storage by its path; a web
    // address stays as it is; nothing else gets an address, so the loader
    // is never handed another scheme or a path out of the storage.
    void storageAddresses_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("address");
        const QString base = QStringLiteral("https://files.example/storage");
        QTest::newRow("storage path") << "logo_org/3/logo.png" << base + "/logo_org/3/logo.png";
        QTest::newRow("leading slash, doubled slashes") << " /logo_org//3/logo.png " << base + "/logo_org/3/logo.png";
        QTest::newRow("spaces and Hangul") << "logo_org/4/팀 로고.png"
                                           << base + "/logo_org/4/%ED%8C%80%20%EB%A1%9C%EA%B3%A0.png";
        QTest::newRow("query and fragment signs stay in the name") << "logo_org/5/a?b#c.png"
                                                                    << base + "/logo_org/5/a%3Fb%23c.png";
        QTest::newRow("web address") << "https://cdn.example/logo.png" << "https://cdn.example/logo.png";
        QTest::newRow("plain http, any case") << "HTTP://cdn.example/l.png" << "HTTP://cdn.example/l.png";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank") << "   " << "";
        QTest::newRow("file scheme") << "file:///etc/passwd" << "";
        QTest::newRow("javascript") << "javascript:alert(1)" << "";
        QTest::newRow("data") << "data:image/png;base64,AAAA" << "";
        QTest::newRow("another host, no scheme") << "//evil.example/x.png" << "";
        QTest::newRow("climbs out") << "logo_org/../../admin/secret" << "";
        QTest::newRow("backslash") << "logo_org\\..\\x.png" << "";
        QTest::newRow("only slashes") << "///" << "";
    }
    void storageAddresses()
    {
        QFETCH(QString, given);
        QFETCH(QString, address);
        QCOMPARE(storage_address::of(QStringLiteral("https://files.example/storage"), given), address);
    }

    void noStorageNoAddress()
    {
        QCOMPARE(storage_address::of(QString(), QStringLiteral("logo_org/3/logo.png")), QString());
        QCOMPARE(storage_address::of(QString(), QStringLiteral("https://cdn.example/l.png")),
                 QStringLiteral("https://cdn.example/l.png"));
    }

    // The views draw the workspace with a logo the loader may read: the
    // uploaded image's storage path as a storage address, "null" as none.
    void showsTheLogoAsAnAddress_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("shown");
        QTest::newRow("uploaded") << "logo_org/7/logo.png" << "/logo_org/7/logo.png";
        QTest::newRow("removed") << "null" << "";
        QTest::newRow("web address") << "https://cdn.example/logo.png" << "https://cdn.example/logo.png";
        QTest::newRow("another scheme") << "ftp://cdn.example/logo.png" << "";
    }
    void showsTheLogoAsAnAddress()
    {
        QFETCH(QString, logo);
        QFETCH(QString, shown);
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &settings = env.container().get<GeneralSettingProvider>();
        models::OrgInviteResponse workspace = env.auth().originalWorkspace();
        workspace.logo = logo;
        settings.updateWorkspace(workspace);
        const QString expected = shown.startsWith(u'/') ? env.container().env().storageBaseUrl + shown : shown;
        QCOMPARE(settings.shownLogo(), expected);
        QCOMPARE(settings.shownWorkspace().logo, expected);
        QCOMPARE(settings.shownWorkspace().name, workspace.name);
        QCOMPARE(settings.state().workspace.logo, logo); // what is stored and sent stays the path
    }
};

KESTRUM_REGISTER_TEST(TestGeneralSettingProvider)
#include "tst_general_setting_provider.moc"
