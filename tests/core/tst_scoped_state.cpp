/*
 * Checks how state objects and list models obey the scopes of a Container, and what becomes of a
 * request whose answer arrives after a reset or after its state was deleted. The requests are
 * coroutines suspended on a Gate: a test starts one, resets, deletes or starts something else,
 * then opens the gate, drains the event loop and only then looks at the result. That order must be
 * kept, since a gate opened early wakes nobody and a result read before draining may not be there
 * yet. The last two tests leave requests aside and watch list models through their signals and a
 * model tester.
 */
#include "core/container.h"
#include "core/list_model.h"
#include "core/notifier.h"
#include "core/shown_failure.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using namespace kestrum::core;

namespace {

// Opens once; what waits on it resumes on the next turn of the event loop.
class Gate : public QObject {
    Q_OBJECT
public:
    // A signal reaches only those already waiting, so a request must have been started before its
    // gate is opened. Opening a gate nobody waits on does nothing, which lets a test open its
    // gates in every row.
    void open() { Q_EMIT opened(); }
    // Lets every coroutine woken by an opened gate run to its end.
    static void settle() { kestrum::testing::drainEvents(); }
Q_SIGNALS:
    void opened();
};

// How answerWhenOpen finishes: with a value, or with one of three exceptions that the state has to
// tell apart.
enum class Ending { Answer, Failure, ServiceFailure, Cancellation };

// A failure with a diagnostic text and the words meant for the person.
struct ServiceRefusal : std::runtime_error, ShownFailure {
    // what() and shownText() differ on purpose-built texts, so a test sees which of the two
    // reached the view.
    ServiceRefusal()
        : std::runtime_error("Refusal{statusCode: 400, message: The name is taken.}")
    {
    }
    QString shownText() const override { return QStringLiteral("The name is taken."); }
};

// A QCoro task starts at the call, so on return it is already waiting at the gate. The answer and
// the ending are copied into the coroutine, but the gate is a bare pointer and must live until the
// coroutine has resumed.
QCoro::Task<QString> answerWhenOpen(Gate *gate, QString answer, Ending ending)
{
    // The ending is looked at only after the gate opens, so exceptions arrive as late as answers
    // do, after whatever the test did in between.
    co_await qCoro(gate, &Gate::opened);
    if (ending == Ending::Failure)
        throw std::runtime_error("The service is not reachable.");
    if (ending == Ending::ServiceFailure)
        throw ServiceRefusal();
    if (ending == Ending::Cancellation)
        throw Cancelled();
    co_return answer;
}

struct NoteUIModel {
    QString text;
    QString error;
    // Both strings are empty; the tests expect a reset state to read like this again.
    static NoteUIModel getDefault() { return {}; }
    bool operator==(const NoteUIModel &) const = default;
};

class NoteState : public Notifier<NoteUIModel> {
public:
    explicit NoteState(Container &container, Scope scope = Scope::Workspace)
        : Notifier(container, scope)
    {
    }
    // Two lanes let a test start requests that replace each other, on one lane, and requests that
    // must not, on different ones.
    Lane lane;
    Lane otherLane;
};

class NoteList : public ListModel<QString> {
public:
    using ListModel::ListModel;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "text"}}; }

protected:
    // Roles other than the display role get an invalid QVariant, which views take as no data.
    QVariant roleData(const QString &row, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(row) : QVariant();
    }
};

// A workspace list held by the container.
class WorkspaceNotes : public NoteList {
public:
    // The container argument is not used; the fixed Workspace scope is what decides which resets
    // empty the list.
    explicit WorkspaceNotes(Container &)
        : NoteList(Scope::Workspace)
    {
    }
};

} // namespace

// QTest columns and QFETCH carry Ending through the meta-type system. The macro has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Ending)

