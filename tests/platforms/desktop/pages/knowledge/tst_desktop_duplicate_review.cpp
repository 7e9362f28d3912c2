// The duplicate analysis through the real shell against the stand-in, in
// English and Korean: "Analyze" opens the scope dialog, the drive's report
// leads to the review, one group is resolved there, and the trash holds the
// copies it moved. A folder's report shows its groups to resolve in place.
// A file trashed from the drive leaves the review and its count; a file
// row's name opens the preview and its status badge explains itself.

#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"
#include "standin/server.h"
#include "widgets/commons/toast_helper.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

const QString kLabs = QStringLiteral("org_01HX40A1KL");

// A signed-in app with the steps and lookups the tests share. The steps return bool rather than
// verifying themselves: a failed QVERIFY only returns from the function it stands in, so inside a
// helper it would not stop the test. Callers wrap each step in QVERIFY instead.
class ReviewFixture : public testing::SignedInApp {
public:
    explicit ReviewFixture(const QString &locale)
        : SignedInApp({.locale = locale})
    {
    }

    // Opens "Analyze dataset" from the drive's button (the drive open) and
    // waits until `shown` is there and the dialog stands still.
    bool openScope(const QString &shown)
    {
        // The chain stops at the first step that fails. `shown` is the caller's choice because the
        // dialog does not start the same everywhere: opened inside a folder it should already show
        // the folder list, opened at the top only the two cards.
        return click(find(QStringLiteral("desktopAnalyzeDatasetButton"))) && waitFor(shown) && still();
    }


    // isVisible() is the effective state in Qt Quick, so an item under a hidden parent is not
    // counted, while one that is merely scrolled out of view is.
    int countVisible(const QString &name)
    {
        int count = 0;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name))
            count += item->isVisible() ? 1 : 0;
        return count;
    }
    // Waits in real time, with events handled meanwhile, and does not move the fake clock. What
    // only a later poll can bring needs runUntil.
    bool waitFor(const QString &name, int ms = 8000)
    {
        return QTest::qWaitFor([&] { return find(name) != nullptr; }, ms);
    }
    // Moves the fake clock on until `name` shows (a run polls every 1.5 s).
    bool runUntil(const QString &name)
    {
        // At one poll every 1.5 s, steps of 100 make about fifteen steps between polls, and the
        // limit of 15000 leaves room for about ten polls before this gives up with false.
        return clock().advanceUntil([&] { return find(name) != nullptr; }, 100, 15000);
    }
    bool toasted(const QString &message)
    {
        // Looks through the toasts the helper holds, not just the latest, and wants the exact
        // text. The expected message therefore has to be built from S::current() with the same
        // count.
        const ToastHelper &toasts = container().get<ToastHelper>();
        for (int i = 0; i < toasts.count(); ++i) {
            if (toasts.messageAt(i) == message)
                return true;
        }
        return false;
    }
    QStringList labsTrash()
    {
        QStringList names;
        for (const standin::Json &item : standin().data()[QStringLiteral("trash")].value("items", standin::Json::array())) {
            if (item.value("orgId", "") == kLabs.toStdString())
                names << QString::fromStdString(item.value("originalFilename", ""));
        }
        return names;
    }
    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("reviewFirstLoading")}); }
    // Analyses the whole drive and opens the review from the report.
    bool analyseAndReview()
    {
        // No card is chosen before confirming, so the analysis runs for the whole drive, the
        // dialog's choice when opened from the top of the drive. The banner is awaited with
        // runUntil because the result comes through polling.
        if (!openDrive() || !click(find(QStringLiteral("desktopAnalyzeDatasetButton")))
            || !waitFor(QStringLiteral("analyzeScopeConfirmButton")) || !click(find(QStringLiteral("analyzeScopeConfirmButton")))
            || !runUntil(QStringLiteral("reportDriveBanner")))
            return false;
        return click(find(QStringLiteral("reportReviewDuplicatesButton")))
               && waitFor(QStringLiteral("desktopDuplicateReviewScreen"));
    }
    QStringList visibleTexts(const QString &name)
    {
        // Hidden items are left out, so a name that is still in the item tree but no longer shown
        // does not count as listed.
        QStringList out;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                out << item->property("text").toString();
        }
        return out;
    }
    // Presses Tab until `item` has the focus.
    bool tabTo(QQuickItem *item, int most = 40)
    {
        // Sends real Tab presses, at most `most` of them. An item that already has the focus needs
        // none, and a null item gives false without a key press. hasActiveFocus() is asked, not
        // hasFocus(), since only the item with active focus receives the keys; the other can be
        // true inside a focus scope that is not active.
        for (int i = 0; i < most && item && !item->hasActiveFocus(); ++i)
            QTest::keyClick(&window(), Qt::Key_Tab);
        return item && item->hasActiveFocus();
    }
    QQuickItem *scopeRow(const QString &folderId)
    {
        // Finds a row by the folder's id in its model data, which holds in both languages and in
        // any order of rows. Gives null when no visible row has that id, so callers check it or
        // wait for it.
        for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("analyzeScopeFolderRow"))) {
            if (row->isVisible() && row->property("modelData").toMap().value(QStringLiteral("id")).toString() == folderId)
                return row;
        }
        return nullptr;
    }
    bool openDrive()
    {
        // Goes through the navigation provider, without a click. The drive counts as open when its
        // Analyze button is there and nothing moves, since that button is what most tests press
        // next.
        container().get<DesktopNavigationProvider>().navigateToDrive();
        return waitFor(QStringLiteral("desktopAnalyzeDatasetButton")) && still();
    }
};

} // namespace

