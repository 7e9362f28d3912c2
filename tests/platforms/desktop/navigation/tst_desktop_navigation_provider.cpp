/*
 * Runs short sequences of calls on the desktop's navigation provider and compares its whole state,
 * written as one line of text, with the expected line. Because the text holds all the listed
 * fields, a call that touches a field it should leave alone fails its row too. Signal spies check
 * separately how often the provider reports a change and a move. The last test reaches the
 * provider through the sign-in environment, where a sign-out or a workspace change has to reset
 * part of the state. Each run takes its provider from a new container, so counters start at zero.
 */
#include "app/state/app_root_state.h"
#include "harness/api_test_env.h"
#include "harness/test_registry.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

using Dest = DesktopNavigationDestinations;
using Steps = std::function<void(DesktopNavigationProvider &)>;

// The state as one text: destination, conversation, canvas, settings page,
// new-conversation counter, create-agent flag, drive folder, folder counter.
QString describe(const DesktopNavigationState &state)
{
    // An absent value prints as "-", while a present but empty string would print as nothing, so
    // "c:-" and "c:" tell the two apart.
    const auto text = [](const std::optional<QString> &value) { return value.value_or(QStringLiteral("-")); };
    // After two requests for folder f1 this gives "drive c:- v:- s:- n:0 a:n f:f1/2". The settings
    // page appears as its enum number. All values go into one arg() call, which replaces the
    // markers in a single pass, so a percent sign in an id can't be taken for a marker.
    return QStringLiteral("%1 c:%2 v:%3 s:%4 n:%5 a:%6 f:%7/%8")
        .arg(Dest::key(state.currentDestination), text(state.selectedConversationId), text(state.selectedCanvasId),
             state.initialSettingsPage ? QString::number(int(*state.initialSettingsPage)) : QStringLiteral("-"),
             QString::number(state.newConversationTrigger), state.shouldOpenCreateAgentForm ? QStringLiteral("y")
                                                                                              : QStringLiteral("n"),
             text(state.pendingDriveFolderId), QString::number(state.pendingDriveFolderTrigger));
}

} // namespace

// Lets a std::function travel through the QVariant of a test data column. The macro specialises a
// Qt template, so it stands outside the unnamed namespace, and before the first use of the type as
// a column.
Q_DECLARE_METATYPE(Steps)