class TestScopedState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An answer is applied only while it is wanted: not after a reset, not
    // after a newer request of its lane, not once the state is gone.
    void answersAreAppliedOnlyWhileWanted_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing") << "" << "first";
        QTest::newRow("workspace switch") << "switch" << "";
        // The state has Workspace scope while sign-out resets User, so this row holds that a User
        // reset reaches workspace state too.
        QTest::newRow("sign-out") << "sign-out" << "";
        QTest::newRow("newer request of the lane") << "newer" << "second";
        QTest::newRow("request of another lane") << "other lane" << "first";
        QTest::newRow("state destroyed") << "destroyed" << "";
    }

    void answersAreAppliedOnlyWhileWanted()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, shown);
        Container container;
        // The pointer turns null when the state is deleted, so the delete at the end does nothing
        // in the row that has already destroyed it.
        QPointer<NoteState> state = new NoteState(container);
        Gate first;
        Gate second;
        QString applied;
        auto show = [&applied](QString text) { applied = text; };
        state->run(state->lane, answerWhenOpen(&first, QStringLiteral("first"), Ending::Answer), show);
        if (meanwhile == QLatin1String("switch"))
            container.resetScope(Scope::Workspace);
        else if (meanwhile == QLatin1String("sign-out"))
            container.resetScope(Scope::User);
        else if (meanwhile == QLatin1String("newer"))
            state->run(state->lane, answerWhenOpen(&second, QStringLiteral("second"), Ending::Answer), show);
        else if (meanwhile == QLatin1String("other lane"))
            state->run(state->otherLane, answerWhenOpen(&second, QStringLiteral("other"), Ending::Answer),
                       [](QString) {});
        else if (meanwhile == QLatin1String("destroyed"))
            delete state.data();
        // The newer request is let go before the older one, so the older answer would come last
        // and overwrite "second" with "first" if it were still applied.
        second.open();
        first.open();
        Gate::settle();
        QCOMPARE(applied, shown);
        delete state.data();
    }

    // A request marked across resets is applied after a reset, and its
    // failure still reaches the view; never once the state is gone.
    void acrossResetsOutlivesResetsNotTheState_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("failures");
        QTest::newRow("workspace switch") << "switch" << Ending::Answer << "first" << 0;
        QTest::newRow("sign-out") << "sign-out" << Ending::Answer << "first" << 0;
        // Two requests fail here but only one signal is expected: run() was given no handler,
        // while the awaited request has one that takes its failure.
        QTest::newRow("failure after a switch") << "switch" << Ending::Failure << "" << 1;
        QTest::newRow("state destroyed") << "destroyed" << Ending::Answer << "" << 0;
    }

    void acrossResetsOutlivesResetsNotTheState()
    {
        QFETCH(QString, meanwhile);
        QFETCH(Ending, ending);
        Container container;
        QPointer<NoteState> state = new NoteState(container);
        // The spy keeps its own list, so the count can still be read after the state has been
        // deleted.
        QSignalSpy failed(state.data(), &NotifierBase::failed);
        Gate gate;
        QString applied;
        QString awaited;
        state->run(acrossResets, answerWhenOpen(&gate, QStringLiteral("first"), ending),
                   [&applied](QString text) { applied = text; });
        // The lambda captures nothing and takes pointers as parameters. Parameters are kept in the
        // coroutine itself, whereas captures would stay in the lambda object and be gone if that
        // died before the coroutine resumed.
        auto action = [](NoteState *owner, Gate *opened, QString *out, Ending how) -> QCoro::Task<void> {
            // The empty handler swallows the failure text, so this request adds nothing to the
            // count of `failed` signals. The result is then empty and `awaited` stays as it was.
            const auto answer = co_await owner->guarded(acrossResets, answerWhenOpen(opened, QStringLiteral("first"), how),
                                                        [](const QString &) {});
            if (answer)
                *out = *answer;
        };
        // The returned task is dropped; the coroutine goes on by itself once the gate opens. It
        // still writes to `awaited`, so the events must be drained before this function ends.
        action(state.data(), &gate, &awaited, ending);
        if (meanwhile == QLatin1String("switch"))
            container.resetScope(Scope::Workspace);
        else if (meanwhile == QLatin1String("sign-out"))
            container.resetScope(Scope::User);
        else if (meanwhile == QLatin1String("destroyed"))
            delete state.data();
        gate.open();
        Gate::settle();
        QTEST(applied, "shown");
        QTEST(awaited, "shown");
        QTEST(int(failed.size()), "failures");
        delete state.data();
    }

    // A callback handed out by a state does nothing once the state is gone.
    void callbacksLiveAsLongAsTheirState()
    {
        Container container;
        QPointer<NoteState> state = new NoteState(container);
        // The steps 1, 2 and 4 give a different sum for every choice of calls. A total of 3 means
        // the first two counted and the last did not; 7 would mean the callback outlived its
        // state.
        int calls = 0;
        const std::function<void(int)> callback = state->whileAlive([&calls](int step) { calls += step; });
        callback(1);
        container.resetScope(Scope::User); // a reset keeps it
        callback(2);
        delete state.data();
        callback(4);
        QCOMPARE(calls, 3);
    }

    // The awaiting form inside a coroutine gives nothing back for a stale
    // answer, and the coroutine stops there.
    void guardedGivesNothingForAStaleAnswer()
    {
        Container container;
        // Declared after the container and so destroyed before it, with no delete needed.
        NoteState state(container, Scope::User);
        Gate gate;
        int applied = 0;
        // The references must stay valid until the coroutine has ended, which holds because each
        // gate is opened and drained within this function.
        auto action = [](NoteState &owner, Gate &opened, int &count) -> QCoro::Task<void> {
            const auto answer = co_await owner.guarded(answerWhenOpen(&opened, QStringLiteral("x"), Ending::Answer));
            if (!answer)
                co_return;
            ++count;
            owner.update([&](NoteUIModel &m) { m.text = *answer; });
        };
        action(state, gate, applied);
        container.resetScope(Scope::Workspace); // does not reach user state
        gate.open();
        Gate::settle();
        QCOMPARE(applied, 1);
        QCOMPARE(state.state().text, QStringLiteral("x"));

        Gate later;
        // The second round starts with the text "x" left by the first, so the reset has something
        // to clear.
        action(state, later, applied);
        container.resetScope(Scope::User);
        later.open();
        Gate::settle();
        QCOMPARE(applied, 1);
        // An empty text shows two things at once: the reset cleared "x", and the stale answer did
        // not write it back.
        QCOMPARE(state.state().text, QString());
    }

    // A failure becomes the handler's state or the `failed` signal; a
    // cancellation and a failure after a reset show nothing.
    void failuresReachTheView_data()
    {
        QTest::addColumn<Ending>("ending");
        QTest::addColumn<bool>("withHandler");
        QTest::addColumn<bool>("resetFirst");
        QTest::addColumn<QString>("signalled");
        QTest::addColumn<QString>("error");
        const QString text = QStringLiteral("The service is not reachable.");
        // Without a handler the text goes out by signal and the error field stays empty; with one,
        // as in the next row, it is the other way round.
        QTest::newRow("failure: signal") << Ending::Failure << false << false << text << "";
        QTest::newRow("failure: error state") << Ending::Failure << true << false << "" << text;
        // The text expected is that of shownText(), not the diagnostic one with the status code
        // that what() returns.
        QTest::newRow("service refusal: its own words")
            << Ending::ServiceFailure << true << false << "" << "The name is taken.";
        QTest::newRow("cancellation") << Ending::Cancellation << false << false << "" << "";
        QTest::newRow("cancellation with a handler") << Ending::Cancellation << true << false << "" << "";
        QTest::newRow("failure after a reset") << Ending::Failure << false << true << "" << "";
    }

    void failuresReachTheView()
    {
        QFETCH(Ending, ending);
        QFETCH(bool, withHandler);
        QFETCH(bool, resetFirst);
        Container container;
        NoteState state(container);
        QSignalSpy failed(&state, &NotifierBase::failed);
        Gate gate;
        bool applied = false;
        // Stays empty in the rows without a handler and is passed on as it is; a failure is then
        // expected at the `failed` signal.
        FailureHandler handler;
        if (withHandler)
            handler = [&state](const QString &message) { state.update([&](NoteUIModel &m) { m.error = message; }); };
        state.run(answerWhenOpen(&gate, QStringLiteral("x"), ending), [&applied](QString) { applied = true; }, handler);
        if (resetFirst)
            container.resetScope(Scope::Workspace);
        gate.open();
        Gate::settle();
        // No row of the table ends with an answer, so the result callback must not have run in any
        // of them.
        QVERIFY(!applied);
        QFETCH(QString, signalled);
        // A mismatch here leaves the function, so the first signal below is read only when there
        // is exactly one.
        QCOMPARE(failed.size(), signalled.isEmpty() ? 0 : 1);
        if (!signalled.isEmpty())
            QCOMPARE(failed.first().first().toString(), signalled);
        QTEST(state.state().error, "error");
    }

    // Resets reach list models (held by the container or registered with
    // it) and state the container does not hold, each by its scope.
    void resetsReachListsAndRegisteredState()
    {
        Container container;
        auto &held = container.get<WorkspaceNotes>();
        NoteList userList(Scope::User);
        NoteList appList(Scope::App);
        // Lists created outside the container must be registered to be reached by its resets. The
        // list of App scope is registered too, so that its survival comes from its scope and not
        // from being unknown.
        container.track(userList);
        container.track(appList);
        // The testers check the rows announced by the models' signals during the changes below,
        // and report a mismatch as a test failure.
        QAbstractItemModelTester heldTester(&held, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester userTester(&userList, QAbstractItemModelTester::FailureReportingMode::QtTest);
        NoteState screen(container); // registers itself
        // The cast gives the braces one element type; the loop could not deduce it from pointers
        // to two classes.
        for (NoteList *list : {static_cast<NoteList *>(&held), &userList, &appList})
            list->setRows({QStringLiteral("a"), QStringLiteral("b")});
        screen.update([](NoteUIModel &m) { m.text = QStringLiteral("draft"); });
        // Created after the rows are set, so the one signal expected below comes from the reset
        // alone.
        QSignalSpy countChanged(&held, &ListModelBase::countChanged);

        container.resetScope(Scope::Workspace);
        QCOMPARE(held.count(), 0);
        QCOMPARE(countChanged.size(), 1);
        QCOMPARE(screen.state().text, QString());
        QCOMPARE(userList.count(), 2);

        // User scope is emptied and App scope is not: the two rows of appList have now outlasted
        // both resets.
        container.resetScope(Scope::User);
        QCOMPARE(userList.count(), 0);
        QCOMPARE(appList.count(), 2);
    }

    // Sections of a list are replaced with the model's own signals.
    void replacingASectionKeepsTheModelSound()
    {
        NoteList list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy countChanged(&list, &ListModelBase::countChanged);
        // The arguments are the first row, the number of rows to remove and the new rows. From an
        // empty list, the calls give two rows, then three with "invited" at row 2, then two when
        // the first pair becomes "own 3".
        list.replaceRows(0, 0, {QStringLiteral("own 1"), QStringLiteral("own 2")});
        list.replaceRows(2, 0, {QStringLiteral("invited")});
        list.replaceRows(0, 2, {QStringLiteral("own 3")});
        QCOMPARE(list.rows(), (QList<QString>{QStringLiteral("own 3"), QStringLiteral("invited")}));
        list.replaceRows(0, 1, {QStringLiteral("own 4")});
        QCOMPARE(list.rows().first(), QStringLiteral("own 4"));
        // Four replacements but three signals: the count goes 0, 2, 3, 2, and the last one swaps a
        // row for a row and leaves it at 2.
        QCOMPARE(countChanged.size(), 3);
        QCOMPARE(list.data(list.index(1), Qt::DisplayRole).toString(), QStringLiteral("invited"));
        // Must come before the call that warns. It also makes the warning required, since QTest
        // fails a test whose expected message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not valid")));
        QVERIFY(!list.data(list.index(5), Qt::DisplayRole).isValid());
    }
};

// The include that follows brings in the moc code of Gate and TestScopedState, which are declared
// in this source file and not in a header.
KESTRUM_REGISTER_TEST(TestScopedState)
#include "tst_scoped_state.moc"
