/*
 * Checks the desktop home tutorial at three levels: how tutorial progress becomes guide rows, how
 * a launcher turns taps and buttons into slide shows, popups and navigation, and how the slide
 * show's pager and call to action behave. Row tests feed hand-built states to GuideRows, while
 * launcher and modal tests build an ApiTestEnv first and hand its container to the object under
 * test. That container is the shared state: the launcher's effects are read back through
 * TutorialNotifier and DesktopNavigationProvider from the same container. State set synchronously
 * is compared directly, and what waits for a service answer is polled with QTRY macros.
 */
#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/sign_in_fixtures.h"
#include "harness/test_registry.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "pages/home/home_content/guide_rows.h"
#include "platforms/desktop/pages/home/tutorial/desktop_tutorial_launcher.h"
#include "platforms/desktop/pages/home/tutorial/desktop_tutorial_modal_state.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using models::TutorialItem;
using models::TutorialStatus;

namespace {

// The title and description are derived from the key, so guideRowTexts can tell a service text
// ("Own webinar") from a catalogue text.
TutorialItem item(const QString &key, TutorialStatus status, qint64 order)
{
    TutorialItem made;
    made.key = key;
    made.title = QStringLiteral("Own ") + key;
    made.description = QStringLiteral("About ") + key;
    made.status = status;
    made.order = order;
    return made;
}

// The response is assigned before its list is filled, so stateWith({}) carries a response with no
// items. That differs from a default TutorialState, and guideRowOrder covers both cases.
TutorialState stateWith(const QList<TutorialItem> &items)
{
    TutorialState state;
    state.data = models::TutorialResponse();
    state.data->tutorials = items;
    return state;
}

// "key" or "key*" (done) per row.
QStringList rowTexts(const QList<GuideRow> &rows)
{
    QStringList texts;
    for (const GuideRow &row : rows)
        texts << row.key + (row.done ? QStringLiteral("*") : QString());
    return texts;
}

// Asks the container again on each call, so QTRY_COMPARE can poll it until navigation has
// happened.
int destination(ApiTestEnv &env)
{
    return env.container().get<DesktopNavigationProvider>().state().destinationValue();
}

} // namespace