// Each private slot is one test, and Qt Test calls the slot of the same name ending in _data first
// to get its rows. The tests share no state: each builds its own ReviewFixture, so a group
// resolved or a file trashed in one is not seen by the next. Those without a _data slot run once,
// in en_US.
class TestDesktopDuplicateReview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void analyseReviewResolve_data()
    {
        // Fills the rows that QFETCH reads as `locale`. The other _data slots call this one, so a
        // language added here reaches every test that has rows.
        kestrum::testing::addLocaleRows();
    }
    void analyseReviewResolve()
    {
        QFETCH(QString, locale);
        ReviewFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.openScope(QStringLiteral("analyzeScopeConfirmButton")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-scope-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("analyzeScopeConfirmButton"))));

        // Looked for before runUntil moves the clock on: once the polls go through, the run is
        // over and the scanning state may be gone.
        QVERIFY(f.waitFor(QStringLiteral("reportScanning")));
        QVERIFY(f.runUntil(QStringLiteral("reportDriveBanner")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-report-drive-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("reportReviewDuplicatesButton"))));

        QVERIFY(f.waitFor(QStringLiteral("desktopDuplicateReviewScreen")));
        // An open group has one resolve button, so three buttons mean three groups. The groups can
        // arrive after the screen itself, hence the retry.
        QTRY_COMPARE(f.countVisible(QStringLiteral("reviewResolveButton")), 3);
        // The folder panel's entry counts the open groups.
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopSectionReviewBadgeText")), "text").toString(), QStringLiteral("3"));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-duplicate-review-") + locale).isEmpty());

        // The trash need not be empty at the start, so later checks compare with this list and not
        // with fixed numbers.
        const QStringList before = f.labsTrash();
        // Any of the three buttons will do, as the checks below work from what was really moved
        // and not from a particular group.
        QVERIFY(f.click(f.find(QStringLiteral("reviewResolveButton"))));
        QTRY_VERIFY(f.labsTrash().size() > before.size());
        // Keeps just the new names: with 4 entries before and 6 after, mid(4) gives the last 2.
        // The list is read once, as soon as it has grown, so the test relies on a group's copies
        // reaching the trash together.
        const QStringList moved = f.labsTrash().mid(before.size());
        // The toast has to state the number of copies moved, in the language of the row.
        QTRY_VERIFY(f.toasted(S::current().analyze_toast_resolved(moved.size())));
        // One group of three is resolved, so two buttons remain, and the badge in the folder panel
        // has to follow without a reload by the test.
        QTRY_COMPARE(f.countVisible(QStringLiteral("reviewResolveButton")), 2);
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopSectionReviewBadgeText")), "text").toString(), QStringLiteral("2"));

        // The trash section lists the copies that were moved.
        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionTrash"))));
        QVERIFY(f.waitFor(QStringLiteral("trashList")));
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("trashList")), "count").toInt(), before.size() + moved.size());
        // Its rows come with the list's next layout.
        const auto listed = [&f] {
            // A lambda, so that each retry below collects the rows afresh. A list taken once could
            // be from before the layout that creates them.
            QStringList names;
            for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("trashRow")))
                names << row->property("name").toString();
            return names;
        };
        // Two copies with the same name are both satisfied by one row; that the number of entries
        // is right is covered by the list's count above.
        for (const QString &name : moved)
            QTRY_VERIFY2(listed().contains(name), qPrintable(name));
    }

    void folderReport_data() { analyseReviewResolve_data(); }
    // A folder's report shows its groups as cards; keeping another file
    // resolves the group there and the report scans again.
    void folderReport()
    {
        QFETCH(QString, locale);
        ReviewFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.openScope(QStringLiteral("analyzeScopeFolderCard")));
        QVERIFY(f.click(f.find(QStringLiteral("analyzeScopeFolderCard"))));
        // The folder card is chosen but no folder yet. Either a disabled button or one whose
        // `kind` is not 0 passes, so the test does not fix which of the two the dialog uses.
        QVERIFY(!f.find(QStringLiteral("analyzeScopeConfirmButton"))->isEnabled()
                || f.find(QStringLiteral("analyzeScopeConfirmButton"))->property("kind").toInt() != 0);
        // The folders arrive after the card is chosen. The row pointer is taken only once they are
        // there.
        QTRY_VERIFY(f.countVisible(QStringLiteral("analyzeScopeFolderRow")) >= 2);
        QQuickItem *plans = nullptr;
        // The row is picked by the folder's id, so neither the language nor the order of rows
        // matters.
        for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("analyzeScopeFolderRow"))) {
            if (row->property("modelData").toMap().value(QStringLiteral("id")).toString() == u"fd-plans")
                plans = row;
        }
        QVERIFY(f.click(plans));
        // The hint names the chosen folder, which proves that the click has taken effect before
        // the analysis is started.
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("analyzeScopeHint")), "text").toString().contains(u"Launch plans"));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-scope-folder-") + locale).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("analyzeScopeConfirmButton"))));

        QVERIFY(f.runUntil(QStringLiteral("reportFolderResults")));
        QTRY_COMPARE(f.countVisible(QStringLiteral("reportClusterCard")), 1);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-report-folder-") + locale).isEmpty());

        // Keep the last copy instead of the suggestion (the card is scrolled into view).
        QQuickItem *body = f.find(QStringLiteral("reportBody"));
        // The largest scroll offset is the content's height less the visible height: content of
        // 1400 in a body of 900 gives 500, which brings the end of the card into view. Setting the
        // property jumps there, and the wait below lets the layout settle before anything is
        // clicked.
        body->setProperty("contentY", body->property("contentHeight").toReal() - body->height());
        QVERIFY(testing::waitUntilStill(f.window()));
        const QList<QQuickItem *> rows = testing::itemsNamed(f.window().contentItem(), QStringLiteral("reviewFileRow"));
        QCOMPARE(rows.size(), 3);
        // Counted before the click on resolve, so that the difference afterwards is due to this
        // group alone.
        const int trashed = f.labsTrash().size();
        // Clicking a row makes that file the one to keep. This has to come before the resolve,
        // which sends the choice as keepFileId.
        QVERIFY(f.click(rows.last()));
        QVERIFY(f.click(f.find(QStringLiteral("reviewResolveButton"))));
        // Three files with one kept leave two for the trash.
        QTRY_COMPARE(f.labsTrash().size(), trashed + 2);
        // The report scans again after the resolve, so the status pill comes with a later poll and
        // needs the clock moved on.
        QVERIFY(f.runUntil(QStringLiteral("reviewStatusPill")));
        QTRY_VERIFY(!f.find(QStringLiteral("reviewResolveButton")));
        const auto sent = f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze/clusters/:id/resolve"));
        QCOMPARE(sent.size(), 1);
        // Compares the raw text, so the order of the keys counts as well. The file id is checked
        // only up to its common beginning, which leaves open which of the plan copies was last in
        // the list.
        QVERIFY(sent.first().body.startsWith("{\"mode\":\"keep\",\"keepFileId\":\"doc-kn-plan-0"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-report-resolved-") + locale).isEmpty());
    }

    void scopeDialogKeepsItsTopEdge_data() { analyseReviewResolve_data(); }
    // The scope dialog keeps its top edge while its folder browser comes
    // and goes: the cards stay under the pointer, so a click on one and
    // then on the other chooses each, and the dialog stays open.
    void scopeDialogKeepsItsTopEdge()
    {
        QFETCH(QString, locale);
        ReviewFixture f(locale);
        QVERIFY(f.openDrive());
        QVERIFY(f.openScope(QStringLiteral("analyzeScopeFolderCard")));
        QQuickItem *drive = f.find(QStringLiteral("analyzeScopeDriveCard"));
        QQuickItem *folder = f.find(QStringLiteral("analyzeScopeFolderCard"));
        // Points are taken once the dialog stands still and compared to the exact pixel later.
        const QPoint atDrive = testing::centreOf(drive);
        const QPoint atFolder = testing::centreOf(folder);
        const QPoint confirmAt = testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton")));
        // Clicks at the stored point and not on the item. Only that shows that the cards stay
        // under a resting pointer: had the dialog moved, this click or a later one would miss its
        // card.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, atFolder);
        QTRY_VERIFY(f.countVisible(QStringLiteral("analyzeScopeFolderRow")) >= 2);
        QVERIFY(f.still());
        QCOMPARE(testing::centreOf(drive), atDrive);
        // The cards stay while the confirm button moves down, so the dialog has grown at its lower
        // edge only.
        QVERIFY(testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton"))).y() > confirmAt.y());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-scope-kept-") + locale).isEmpty());
        // Back to the whole drive where that card was, and the folder again:
        // the buttons stay where the pointer found them, below the room the
        // folders had.
        const QPoint confirmWithFolders = testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton")));
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, atDrive);
        QTRY_VERIFY(!f.find(QStringLiteral("analyzeScopeFolderList")));
        QVERIFY(f.still());
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("analyzeScopeFolderCard"))), atFolder);
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton"))), confirmWithFolders);
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, atFolder);
        QTRY_VERIFY(f.find(QStringLiteral("analyzeScopeFolderList")));
        // The cards' descriptions show whole.
        for (QQuickItem *text : testing::itemsNamed(f.window().contentItem(), QStringLiteral("analyzeScopeCardDescription")))
            QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
        // Closed and opened again, it is centred anew.
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        // Waits until the old dialog is gone. Otherwise openScope could find the card of the one
        // still closing and measure that.
        QTRY_VERIFY(!f.find(QStringLiteral("analyzeScopeFolderCard")));
        QVERIFY(f.openScope(QStringLiteral("analyzeScopeFolderCard")));
        // Compared with the first position, not with confirmWithFolders: the room kept for the
        // folders lasts only as long as the dialog is open.
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton"))), confirmAt);
    }

    // Opened inside a folder it starts with the folders shown; choosing
    // "Entire Drive" then moves nothing: neither its top nor its buttons.
    void scopeDialogInsideAFolderKeepsItsButtons_data() { analyseReviewResolve_data(); }
    void scopeDialogInsideAFolderKeepsItsButtons()
    {
        QFETCH(QString, locale);
        ReviewFixture f(locale);
        QVERIFY(f.openDrive());
        // The tree lists the folder once its folders have come.
        QQuickItem *plans = nullptr;
        // The macro evaluates its expression again on each try, so the lambda searches the tree
        // anew and sets `plans` as a side effect once the folder is there. The whole name is
        // compared, including the part in brackets.
        QTRY_VERIFY([&] {
            for (QQuickItem *item : testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopFolderTreeItem"))) {
                if (item->isVisible() && item->property("name").toString() == u"Launch plans (30 files)")
                    plans = item;
            }
            return plans != nullptr;
        }());
        QVERIFY(f.click(plans));
        QVERIFY(f.waitFor(QStringLiteral("desktopBreadcrumbCurrent")) && f.still());
        // Waits for the folder list and not for a card, since the list has to be there without a
        // click when a folder is open.
        QVERIFY(f.openScope(QStringLiteral("analyzeScopeFolderList")));
        // The rows have to be in before the points are measured, so that the dialog is compared at
        // its full height.
        QTRY_VERIFY(f.countVisible(QStringLiteral("analyzeScopeFolderRow")) >= 2);
        QVERIFY(f.still());
        // `drive` serves twice: as the place to click and as the place where the card must still
        // be afterwards.
        const QPoint drive = testing::centreOf(f.find(QStringLiteral("analyzeScopeDriveCard")));
        const QPoint cancel = testing::centreOf(f.find(QStringLiteral("analyzeScopeCancelButton")));
        const QPoint confirm = testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton")));
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, drive);
        // The list goes, yet the buttons below it must not move up, so its room has to stay
        // reserved.
        QTRY_VERIFY(!f.find(QStringLiteral("analyzeScopeFolderList")));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-scope-drive-from-folder-") + locale).isEmpty());
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("analyzeScopeDriveCard"))), drive);
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("analyzeScopeCancelButton"))), cancel);
        QCOMPARE(testing::centreOf(f.find(QStringLiteral("analyzeScopeConfirmButton"))), confirm);
    }

    void scopeDialogByKeyboard_data() { analyseReviewResolve_data(); }
    // The scope dialog from the keyboard: its folder rows and their
    // chevrons are named for a screen reader ("Select folder …", "Open
    // folder …"); Space on the folder card and a row chooses, Return on a
    // chevron opens the folder, and "Analyze" runs for the folder chosen.
    void scopeDialogByKeyboard()
    {
        QFETCH(QString, locale);
        ReviewFixture f(locale);
        QVERIFY(f.openDrive());
        // Opened by mouse, the dialog has the keyboard: Escape closes it.
        QVERIFY(f.openScope(QStringLiteral("analyzeScopeFolderCard")));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("analyzeScopeFolderCard")));
        // Opened by keyboard.
        QVERIFY(f.tabTo(f.find(QStringLiteral("desktopAnalyzeDatasetButton"))));
        // openScope presses the button with the mouse, so the steps are written out here to open
        // the dialog by key.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QVERIFY(f.waitFor(QStringLiteral("analyzeScopeFolderCard")));
        QVERIFY(f.still());
        QVERIFY(f.tabTo(f.find(QStringLiteral("analyzeScopeFolderCard"))));
        QTest::keyClick(&f.window(), Qt::Key_Space);
        QTRY_VERIFY(f.countVisible(QStringLiteral("analyzeScopeFolderRow")) >= 2);
        (void)f.window().grabWindow();
        // The grab above renders a frame at once, so pending layout is done before the rows are
        // read.
        for (QQuickItem *row : testing::itemsNamed(f.window().contentItem(), QStringLiteral("analyzeScopeFolderRow"))) {
            if (!row->isVisible())
                continue;
            const QString name = row->property("modelData").toMap().value(QStringLiteral("name")).toString();
            // The query gives null for an object without accessibility, so it is checked before
            // its role and name are asked for.
            QAccessibleInterface *rowAccess = QAccessible::queryAccessibleInterface(row);
            QVERIFY(rowAccess);
            QCOMPARE(rowAccess->role(), QAccessible::Button);
            QCOMPARE(rowAccess->text(QAccessible::Name), S::current().analyze_scope_select_folder(name));
            // Searching from the row finds that row's own chevron. value(0) gives null on an empty
            // list, where first() would not be allowed.
            QQuickItem *chevron = testing::itemsNamed(row, QStringLiteral("analyzeScopeOpenFolder")).value(0);
            QVERIFY(chevron);
            QAccessibleInterface *chevronAccess = QAccessible::queryAccessibleInterface(chevron);
            QCOMPARE(chevronAccess->role(), QAccessible::Button);
            QCOMPARE(chevronAccess->text(QAccessible::Name), S::current().analyze_scope_open_folder(name));
        }
        // The loop compares the dialog with S::current() and would pass with any wording. These
        // literals pin the text itself, in both languages.
        QCOMPARE(S::current().analyze_scope_select_folder(QStringLiteral("X")),
                 locale == u"ko_KR" ? QStringLiteral("X 폴더 선택") : QStringLiteral("Select folder X"));

        // Space on a row selects it; Return on its chevron opens it.
        QQuickItem *plans = f.scopeRow(QStringLiteral("fd-plans"));
        QVERIFY(plans);
        const QString plansName = plans->property("modelData").toMap().value(QStringLiteral("name")).toString();
        QVERIFY(f.tabTo(plans));
        QTest::keyClick(&f.window(), Qt::Key_Space);
        // The expected name comes from the row's own model data, so nothing about the folder's
        // wording is fixed here.
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("analyzeScopeHint")), "text").toString().contains(plansName));
        // The row stays where it was, chosen, with the keyboard on it.
        QVERIFY(plans->property("selected").toBool());
        // `plans` was found before the choice was made, so this also shows that choosing did not
        // replace the row with a new item that lacks the focus.
        QVERIFY(plans->hasActiveFocus());
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-analyze-scope-keyboard-") + locale).isEmpty());
        // The chevron is a Tab stop of its own inside the row, so the same folder can be chosen
        // with one and opened with the other.
        QVERIFY(f.tabTo(testing::itemsNamed(plans, QStringLiteral("analyzeScopeOpenFolder")).value(0)));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("analyzeScopeCrumb")));
        QCOMPARE(f.find(QStringLiteral("analyzeScopeCrumb"))->property("text").toString(), plansName);

        // "My Drive" from the keyboard clears the path and the choice; the
        // row chosen again by mouse, "Analyze" by keyboard.
        QVERIFY(f.tabTo(f.find(QStringLiteral("analyzeScopeMyDrive"))));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(!f.find(QStringLiteral("analyzeScopeCrumb")));
        // The row is looked up again instead of using `plans`, since the list has shown another
        // level in between and its rows may be new items.
        QTRY_VERIFY(f.scopeRow(QStringLiteral("fd-plans")));
        (void)f.window().grabWindow();
        QVERIFY(f.click(f.scopeRow(QStringLiteral("fd-plans"))));
        // The choice was cleared by "My Drive", so the hint has to name the folder again before
        // the analysis is started.
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("analyzeScopeHint")), "text").toString().contains(plansName));
        QVERIFY(f.tabTo(f.find(QStringLiteral("analyzeScopeConfirmButton"))));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QVERIFY(f.runUntil(QStringLiteral("reportFolderResults")));
        const auto started = f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze"));
        QCOMPARE(started.size(), 1);
        // Both sides are JSON values, so this compares content and not text. The nested braces
        // form an object because each inner pair starts with a string.
        QCOMPARE(started.first().json()["scope"], (standin::Json{{"type", "folder"}, {"folderId", "fd-plans"}}));
    }

    // A file whose copy check still runs carries "Verifying…", which
    // explains itself under the pointer.
    void verifyingPillExplainsItself()
    {
        ReviewFixture f(QStringLiteral("en_US"));
        // Set before the analysis runs, so that its result already counts this document as
        // pending. Json::array makes sure the single id is a list.
        f.standin().data()[QStringLiteral("analyze")]["pendingDocuments"] = standin::Json::array({"doc-kn-root-06"});
        QVERIFY(f.openDrive());
        QVERIFY(f.click(f.find(QStringLiteral("desktopAnalyzeDatasetButton"))));
        QVERIFY(f.waitFor(QStringLiteral("analyzeScopeConfirmButton")));
        QVERIFY(f.click(f.find(QStringLiteral("analyzeScopeConfirmButton"))));
        QVERIFY(f.runUntil(QStringLiteral("reportDriveBanner")));
        QVERIFY(f.click(f.find(QStringLiteral("reportReviewDuplicatesButton"))));
        QVERIFY(f.waitFor(QStringLiteral("reviewVerifyingPill")));
        // The tip must not exist before the pointer comes, or finding it below would prove
        // nothing.
        QVERIFY(!f.find(QStringLiteral("reviewVerifyingTip")));
        QVERIFY(f.still());
        // The list scrolled so that the file shows.
        QQuickItem *pillItem = f.find(QStringLiteral("reviewVerifyingPill"));
        QQuickItem *list = pillItem->parentItem();
        // Climbs to the nearest scrolling parent. inherits() takes the class name as text and also
        // accepts derived classes such as ListView's, so no private Qt header is needed.
        while (list && !list->inherits("QQuickFlickable"))
            list = list->parentItem();
        QVERIFY(list);
        // Brings the pill to half the window's height. With contentY 0, the pill at 1000 and a
        // window of 800, the new contentY is 0 + 1000 - 400 = 600, which lifts the pill to 400.
        list->setProperty("contentY", list->property("contentY").toReal()
                                          + pillItem->mapToScene(QPointF(0, 0)).y() - f.window().height() / 2.0);
        QVERIFY(f.still());
        const QPoint pill = testing::centreOf(pillItem);
        QVERIFY(pill.y() > 0 && pill.y() < f.window().height());
        // The pointer first goes 40 pixels above the pill and then onto it, so that it really
        // enters the pill. A single move to where it might already rest need not cause a hover.
        QTest::mouseMove(&f.window(), pill - QPoint(0, 40));
        QTest::mouseMove(&f.window(), pill);
        QVERIFY(f.waitFor(QStringLiteral("reviewVerifyingTip")));
        QCOMPARE(f.find(QStringLiteral("reviewVerifyingTip"))->property("text").toString(), S::current().analyze_row_verifying_tip());
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-review-verifying-tip-en")).isEmpty());
    }

    // A copy trashed from the drive, not from the review, leaves the review
    // at once: the folder panel's count and the groups listed.
    void trashFromTheDriveLeavesTheReview_data() { analyseReviewResolve_data(); }
    void trashFromTheDriveLeavesTheReview()
    {
        QFETCH(QString, locale);
        ReviewFixture f(locale);
        QVERIFY(f.analyseAndReview());
        QTRY_COMPARE(f.countVisible(QStringLiteral("reviewResolveButton")), 3);
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopSectionReviewBadgeText")), "text").toString(), QStringLiteral("3"));

        // A group of two files: trashing the copy that is not kept leaves it with one.
        std::string documentId;
        // Takes the first open group with exactly two files. Just one of them is not the keeper,
        // so the inner loop ends with one clear id.
        for (const standin::Json &cluster : f.standin().data()[QStringLiteral("analyze")]["clusters"]) {
            if (cluster.value("status", "") == "open" && cluster["files"].size() == 2) {
                for (const standin::Json &file : cluster["files"]) {
                    if (file.value("id", "") != cluster.value("keeperId", ""))
                        documentId = file.value("id", "");
                }
                break;
            }
        }
        // Stops here when the data has no such group, before an empty id could be deleted.
        QVERIFY(!documentId.empty());
        QString itemId;
        QString name;
        for (const standin::Json &item : f.standin().data()[QStringLiteral("knowledge")]["items"]) {
            // Compares JSON values instead of strings, because a field can be null and value()
            // with a string default throws on a null field. The default of Json() covers a missing
            // key.
            if (item.value("documentId", standin::Json()) == standin::Json(documentId)) {
                itemId = QString::fromStdString(item.value("id", ""));
                name = QString::fromStdString(item.value("originalFilename", ""));
            }
        }
        QVERIFY(!itemId.isEmpty());
        // The name is shown now, so its absence at the end is a real change.
        QVERIFY(f.visibleTexts(QStringLiteral("reviewFileName")).contains(name));

        // The drive's delete, as every screen of the drive sends it.
        auto *screen = f.find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        // The screen's state is a QObject below the content item, and findChild searches all
        // levels for that type.
        QVERIFY(screen);
        // Leaves the review section first, so that the deletion happens while another section is
        // shown.
        screen->onSectionSelected(DesktopKnowledgeScreenUIModel::kAll);
        const QStringList documents{QString::fromStdString(documentId)};
        // Runs the asynchronous deletion to its end. Its result has a value only on success.
        const auto deleted = testing::waitForTask(KnowledgeProvider::fileList(f.container()).deleteFileKnowledge(documents, {}));
        QVERIFY(deleted.has_value());
        QTRY_VERIFY(f.labsTrash().contains(name));
        // Checked before the review is opened again: the count has to drop from 3 to 2 by itself,
        // not because the section was visited.
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("desktopSectionReviewBadgeText")), "text").toString(), QStringLiteral("2"));

        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionReview"))));
        // With one of its two files gone the group has a single file left and nothing to resolve,
        // so 3 groups become 2.
        QTRY_COMPARE(f.countVisible(QStringLiteral("reviewResolveButton")), 2);
        QVERIFY(!f.visibleTexts(QStringLiteral("reviewFileName")).contains(name));
        QVERIFY(f.still());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-review-after-drive-trash-") + locale).isEmpty());
    }

    // A file's name opens its preview without changing what is kept; its
    // processing status shows as in the drive.
    void fileRowPreviewAndStatus()
    {
        ReviewFixture f(QStringLiteral("en_US"));
        QVERIFY(f.analyseAndReview());
        QTRY_COMPARE(f.countVisible(QStringLiteral("reviewResolveButton")), 3);
        QVERIFY(f.still());
        QTRY_VERIFY(f.countVisible(QStringLiteral("reviewFileStatusBadge")) > 0);
        QVERIFY(f.visibleTexts(QStringLiteral("statusBadgeText")).contains(S::current().status_ai_ready()));

        QQuickItem *link = nullptr;
        for (QQuickItem *item : testing::itemsNamed(f.window().contentItem(), QStringLiteral("reviewFilePreviewLink"))) {
            // Rows below the window's edge exist in the item tree too. Asking for a centre more
            // than 40 pixels above the bottom, under 760 in a window of 800, keeps the click
            // inside the window.
            if (item->isVisible() && item->isEnabled() && testing::centreOf(item).y() < f.window().height() - 40) {
                link = item;
                break;
            }
        }
        QVERIFY(link);
        QQuickItem *row = link;
        // The link sits somewhere inside its row, so the parents are followed up to the item that
        // holds the row's data.
        while (row && row->objectName() != u"reviewFileRow")
            row = row->parentItem();
        QVERIFY(row);
        // Read before the click as a plain bool, so the later comparison is with the old state.
        const bool keptBefore = row->property("row").toMap().value(QStringLiteral("kept")).toBool();
        // The spy has to be connected before the click, since it records only signals sent after
        // that.
        QSignalSpy previews(&f.container().get<preview::FilePreviewLauncher>(), &preview::FilePreviewLauncher::previewRequested);
        QVERIFY(f.click(link));
        QTRY_COMPARE(previews.count(), 1);
        const QVariantMap request = previews.first().first().toMap();
        // The link's parent carries the file name as its text, so the preview is asked for the
        // very file whose name was clicked.
        QCOMPARE(request.value(QStringLiteral("fileName")).toString(), link->parentItem()->property("text").toString());
        QVERIFY(!request.value(QStringLiteral("documentId")).toString().isEmpty());
        QCOMPARE(row->property("row").toMap().value(QStringLiteral("kept")).toBool(), keptBefore);
        QVERIFY(f.waitFor(QStringLiteral("filePreviewTitle")));
        // The title can be there before its text is, hence the retry on the text.
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("filePreviewTitle")), "text").toString(),
                      request.value(QStringLiteral("fileName")).toString());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("desktop-review-file-preview-en")).isEmpty());
    }

    // The selection bar analyses the one selected folder straight away; a
    // selected file offers nothing.
    void selectionBarAnalyzesAFolder()
    {
        ReviewFixture f(QStringLiteral("en_US"));
        QVERIFY(f.openDrive());
        auto *screen = f.find(QStringLiteral("desktopKnowledgeContent"))->findChild<DesktopKnowledgeScreenState *>();
        QVERIFY(screen);
        QString folderItem;
        QString fileItem;
        // Gives an empty string for a missing field and for one that is not a string, such as
        // null, so that mixed entries of files and folders can be compared without an exception.
        const auto text = [](const standin::Json &item, const char *key) {
            const auto found = item.find(key);
            return found != item.end() && found->is_string() ? found->get<std::string>() : std::string();
        };
        for (const standin::Json &item : f.standin().data()[QStringLiteral("knowledge")]["items"]) {
            if (text(item, "orgId") != kLabs.toStdString())
                continue;
            // Both conditions count: an entry with this folderId that is not itself a folder is
            // passed over.
            if (text(item, "folderId") == "fd-plans" && text(item, "mimeType") == "folder")
                folderItem = QString::fromStdString(text(item, "id"));
            if (text(item, "documentId") == "doc-kn-root-06")
                fileItem = QString::fromStdString(text(item, "id"));
        }
        QVERIFY(!folderItem.isEmpty() && !fileItem.isEmpty());
        // The rows have to be loaded before an entry is selected by its id.
        QTRY_VERIFY(screen->rows()->rowCount() > 0);
        screen->enterSelectionMode(fileItem);
        QVERIFY(f.waitFor(QStringLiteral("desktopSelectionBar")));
        // Checked only after the bar itself is there. Before that the button would be absent for
        // any selection.
        QVERIFY(!f.find(QStringLiteral("desktopSelectionAnalyzeFolder")));
        // Ends the file's selection first, so that the folder is the only item selected.
        screen->exitSelectionMode();
        screen->enterSelectionMode(folderItem);
        QTRY_VERIFY(f.find(QStringLiteral("desktopSelectionAnalyzeFolder")));
        QVERIFY(f.click(f.find(QStringLiteral("desktopSelectionAnalyzeFolder"))));
        // No scope dialog is confirmed in between: the click on the bar alone starts the run that
        // leads to the folder's report.
        QVERIFY(f.runUntil(QStringLiteral("reportFolderResults")));
        QTRY_COMPARE(f.countVisible(QStringLiteral("reportClusterCard")), 1);
        const auto started = f.standin().requests("POST", QStringLiteral("/v1/knowledge/analyze"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().json()["scope"], (standin::Json{{"type", "folder"}, {"folderId", "fd-plans"}}));
    }
};

// Makes the class known to the shared test runner. The include below it is needed because a
// Q_OBJECT class defined in a .cpp file has to have its moc output compiled in that same file.
KESTRUM_REGISTER_TEST(TestDesktopDuplicateReview)
#include "tst_desktop_duplicate_review.moc"
