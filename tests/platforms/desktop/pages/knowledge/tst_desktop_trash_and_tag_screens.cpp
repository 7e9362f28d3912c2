// The desktop trash and tag pages driven through the real shell against the
// stand-in, in English and Korean: three files moved to the trash, one
// restored from its row menu, the rest emptied; a tag created, refused as a
// duplicate, renamed and deleted; the stand-in holds the outcome each time.
// The drive's tag page beside the phone's: how each loads and searches.
// Until the drive screen shows its sections, each page is placed where the
// drive destination's content stands.

#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/handheld_settings.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/knowledge_tab.h"
#include "pages/setting/tag/tags_content_state.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

const QString kStudio = QStringLiteral("org_01HX40B7MN");

class PageFixture : public testing::SignedInApp {
public:
    explicit PageFixture(const QString &locale, DeviceType deviceType = DeviceType::Desktop)
        : SignedInApp({.deviceType = deviceType, .workspace = kStudio, .workspaceName = QStringLiteral("Studio"), .locale = locale})
    {
    }


    // The visible row called `name` whose `property` reads `value`.
    QQuickItem *row(const QString &name, const char *property, const QString &value)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && item->property(property).toString() == value)
                return item;
        }
        return nullptr;
    }
    QString text(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    QQuickItem *inside(QQuickItem *root, const QString &name)
    {
        const QList<QQuickItem *> found = testing::itemsNamed(root, name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // Confirms the dialog on top.
    bool confirm()
    {
        return QTest::qWaitFor([this] { return find(QStringLiteral("dialogPrimary")) != nullptr; }, 5000)
            && testing::waitUntilStill(window()) && click(find(QStringLiteral("dialogPrimary")));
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

    // Opens the drive destination and, from its folder panel, the section
    // that shows `type`.
    bool show(const QString &type)
    {
        return openDrive(type) && openSection(type);
    }
    // The drive destination, with the section that shows `type` offered.
    bool openDrive(const QString &type)
    {
        container().get<DesktopNavigationProvider>().navigateToDrive();
        return QTest::qWaitFor([&] { return find(sectionOf(type)) != nullptr; }, 8000) && testing::waitUntilStill(window());
    }
    static QString sectionOf(const QString &type)
    {
        return type == QLatin1String("DesktopTrashContent") ? QStringLiteral("desktopSectionTrash")
                                                            : QStringLiteral("desktopSectionTags");
    }
    // From the drive's folder panel, the section that shows `type`.
    bool openSection(const QString &type)
    {
        const bool trash = type == QLatin1String("DesktopTrashContent");
        const QString page = trash ? QStringLiteral("desktopTrashContent") : QStringLiteral("desktopTagManagementContent");
        if (!click(find(sectionOf(type))))
            return false;
        // The section has loaded and faded in before anything is clicked.
        return QTest::qWaitFor([&] { return find(page) != nullptr; }, 8000)
            && testing::waitUntilStill(window(), {QStringLiteral("trashSpinner"), QStringLiteral("tagSpinner")});
    }

    QStringList trashThreeFiles() { return testing::trashOwnFiles(container(), 3); }
    bool inDrive(const QString &name)
    {
        for (const standin::Json &item : standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (item.value("orgId", "") == kStudio.toStdString() && item.value("originalFilename", "") == name.toStdString())
                return true;
        }
        return false;
    }
    void clearStudioTrash()
    {
        standin::Json &items = standin().data()[QStringLiteral("trash")]["items"];
        const std::string studio = kStudio.toStdString();
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&studio](const standin::Json &item) { return item.value("orgId", "") == studio; }),
                    items.end());
    }
    int studioTrash()
    {
        int count = 0;
        for (const standin::Json &item : standin().data()[QStringLiteral("trash")].value("items", standin::Json::array()))
            count += item.value("orgId", "") == kStudio.toStdString() ? 1 : 0;
        return count;
    }
    const standin::Json *studioTag(const QString &name)
    {
        for (const standin::Json &tag : standin().data()[QStringLiteral("drive")]["tags"]) {
            if (tag.value("orgId", "") == kStudio.toStdString() && tag.value("name", "") == name.toStdString())
                return &tag;
        }
        return nullptr;
    }
};

} // namespace

class TestDesktopTrashAndTagScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trash_data()
    {
        kestrum::testing::addLocaleRows();
    }
    // Three files go to the trash; the first is restored from its menu and
    // is back in the drive; emptying the trash removes the other two.
    void trash()
    {
        QFETCH(QString, locale);
        PageFixture f(locale);
        f.clearStudioTrash(); // it holds only what this test puts there
        const QStringList names = f.trashThreeFiles();
        QCOMPARE(names.size(), 3);
        QCOMPARE(f.studioTrash(), 3);
        QVERIFY(f.show(QStringLiteral("DesktopTrashContent")));
        QTRY_VERIFY(f.row(QStringLiteral("trashRow"), "name", names.at(2)));
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("trashList")), "count").toInt(), 3); // shown once rows are in
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-trash-list-") + locale).isEmpty());

        // A click selects the row alone; a click on the empty list area ends
        // the selection.
        QQuickItem *first = f.row(QStringLiteral("trashRow"), "name", names.at(0));
        QVERIFY(f.click(first));
        QTRY_COMPARE(f.text(QStringLiteral("trashSelectionCount")), QStringLiteral("1 selected"));
        QVERIFY(first->property("isSelected").toBool());
        QVERIFY(f.find(QStringLiteral("trashSelectionRestore"))->property("active").toBool());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-trash-selected-") + locale).isEmpty());
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, QPoint(700, 600));
        QTRY_VERIFY(!f.find(QStringLiteral("trashSelectionBar")));
        QVERIFY(!first->property("isSelected").toBool());
        QVERIFY(first->property("canPerformActions").toBool());
        QVERIFY(f.click(f.inside(first, QStringLiteral("trashRowMenuButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("trashMenuRestore")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-trash-menu-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("trashMenuRestore"))));
        QVERIFY(f.confirm());
        QTRY_VERIFY(f.toasted(QStringLiteral("Item restored successfully")));
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("trashList")), "count").toInt(), 2);
        QVERIFY(f.inDrive(names.at(0)));
        QCOMPARE(f.studioTrash(), 2);

        QVERIFY(f.click(f.find(QStringLiteral("emptyTrashButton"))));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-trash-empty-confirm-") + locale).isEmpty());
        QVERIFY(f.confirm());
        QTRY_VERIFY(f.toasted(QStringLiteral("Trash emptied successfully")));
        QTRY_VERIFY(f.find(QStringLiteral("trashEmptyState")));
        QCOMPARE(f.studioTrash(), 0);
        QVERIFY(!f.inDrive(names.at(1)) && !f.inDrive(names.at(2)));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-trash-empty-") + locale).isEmpty());
    }

    void tags_data() { trash_data(); }
    // A tag is created with its name trimmed, a duplicate is told in the
    // dialog (in either language), the tag is renamed and deleted.
    void tags()
    {
        QFETCH(QString, locale);
        PageFixture f(locale);
        QVERIFY(f.show(QStringLiteral("DesktopTagManagementContent")));
        QTRY_VERIFY(f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Urgent")));

        QVERIFY(f.click(f.find(QStringLiteral("addTagButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("tagModalField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::typeText(f.window(), QStringLiteral("  Launch  "));
        QVERIFY(f.click(f.find(QStringLiteral("tagModalSave"))));
        QTRY_VERIFY(f.studioTag(QStringLiteral("Launch")));
        QTRY_VERIFY(!f.find(QStringLiteral("tagModal")));
        QTRY_VERIFY(f.toasted(QStringLiteral("Tag created successfully")));
        QTRY_VERIFY(f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Launch")));

        QVERIFY(f.click(f.find(QStringLiteral("addTagButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("tagModalField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::typeText(f.window(), QStringLiteral("urgent"));
        QVERIFY(f.click(f.find(QStringLiteral("tagModalSave"))));
        QTRY_COMPARE(f.text(QStringLiteral("tagModalError")),
                     QStringLiteral("This tag already exists."));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-tag-modal-exists-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("tagModalCancel"))));
        QTRY_VERIFY(!f.find(QStringLiteral("tagModal")));

        QQuickItem *launch = f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Launch"));
        QVERIFY(f.click(f.inside(launch, QStringLiteral("tagRowMenuButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("tagMenuChangeName")));
        QVERIFY(f.click(f.find(QStringLiteral("tagMenuChangeName"))));
        QTRY_VERIFY(f.find(QStringLiteral("tagModalField")));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::typeText(f.window(), QStringLiteral(" 2027"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-tag-modal-edit-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("tagModalSave"))));
        QTRY_VERIFY(f.studioTag(QStringLiteral("Launch 2027")));
        QTRY_VERIFY(f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Launch 2027")));
        QVERIFY(f.toasted(QStringLiteral("Tag updated successfully")));

        QQuickItem *renamed = f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Launch 2027"));
        QVERIFY(f.click(f.inside(renamed, QStringLiteral("tagRowMenuButton"))));
        QTRY_VERIFY(f.find(QStringLiteral("tagMenuDelete")));
        QVERIFY(f.click(f.find(QStringLiteral("tagMenuDelete"))));
        QVERIFY(f.confirm());
        QTRY_VERIFY(f.toasted(QStringLiteral("Tag deleted successfully")));
        QVERIFY(!f.studioTag(QStringLiteral("Launch 2027")));
        QTRY_VERIFY(!f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Launch 2027")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-tag-list-") + locale).isEmpty());

        // "View items" of a tag in use: the drive leaves the tags section
        // and lists the items carrying it, drive-wide, as search results.
        const std::string urgentId = f.studioTag(QStringLiteral("Urgent"))->value("id", "");
        QQuickItem *urgent = f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Urgent"));
        QTest::mouseMove(&f.window(), testing::centreOf(urgent));
        QTRY_VERIFY(f.inside(urgent, QStringLiteral("tagViewItemsButton"))->isVisible());
        QVERIFY(f.click(f.inside(urgent, QStringLiteral("tagViewItemsButton"))));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopTagManagementContent")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopKnowledgeFileList")));
        QTRY_VERIFY(!f.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).isEmpty());
        QTRY_COMPARE(f.standin().requests("GET", QStringLiteral("/v1/knowledge/search")).constLast().queryValue(QStringLiteral("tagsIds")),
                     QString::fromStdString(urgentId));
        QTRY_VERIFY(f.find(QStringLiteral("desktopSearchResultRow")));
        QTRY_COMPARE(f.text(QStringLiteral("desktopKnowledgeTitle")), QStringLiteral("Search results"));
        QVERIFY(f.find(QStringLiteral("desktopTagsFilter"))->property("label").toString().startsWith(QStringLiteral("Tags: Urgent")));
    }

    void tagPageLoads_data() { testing::addLayoutRows(); }
    // The drive's tag page opens with 100 tags and covers a later load with
    // a spinner of its own over its rows, never with the app-wide overlay;
    // the phone's tag page opens with 30 under the app-wide overlay. Either
    // asks once typing pauses, for 30, and says when nothing matches.
    void tagPageLoads()
    {
        QFETCH(DeviceType, deviceType);
        const bool drive = deviceType == DeviceType::Desktop;
        PageFixture f(QStringLiteral("en_US"), deviceType);
        HomeProvider &home = f.container().get<HomeProvider>();
        bool coveredAppWide = false;
        QObject::connect(&home, &core::NotifierBase::stateChanged, &home,
                         [&] { coveredAppWide = coveredAppWide || home.state().isGlobalLoading; });
        const QString tagsPath = QStringLiteral("/v1/knowledge/tags");
        const auto listedSince = [&f, &tagsPath](qsizetype from) {
            const auto all = f.standin().requests("GET", tagsPath);
            return all.mid(from);
        };
        const auto urgent = [&f, drive] {
            return drive ? f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Urgent")) : f.find(QStringLiteral("tagRow_tag_s1"));
        };
        const auto final = [&f, drive] {
            return drive ? f.row(QStringLiteral("tagRow"), "name", QStringLiteral("Final")) : f.find(QStringLiteral("tagRow_tag_s3"));
        };

        qsizetype before = 0;
        if (drive) {
            QVERIFY(f.openDrive(QStringLiteral("DesktopTagManagementContent")));
            before = f.standin().requests("GET", tagsPath).size();
            QVERIFY(f.openSection(QStringLiteral("DesktopTagManagementContent")));
        } else {
            before = f.standin().requests("GET", tagsPath).size();
            QVERIFY(testing::openHandheldSettingsPage(f, QStringLiteral("tags")));
            QVERIFY(f.waitFor(QStringLiteral("tagsContent")));
        }
        QTRY_VERIFY(urgent() && final());
        QVERIFY(!listedSince(before).isEmpty());
        QCOMPARE(listedSince(before).first().queryValue(QStringLiteral("take")), drive ? QStringLiteral("100") : QStringLiteral("30"));
        QCOMPARE(listedSince(before).first().queryValue(QStringLiteral("keyword")), QString());
        QCOMPARE(coveredAppWide, !drive);
        QTRY_VERIFY(!home.state().isGlobalLoading);

        // A slow search: the rows stay, covered while it runs.
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("tagSpinner")}));
        coveredAppWide = false;
        before = f.standin().requests("GET", tagsPath).size();
        f.standin().faults().delay("GET", tagsPath, 1500);
        QVERIFY(f.click(f.find(drive ? QStringLiteral("tagSearchField") : QStringLiteral("tagsSearchField"))));
        testing::typeText(f.window(), QStringLiteral("u"));
        f.clock().advance(TagsContentState::kSearchDebounceMs - 1);
        testing::typeText(f.window(), QStringLiteral("rg"));
        f.clock().advance(TagsContentState::kSearchDebounceMs - 1);
        QVERIFY(listedSince(before).isEmpty()); // not at each letter
        f.clock().advance(1);
        if (drive)
            QTRY_VERIFY(f.find(QStringLiteral("tagSpinner")) && final());
        else
            QTRY_VERIFY(home.state().isGlobalLoading && final());
        // The list is made again from the answer: between the answer and
        // the next frame's layout no row exists, so wait for both at once.
        QTRY_VERIFY(!final() && urgent());
        QCOMPARE(coveredAppWide, !drive);
        const auto searched = listedSince(before);
        QCOMPARE(searched.size(), 1); // once typing paused
        QCOMPARE(searched.first().queryValue(QStringLiteral("keyword")), QStringLiteral("urg"));
        QCOMPARE(searched.first().queryValue(QStringLiteral("take")), QStringLiteral("30"));

        testing::typeText(f.window(), QStringLiteral("zz"));
        f.clock().advance(TagsContentState::kSearchDebounceMs);
        const QString empty = drive ? QStringLiteral("tagEmptyText") : QStringLiteral("tagsEmpty");
        // As above: the rows go with the next layout after the answer.
        QTRY_VERIFY(f.find(empty) && !urgent());
        QCOMPARE(f.text(empty), QStringLiteral("No tags found"));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopTrashAndTagScreens)
#include "tst_desktop_trash_and_tag_screens.moc"
