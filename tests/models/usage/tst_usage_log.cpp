// The credit breakdown, consumer and usage-log records: strict rows, tolerant
// credit numbers, and the two shapes the usage log arrives in.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/usage_response/breakdown_credit_request.h"
#include "models/remote/usage_response/breakdown_credit_response.h"
#include "models/remote/usage_response/recent_activity_response.h"
#include "models/remote/usage_response/usage_by_user_response.h"
#include "models/remote/optional_variant.h"
#include "models/remote/usage_response/usage_history_response.h"

#include "core/json_query.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;
using kestrum::testing::jsonText;

// Lets the request travel through QVariant, which is how Qt Test stores column values between
// addColumn and QFETCH. The macro specialises a Qt template, so it stands at global scope with the
// fully qualified name.
Q_DECLARE_METATYPE(kestrum::models::BreakdownCreditRequest)

namespace {

// A JSON array as raw text, spliced into the bodies below for both the handheld and the desktop
// log. The expectations depend on its content: two rows, a-1 and a-2 in that order, with 0.25 and
// 3 credits. Changing the answer file means changing the tests that name those values.
const QByteArray activityRows = kestrum::testing::answerFile("usage_activity_rows");

// A row without an id gives an empty string instead of being skipped, so the list is as long as
// the rows and a comparison also checks count and order.
QStringList ids(const QList<ActivityItem> &rows)
{
    QStringList out;
    for (const ActivityItem &row : rows)
        out.append(row.id.value_or(QString()));
    return out;
}

} // namespace

