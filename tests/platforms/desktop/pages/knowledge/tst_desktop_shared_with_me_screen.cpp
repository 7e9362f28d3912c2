// The shared-with-me section through the real shell against the stand-in, in
// English and Korean, as Minji in the Studio workspace, where Alex shares
// files and folders with her: she filters the list by type, renames a file
// she edits from its row menu through the drive's rename dialog, and finds
// "Change name" not offered on a file she only views.

#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_shared_with_me_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>

#include <algorithm>
#include <functional>
#include <QTest>

using namespace kestrum;

namespace shared_screen {

const QString kStudio = QStringLiteral("org_01HX40B7MN");

// Signs in to the `kStudio` workspace and drives the section through the window. Call
// `openSharedWithMe()` first: `fileWithRole()`, `row()` and the menu helpers read a list that is
// only filled once it returns true. The helpers report failure as false, null or an empty optional
// and never assert, so each test has to wrap them in QVERIFY.
class SharedFixture : public testing::SignedInApp {
public:
    explicit SharedFixture(const QString &locale)
        : SignedInApp({.workspace = kStudio, .workspaceName = QStringLiteral("Studio"), .locale = locale})
    {
    }

    ShareWithMeProvider &list() { return container().get<ShareWithMeProvider>(); }

    // Returns the first visible item of that name. With `property` set, the property's text must
    // also equal `value`; with `property` null, `value` is ignored. This declaration hides the
    // base class's `find`, so every lookup in this class goes through the visibility check, and
    // null means absent or hidden alike.
    QQuickItem *find(const QString &name, const char *property = nullptr, const QString &value = {})
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible() && (!property || item->property(property).toString() == value))
                return item;
        }
        return nullptr;
    }
    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("desktopFolderTreeSpinner")}); }
    // The state object is reached as a descendant of the content item, so this is null whenever
    // the section isn't on screen. Fetch it anew rather than keeping it across navigation.
    DesktopSharedWithMeState *screen()
    {
        QQuickItem *content = find(QStringLiteral("desktopSharedWithMeContent"));
        return content ? content->findChild<DesktopSharedWithMeState *>() : nullptr;
    }
    // Scans every toast currently held, not just the newest, so an earlier or later message
    // doesn't spoil the match. The text must match exactly.
    bool toasted(const QString &message)
    {
        const ToastHelper &toasts = container().get<ToastHelper>();
        for (int i = 0; i < toasts.count(); ++i) {
            if (toasts.messageAt(i) == message)
                return true;
        }
        return false;
    }
    // Asks both the screen and the provider: content shown, neither spinner nor overlay visible,
    // and no load flagged in the state. An empty list also counts as loaded, which is why
    // `openSharedWithMe()` checks for items separately.
    bool loaded()
    {
        return find(QStringLiteral("desktopSharedWithMeContent")) && !find(QStringLiteral("sharedWithMeSpinner"))
            && !find(QStringLiteral("sharedWithMeOverlay")) && !list().state().isLoading;
    }
    bool openSharedWithMe()
    {
        // Navigation waits until the sidebar is shown and the navigator has settled. Each of the
        // three waits in this method has its own limit of 10 seconds, and the first one to run out
        // ends it with false.
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("sidebarItem_drive")) && app().navigatorSettled(); },
                             10000))
            return false;
        container().get<DesktopNavigationProvider>().navigateToDrive();
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("desktopSectionShared")) != nullptr; }, 10000))
            return false;
        (void)still();
        if (!click(find(QStringLiteral("desktopSectionShared"))))
            return false;
        // On a timeout the warning prints, in order, content shown, spinner shown, overlay shown,
        // `isLoading` and the number of items, which tells a stuck load from an empty list.
        const bool shown = QTest::qWaitFor([this] { return loaded() && !list().state().sharedItems.isEmpty(); }, 10000);
        if (!shown)
            qWarning() << "shared with me not shown:" << (find(QStringLiteral("desktopSharedWithMeContent")) != nullptr)
                       << (find(QStringLiteral("sharedWithMeSpinner")) != nullptr)
                       << (find(QStringLiteral("sharedWithMeOverlay")) != nullptr) << list().state().isLoading
                       << list().state().sharedItems.size();
        (void)still();
        return shown;
    }
    // A listed file among the first rows on which Minji holds `role`.
    std::optional<models::ShareWithMeItem> fileWithRole(const QString &role)
    {
        // Looks at no more than the first eight entries and skips folders; with three entries the
        // bound is min(8, 3) = 3. The item is returned by value, so the caller's copy keeps its
        // old name and id after the list reloads. No match gives an empty optional, to be checked
        // before use.
        const auto &items = list().state().sharedItems;
        for (int i = 0; i < std::min<qsizetype>(8, items.size()); ++i) {
            if (!items.at(i).knowledge.isFolder() && items.at(i).permissionType == role)
                return items.at(i);
        }
        return std::nullopt;
    }
    // Some shown item carries this text (a tooltip's).
    bool showsText(const QString &text)
    {
        // A `std::function` because the lambda calls itself by name, which an `auto` variable
        // can't do in its own initializer. A hidden item ends the search of its whole subtree.
        const std::function<bool(QQuickItem *)> shows = [&](QQuickItem *item) {
            if (!item->isVisible())
                return false;
            if (item->property("text").toString() == text)
                return true;
            const auto children = item->childItems();
            return std::any_of(children.begin(), children.end(), shows);
        };
        return shows(window().contentItem());
    }
    // The item's name contains the file name, so after a rename the row is found under the new
    // name only.
    QQuickItem *row(const QString &name) { return find(QStringLiteral("sharedWithMeRow_") + name); }
    // Opens the row menu of the item called `name`.
    bool openMenu(const QString &name)
    {
        QQuickItem *shown = row(name);
        // The button is searched for inside this row, as the same name may occur in others.
        // `value(0)` yields null instead of asserting when the row has no such button.
        if (!shown || !click(testing::itemsNamed(shown, QStringLiteral("sharedWithMeRowMenuButton")).value(0)))
            return false;
        // The rename entry serves as the sign of an open menu. It is visible even where renaming
        // isn't allowed, only inactive, so this works for viewers too.
        const bool open = QTest::qWaitFor([this] { return find(QStringLiteral("sharedWithMeMenuRename")) != nullptr; }, 5000);
        (void)still();
        return open;
    }
    bool closeMenu()
    {
        // A click outside the menu (on the title) closes it.
        QQuickItem *title = find(QStringLiteral("sharedWithMeTitle"));
        if (!title)
            return false;
        QTest::mouseClick(&window(), Qt::LeftButton, {}, testing::centreOf(title));
        return QTest::qWaitFor([this] { return !find(QStringLiteral("sharedWithMeMenuRename")); }, 5000);
    }
};

} // namespace shared_screen

