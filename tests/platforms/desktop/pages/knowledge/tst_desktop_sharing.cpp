// Sharing through the real shell against the stand-in, in English and
// Korean: Minji opens the share dialog of her folder from the drive, shares
// it with Sora as editor and the Engineering group (Daniel) as viewer, makes
// Sora a viewer and removes the group. Signed in as Daniel, the folder is in
// his shared-with-me section (its popover names who has it) until the group
// is removed; the stand-in holds every change.

#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace sharing_screen {

const QString kLabs = QStringLiteral("org_01HX40A1KL");
const QString kMinji = QStringLiteral("standin-access-minji");
const QString kDaniel = QStringLiteral("standin-access-daniel");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");
const QString kEngineering = QStringLiteral("grp_01");
const QString kFolderName = QStringLiteral("Quarterly plans");

class SharingFixture : public testing::SignedInApp {
public:
    explicit SharingFixture(const QString &locale)
        : SignedInApp({.workspace = kLabs, .workspaceName = QStringLiteral("Kestrum Labs"), .locale = locale})
    {
    }


    bool clickWhenShown(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return find(name) != nullptr; }, 8000))
            return false;
        (void)still();
        return click(find(name));
    }
    bool toasted(const QString &message)
    {
        const ToastHelper &toasts = container().get<ToastHelper>();
        for (int i = 0; i < toasts.count(); ++i) {
            if (toasts.messageAt(i) == message)
                return true;
        }
        return false;
    }
    DesktopKnowledgeScreenState *screen()
    {
        QQuickItem *content = find(QStringLiteral("desktopKnowledgeContent"));
        return content ? content->findChild<DesktopKnowledgeScreenState *>() : nullptr;
    }

    // Minji's new folder at the top of the Labs drive: its knowledge id.
    QString createFolder()
    {
        api::KnowledgeApi api(container());
        models::CreateFolderRequest request;
        request.name = kFolderName;
        testing::waitForTask(api.createFolderKnowledge(request));
        models::ListKnowledgeRequest list;
        list.take = 100;
        for (const models::KnowledgeDataResponse &item : testing::waitForTask(api.getListKnowledge(list)).data) {
            if (item.originalFilename == kFolderName) {
                m_folderId = item.folderIdText();
                return item.id;
            }
        }
        return QString();
    }
    // The folder's permission entries in the stand-in, "type:id" to role.
    QMap<QString, QString> entries()
    {
        QMap<QString, QString> out;
        for (const standin::Json &item : standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("originalFilename", "") != kFolderName.toStdString())
                continue;
            const standin::Json folder = item.value("folder", standin::Json::object());
            for (const standin::Json &entry : folder.value("folderPermissions", standin::Json::array()))
                out.insert(QString::fromStdString(entry.value("entityType", "") + ":" + entry.value("entityId", "")),
                           QString::fromStdString(entry.value("permissionType", "")));
        }
        return out;
    }

    // The drive, its top level listed.
    bool openDrive()
    {
        container().get<DesktopNavigationProvider>().navigateToDrive();
        if (!QTest::qWaitFor([this] { return screen() && find(QStringLiteral("desktopSectionShared")); }, 10000))
            return false;
        // The top level, listed afresh for whoever is signed in.
        screen()->onSectionSelected(QStringLiteral("all"));
        const bool listed = QTest::qWaitFor([this] { return !screen()->isLoading(); }, 10000);
        if (!listed)
            qWarning() << "the drive did not list";
        (void)still(); // the folder tree's spinner may still turn
        return listed;
    }
    // The share dialog of the folder through the drive's entry point.
    bool openShareDialog(const QString &knowledgeId)
    {
        if (!QTest::qWaitFor([&] { return screen() && screen()->getFileIndexById(knowledgeId).has_value(); }, 8000))
            return false;
        screen()->openShareDialog(knowledgeId);
        const bool shown =
            QTest::qWaitFor([this] { return find(QStringLiteral("sharePermissionRow_usr_01HX3K9M2A")) != nullptr; }, 8000);
        (void)still();
        return shown;
    }
    // Types into the dialog's search and picks the result `id`.
    bool searchAndPick(const QString &text, const QString &id)
    {
        QQuickItem *field = find(QStringLiteral("shareSearchField"));
        if (!click(field))
            return false;
        for (const QChar c : text)
            QTest::keyClick(&window(), c.toLatin1());
        const QString result = QStringLiteral("shareResult_") + id;
        // The search runs once typing has paused.
        return clock().advanceUntil([&] { return find(result) != nullptr; }) && clickWhenShown(result);
    }
    // A click on the layer behind the search results, below them, hides them.
    bool dismissResults()
    {
        QQuickItem *backdrop = find(QStringLiteral("shareResultsBackdrop"));
        if (!backdrop)
            return false;
        (void)window().grabWindow();
        const QPoint at = backdrop->mapToScene(QPointF(8, backdrop->height() - 8)).toPoint();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
        return QTest::qWaitFor([this] { return !find(QStringLiteral("shareResultsPanel")); }, 5000);
    }
    // Chooses `choice` in the menu of `button`.
    bool choose(const QString &button, const QString &choice)
    {
        return clickWhenShown(button) && clickWhenShown(choice);
    }
    // Signs the app in as another member of Labs; the workspace's state
    // starts afresh, as after a sign-in.
    void signInAs(const QString &token)
    {
        container().get<CacheAuth>().saveAuth(testing::signInRecord(token));
        container().resetScope(core::Scope::Workspace);
    }
    // The shared-with-me section of the drive.
    bool openSharedWithMe()
    {
        container().get<DesktopNavigationProvider>().navigateToDrive();
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("desktopSectionShared")) != nullptr; }, 8000)
            || !click(find(QStringLiteral("desktopSectionShared"))))
            return false;
        const bool shown = QTest::qWaitFor([this] {
            return find(QStringLiteral("desktopSharedWithMeContent")) && !find(QStringLiteral("sharedWithMeSpinner"))
                && !find(QStringLiteral("sharedWithMeOverlay"));
        }, 8000);
        if (!shown)
            qWarning() << "shared with me not shown:" << (find(QStringLiteral("desktopSharedWithMeContent")) != nullptr)
                       << (find(QStringLiteral("sharedWithMeSpinner")) != nullptr);
        // The folder tree may still be loading: its spinner never stands still.
        (void)still();
        return shown;
    }
    // Shares the folder with the Engineering group as viewer.
    void shareWithEngineering(const QString &knowledgeId)
    {
        api::KnowledgeApi api(container());
        models::SharePermissionsListUserRequest request;
        request.dataSourceIds = {knowledgeId};
        request.targets = {SharePermissionItem{kEngineering, QStringLiteral("group"), QStringLiteral("viewer")}};
        testing::waitForTask(api.sharePermissionsListUser(request));
    }
    // The state of the share dialog on screen, if one is.
    QObject *dialogState()
    {
        QQuickItem *loader = find(QStringLiteral("desktopShareDialogLoader"));
        QObject *dialog = loader ? loader->property("item").value<QObject *>() : nullptr;
        return dialog ? dialog->findChild<QObject *>(QStringLiteral("shareDialogState")) : nullptr;
    }
    qsizetype accessLoads()
    {
        return standin().requests("GET", QStringLiteral("/v2/documents/share/knowledge/permissions")).size();
    }
    QString folderId() const { return m_folderId; }
    // The picture stands still; the folder tree's spinner may turn on (the
    // tree of another member's drive keeps loading).
    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("desktopFolderTreeSpinner")}); }
    bool dialogOpen() { return container().get<ShareDialogController>().isOpen(); }