// Each slot ending in "_data" fills the table for the slot of the same name, which Qt Test then
// runs once per row. QFETCH looks columns up by name and type, so an addColumn and its QFETCH have
// to change together. The class has no fields, so no slot depends on another having run.
class TestUsageLog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected text pins the key order as well as the values: time range, dimension, dates,
    // then the filter.
    void breakdownRequestQuery_data()
    {
        QTest::addColumn<BreakdownCreditRequest>("request");
        QTest::addColumn<QString>("query");
        // Unset dates leave their keys out entirely; they are not sent as "startDate=" with
        // nothing behind it.
        QTest::newRow("without dates") << BreakdownCreditRequest{.timeRange = "last_30_days", .dimension = "model"}
                                       << "timeRange=last_30_days&dimension=model";
        QTest::newRow("chosen month")
            << BreakdownCreditRequest{.timeRange = "custom",
                                      .dimension = "activity",
                                      .startDate = "2025-02-01",
                                      .endDate = "2025-02-28"}
            << "timeRange=custom&dimension=activity&startDate=2025-02-01&endDate=2025-02-28";
        // An end date goes out without a start date, so the two are independent. The filter is
        // flattened into the query: no "filter" key appears, and two user ids become
        // userId=u-1&userId=u-2.
        QTest::newRow("filter keys last")
            << BreakdownCreditRequest{.timeRange = "last_7_days",
                                      .dimension = "model",
                                      .endDate = "2025-03-07",
                                      .filter = {.model = {"gpt-4o"}, .userId = {"u-1", "u-2"}}}
            << "timeRange=last_7_days&dimension=model&endDate=2025-03-07&model=gpt-4o&userId=u-1&userId=u-2";
    }

    void breakdownRequestQuery()
    {
        QFETCH(BreakdownCreditRequest, request);
        QFETCH(QString, query);
        // Runs toJson and queryString together, so a failing row can come from the record's keys
        // or from the way lists and values are encoded.
        QCOMPARE(json::queryString(request.toJson()), query);
    }

    void breakdownReadsARealAnswer()
    {
        const BreakdownCreditResponse response = breakdownCreditResponseFromJson(R"({
          "status": true,
          "data": {
            "dimension": "model",
            "timeRange": {"startDate": "2025-02-05", "endDate": "2025-03-06", "preset": "last_30_days"},
            "data": [
              {"key": "gpt-4o", "label": "GPT-4o", "totalCreditsUsed": "880.25", "totalTransactions": 210,
               "totalInputTokens": 500000, "totalOutputTokens": 120000, "percentage": 57.8},
              {"key": "claude-3", "label": "Claude 3", "totalCreditsUsed": 643.5, "totalTransactions": 202,
               "percentage": 42}
            ],
            "totals": {"totalCreditsUsed": "1523.75", "totalTransactions": 412}
          }
        })");
        // Refers into response, which has to stay a named local for as long as the reference is
        // used.
        const BreakdownCreditData &data = *response.data;
        QCOMPARE(data.dimension, QStringLiteral("model"));
        QCOMPARE(data.timeRange->preset, QStringLiteral("last_30_days"));
        QCOMPARE(data.data.size(), 2);
        // This item sends its credits as text and the next one as a number; both end up as a real.
        QCOMPARE(data.data.at(0).totalCreditsUsed, 880.25);
        QCOMPARE(data.data.at(1).percentage, 42.0);
        // A token count that was left out has no value, which a view can tell apart from a count
        // of 0.
        QVERIFY(!data.data.at(1).totalInputTokens);
        QCOMPARE(data.totals->totalCreditsUsed, 1523.75);
        // Writing names the missing counts as null and gives the percentage, read from 42, as 42.0
        // because the field is a real. Comparing text also fixes the key order.
        QCOMPARE(jsonText(data.data.at(1).toJson()),
                 QStringLiteral(R"({"key":"claude-3","label":"Claude 3","totalCreditsUsed":643.5,)"
                                R"("totalTransactions":202,"totalInputTokens":null,"totalOutputTokens":null,"percentage":42.0})"));
    }

    void breakdownItemValues_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("failure"); // path; empty: decodes
        // An invalid QVariant in this column and the next means that the record holds no value.
        QTest::addColumn<QVariant>("credits");
        QTest::addColumn<QVariant>("percentage");
        QTest::newRow("percentage number") << QByteArray(R"({"percentage":12})") << QString() << QVariant()
                                           << QVariant(12.0);
        QTest::newRow("percentage missing") << QByteArray(R"({"totalCreditsUsed":4})") << QString() << QVariant(4.0)
                                            << QVariant();
        // The percentage is strict: the text "12" fails here, although the same text under
        // "totalCreditsUsed" would be read as 12.
        QTest::newRow("percentage text fails") << QByteArray(R"({"percentage":"12"})") << "data.data[0].percentage"
                                               << QVariant() << QVariant();
        // Unreadable credits are not an error; the field just ends up without a value.
        QTest::newRow("credits no number") << QByteArray(R"({"totalCreditsUsed":"n/a"})") << QString() << QVariant()
                                           << QVariant();
        // An integer key refuses 2.0 even though the value is whole, because it is written as a
        // real.
        QTest::newRow("transactions real fails") << QByteArray(R"({"totalTransactions":2.0})")
                                                 << "data.data[0].totalTransactions" << QVariant() << QVariant();
        QTest::newRow("item no object") << QByteArray(R"("gpt-4o")") << "data.data[0]" << QVariant() << QVariant();
    }

    void breakdownItemValues()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, failure);
        QFETCH(QVariant, credits);
        QFETCH(QVariant, percentage);
        // The item is always the sole element of the inner array, which is why each expected path
        // starts with "data.data[0]".
        const QByteArray body = R"({"data":{"data":[)" + item + "]}}";
        if (!failure.isEmpty()) {
            const QString message = decodeFailure([&] { breakdownCreditResponseFromJson(body); });
            // The added colon ends the path. Without it "data.data[0]" would also accept a message
            // about "data.data[0].percentage".
            QVERIFY2(message.startsWith(failure + u':'), qPrintable(message));
            return;
        }
        // Copies the row, since the response is a temporary that is gone after this statement.
        const BreakdownItem row = breakdownCreditResponseFromJson(body).data->data.at(0);
        QCOMPARE(optionalVariant(row.totalCreditsUsed), credits);
        QCOMPARE(optionalVariant(row.percentage), percentage);
    }

    void consumersReadARealAnswer()
    {
        const UsageByUserResponse response = usageByUserResponseFromJson(R"({
          "status": true,
          "data": {
            "data": [
              {"userId": "u-1", "email": "mina@example.com", "name": "Mina Park", "avatar": null,
               "totalCreditsUsed": "640.5", "activityCount": 128, "lastActivityAt": "2025-03-06T17:02:11.000Z"},
              {"userId": "u-2", "email": "jon@example.com", "name": "Jon Berg", "totalCreditsUsed": 12,
               "activityCount": 4}
            ],
            "totalCreditsUsed": 652.5,
            "totalUsers": 2
          }
        })");
        const UsageByUserData &data = *response.data;
        QCOMPARE(data.totalUsers, 2);
        QCOMPARE(data.data.at(0).totalCreditsUsed, 640.5);
        // An avatar sent as null and, in the second row, a "lastActivityAt" that was left out both
        // read as no value.
        QVERIFY(!data.data.at(0).avatar);
        QCOMPARE(data.data.at(1).activityCount, 4);
        QVERIFY(!data.data.at(1).lastActivityAt);

        // One bad row fails the whole answer, even after a good one. The index counts from 0, so
        // the second row is data[1].
        const QString failure = decodeFailure(
            [] { usageByUserResponseFromJson(R"({"data":{"data":[{"userId":"u"},{"activityCount":"4"}]}})"); });
        QVERIFY2(failure.startsWith("data.data[1].activityCount:"), qPrintable(failure));
    }

    void handheldLogShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("rowIds");
        QTest::addColumn<QVariant>("total");
        QTest::addColumn<QVariant>("metaTotal");

        QTest::newRow("flat") << QByteArray(R"({"data":)" + activityRows
                                            + R"(,"meta":{"page":1,"take":50,"total":2},"total":2,"limit":50,"offset":0,"page":1,"totalPages":1})")
                              << QStringList{"a-1", "a-2"} << QVariant(2) << QVariant(2);
        // The outer total of 99 is passed over for the inner 2: once the rows are wrapped, total
        // and meta are read from the object that holds them.
        QTest::newRow("wrapped once more")
            << QByteArray(R"({"status":true,"total":99,"data":{"data":)" + activityRows
                          + R"(,"meta":{"total":2},"total":2}})")
            << QStringList{"a-1", "a-2"} << QVariant(2) << QVariant(2);
        // An object without a "data" key does not count as a wrapper, so total and meta come from
        // the top level and "rows" is ignored.
        QTest::newRow("data object without data")
            << QByteArray(R"({"data":{"rows":[]},"meta":{"total":0},"total":0})") << QStringList() << QVariant(0)
            << QVariant(0);
        // The handheld log shows a text in place of the rows as an empty log and still reads the
        // total beside it.
        QTest::newRow("data a text") << QByteArray(R"({"data":"none","total":5})") << QStringList() << QVariant(5)
                                     << QVariant();
        QTest::newRow("no data") << QByteArray(R"({})") << QStringList() << QVariant() << QVariant();
        // The inner "data" key is enough to make this a wrapper, even when null: the total of 3 is
        // taken from inside.
        QTest::newRow("wrapped data null")
            << QByteArray(R"({"data":{"data":null,"total":3}})") << QStringList() << QVariant(3) << QVariant();
    }

    void handheldLogShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, rowIds);
        QFETCH(QVariant, total);
        QFETCH(QVariant, metaTotal);
        const RecentActivityResponse response = recentActivityResponseFromJson(body);
        QCOMPARE(ids(response.data), rowIds);
        QCOMPARE(optionalVariant(response.total), total);
        // A missing meta and a meta without a total both come out as an invalid QVariant.
        QCOMPARE(response.meta ? optionalVariant(response.meta->total) : QVariant(), metaTotal);
    }

    void handheldLogRows()
    {
        const RecentActivityResponse response = recentActivityResponseFromJson(R"({"data":)" + activityRows + "}");
        const ActivityItem &first = response.data.at(0);
        QCOMPARE(first.creditsUsed, 0.25);
        // The model named in the metadata is not copied up to the row.
        QVERIFY(!first.model);
        QCOMPARE(first.metadata->model, QStringLiteral("gpt-4o"));
        QCOMPARE(first.metadata->tokens, 1532);
        QCOMPARE(response.data.at(1).creditsUsed, 3.0);

        const RecentActivityResponse empty = recentActivityResponseFromJson("{}");
        // Every key is written even for an empty body: the rows as an empty array, the rest as
        // null.
        QCOMPARE(jsonText(empty.toJson()),
                 QStringLiteral(R"({"data":[],"meta":null,"total":null,"limit":null,"offset":null,"page":null,"totalPages":null})"));
    }

    void handheldLogFailsOnABadRow_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // The shape is tolerant but the rows are not: one element that is no object fails the log
        // instead of being skipped.
        QTest::newRow("row a number") << QByteArray(R"({"data":[{"id":"a"},7]})") << "data[1]";
        QTest::newRow("wrapped row a text") << QByteArray(R"({"data":{"data":["x"]}})") << "data.data[0]";
        QTest::newRow("tokens real") << QByteArray(R"({"data":[{"metadata":{"tokens":10.0}}]})")
                                     << "data[0].metadata.tokens";
        QTest::newRow("meta a number") << QByteArray(R"({"data":[],"meta":3})") << "meta";
        // Totals are strict integers, so the text "3" fails where a credit value would accept it.
        QTest::newRow("total a text") << QByteArray(R"({"total":"3"})") << "total";
    }

    void handheldLogFailsOnABadRow()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { recentActivityResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void desktopLogShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariant>("totalPages");
        QTest::addColumn<QVariant>("status");

        // The status comes from the top level but the paging from the object holding the rows, so
        // totalPages is 1 and not the outer 9.
        QTest::newRow("data object") << QByteArray(R"({"status":true,"totalPages":9,"data":{"data":)" + activityRows
                                                   + R"(,"total":2,"limit":20,"offset":0,"page":1,"totalPages":1}})")
                                     << 2 << QVariant(1) << QVariant(true);
        // With the array directly under "data" there is no inner object, and the paging is read
        // from the top level.
        QTest::newRow("rows at the top level")
            << QByteArray(R"({"data":)" + activityRows + R"(,"total":2,"totalPages":1})") << 2 << QVariant(1)
            << QVariant();
        // A totalPages of 0 is a value and must not turn into a missing one.
        QTest::newRow("no data key") << QByteArray(R"({"total":0,"totalPages":0,"status":true})") << 0 << QVariant(0)
                                     << QVariant(true);
        // A null "data" behaves like an absent key: no rows, and paging from the top level.
        QTest::newRow("data null") << QByteArray(R"({"data":null,"totalPages":2})") << 0 << QVariant(2) << QVariant();
    }

    void desktopLogShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, rows);
        QFETCH(QVariant, totalPages);
        QFETCH(QVariant, status);
        const UsageHistoryResponse response = usageHistoryResponseFromJson(body);
        QCOMPARE(response.data.data.size(), rows);
        QCOMPARE(optionalVariant(response.data.totalPages), totalPages);
        QCOMPARE(optionalVariant(response.status), status);
    }

    void desktopLogRows()
    {
        const UsageHistoryResponse response = usageHistoryResponseFromJson(R"({"data":)" + activityRows + "}");
        const UsageRecord &first = response.data.data.at(0);
        QCOMPARE(first.creditsUsed, 0.25);
        QCOMPARE(first.userId, QStringLiteral("u-1"));
        QCOMPARE(first.metadata->conversationTitle, QStringLiteral("Quarterly plan"));
        QCOMPARE(first.createdAt, QStringLiteral("2025-03-04T09:12:44.120Z"));
    }

    void desktopLogIsStrict_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // The handheld log reads this same body as an empty list; the desktop log refuses it.
        QTest::newRow("data a text") << QByteArray(R"({"data":"none"})") << "data";
        QTest::newRow("row a number") << QByteArray(R"({"data":{"data":[{"id":"a"},7]}})") << "data.data[1]";
        // The path follows the shape that arrived: rows directly under "data" give "data[0]",
        // wrapped rows "data.data[0]".
        QTest::newRow("tokens real") << QByteArray(R"({"data":[{"metadata":{"tokens":10.0}}]})")
                                     << "data[0].metadata.tokens";
        QTest::newRow("status a text") << QByteArray(R"({"status":"ok"})") << "status";
    }

    void desktopLogIsStrict()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { usageHistoryResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }
};

// The moc include that follows is needed because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code compiled into that same file; Qt Test finds the slots through it.
KESTRUM_REGISTER_TEST(TestUsageLog)
#include "tst_usage_log.moc"
