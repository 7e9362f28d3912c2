// "Shared with me" through both layouts' faces, on the real shell over the
// stand-in's Studio drive, where Alex shares files and folders with Minji:
// an item removed from the list from its row's menu, a file she edits
// renamed there and tagged, and a shared folder opened in the drive. The loads, the
// requests and what follows each are the shared-with-me core's, whichever
// layout asked.

#include "generated/l10n.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_tab.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

class SharedShelf : public KnowledgeTab {
public:
    explicit SharedShelf(DeviceType device)
        : KnowledgeTab({}, kStudioWorkspace, QStringLiteral("Studio"), device)
    {
    }
    bool phone() { return container().deviceType() == DeviceType::Mobile; }
    ShareWithMeProvider &shared() { return container().get<ShareWithMeProvider>(); }
    bool loaded() { return !shared().state().isLoading && !shared().state().sharedItems.isEmpty(); }

    // The layout's "Shared with me", opened as a person opens it, its rows in.
    bool openShared()
    {
        if (phone()) {
            if (!open() || !click(QStringLiteral("knowledgeMenuButton"))
                || !waitFor(QStringLiteral("knowledgeMenuEntry_shared")) || !waitUntilStill(window())
                || !click(QStringLiteral("knowledgeMenuEntry_shared")))
                return false;
            return QTest::qWaitFor([this] { return screen()->isSharedWithMe() && !screen()->listLoading() && loaded(); },
                                   10000)
                && waitUntilStill(window());
        }
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("sidebarItem_drive")) && app().navigatorSettled(); },
                             10000))
            return false;
        container().get<DesktopNavigationProvider>().navigateToDrive();
        if (!waitFor(QStringLiteral("desktopSectionShared")) || !waitUntilStill(window())
            || !click(QStringLiteral("desktopSectionShared")))
            return false;
        return QTest::qWaitFor([this] { return find(QStringLiteral("desktopSharedWithMeContent")) && loaded(); }, 10000)
            && waitUntilStill(window());
    }
    // The row the list shows for the item `id`, once made.
    QQuickItem *rowOf(const QString &id)
    {
        if (phone())
            return row(id);
        for (const models::ShareWithMeItem &item : shared().state().sharedItems) {
            if (item.knowledge.id != id)
                continue;
            for (QQuickItem *shown :
                 itemsNamed(window().contentItem(), QStringLiteral("sharedWithMeRow_") + item.knowledge.originalFilename)) {
                if (shown->isVisible() && shown->property("itemId").toString() == id)
                    return shown;
            }
        }
        return nullptr;
    }
    // The name the row of `id` shows ("" without a row).
    QString nameShown(const QString &id)
    {
        QQuickItem *shown = rowOf(id);
        return shown ? shown->property(phone() ? "fullName" : "name").toString() : QString();
    }
    // The first listed item with a row made that `pick` takes.
    std::optional<models::ShareWithMeItem> listed(const std::function<bool(const models::ShareWithMeItem &)> &pick)
    {
        for (const models::ShareWithMeItem &item : shared().state().sharedItems) {
            if (pick(item) && rowOf(item.knowledge.id))
                return item;
        }
        return std::nullopt;
    }
    // The entry `action` ("rename", "delete") of the row's menu: the phone's
    // action sheet, the desktop's menu from the row's menu button.
    bool chooseForRow(const QString &id, const QString &action)
    {
        QQuickItem *shown = rowOf(id);
        if (!shown)
            return false;
        if (phone()) {
            scrollIntoView(find(QStringLiteral("knowledgeList")), shown);
            if (!waitUntilStill(window()) || !click(itemsNamed(rowOf(id), QStringLiteral("knowledgeItemMore")).value(0)))
                return false;
            const QString entry = QStringLiteral("knowledgeFileSheetEntry_") + action;
            return waitFor(entry) && waitUntilStill(window()) && click(entry);
        }
        if (!click(itemsNamed(shown, QStringLiteral("sharedWithMeRowMenuButton")).value(0)))
            return false;
        const QString entry = action == u"delete" ? QStringLiteral("sharedWithMeMenuRemove")
            : action == u"tag"                    ? QStringLiteral("sharedWithMeMenuTags")
                                                  : QStringLiteral("sharedWithMeMenuRename");
        return waitFor(entry) && waitUntilStill(window()) && click(entry);
    }
    // Puts the workspace tag `tag` on the item being edited and closes the
    // editor: the phone's sheet saves the tap at once, the desktop's dialog
    // on "Save".
    bool putOn(const models::TagData &tag)
    {
        if (phone()) {
            const QString available = QStringLiteral("knowledgeTagAvailable_") + tag.id;
            if (!waitFor(available) || !waitUntilStill(window()) || !click(available)
                || !QTest::qWaitFor([&] { return find(QStringLiteral("knowledgeTagChip_") + tag.id) != nullptr; }, 5000))
                return false;
            (void)clock().advanceUntil([this] { return lastToasts().contains(u"Tag added successfully"_qs); });
            return waitUntilStill(window()) && click(QStringLiteral("knowledgeTagSheetClose"));
        }
        const auto option = [&]() -> QQuickItem * {
            for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("desktopEditTagsOption"))) {
                if (item->isVisible() && item->property("name").toString() == tag.name)
                    return item;
            }
            return nullptr;
        };
        if (!waitFor(QStringLiteral("desktopEditTagsField")) || !waitUntilStill(window())
            || !click(QStringLiteral("desktopEditTagsField")) || !QTest::qWaitFor([&] { return option(); }, 5000)
            || !waitUntilStill(window()) || !click(option()))
            return false;
        return waitFor(QStringLiteral("desktopEditTagsSave")) && waitUntilStill(window())
            && click(QStringLiteral("desktopEditTagsSave"));
    }
    // Opens the row as a person does: a tap, or a double click.
    bool openRow(const QString &id)
    {
        QQuickItem *shown = rowOf(id);
        if (!shown)
            return false;
        return phone() ? click(shown) : doubleClick(shown);
    }
};

} // namespace

class TestSharedWithMeFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void flows_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("flow");
        for (const auto &[device, name] : {std::pair{DeviceType::Desktop, "desktop"}, std::pair{DeviceType::Mobile, "phone"}}) {
            for (const char *flow : {"removed from the list", "renamed in place", "tags put on", "folder opened"})
                QTest::addRow("%s, %s", name, flow) << device << QString::fromLatin1(flow);
        }
    }
    void flows()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, flow);
        SharedShelf f(deviceType);
        QVERIFY(f.openShared());

        if (flow == u"removed from the list") {
            // The row goes once the service took the removal, and the list
            // says so in the catalogue's words.
            const auto item = f.listed([](const models::ShareWithMeItem &entry) {
                return entry.canDelete && !entry.knowledge.isFolder();
            });
            QVERIFY(item);
            QVERIFY(f.chooseForRow(item->knowledge.id, QStringLiteral("delete")));
            QVERIFY(f.waitFor(QStringLiteral("dialogPrimary")));
            QVERIFY(waitUntilStill(f.window()));
            f.standin().clearRequests();
            QVERIFY(f.click(QStringLiteral("dialogPrimary")));
            QVERIFY(f.clock().advanceUntil([&] {
                return !f.rowOf(item->knowledge.id) && !f.shared().state().isLoading;
            }));
            QTRY_VERIFY(f.lastToasts().contains(S::current().delete_config_remove_from_list_success()));
            QCOMPARE(f.standin().requests("DELETE", QStringLiteral("/v1/knowledge")).size(), 1);
            for (const models::ShareWithMeItem &entry : f.shared().state().sharedItems)
                QVERIFY(entry.knowledge.id != item->knowledge.id);
        } else if (flow == u"renamed in place") {
            // The row shows the new name as soon as the service took it.
            const auto item = f.listed([](const models::ShareWithMeItem &entry) {
                return entry.permissionType == u"editor" && !entry.knowledge.isFolder()
                    && entry.knowledge.originalFilename.contains(u'.');
            });
            QVERIFY(item);
            const QString original = item->knowledge.originalFilename;
            QVERIFY(f.chooseForRow(item->knowledge.id, QStringLiteral("rename")));
            const QString field = f.phone() ? QStringLiteral("addFolderField") : QStringLiteral("desktopFolderNameField");
            QTRY_VERIFY(f.find(field) && f.find(field)->hasActiveFocus());
            QVERIFY(waitUntilStill(f.window()));
            // The phone selects the name before the extension; the desktop the whole name.
            if (!f.phone())
                QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
            typeText(f.window(), QStringLiteral("Shelf renamed"));
            const QString renamed = QStringLiteral("Shelf renamed") + original.mid(original.lastIndexOf(u'.'));
            // The shared list read again answers late.
            f.standin().faults().delay("GET", QStringLiteral("/v1/knowledge/shared-with-me"), 15000,
                                       standin::FaultSwitches::kAlways);
            f.standin().clearRequests();
            QTest::keyClick(&f.window(), Qt::Key_Return);
            QTRY_VERIFY(f.lastToasts().contains(S::current().toastRenameCompleted()));
            QCOMPARE(f.standin().requests("PATCH", QStringLiteral("/v1/knowledge/") + item->knowledge.id).size(), 1);
            QTRY_COMPARE_WITH_TIMEOUT(f.nameShown(item->knowledge.id), renamed, 5000);
            f.standin().faults().clear();
        } else if (flow == u"tags put on") {
            // The row is read again and carries the tag.
            const auto item = f.listed([](const models::ShareWithMeItem &entry) {
                return entry.permissionType == u"editor" && !entry.knowledge.isFolder();
            });
            QVERIFY(item);
            QVERIFY(f.chooseForRow(item->knowledge.id, QStringLiteral("tag")));
            TagListNotifier &tags = f.container().get<TagListNotifier>();
            QVERIFY(f.clock().advanceUntil([&] { return !tags.state().isLoading && !tags.state().tags.isEmpty(); }));
            std::optional<models::TagData> fresh;
            for (const models::TagData &tag : tags.state().tags) {
                const auto &carried = item->knowledge.tags;
                if (!fresh && std::none_of(carried.cbegin(), carried.cend(), [&tag](const auto &now) { return now.id == tag.id; }))
                    fresh = tag;
            }
            QVERIFY(fresh);
            QVERIFY(f.putOn(*fresh));
            const auto carries = [&] {
                for (const models::ShareWithMeItem &entry : f.shared().state().sharedItems) {
                    if (entry.knowledge.id == item->knowledge.id)
                        return std::any_of(entry.knowledge.tags.cbegin(), entry.knowledge.tags.cend(),
                                           [&](const auto &now) { return now.id == fresh->id; });
                }
                return false;
            };
            QVERIFY(f.clock().advanceUntil(carries));
        } else {
            // The drive stands in the folder, by id and name.
            const auto folder = f.listed([](const models::ShareWithMeItem &entry) {
                return entry.knowledge.isFolder() && entry.knowledge.folderId;
            });
            QVERIFY(folder);
            QVERIFY(f.openRow(folder->knowledge.id));
            FolderNavigationNotifier &navigation = f.container().get<FolderNavigationNotifier>();
            QVERIFY(f.clock().advanceUntil([&] { return navigation.state().currentFolderId() == folder->knowledge.folderId; }));
            QCOMPARE(navigation.currentFolderNameText(), folder->knowledge.originalFilename);
            if (f.phone())
                QVERIFY(!f.screen()->isSharedWithMe());
        }
        QVERIFY(waitUntilStill(f.window()));
        const QString shot = QStringLiteral("%1%2-%3").arg(QStringLiteral("shared-with-me-faces-"),
                                                          f.phone() ? QStringLiteral("handheld") : QStringLiteral("desktop"),
                                                          QString(flow).replace(u' ', u'-').remove(u','));
        QVERIFY(!grabScreenshot(f.window(), shot).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestSharedWithMeFaces)
#include "tst_shared_with_me_faces.moc"
