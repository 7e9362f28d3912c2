#include "harness/test_registry.h"
#include "upload/confirm_batcher.h"
#include "upload/upload_state_error.h"
#include "upload_fixture.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;
using namespace kestrum::upload;
using standin::Json;

namespace {

// Each caller's outcome: "size/ragFlag" or the failure's text.
using Outcomes = QHash<QString, QString>;

// A QCoro task runs at once up to its first suspension, so the id is already enqueued when this
// call returns. docId is taken by value because the coroutine outlives the caller's string; the
// batcher and the outcomes must outlive the coroutine.
QCoro::Task<void> confirm(ConfirmBatcher &batcher, QString docId, Outcomes *outcomes)
{
    try {
        auto confirming = batcher.enqueue(docId);
        const UploadResult result = co_await std::move(confirming);
        // The flag is a bool and prints as 1 or 0, so size 7 with the flag set reads "7/1".
        outcomes->insert(docId, QStringLiteral("%1/%2").arg(result.fileSize).arg(result.ragFlag));
    } catch (...) {
        outcomes->insert(docId, failureText(std::current_exception()));
    }
}

// The stand-in's confirmation route replaced by a script: every call is
// recorded, and `answer` decides what each batch gets back.
struct ConfirmScript {
    QList<QStringList> calls;
    // Confirms every id it is given, unless a test puts its own function here. It is looked up on
    // each call, so it can be replaced after the route is set.
    std::function<Json(const QStringList &)> answer = [](const QStringList &ids) {
        Json confirmed = Json::array();
        for (const QString &id : ids)
            confirmed.push_back(Json{{"docId", id.toStdString()}, {"fileSize", 7}, {"ragFlag", true}});
        return Json{{"data", Json{{"confirmed", confirmed}, {"skipped", Json::array()}}}};
    };

    explicit ConfirmScript(UploadFixture &fixture)
    {
        // The route keeps `this`, so the script must stay at its address for as long as requests
        // can arrive.
        fixture.standin->route("POST", kConfirmPath, [this](const standin::Request &request) {
            QStringList ids;
            const Json body = request.json();
            for (const Json &id : body["docIds"])
                ids << QString::fromStdString(id.get<std::string>());
            // Recorded before the answer is made, in order of arrival, so `calls` also shows
            // batches whose callers no longer wait.
            calls.append(ids);
            return standin::Response::json(answer(ids));
        });
    }
};

// ids("d", 0, 3) gives d0, d1, d2; a count of 0 gives an empty list.
QStringList ids(const QString &prefix, int from, int count)
{
    QStringList out;
    for (int i = from; i < from + count; ++i)
        out << prefix + QString::number(i);
    return out;
}

} // namespace

class TestConfirmBatcher : public QObject {
    Q_OBJECT

private slots:
    void quietSpellSendsOneBatch()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        ConfirmScript script(fixture);
        ConfirmBatcher batcher(fixture.api, fixture.container.clock());
        Outcomes outcomes;
        std::vector<QCoro::Task<void>> waiting;