using namespace shared_screen;

class TestDesktopSharedWithMeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterRenameAndViewerMenu_data()
    {
        kestrum::testing::addLocaleRows();
    }
    // The steps share one app and build on each other: the type filter must be cleared before a
    // file is looked for, and the menu closed before a row is selected.
    void filterRenameAndViewerMenu()
    {
        QFETCH(QString, locale);
        SharedFixture f(locale);
        QVERIFY(f.openSharedWithMe());
        QVERIFY(f.find(QStringLiteral("sharedWithMeFilterBar")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-filters-") + locale).isEmpty());

        // By type: folders only.
        QVERIFY(f.click(f.find(QStringLiteral("sharedWithMeTypeFilter"))));
        // Options are picked by their `value` and not by their label, so the same lookup serves
        // every locale.
        QTRY_VERIFY(f.find(QStringLiteral("filterOption"), "value", QStringLiteral("folder")));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-type-list-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("filterOption"), "value", QStringLiteral("folder"))));
        // `loaded()` alone could still be true from the earlier list, so the chosen type is
        // awaited along with it.
        QTRY_VERIFY(f.loaded() && f.list().state().selectedType == QStringLiteral("folder"));
        const auto requests = f.standin().requests("GET", QStringLiteral("/v1/knowledge/shared-with-me"));
        // The last request is the one to check, since opening the section already sent one. The
        // folder filter travels as the `fileExtension` parameter.
        QCOMPARE(requests.constLast().queryValue(QStringLiteral("fileExtension")), QStringLiteral("folder"));
        // Without this the loop below would pass on an empty list.
        QVERIFY(!f.list().state().sharedItems.isEmpty());
        for (const models::ShareWithMeItem &item : f.list().state().sharedItems)
            QVERIFY(item.knowledge.isFolder());
        QVERIFY(f.find(QStringLiteral("sharedWithMeTypeFilter"))->property("active").toBool());
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-folders-") + locale).isEmpty());
        // Clears the filter through the state object instead of the popup. With folders only,
        // `fileWithRole()` would find nothing.
        f.screen()->chooseType(QString());
        QTRY_VERIFY(f.loaded() && !f.list().state().selectedType);
        QVERIFY(f.still());

        // A file Minji edits: "Change name" renames it through the drive's dialog.
        const auto edited = f.fileWithRole(QStringLiteral("editor"));
        QVERIFY(edited);
        QVERIFY(f.openMenu(edited->knowledge.originalFilename));
        QVERIFY(f.find(QStringLiteral("sharedWithMeMenuRename"))->property("active").toBool());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-editor-menu-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("sharedWithMeMenuRename"))));
        // Keys go to whatever has focus, so typing waits for the name field to hold it.
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField"))
                    && f.find(QStringLiteral("desktopFolderNameField"))->hasActiveFocus());
        // Selects the suggested name so that the typed text replaces it.
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Shell renamed"));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-rename-") + locale).isEmpty());
        QTest::keyClick(&f.window(), Qt::Key_Return);
        const QString original = edited->knowledge.originalFilename;
        // The typed name has no extension and the original one is expected to be kept: for
        // "plan.md" the last dot is at 4, `mid(4)` is ".md", and the row becomes "Shell
        // renamed.md".
        const QString renamed = QStringLiteral("Shell renamed") + original.mid(original.lastIndexOf(u'.'));
        QTRY_VERIFY(f.row(renamed));
        QVERIFY(!f.find(QStringLiteral("desktopFolderNameField")));
        QVERIFY(f.toasted(S::current().toastRenameCompleted()));
        bool stored = false;
        for (const standin::Json &item : f.standin().data()[QStringLiteral("knowledge")]["items"])
            stored = stored || (item.value("id", "") == edited->knowledge.id.toStdString()
                                && item.value("originalFilename", "") == renamed.toStdString());
        QVERIFY(stored);

        // A file Minji only views: no rename, no move, no tags, no share.
        const auto viewed = f.fileWithRole(QStringLiteral("viewer"));
        QVERIFY(viewed);
        QVERIFY(f.still());
        QVERIFY(f.openMenu(viewed->knowledge.originalFilename));
        // The entries stay visible but inactive; `find` would return null for a hidden one. The
        // entry's name is the failure message, telling which of the four was active.
        for (const char *entry : {"sharedWithMeMenuRename", "sharedWithMeMenuMove", "sharedWithMeMenuTags",
                                  "sharedWithMeMenuShare"})
            QVERIFY2(!f.find(QString::fromLatin1(entry))->property("active").toBool(), entry);
        QVERIFY(f.find(QStringLiteral("sharedWithMeMenuDownload"))->property("active").toBool());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-viewer-menu-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("sharedWithMeMenuRename"))));
        QVERIFY(!f.find(QStringLiteral("desktopFolderNameField")));
        QVERIFY(f.closeMenu());

        // Selected alone, the selection bar offers no rename either.
        QVERIFY(f.still());
        QVERIFY(f.click(f.row(viewed->knowledge.originalFilename)));
        QTRY_VERIFY(f.find(QStringLiteral("sharedWithMeSelectionBar")));
        // The selection bar takes the place of the filter bar.
        QVERIFY(!f.find(QStringLiteral("sharedWithMeFilterBar")));
        QVERIFY(!f.find(QStringLiteral("sharedWithMeSelectionRename"))->property("active").toBool());
        QVERIFY(!f.find(QStringLiteral("sharedWithMeSelectionMove"))->property("active").toBool());
        QVERIFY(f.find(QStringLiteral("sharedWithMeSelectionDownload"))->property("active").toBool());
        // Hovering the move button tells why it does nothing.
        (void)f.window().grabWindow();
        QTest::mouseMove(&f.window(), testing::centreOf(f.find(QStringLiteral("sharedWithMeSelectionMove"))));
        // First the button's `tip` is checked, then that a visible item really carries the text.
        // The expected wording is the same literal for every locale row, unlike the rename toast,
        // which comes from `S::current()`.
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("sharedWithMeSelectionMove")), "tip").toString()
                    == QStringLiteral("You don't have permission to access this item"));
        QTRY_VERIFY(f.showsText(QStringLiteral("You don't have permission to access this item")));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-selection-") + locale).isEmpty());

        // A Control click adds another row to the selection.
        QQuickItem *other = nullptr;
        // Takes the first differently named item whose row is on screen. `row()` gives null for
        // one that isn't shown, and the loop then tries the next.
        for (const auto &item : f.list().state().sharedItems) {
            if (item.knowledge.originalFilename != viewed->knowledge.originalFilename && !other)
                other = f.row(item.knowledge.originalFilename);
        }
        QVERIFY(f.click(other, Qt::ControlModifier));
        // The viewed file selected above plus this row make two; a click that replaced the
        // selection would leave one.
        QTRY_COMPARE(f.list().state().selectedItems.size(), 2);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopSharedWithMeScreen)
#include "tst_desktop_shared_with_me_screen.moc"
