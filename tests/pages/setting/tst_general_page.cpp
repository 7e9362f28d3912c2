// The general settings page of both layouts over one core: the rename's
// rules and its request, through each layout's page state, so that what one
// layout forgets fails here. A rename still on its way when the workspace
// changes belongs to the workspace it was made in: nothing of its answer
// reaches the next workspace's page or the stored current workspace.

#include "app/state/app_root_state.h"
#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "core/device_type.h"
#include "pages/setting/general/general_tab_state.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/pages/setting/desktop_general_content_state.h"

#include <QTest>

#include <memory>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kWorkspace = QStringLiteral("/v1/organization");

std::unique_ptr<GeneralPageState> pageFor(DeviceType device, core::Container &container)
{
    if (device == DeviceType::Desktop)
        return std::make_unique<DesktopGeneralContentState>(container);
    return std::make_unique<GeneralTabState>(container);
}

QString storedName(ApiTestEnv &env)
{
    return env.auth().originalWorkspace().name.value_or(QString());
}

} // namespace

class TestGeneralPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rename_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("acrossReset");
        QTest::addColumn<QString>("error");
        for (const DeviceType device : {DeviceType::Desktop, DeviceType::Mobile}) {
            const bool desktop = device == DeviceType::Desktop;
            const QByteArray face = desktop ? "desktop: " : "handheld: ";
            QTest::newRow(face + "a workspace-name save")
                << device << QStringLiteral(" Orbit Studio ") << false << QString();
            QTest::newRow(face + "a blank name")
                << device << QStringLiteral("   ") << false
                << (desktop ? QStringLiteral("Name cannot be empty") : GeneralTabState::validateName(QString()).value());
            QTest::newRow(face + "a workspace-name save across a reset")
                << device << QStringLiteral("Orbit Studio") << true << QString();
        }
    }
    // A valid name is sent trimmed and, once taken, is the name shown and
    // stored; a refused one keeps the editor open with its message and
    // sends nothing. A rename whose workspace was left before its answer
    // came changes nothing there: the next workspace keeps its own name,
    // and its own edits go on as usual.
    void rename()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, typed);
        QFETCH(bool, acrossReset);
        QFETCH(QString, error);
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &settings = env.container().get<GeneralSettingProvider>();
        std::unique_ptr<GeneralPageState> page = pageFor(deviceType, env.container());
        // The desktop page asks for the person's workspaces when it opens.
        QTRY_VERIFY(deviceType != DeviceType::Desktop || env.count("GET", QStringLiteral("/v1/organization/list")) == 1);
        QTRY_VERIFY(deviceType != DeviceType::Desktop || storedName(env) == QStringLiteral("Kestrum Labs"));
        QVERIFY(!page->memberView());

        page->startEdit();
        QVERIFY(page->editing());
        QCOMPARE(page->nameText(), page->editedName());
        page->setNameText(typed);
        if (!error.isEmpty()) {
            QVERIFY(!page->saveEdit());
            QVERIFY(page->editing());
            QCOMPARE(page->nameError(), error);
            drainEvents();
            QCOMPARE(env.count("PUT", kWorkspace), 0);
            return;
        }
        if (acrossReset)
            env.standin().faults().delay("PUT", kWorkspace, 200);
        QVERIFY(page->saveEdit());
        QVERIFY(!page->editing());
        QVERIFY(!page->hasNameError());
        QTRY_COMPARE(env.count("PUT", kWorkspace), 1);
        QCOMPARE(env.last().json()["name"], "Orbit Studio");
        if (!acrossReset) {
            QTRY_COMPARE(storedName(env), QStringLiteral("Orbit Studio"));
            QCOMPARE(page->editedName(), QStringLiteral("Orbit Studio"));
            QCOMPARE(settings.workspaceName(), QStringLiteral("Orbit Studio"));
            return;
        }

        // Another workspace before the answer; every workspace stored from
        // then on is kept to be looked at.
        QList<models::OrgInviteResponse> storedSince;
        QObject watching; // goes before the list does
        connect(&env.auth(), &CacheAuth::originalWorkspaceChanged, &watching,
                [&] { storedSince.append(env.auth().originalWorkspace()); });
        env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        settings.syncWorkspaceFromCache();
        QCOMPARE(page->editedName(), QStringLiteral("Studio"));
        QVERIFY(!page->editing());

        // A rename in the new workspace, answered well after the old one
        // (Minji may not rename the studio: the service refuses it).
        env.standin().faults().delay("PUT", kWorkspace, 1000);
        page->startEdit();
        QCOMPARE(page->nameText(), QStringLiteral("Studio"));
        page->setNameText(QStringLiteral("Studio Two"));
        QVERIFY(page->saveEdit());
        QTRY_COMPARE(env.count("PUT", kWorkspace), 2);
        QCOMPARE(env.last().header("X-Org-Id"), kStudioWorkspace.toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(!settings.state().errorTextFromServer.isEmpty(), 10000);
        drainEvents();

        for (const models::OrgInviteResponse &workspace : std::as_const(storedSince))
            QCOMPARE(workspace.id, std::optional<QString>(kStudioWorkspace));
        QCOMPARE(env.auth().xOrgId(), kStudioWorkspace);
        QCOMPARE(storedName(env), QStringLiteral("Studio"));
        QCOMPARE(settings.workspaceId(), kStudioWorkspace);
        QCOMPARE(page->editedName(), QStringLiteral("Studio"));
        QVERIFY(!settings.state().isLoading);
    }
};

KESTRUM_REGISTER_TEST(TestGeneralPage)
#include "tst_general_page.moc"