// Qt Test calls each _data slot before the slot of the same name and runs that slot once per row,
// so the names of such a pair must stay matched.
class TestDesktopTutorialStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Open rows first, done ones (completed or skipped) after, each part
    // by order, ties in the service's order; without items the six fixed
    // tasks, the first `completedTasks` of them done.
    void guideRowOrder_data()
    {
        // QFETCH looks columns up by name and type, so "state" and "rows" must match the variables
        // in guideRowOrder().
        QTest::addColumn<TutorialState>("state");
        QTest::addColumn<QStringList>("rows");
        const auto open = TutorialStatus::pending;
        // By order alone this would read a, b, c (1, 2, 3). The completed "a" goes behind the open
        // rows, which gives b, c, a*.
        QTest::newRow("done moves below")
            << stateWith({item("c", open, 3), item("a", TutorialStatus::completed, 1), item("b", open, 2)})
            << QStringList{"b", "c", "a*"};
        // The skipped "a" has the lower order and still comes last. The row also pins that
        // inProgress counts as open.
        QTest::newRow("skipped counts as done")
            << stateWith({item("a", TutorialStatus::skipped, 1), item("b", TutorialStatus::inProgress, 2)})
            << QStringList{"b", "a*"};
        // "z" leads with order 0, while "x" and "y" tie at 1 and must stay as given, which a sort
        // that is not stable would not guarantee.
        QTest::newRow("equal orders keep the service's order")
            << stateWith({item("x", open, 1), item("y", open, 1), item("z", open, 0)}) << QStringList{"z", "x", "y"};
        TutorialState none;
        QTest::newRow("no progress") << none
                                     << QStringList{"chat-with-ai", "create-canvas", "collaborate-team",
                                                    "upload-files", "add-tags", "integrated-connection"};
        // A response with an empty list must fall back to the same six tasks as a state without
        // progress, rather than show an empty guide.
        QTest::newRow("empty list") << stateWith({}) << QStringList{"chat-with-ai", "create-canvas", "collaborate-team",
                                                                    "upload-files", "add-tags", "integrated-connection"};
    }

    void guideRowOrder()
    {
        QFETCH(TutorialState, state);
        QFETCH(QStringList, rows);
        QCOMPARE(rowTexts(GuideRows::rowsOf(state)), rows);
    }

    // Known keys read the catalogue; others the service's own texts.
    void guideRowTexts()
    {
        // Both items carry "Own ..." titles. Only "webinar" may show its own, because "add-tags"
        // is a known key.
        const QList<GuideRow> rows = GuideRows::rowsOf(
            stateWith({item("add-tags", TutorialStatus::pending, 1), item("webinar", TutorialStatus::pending, 2)}));
        QCOMPARE(rows.at(0).title, S::current().tutorial_add_tags_title());
        QCOMPARE(rows.at(1).title, QStringLiteral("Own webinar"));
        QCOMPARE(rows.at(1).description, QStringLiteral("About webinar"));
        TutorialState fallback;
        const QList<GuideRow> fixed = GuideRows::rowsOf(fallback);
        // Index 4 is "add-tags" in the fixed order, counted from 0.
        QCOMPARE(fixed.at(4).description, QStringLiteral("Easily manage files and folders by setting project tags."));
    }

    // A row that becomes done moves to its place as the same row (a move,
    // not a reset), so its view keeps its check animation.
    void rowsMoveByKey()
    {
        GuideRows model;
        // The tester listens to the model's signals and checks their consistency on each change,
        // so it has to be attached before the first state is set.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto open = TutorialStatus::pending;
        model.setTutorialState(stateWith({item("a", open, 1), item("b", open, 2), item("c", open, 3)}));
        // The spies start after the first fill, otherwise its insertions would be counted and the
        // inserted check below would fail.
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        // Same keys and orders, only the status of "a" differs, so the model has to express the
        // change from a, b, c to b, c, a* purely as moves.
        model.setTutorialState(
            stateWith({item("a", TutorialStatus::completed, 1), item("b", open, 2), item("c", open, 3)}));
        QCOMPARE(rowTexts(model.rows()), (QStringList{"b", "c", "a*"}));
        // One long move or several short ones reach the same order, so the exact number is left
        // open.
        QVERIFY(moved.size() >= 1);
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 0);
        // The position is read through the role as well, since a moved row must report its new
        // place and not the one it was created with.
        QCOMPARE(model.index(2).data(GuideRows::PositionRole).toInt(), 2);
        QCOMPARE(model.index(2).data(GuideRows::KeyRole).toString(), QStringLiteral("a"));
        // Back to the fixed tasks: the old rows leave, the six arrive.
        model.setTutorialState(TutorialState());
        QCOMPARE(model.count(), 6);
    }

    // A tapped task counts as completed at once and opens its slide show;
    // a key without one opens the slide show of its place (0 to 5).
    void taskTapOpensItsSlideShow_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("modal");
        QTest::newRow("upload") << 3 << "upload-files" << int(TutorialKinds::UploadFiles);
        // By place 0 this would be the chat slide show, so the expected kind proves that the key
        // is looked up first.
        QTest::newRow("key decides, not place") << 0 << "integrated-connection" << int(TutorialKinds::IntegratedConnection);
        // "use-cases" has no slide show of its own, so place 1 decides and gives the second kind,
        // CreateCanvas.
        QTest::newRow("use cases at 1") << 1 << "use-cases" << int(TutorialKinds::CreateCanvas);
        QTest::newRow("unknown key at 5") << 5 << "webinar" << int(TutorialKinds::IntegratedConnection);
        QTest::newRow("use cases at 7") << 7 << "use-cases" << int(TutorialKinds::None);
        // 6 is the first place past the six slide shows: with an unknown key nothing opens, though
        // the tap is still sent to the service.
        QTest::newRow("unknown key at 6") << 6 << "webinar" << int(TutorialKinds::None);
    }

    void taskTapOpensItsSlideShow()
    {
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(int, modal);
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        // The replay is awaited before the count is taken, so the difference measured below comes
        // from the tap alone.
        waitForTask(tutorials.replayTutorial()); // every step open
        DesktopTutorialLauncher launcher(env.container());
        const int before = tutorials.state().completedTasks();
        launcher.taskTapped(position, key);
        // Compared without waiting, so taskTapped must set the modal before it returns.
        QCOMPARE(launcher.state().openModalValue(), modal);
        // The count rises only for keys that kindOf recognises. "webinar" at place 5 opens a slide
        // show by its place, yet the count stays as it was.
        const bool known = TutorialKinds::kindOf(key) != TutorialKinds::None;
        QCOMPARE(tutorials.state().completedTasks(), before + (known ? 1 : 0));
        // The service hears of the key itself, not of the slide show's.
        QTRY_COMPARE(env.last().path, QStringLiteral("/v1/home/tutorial/") + key);
    }

    // The call to action closes the slide show and leads to the feature.
    void callToActionLeadsToTheFeature_data()
    {
        // CollaborateTeam has no row here because its destination depends on a request.
        // shareCanvasCheck covers it.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("destination");
        QTest::newRow("chat") << int(TutorialKinds::ChatWithAi) << int(DesktopNavigationDestinations::Chat);
        QTest::newRow("canvas") << int(TutorialKinds::CreateCanvas) << int(DesktopNavigationDestinations::Canvas);
        QTest::newRow("upload") << int(TutorialKinds::UploadFiles) << int(DesktopNavigationDestinations::Drive);
        QTest::newRow("tags") << int(TutorialKinds::AddTags) << int(DesktopNavigationDestinations::Drive);
        QTest::newRow("connectors") << int(TutorialKinds::IntegratedConnection)
                                    << int(DesktopNavigationDestinations::Settings);
    }

    void callToActionLeadsToTheFeature()
    {
        QFETCH(int, kind);
        QFETCH(int, destination);
        ApiTestEnv env;
        DesktopTutorialLauncher launcher(env.container());
        // The kind's number is passed as the position too, but the key from keyOf is what selects
        // the slide show.
        launcher.taskTapped(kind, TutorialKinds::keyOf(TutorialKind(kind)));
        launcher.modalAction(kind);
        QCOMPARE(launcher.state().openModal, TutorialKinds::None);
        // The fetched column hides the helper of the same name inside this slot, so the leading ::
        // is needed to reach the function.
        QCOMPARE(::destination(env), destination);
    }

    // Sharing: a workspace with a canvas opens the canvas destination; one
    // without, or a failed request, offers the nothing-to-share popup,
    // whose buttons close it and then act.
    void shareCanvasCheck_data()
    {
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<bool>("popup");
        QTest::newRow("has a canvas") << kLabsWorkspace << 0 << false;
        QTest::newRow("no canvas") << kStudioWorkspace << 0 << true;
        // Uses the workspace that does have a canvas, so the popup can only come from the failure.
        // A faultStatus of 0 in the other rows means no fault is set.
        QTest::newRow("request fails") << kLabsWorkspace << 500 << true;
    }

    void shareCanvasCheck()
    {
        QFETCH(QString, workspace);
        QFETCH(int, faultStatus);
        QFETCH(bool, popup);
        ApiTestEnv env;
        env.signIn(kMinjiToken, workspace);
        // The fault has to last, because the popup branch shares twice and the second request must
        // fail as well.
        if (faultStatus)
            env.standin().faults().failWith("GET", QStringLiteral("/v1/home/latest-canvas"), faultStatus, {},
                                            standin::FaultSwitches::kAlways);
        DesktopTutorialLauncher launcher(env.container());
        launcher.taskTapped(2, QStringLiteral("collaborate-team"));
        QCOMPARE(launcher.state().openModal, TutorialKinds::CollaborateTeam);
        launcher.modalAction(int(TutorialKinds::CollaborateTeam));
        // The slide show closes at once, before the answer to the canvas request decides what
        // follows.
        QCOMPARE(launcher.state().openModal, TutorialKinds::None);
        if (!popup) {
            QTRY_COMPARE(destination(env), int(DesktopNavigationDestinations::Canvas));
            QVERIFY(!launcher.state().popupOpen);
            return;
        }
        // The popup depends on the service's answer and needs polling. Once it is open, the
        // destination must still be Home.
        QTRY_VERIFY(launcher.state().popupOpen);
        QCOMPARE(destination(env), int(DesktopNavigationDestinations::Home));
        launcher.popupSkip();
        QVERIFY(!launcher.state().popupOpen);
        QCOMPARE(destination(env), int(DesktopNavigationDestinations::Home));
        // Skip has closed the popup, so the whole path from tap to call to action is repeated to
        // reach its other button.
        launcher.taskTapped(2, QStringLiteral("collaborate-team"));
        launcher.modalAction(int(TutorialKinds::CollaborateTeam));
        QTRY_VERIFY(launcher.state().popupOpen);
        launcher.popupUpload();
        QVERIFY(!launcher.state().popupOpen);
        QCOMPARE(destination(env), int(DesktopNavigationDestinations::Drive));
    }

    // A latest-canvas answer that arrives after a workspace switch changes
    // nothing.
    void shareAnswerAfterSwitchIsDropped()
    {
        ApiTestEnv env;
        // This workspace has no canvas, so an answer that got through would open the popup, and
        // the final check would notice it.
        env.signIn(kMinjiToken, kStudioWorkspace);
        // The delay holds the answer back so that the reset below comes first.
        env.standin().faults().delay("GET", QStringLiteral("/v1/home/latest-canvas"), 200);
        DesktopTutorialLauncher launcher(env.container());
        launcher.taskTapped(2, QStringLiteral("collaborate-team"));
        launcher.modalAction(int(TutorialKinds::CollaborateTeam));
        // Follows the action with no event processing in between, so the request is still
        // unanswered when the workspace scope is reset.
        env.container().resetScope(core::Scope::Workspace);
        drainEvents();
        QVERIFY(!launcher.state().popupOpen);
    }

    // Which view the section shows, through skip, close and replay.
    void sectionViews()
    {
        ApiTestEnv env;
        auto &tutorials = env.container().get<TutorialNotifier>();
        DesktopTutorialLauncher launcher(env.container());
        QSignalSpy viewChanged(&launcher, &DesktopTutorialLauncher::viewChanged);
        // The guide is the view even before any progress has been loaded.
        QCOMPARE(launcher.view(), int(DesktopTutorialLauncher::Guide));
        waitForTask(tutorials.loadTutorialProgress());
        launcher.skipTutorials();
        QCOMPARE(launcher.view(), int(DesktopTutorialLauncher::Complete));
        launcher.closeTutorialComplete();
        QCOMPARE(launcher.view(), int(DesktopTutorialLauncher::Collapsed));
        launcher.replayTutorials();
        QCOMPARE(launcher.view(), int(DesktopTutorialLauncher::Guide));
        // Loading must be set by the time replayTutorials returns, so this check has to stay ahead
        // of the wait.
        QVERIFY(tutorials.state().isLoading);
        QTRY_VERIFY(!tutorials.state().isLoading);
        QCOMPARE(tutorials.state().completedTasks(), 0);
        // Three changes are certain: Guide to Complete, Complete to Collapsed, Collapsed to Guide.
        // More are tolerated.
        QVERIFY(viewChanged.size() >= 3);
    }

    // The pager moves only from the page it reported: two quick presses
    // aim at the same page; previous does nothing on the first page.
    void pagerSteps()
    {
        ApiTestEnv env;
        DesktopTutorialModalState modal(env.container());
        // With two steps, page 0 is the first and page 1 the last, so a single step reaches both
        // ends.
        modal.setKind(int(TutorialKinds::CollaborateTeam));
        QSignalSpy requested(&modal, &DesktopTutorialModalState::pageRequested);
        QCOMPARE(modal.stepCount(), 2);
        QVERIFY(!modal.canGoBack());
        QVERIFY(!modal.isLastPage());
        modal.previous();
        QCOMPARE(requested.size(), 0);
        // next() only emits a request for the current page plus one. No page is reported between
        // the two calls, so both ask for 1 instead of 1 and 2.
        modal.next();
        modal.next();
        QCOMPARE(requested.size(), 2);
        QCOMPARE(requested.at(0).at(0).toInt(), 1);
        QCOMPARE(requested.at(1).at(0).toInt(), 1);
        // The report is what moves the current page. From here page 1 is the last, and going back
        // becomes possible.
        modal.pageReported(1);
        QVERIFY(modal.isLastPage());
        QVERIFY(modal.canGoBack());
        QCOMPARE(modal.ctaText(), QStringLiteral("Share Your Canvas"));
        modal.next(); // the last page: nothing further
        QCOMPARE(requested.size(), 2);
        // Valid pages are 0 and 1, so asking for 5 emits nothing.
        modal.goToPage(5);
        QCOMPARE(requested.size(), 2);
        // A new opening starts on the first page.
        modal.setKind(int(TutorialKinds::ChatWithAi));
        QCOMPARE(modal.currentPage(), 0);
        // This slide show has a page 2, so the jump is passed on, unlike the one to 5 above.
        modal.goToPage(2);
        QCOMPARE(requested.last().at(0).toInt(), 2);
    }

    // The add-tags call to action: a member's only closes ("Tagging
    // files"); everyone else's leads on ("Add tags").
    void addTagsByRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("acts");
        QTest::newRow("member") << "member" << "Tagging files" << false;
        QTest::newRow("admin") << "admin" << "Add tags" << true;
        QTest::newRow("owner") << "owner" << "Add tags" << true;
        // Role matching is case-sensitive: "Member" is not "member" and gets the acting button.
        QTest::newRow("capitalised") << "Member" << "Add tags" << true;
        QTest::newRow("none") << QString() << "Add tags" << true;
    }

    void addTagsByRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, label);
        QFETCH(bool, acts);
        ApiTestEnv env;
        models::OrgInviteResponse workspace = workspaceRecord(kStudioWorkspace);
        // The "none" row passes a null QString, which becomes an absent role rather than an empty
        // one.
        workspace.userRole = role.isNull() ? std::nullopt : std::optional<QString>(role);
        // The workspace is stored before the modal is built, so the role is in place when the
        // label is read.
        env.auth().saveOriginalWorkspace(workspace, false);
        DesktopTutorialModalState modal(env.container());
        modal.setKind(int(TutorialKinds::AddTags));
        QCOMPARE(modal.ctaText(), label);
        QSignalSpy closed(&modal, &DesktopTutorialModalState::closeRequested);
        QSignalSpy acted(&modal, &DesktopTutorialModalState::actionRequested);
        modal.ctaPressed();
        // The modal asks to be closed in both cases. Only actionRequested depends on the role.
        QCOMPARE(closed.size(), 1);
        QCOMPARE(acted.size(), acts ? 1 : 0);
    }
};

// The moc output is included below because a class with Q_OBJECT declared in a .cpp is visible to
// no other translation unit.
KESTRUM_REGISTER_TEST(TestDesktopTutorialStates)
#include "tst_desktop_tutorial_states.moc"