private:
    QString m_folderId;
};

} // namespace sharing_screen

using namespace sharing_screen;

class TestDesktopSharing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shareChangeAndRemove_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void shareChangeAndRemove()
    {
        QFETCH(QString, locale);
        SharingFixture f(locale);
        const QString folder = f.createFolder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(f.openDrive());

        // Sora as editor, the Engineering group as viewer, in one request.
        QVERIFY(f.openShareDialog(folder));
        QVERIFY(f.find(QStringLiteral("sharePermissionOwner")));
        QVERIFY(f.searchAndPick(QStringLiteral("sora"), kSora));
        QTRY_VERIFY(f.find(QStringLiteral("shareAddPage")));
        QVERIFY(f.dismissResults());
        QVERIFY(f.choose(QStringLiteral("sharePickedRole_") + kSora, QStringLiteral("sharePickedEditor")));
        QTRY_VERIFY(f.find(QStringLiteral("shareSearchField")));
        QVERIFY(f.searchAndPick(QStringLiteral("Engin"), kEngineering));
        QTRY_VERIFY(f.find(QStringLiteral("sharePicked_") + kEngineering));
        QVERIFY(f.dismissResults());
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("share-add-members-") + locale).isEmpty());
        QVERIFY(f.clickWhenShown(QStringLiteral("shareAddMembersButton")));
        QTRY_VERIFY(!f.dialogOpen());
        QVERIFY(f.toasted(S::current().toastSharedMembersUpdated()));
        QMap<QString, QString> entries = f.entries();
        QCOMPARE(entries.value(QStringLiteral("user:") + kSora), QStringLiteral("editor"));
        QCOMPARE(entries.value(QStringLiteral("group:") + kEngineering), QStringLiteral("viewer"));

        // Daniel, in the group, finds it shared with him.
        f.signInAs(kDaniel);
        QVERIFY(f.openSharedWithMe());
        QTRY_VERIFY(f.find(QStringLiteral("sharedWithMeRow_") + kFolderName));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-") + locale).isEmpty());
        QQuickItem *row = f.find(QStringLiteral("sharedWithMeRow_") + kFolderName);
        QQuickItem *icon = testing::itemsNamed(row, QStringLiteral("sharedWithIcon")).value(0);
        QVERIFY(icon && icon->isVisible());
        (void)f.window().grabWindow();
        QTest::mouseMove(&f.window(), testing::centreOf(icon));
        QTRY_VERIFY(f.find(QStringLiteral("sharedWithEntry")));
        (void)f.still(); // the folder tree's spinner may still turn
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-popover-") + locale).isEmpty());
        QTest::mouseMove(&f.window(), QPoint(700, 700));
        QTRY_VERIFY(!f.find(QStringLiteral("sharedWithEntry")));

        // Minji makes Sora a viewer and removes the group.
        f.signInAs(kMinji);
        QVERIFY(f.openDrive());
        QVERIFY(f.openShareDialog(folder));
        QTRY_VERIFY(f.find(QStringLiteral("sharePermissionRow_") + kEngineering));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("share-dialog-") + locale).isEmpty());
        QVERIFY(f.choose(QStringLiteral("sharePermissionRole_") + kSora, QStringLiteral("shareRoleViewer")));
        QTRY_COMPARE(f.entries().value(QStringLiteral("user:") + kSora), QStringLiteral("viewer"));
        QVERIFY(f.choose(QStringLiteral("sharePermissionRole_") + kEngineering, QStringLiteral("shareRoleDelete")));
        QTRY_VERIFY(!f.entries().contains(QStringLiteral("group:") + kEngineering));
        QTRY_VERIFY(!f.find(QStringLiteral("sharePermissionRow_") + kEngineering));
        // The row goes with the answer; the toast comes once the list is read again.
        QTRY_VERIFY(f.toasted(QStringLiteral("Permission removed successfully")));
        QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
        QTRY_VERIFY(!f.dialogOpen());

        // Daniel no longer has it.
        f.signInAs(kDaniel);
        QVERIFY(f.openSharedWithMe());
        QVERIFY(!f.find(QStringLiteral("sharedWithMeRow_") + kFolderName));
    }

    // The dialog goes while the list reloads after a removal (closed, or a
    // sign-out and back in): the removal is told to no one, nothing touches
    // the dialog that went, and the dialog opened afresh lists the group gone.
    void leaveWhileRemovalReloads_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::newRow("dialog closed") << false;
        QTest::newRow("signed out and in") << true;
    }
    void leaveWhileRemovalReloads()
    {
        QFETCH(bool, signOut);
        SharingFixture f(QStringLiteral("en"));
        const QString folder = f.createFolder();
        QVERIFY(!folder.isEmpty());
        f.shareWithEngineering(folder);
        QVERIFY(f.openDrive());
        QVERIFY(f.openShareDialog(folder));
        QTRY_VERIFY(f.find(QStringLiteral("sharePermissionRow_") + kEngineering));
        const QPointer<QObject> state = f.dialogState();
        QVERIFY(state);

        // The reload after the removal, and the next dialog's load after it,
        // are held: the first answer comes back while no dialog is open.
        const qsizetype loads = f.accessLoads();
        f.standin().faults().delay("GET", QStringLiteral("/v2/documents/share/knowledge/permissions"), 400, 2);
        QVERIFY(f.choose(QStringLiteral("sharePermissionRole_") + kEngineering, QStringLiteral("shareRoleDelete")));
        QTRY_VERIFY(!f.entries().contains(QStringLiteral("group:") + kEngineering));
        QTRY_COMPARE(f.accessLoads(), loads + 1);
        if (signOut) {
            f.signInAs(kMinji);
        } else {
            QVERIFY(f.click(f.find(QStringLiteral("shareDialogClose"))));
        }
        QTRY_VERIFY(!f.dialogOpen());
        QTRY_VERIFY(!state);

        QVERIFY(f.openDrive());
        QVERIFY(f.openShareDialog(folder));
        QCOMPARE(f.accessLoads(), loads + 2);
        QVERIFY(!f.find(QStringLiteral("sharePermissionRow_") + kEngineering));
        QVERIFY(!f.toasted(QStringLiteral("Permission removed successfully")));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopSharing)
#include "tst_desktop_sharing.moc"