        for (const QString &id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            waiting.push_back(confirm(batcher, id, &outcomes));
            // The ids come in at 0, 200 and 400 ms. Were the wait not restarted, "a" would go out
            // alone at 300.
            fixture.fakeClock->advance(200); // each enqueue restarts the wait
        }
        QCOMPARE(batcher.pendingCount(), 3);
        // 200 ms have passed since "c", so 99 more make 299 and nothing may be sent; the 1 ms
        // below completes the 300.
        fixture.fakeClock->advance(99);
        // Gives a call sent too early the chance to reach the script; without it the empty list
        // would prove little.
        drainEvents();
        QVERIFY(script.calls.isEmpty());
        fixture.fakeClock->advance(1);
        QTRY_COMPARE(outcomes.size(), 3);
        QCOMPARE(script.calls, (QList<QStringList>{{"a", "b", "c"}}));
        QCOMPARE(outcomes.value(QStringLiteral("b")), QStringLiteral("7/1"));
    }

    void fiftyWaitingGoAtOnce_data()
    {
        QTest::addColumn<int>("burst");
        QTest::addColumn<QList<int>>("atOnce");
        QTest::addColumn<QList<int>>("afterTheWait");
        QTest::newRow("49") << 49 << QList<int>{} << QList<int>{49};
        QTest::newRow("50") << 50 << QList<int>{50} << QList<int>{};
        // Two full batches of 50 leave without any wait, and the remaining 20 go when the clock
        // has moved on by 300 ms.
        QTest::newRow("120") << 120 << QList<int>{50, 50} << QList<int>{20};
    }
    void fiftyWaitingGoAtOnce()
    {
        QFETCH(int, burst);
        QFETCH(QList<int>, atOnce);
        QFETCH(QList<int>, afterTheWait);
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        ConfirmScript script(fixture);
        ConfirmBatcher batcher(fixture.api, fixture.container.clock());
        Outcomes outcomes;
        std::vector<QCoro::Task<void>> waiting;
        for (const QString &id : ids(QStringLiteral("d"), 0, burst))
            waiting.push_back(confirm(batcher, id, &outcomes));

        // For 49 this holds at once with zero calls, so the events are drained afterwards to let
        // an unwanted call show itself before the clock moves.
        QTRY_COMPARE(int(script.calls.size()), int(atOnce.size()));
        drainEvents();
        fixture.fakeClock->advance(300);
        QTRY_COMPARE(outcomes.size(), burst);
        QList<int> sizes;
        for (const QStringList &call : std::as_const(script.calls))
            sizes << int(call.size());
        QCOMPARE(sizes, atOnce + afterTheWait);
        QCOMPARE(script.calls.constFirst().constFirst(), QStringLiteral("d0")); // in enqueue order
    }

    void outcomesFollowTheAnswer()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        ConfirmScript script(fixture);
        // This answer has no "data" around it, unlike the script's default, and both forms have to
        // be understood.
        script.answer = [](const QStringList &) {
            return Json{{"confirmed", Json::array({Json{{"docId", "a"}, {"fileSize", 10.7}}})},
                        {"skipped", Json::array({Json{{"docId", "b"}, {"reason", "already_confirmed"}},
                                                 Json{{"docId", "c"}, {"reason", "aborted"}}})}};
        };
        ConfirmBatcher batcher(fixture.api, fixture.container.clock());
        Outcomes outcomes;
        std::vector<QCoro::Task<void>> waiting;
        for (const QString &id : {"a", "b", "c", "d"})
            waiting.push_back(confirm(batcher, id, &outcomes));
        fixture.fakeClock->advance(300);
        QTRY_COMPARE(outcomes.size(), 4);
        // 10.7 is cut to 10, not rounded, and the missing ragFlag counts as false.
        QCOMPARE(outcomes.value("a"), QStringLiteral("10/0"));
        // A document that was already confirmed is a success for its caller, with size 0 and no
        // flag. Any other outcome here depends on the reason: "aborted" becomes the error text of
        // "c".
        QCOMPARE(outcomes.value("b"), QStringLiteral("0/0"));
        QCOMPARE(outcomes.value("c"), QStringLiteral("Bad state: aborted"));
        // "d" is in neither list. Its caller must still get an answer, or it would wait for ever.
        QCOMPARE(outcomes.value("d"), QStringLiteral("Bad state: not_confirmed"));
    }

    void failedCallFailsItsBatch()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        fixture.standin->faults().failWith("POST", kConfirmPath, 503);
        ConfirmBatcher batcher(fixture.api, fixture.container.clock());
        Outcomes outcomes;
        std::vector<QCoro::Task<void>> waiting;
        waiting.push_back(confirm(batcher, QStringLiteral("a"), &outcomes));
        waiting.push_back(confirm(batcher, QStringLiteral("b"), &outcomes));
        fixture.fakeClock->advance(300);
        QTRY_COMPARE(outcomes.size(), 2);
        QCOMPARE(outcomes.value("a"), QStringLiteral("The service answered with an error (status 503)."));
        // One failed call is the failure of all who were in its batch, with the same text.
        QCOMPARE(outcomes.value("b"), outcomes.value("a"));
        QCOMPARE(fixture.requestCount("POST", kConfirmPath), 1); // not sent again
    }

    void cancelledConfirmationsFailAtOnce()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        ConfirmScript script(fixture);
        ConfirmBatcher batcher(fixture.api, fixture.container.clock());
        Outcomes outcomes;
        std::vector<QCoro::Task<void>> waiting;

        // Still waiting: withdrawn from the batch.
        waiting.push_back(confirm(batcher, QStringLiteral("a"), &outcomes));
        waiting.push_back(confirm(batcher, QStringLiteral("b"), &outcomes));
        // Only "a" leaves; "b" stays pending and keeps its turn, as the single recorded batch
        // shows at the end.
        batcher.cancelConfirms({QStringLiteral("a")});
        QTRY_COMPARE(outcomes.value("a"), QStringLiteral("Bad state: confirm cancelled"));
        QCOMPARE(batcher.pendingCount(), 1);

        // On its way: the caller fails at once, the answer changes nothing.
        fixture.standin->faults().delay("POST", kConfirmPath, 300);
        fixture.fakeClock->advance(300);
        QTRY_COMPARE(fixture.standin->requests().size() > 0, true);
        drainEvents();
        batcher.cancelConfirms({QStringLiteral("b")});
        QTRY_COMPARE(outcomes.value("b"), QStringLiteral("Bad state: confirm cancelled"));
        // The delayed call does reach the script and is answered with a confirmation, yet the
        // outcome of "b" must remain the cancellation.
        QTRY_COMPARE(script.calls.size(), 1);
        drainEvents();
        QCOMPARE(script.calls.constFirst(), QStringList{"b"});
        QCOMPARE(outcomes.value("b"), QStringLiteral("Bad state: confirm cancelled"));
    }

    void sameDocumentTwiceSharesTheOutcome()
    {
        UploadFixture fixture(UploadFixture::ClockKind::Fake);
        ConfirmScript script(fixture);
        ConfirmBatcher batcher(fixture.api, fixture.container.clock());
        // Two hashes, because outcomes are keyed by document id: in a single one the second caller
        // would overwrite the first, and a caller left without an answer would go unnoticed.
        Outcomes first;
        Outcomes second;
        std::vector<QCoro::Task<void>> waiting;
        waiting.push_back(confirm(batcher, QStringLiteral("a"), &first));
        waiting.push_back(confirm(batcher, QStringLiteral("a"), &second));
        fixture.fakeClock->advance(300);
        QTRY_COMPARE(second.size(), 1);
        QTRY_COMPARE(first.value("a"), QStringLiteral("7/1"));
        QCOMPARE(second.value("a"), QStringLiteral("7/1"));
    }
};

KESTRUM_REGISTER_TEST(TestConfirmBatcher)
#include "tst_confirm_batcher.moc"