class TestDesktopNavigationProvider : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operationsChangeOnlyTheirFields_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("state");
        // The parameter type turns each lambda into Steps before it is streamed; a bare lambda
        // would have a type of its own that doesn't match the column.
        const auto row = [](const char *name, Steps steps, const char *state) {
            QTest::newRow(name) << steps << QString::fromLatin1(state);
        };
        row("first state", [](auto &) {}, "home c:- v:- s:- n:0 a:n f:-/0");
        row("navigate", [](auto &n) { n.navigateTo(Dest::Drive); }, "drive c:- v:- s:- n:0 a:n f:-/0");
        // The detour over the home shows that neither leaving the chat nor returning without an id
        // drops c1.
        row("chat without id keeps the selection", [](auto &n) {
            n.navigateToChat(QStringLiteral("c1"));
            n.navigateTo(Dest::Home);
            n.navigateToChat();
        }, "chat c:c1 v:- s:- n:0 a:n f:-/0");
        row("canvas without id keeps the selection", [](auto &n) {
            n.navigateToCanvas(QStringLiteral("v1"));
            n.navigateToCanvas(std::nullopt);
        }, "canvas c:- v:v1 s:- n:0 a:n f:-/0");
        row("select canvas keeps the destination", [](auto &n) {
            n.navigateToCanvas(QStringLiteral("v1"));
            n.navigateTo(Dest::Home);
            n.selectCanvas(QStringLiteral("v2"));
        }, "home c:- v:v2 s:- n:0 a:n f:-/0");
        // Here a missing id clears the canvas, whereas navigateToCanvas() without one keeps it, as
        // the row before last shows.
        row("select canvas without id empties it", [](auto &n) {
            n.navigateToCanvas(QStringLiteral("v1"));
            n.selectCanvas();
        }, "canvas c:- v:- s:- n:0 a:n f:-/0");
        // The id is the same after both calls, so only the counter, going from 1 to 2, reveals the
        // second request.
        row("same folder twice counts twice", [](auto &n) {
            n.navigateToDriveFolder(QStringLiteral("f1"));
            n.navigateToDriveFolder(QStringLiteral("f1"));
        }, "drive c:- v:- s:- n:0 a:n f:f1/2");
        row("clearing the folder keeps its counter", [](auto &n) {
            n.navigateToDriveFolder(QStringLiteral("f1"));
            n.clearPendingDriveFolder();
        }, "drive c:- v:- s:- n:0 a:n f:-/1");
        row("create agent", [](auto &n) { n.openCreateAgent(); }, "agents c:- v:- s:- n:0 a:y f:-/0");
        row("create agent consumed", [](auto &n) {
            n.openCreateAgent();
            n.clearOpenCreateAgentForm();
        }, "agents c:- v:- s:- n:0 a:n f:-/0");
        // The "s:1" also pins the number of SettingPageType::Members: reordering that enum breaks
        // this row.
        row("settings without page keeps the page", [](auto &n) {
            n.navigateToSettings(SettingPageType::Members);
            n.navigateToSettings(std::nullopt);
        }, "settings c:- v:- s:1 n:0 a:n f:-/0");
        row("settings page consumed", [](auto &n) {
            n.navigateToSettings(SettingPageType::AiConnectors);
            n.clearInitialSettingsPage();
        }, "settings c:- v:- s:- n:0 a:n f:-/0");
        // Sets everything but the canvas first, so the reach of the clearing shows: c and s fall
        // back to "-", while n:1, a:y and f:f1/1 stay.
        row("clearing the conversation clears the settings page too", [](auto &n) {
            n.navigateToSettings(SettingPageType::General);
            n.openCreateAgent();
            n.triggerNewConversation();
            n.navigateToDriveFolder(QStringLiteral("f1"));
            n.navigateToChat(QStringLiteral("c1"));
            n.clearSelectedConversation();
        }, "chat c:- v:- s:- n:1 a:y f:f1/1");
        row("new conversation twice", [](auto &n) {
            n.triggerNewConversation();
            n.triggerNewConversation();
        }, "home c:- v:- s:- n:2 a:n f:-/0");
        // The empty chat id leaves c1 selected, and the empty folder id still counts as a request,
        // hence "f:-/1".
        row("QML forms: empty ids are none", [](auto &n) {
            n.openChat(QStringLiteral("c1"));
            n.openChat(QString());
            n.openDriveFolder(QString());
            n.openCanvas(QString());
        }, "canvas c:c1 v:- s:- n:0 a:n f:-/1");
        row("unknown destination is ignored", [](auto &n) { n.navigateTo(17); }, "home c:- v:- s:- n:0 a:n f:-/0");
    }

    void operationsChangeOnlyTheirFields()
    {
        QFETCH(Steps, steps);
        // The provider is held by reference from this container, which therefore has to outlive
        // it.
        core::Container container;
        auto &navigation = container.get<DesktopNavigationProvider>();
        steps(navigation);
        QTEST(describe(navigation.state()), "state");
    }

    // Every call is heard, also one that changes no value; only a new
    // destination is reported as a change of destination.
    void everyCallIsHeard()
    {
        core::Container container;
        auto &navigation = container.get<DesktopNavigationProvider>();
        // Expected counts: all five calls below raise stateChanged, but just navigateTo(Chat)
        // raises destinationChanged, since Home was already shown at the first call and Chat at
        // the last.
        QSignalSpy changed(&navigation, &core::NotifierBase::stateChanged);
        QSignalSpy moved(&navigation, &DesktopNavigationProvider::destinationChanged);
        navigation.navigateTo(Dest::Home);
        navigation.clearPendingDriveFolder();
        navigation.selectCanvas(QStringLiteral("v1"));
        navigation.navigateTo(Dest::Chat);
        navigation.navigateToChat(QStringLiteral("c2"));
        QCOMPARE(changed.size(), 5);
        QCOMPARE(moved.size(), 1);
        // The signal carries the destination left first, then the one entered.
        QCOMPARE(moved.first().at(0).toInt(), int(Dest::Home));
        QCOMPARE(moved.first().at(1).toInt(), int(Dest::Chat));
        QCOMPARE(Dest::text(Dest::Settings), QStringLiteral("DesktopNavigationDestination.settings"));
        QCOMPARE(Dest::label(Dest::Settings), QStringLiteral("Setting"));
    }

    // A switch keeps the destination shown and the requests, and forgets
    // the conversation, canvas and folder of the workspace of before; a
    // sign-out brings the next person to the home with nothing waiting. The
    // counters keep growing.
    void requestsDoNotOutliveASignOutOrASwitch_data()
    {
        QTest::addColumn<bool>("signOut");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("moves");
        // Taken from the enum, so this row follows a renumbering of the pages.
        const QString settingsPage = QString::number(int(SettingPageType::Members));
        // One move is expected here, from the chat to the home; the switch stays on the chat and
        // so expects none.
        QTest::newRow("sign-out") << true << QStringLiteral("home c:- v:- s:- n:1 a:n f:-/1") << 1;
        QTest::newRow("workspace switch") << false << QStringLiteral("chat c:- v:- s:%1 n:1 a:y f:-/1").arg(settingsPage)
                                          << 0;
    }

    void requestsDoNotOutliveASignOutOrASwitch()
    {
        QFETCH(bool, signOut);
        QFETCH(QString, after);
        QFETCH(int, moves);
        ApiTestEnv env;
        env.container().get<AppRootState>().initState();
        auto &navigation = env.container().get<DesktopNavigationProvider>();
        // Fills every field that describe() prints, so each one is seen to be kept or dropped.
        // Several of these calls also move, so navigateToChat() comes last to leave the chat as
        // the destination.
        navigation.navigateToDriveFolder(QStringLiteral("f1"));
        navigation.selectCanvas(QStringLiteral("v1"));
        navigation.openCreateAgent();
        navigation.triggerNewConversation();
        navigation.navigateToSettings(SettingPageType::Members);
        navigation.navigateToChat(QStringLiteral("c1"));
        // Created after the set-up, so the moves made above are not counted.
        QSignalSpy moved(&navigation, &DesktopNavigationProvider::destinationChanged);
        if (signOut)
            env.auth().logout();
        else
            env.auth().saveOriginalWorkspace(workspaceRecord(kStudioWorkspace, QStringLiteral("Studio")));
        // Compared without waiting: the state must already be reset when logout() or
        // saveOriginalWorkspace() returns.
        QCOMPARE(describe(navigation.state()), after);
        QCOMPARE(moved.size(), moves);
        navigation.navigateToDriveFolder(QStringLiteral("f1"));
        // The set-up made request 1, so this is 2 in both rows; a counter set back to zero would
        // give 1 again.
        QCOMPARE(navigation.state().pendingDriveFolderTrigger, 2);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopNavigationProvider)
#include "tst_desktop_navigation_provider.moc"
