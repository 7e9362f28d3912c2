// The credit-usage overview, daily usage and subscription records: the
// tolerant handheld family and the desktop family read the same answers with
// their own rules.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/qml_read.h"
#include "models/remote/usage_response/billing_stats_response.h"
#include "models/remote/usage_response/customer_usage_summary_response.h"
#include "models/remote/usage_response/subscription_response.h"
#include "models/remote/usage_response/usage_map_kind.h"
#include "models/remote/usage_response/usage_daily_response.h"
#include "models/remote/usage_response/usage_filter_params.h"
#include "models/remote/usage_response/usage_stats_response.h"

#include "core/json_query.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;
using kestrum::testing::jsonText;

namespace {

// One stored answer feeds the handheld overview, the desktop overview and the view test, so that
// differences between them come from the readers and not from the input. The figures expected
// below are those of this file.
const QByteArray statsAnswer = kestrum::testing::answerFile("usage_stats");

// {"data": {"totalCreditsUsed": <value>}}, or without the key for an empty value.
QByteArray statsWithCredits(const QByteArray &value)
{
    // Tests for zero bytes, not for an empty JSON text: a value of two quote characters would
    // still be spliced in as a string.
    if (value.isEmpty())
        return R"({"data":{}})";
    return R"({"data":{"totalCreditsUsed":)" + value + "}}";
}

} // namespace

// Needed for the filter column of filterQueryKeys_data, whose values pass through QVariant. It
// stands at global scope because the macro specialises a Qt template.
Q_DECLARE_METATYPE(kestrum::models::UsageFilterParams)

class TestUsageOverview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The handheld record is flat: what the answer nests under "data" lies directly on stats, and
    // the nested parts are plain members that can be read without a check.
    void handheldOverviewReadsARealAnswer()
    {
        const BillingStatsResponse stats = billingStatsResponseFromJson(statsAnswer);
        QCOMPARE(stats.totalCreditsUsed, 1523.75);
        QCOMPARE(stats.totalTransactions, 412);
        QCOMPARE(stats.totalOutputTokens, 220417);
        QCOMPARE(stats.avgCreditsPerTransaction, 3.698);
        // Changes against the previous period may be negative. In this family the transaction
        // change is an integer; the desktop record holds it as a real.
        QCOMPARE(stats.comparisonWithPreviousPeriod.transactionsChange, -12);
        QCOMPARE(stats.comparisonWithPreviousPeriod.percentageChange, 16.03);
        QCOMPARE(stats.topActivity.type, QStringLiteral("chat_completion"));
        QCOMPARE(stats.topActivity.credits, 1200.0);
        QCOMPARE(stats.topModel.credits, 880.25);
        QCOMPARE(stats.topUser.email, QStringLiteral("mina@example.com"));

        // The same answer already parsed gives the same record.
        QCOMPARE(billingStatsResponseFromJson(json::parse(statsAnswer)), stats);
        // The written form is the flat record, without "status" or the "data" wrapper, so it does
        // not have the shape of the answer it was read from. Whole reals keep a fraction, as in
        // 1200.0.
        QCOMPARE(jsonText(stats.toJson()),
                 QStringLiteral(R"({"totalCreditsUsed":1523.75,"totalTransactions":412,"totalInputTokens":918233,)"
                                R"("totalOutputTokens":220417,"avgCreditsPerTransaction":3.698,)"
                                R"("comparisonWithPreviousPeriod":{"creditsChange":210.5,"transactionsChange":-12,"percentageChange":16.03},)"
                                R"("topActivity":{"type":"chat_completion","credits":1200.0},)"
                                R"("topModel":{"name":"gpt-4o","credits":880.25},)"
                                R"("topUser":{"userId":"u-7","userName":"Mina Park","email":"mina@example.com","credits":640.0}})"));
    }

    // The desktop record keeps the wrapper, and its nested parts are optional, hence the arrows
    // where the handheld test uses dots.
    void desktopOverviewReadsTheSameAnswer()
    {
        const UsageStatsResponse response = usageStatsResponseFromJson(statsAnswer);
        QCOMPARE(response.status, true);
        // Has to come before the dereference below, which is undefined for an empty optional.
        QVERIFY(response.data);
        const UsageStats &stats = *response.data;
        QCOMPARE(stats.totalCreditsUsed, 1523.75);
        QCOMPARE(stats.totalTransactions, 412);
        QCOMPARE(stats.comparisonWithPreviousPeriod->transactionsChange, -12.0);
        QCOMPARE(stats.topModel->credits, 880.25);
        QCOMPARE(stats.topUser->userName, QStringLiteral("Mina Park"));
    }

    void handheldOverviewWithoutDataShowsZeros_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no data") << QByteArray(R"({"status":true})");
        QTest::newRow("data null") << QByteArray(R"({"data":null})");
        // The credits inside the array must not leak into the record: anything but an object under
        // "data" counts as no data.
        QTest::newRow("data an array") << QByteArray(R"({"data":[{"totalCreditsUsed":5}]})");
        QTest::newRow("data a text") << QByteArray(R"({"data":"none"})");
        // Here "data" is a proper object, and it is the missing nested parts that fall back to
        // their defaults.
        QTest::newRow("data without nested parts") << QByteArray(R"({"data":{}})");
    }

    void handheldOverviewWithoutDataShowsZeros()
    {
        QFETCH(QByteArray, body);
        const BillingStatsResponse stats = billingStatsResponseFromJson(body);
        // Compares with a default-constructed record, so the defaults of the struct are what a
        // view shows when data is missing. The lines after it spell out what they are.
        QCOMPARE(stats, BillingStatsResponse{});
        QCOMPARE(stats.totalCreditsUsed, 0.0);
        QCOMPARE(stats.topActivity.type, QString());
        QCOMPARE(stats.topUser.userName, QString());
        // The email stays without a value, while the user name beside it becomes an empty string.
        QVERIFY(!stats.topUser.email);
    }

    // One "totalCreditsUsed" value read by both families.
    void creditsAreTolerantInBothFamilies_data()
    {
        QTest::addColumn<QByteArray>("value"); // empty: the key is left out
        QTest::addColumn<double>("handheld");
        // The two columns differ only where nothing can be read: the handheld record then shows 0,
        // the desktop record keeps the gap.
        QTest::addColumn<QVariant>("desktop"); // invalid: no value
        QTest::newRow("number") << QByteArray("12") << 12.0 << QVariant(12.0);
        QTest::newRow("real") << QByteArray("12.5") << 12.5 << QVariant(12.5);
        QTest::newRow("numeric text") << QByteArray(R"("12.5")") << 12.5 << QVariant(12.5);
        // Blanks around the number are ignored and the exponent is applied: 1.5e2 is 1.5 times
        // 100, so 150.
        QTest::newRow("text with blanks and exponent") << QByteArray(R"(" 1.5e2 ")") << 150.0 << QVariant(150.0);
        QTest::newRow("text that is no number") << QByteArray(R"("abc")") << 0.0 << QVariant();
        // A boolean is not turned into 1; it counts as unreadable, just like an object.
        QTest::newRow("boolean") << QByteArray("true") << 0.0 << QVariant();
        QTest::newRow("object") << QByteArray("{}") << 0.0 << QVariant();
        QTest::newRow("null") << QByteArray("null") << 0.0 << QVariant();
        // The empty array makes statsWithCredits build a body without the key, which has to read
        // the same as an explicit null.
        QTest::newRow("absent") << QByteArray() << 0.0 << QVariant();
    }

    void creditsAreTolerantInBothFamilies()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, handheld);
        QFETCH(QVariant, desktop);
        const QByteArray body = statsWithCredits(value);
        QCOMPARE(billingStatsResponseFromJson(body).totalCreditsUsed, handheld);
        // The data part exists in each row, since even the body without the key holds an empty
        // object. The accessor returns a QVariant that is invalid when there is no value, so it
        // compares with the column directly.
        QCOMPARE(usageStatsResponseFromJson(body).data->totalCreditsUsedValue(), desktop);
    }

    // Values of the wrong kind: the handheld overview fails on integer keys and
    // on the strict real "percentageChange"; the desktop one reads reals flexibly.
    void wrongKinds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("handheldFailure"); // empty: decodes
        QTest::addColumn<QString>("desktopFailure");
        // Integer keys refuse a real in both families, even one without a remainder.
        QTest::newRow("transactions 12.0") << QByteArray(R"({"totalTransactions":12.0})")
                                           << "data.totalTransactions" << "data.totalTransactions";
        QTest::newRow("transactions as text") << QByteArray(R"({"totalTransactions":"12"})")
                                              << "data.totalTransactions" << "data.totalTransactions";
        // The handheld reader takes only a number here. The desktop reader accepts the text "5"
        // and reads it as 5.
        QTest::newRow("percentage change as text")
            << QByteArray(R"({"comparisonWithPreviousPeriod":{"percentageChange":"5"}})")
            << "data.comparisonWithPreviousPeriod.percentageChange" << QString();
        // The handheld field is an integer, so 2.5 cannot be held and fails; the desktop field is
        // a real and takes it.
        QTest::newRow("transactions change real")
            << QByteArray(R"({"comparisonWithPreviousPeriod":{"transactionsChange":2.5}})")
            << "data.comparisonWithPreviousPeriod.transactionsChange" << QString();
        // The tolerance for a wrong "data" does not extend to the parts inside it: a text in place
        // of a nested object fails both readers.
        QTest::newRow("top user a text") << QByteArray(R"({"topUser":"mina"})") << "data.topUser" << "data.topUser";
        QTest::newRow("activity type a number") << QByteArray(R"({"topActivity":{"type":3}})")
                                                << "data.topActivity.type" << "data.topActivity.type";
    }

    void wrongKinds()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, handheldFailure);
        QFETCH(QString, desktopFailure);
        const QByteArray body = R"({"data":)" + data + "}";
        // Both readers see the same body, and each failure is kept apart so that one family's
        // result cannot hide the other's.
        const QString handheld = decodeFailure([&] { billingStatsResponseFromJson(body); });
        const QString desktop = decodeFailure([&] { usageStatsResponseFromJson(body); });
        // A null string from decodeFailure means that the body decoded. The empty case needs its
        // own branch, because an empty path plus the colon would look for a message starting with
        // ":".
        QVERIFY2(handheldFailure.isEmpty() ? handheld.isNull() : handheld.startsWith(handheldFailure + u':'),
                 qPrintable(handheld));
        QVERIFY2(desktopFailure.isEmpty() ? desktop.isNull() : desktop.startsWith(desktopFailure + u':'),
                 qPrintable(desktop));
    }

    void desktopOverviewKeepsWhatIsMissing()
    {
        // The body holds a single nested value, written as text, so one answer shows both the
        // flexible reading and the gaps around it.
        const UsageStatsResponse response =
            usageStatsResponseFromJson(R"({"data":{"comparisonWithPreviousPeriod":{"percentageChange":"5"}}})");
        const UsageStats &stats = *response.data;
        QVERIFY(!stats.totalTransactions);
        QVERIFY(!stats.topUser);
        QCOMPARE(stats.comparisonWithPreviousPeriod->percentageChange, 5.0);
        // A nested part that did arrive can still have gaps of its own.
        QVERIFY(!stats.comparisonWithPreviousPeriod->creditsChange);
        // Without "data" the desktop record has no data part at all, where the handheld one would
        // show zeros.
        QVERIFY(!usageStatsResponseFromJson(R"({"status":false})").data);
    }

    void overviewBodiesMustBeObjects()
    {
        // The body is handed over as bytes, as an already parsed value and as a QString; an array
        // has to be refused whether or not it was parsed beforehand.
        QVERIFY(decodeFailure([] { billingStatsResponseFromJson(QByteArray("[]")); }).startsWith("top level"));
        QVERIFY(decodeFailure([] { billingStatsResponseFromJson(json::Json::array()); }).startsWith("top level"));
        // A null body is an error, unlike a null under the "data" key.
        QVERIFY(decodeFailure([] { usageStatsResponseFromJson(QByteArray("null")); }).startsWith("top level"));
        // The text is cut off and cannot be parsed. Only the presence of a failure is checked, as
        // there is no key path to expect.
        QVERIFY(!decodeFailure([] { billingStatsResponseFromJson(QStringLiteral("{")); }).isNull());
    }

    void handheldDailyUsageReadsARealAnswer()
    {
        const UsageDailyResponse response = usageDailyResponseFromJson(R"({
          "status": true,
          "data": {
            "data": [{
              "id": "d-1", "orgId": "o-1", "userId": null, "date": "2025-03-04", "periodType": "daily",
              "totalCreditsUsed": "42.5", "totalTransactions": 9, "totalInputTokens": 1200, "totalOutputTokens": 300,
              "usageByActivity": {"chat_completion": 40, "embedding": "2.5"},
              "usageByModel": {"gpt-4o": "3.5", "claude-3": null},
              "usageByUser": {"u-2": {"credits": "30", "transactions": 6}, "u-1": {"credits": 12.5}},
              "transactionsByModel": {"gpt-4o": 7, "claude-3": 2},
              "createdAt": "2025-03-05T00:10:00.000Z"
            }],
            "totals": {"totalCreditsUsed": 42.5, "totalTransactions": 9}
          }
        })");
        QCOMPARE(response.status, true);
        // Refers into response, so response has to outlive the checks on the row.
        const DailyUsageRow &row = response.data->data.at(0);
        QCOMPARE(row.date, QStringLiteral("2025-03-04"));
        QCOMPARE(row.totalCreditsUsed, 42.5);
        // Credit values inside a map follow the tolerant rule too: the text "2.5" and the number
        // 40 may stand side by side.
        QCOMPARE(row.usageByActivity.value(u"embedding"), 2.5);
        // A null credit value reads as 0 and stays; keys keep the answer's order.
        QCOMPARE(row.usageByModel.keys(), QStringList({"gpt-4o", "claude-3"}));
        QCOMPARE(row.usageByModel.value(u"gpt-4o"), 3.5);
        QCOMPARE(row.usageByModel.value(u"claude-3"), 0.0);
        // The order u-2, u-1 is that of the answer; a map that sorts its keys would turn it round.
        QCOMPARE(row.usageByUser.keys(), QStringList({"u-2", "u-1"}));
        QCOMPARE(row.usageByUser.value(u"u-2")->credits, 30.0);
        // The entry for u-1 has no transaction count, and the handheld record fills in 0.
        QCOMPARE(row.usageByUser.value(u"u-1")->transactions, 0);
        QCOMPARE(row.transactionsByModel->value(u"claude-3"), 2);
        // The two transaction maps are optional, so a map that was not sent differs from an empty
        // one. The credit maps above are read without such a check.
        QVERIFY(!row.transactionsByActivity);
        QCOMPARE(response.data->totals->totalTransactions, 9);

        const json::Json written = row.toJson();
        // The filled-in 0 for u-1 is written out like a real value, and the key order survives
        // reading and writing.
        QCOMPARE(jsonText(written["usageByUser"]),
                 QStringLiteral(R"({"u-2":{"credits":30.0,"transactions":6},"u-1":{"credits":12.5,"transactions":0}})"));
        // What came in as null goes out as 0.0, so writing a row does not give back the answer's
        // exact text.
        QCOMPARE(jsonText(written["usageByModel"]), QStringLiteral(R"({"gpt-4o":3.5,"claude-3":0.0})"));
        // A map that was not sent is written as an explicit null, not left out.
        QVERIFY(written["transactionsByActivity"].is_null());
    }

    // One row read by the handheld (strict) and the desktop (tolerant) daily answers.
    void dailyRowsInBothFamilies_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("handheldFailure"); // empty: decodes
        // Comparing the map as JSON text shows which entries were kept, in what order and as what
        // kind of number.
        QTest::addColumn<QString>("desktopModels"); // the desktop row's usageByModel as JSON
        QTest::addColumn<QString>("desktopTransactions"); // its transactionsByModel as JSON

        // Only entry a is readable. The handheld row accepts b and c without failing, while the
        // desktop row drops both and keeps {"a":3.5}.
        QTest::newRow("credit texts and nulls") << QByteArray(R"({"usageByModel":{"a":"3.5","b":null,"c":"x"}})")
                                                << QString() << R"({"a":3.5})" << "{}";
        // Transaction counts are integers: 1.5 fails the handheld answer, and the desktop row
        // merely loses the entry and is left with an empty map.
        QTest::newRow("transactions with a fraction")
            << QByteArray(R"({"transactionsByModel":{"a":1.5}})") << "data.data[0].transactionsByModel.a" << "{}"
            << "{}";
        // The handheld answer fails at b, the first entry that is no integer. The desktop row
        // keeps a and leaves out b and c.
        QTest::newRow("transactions partly good")
            << QByteArray(R"({"transactionsByModel":{"a":3,"b":"4","c":null}})")
            << "data.data[0].transactionsByModel.b" << "{}" << R"({"a":3})";
        // When the map itself is of the wrong kind, the handheld path names the map and no entry;
        // the desktop row reads it as empty.
        QTest::newRow("map that is no object") << QByteArray(R"({"usageByModel":[1,2]})")
                                               << "data.data[0].usageByModel" << "{}" << "{}";
        // Credits never fail the handheld row, not even a boolean or an array. The desktop map
        // keeps c alone and writes it as 2.0, since credits are reals.
        QTest::newRow("credits of the wrong kinds")
            << QByteArray(R"({"usageByModel":{"a":true,"b":[],"c":2}})") << QString() << R"({"c":2.0})" << "{}";
    }

    void dailyRowsInBothFamilies()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, handheldFailure);
        QFETCH(QString, desktopModels);
        QFETCH(QString, desktopTransactions);
        const QByteArray body = R"({"data":{"data":[)" + row + "]}}";

        const QString handheld = decodeFailure([&] { usageDailyResponseFromJson(body); });
        QVERIFY2(handheldFailure.isEmpty() ? handheld.isNull() : handheld.startsWith(handheldFailure + u':'),
                 qPrintable(handheld));

        // Read without decodeFailure on purpose of the table: none of its rows may make the
        // desktop answer fail, only lose entries.
        const CustomerUsageSummaryResponse desktop = customerUsageSummaryResponseFromJson(body);
        // Checked before at(0), which needs a row to be there. It also shows that a bad map entry
        // does not cost the whole row.
        QCOMPARE(desktop.data->rows.size(), 1);
        const CustomerUsage &usage = desktop.data->rows.at(0);
        // Writes this one field through the writer chosen by its declared type, so the text
        // compared holds the map and nothing else of the row.
        QCOMPARE(jsonText(json::Kind<decltype(usage.usageByModel)>::write(usage.usageByModel)), desktopModels);
        QCOMPARE(jsonText(json::Kind<decltype(usage.transactionsByModel)>::write(usage.transactionsByModel)),
                 desktopTransactions);
    }

    void handheldDailyMixedCredits()
    {
        const UsageDailyResponse response =
            usageDailyResponseFromJson(R"({"data":{"data":[{"usageByModel":{"a":"3.5","b":null}}]}})");
        const DailyUsageRow &row = response.data->data.at(0);
        // The size shows that the null entry b was kept; the desktop family would drop it and hold
        // one entry.
        QCOMPARE(row.usageByModel.size(), 2);
        QCOMPARE(row.usageByModel.value(u"a"), 3.5);
        QCOMPARE(row.usageByModel.value(u"b"), 0.0);
    }

    void handheldDailyFailsOnTheFirstBadKey_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // The empty object before the 7 is a valid row, as no key is required, so the failure has
        // to name index 1.
        QTest::newRow("row that is no object") << QByteArray(R"({"data":{"data":[{}, 7]}})") << "data.data[1]";
        // The array itself is missing here, so the path stops at "data.data" without an index.
        QTest::newRow("rows that are no array") << QByteArray(R"({"data":{"data":{}}})") << "data.data";
        QTest::newRow("transactions as text") << QByteArray(R"({"data":{"data":[{"totalTransactions":"12"}]}})")
                                              << "data.data[0].totalTransactions";
        // Map keys become steps of the path like field names, which is why the user id "u" ends
        // it.
        QTest::newRow("user entry no object") << QByteArray(R"({"data":{"data":[{"usageByUser":{"u":3}}]}})")
                                              << "data.data[0].usageByUser.u";
        // Counts inside a user entry are as strict as those of the row: 1.0 is a real and fails.
        QTest::newRow("user transactions real")
            << QByteArray(R"({"data":{"data":[{"usageByUser":{"u":{"transactions":1.0}}}]}})")
            << "data.data[0].usageByUser.u.transactions";
        // Totals may be left out, but when they are sent they have to be an object.
        QTest::newRow("totals no object") << QByteArray(R"({"data":{"totals":[]}})") << "data.totals";
        QTest::newRow("status as text") << QByteArray(R"({"status":"ok"})") << "status";
    }

    void handheldDailyFailsOnTheFirstBadKey()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { usageDailyResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void desktopDailyKeepsTheReadableRows()
    {
        // Of the five elements only the first survives. The 7 and the null are no objects, "bad"
        // has its count as text, and "also bad" has a readable map but a number for "orgId". A row
        // with one bad field is dropped whole, not kept in part.
        const CustomerUsageSummaryResponse response = customerUsageSummaryResponseFromJson(R"({
          "status": true,
          "data": [
            {"id": "good", "date": "2025-03-04T00:00:00.000Z", "totalCreditsUsed": "7.25", "totalTransactions": 3,
             "usageByUser": {"u-1": {"credits": "5", "transactions": 2}, "u-2": {"credits": 1, "transactions": 1.5},
                             "u-3": 4, "u-4": {"credits": null}}},
            7,
            {"id": "bad", "totalTransactions": "3"},
            null,
            {"id": "also bad", "usageByModel": {"a": 1}, "orgId": 12}
          ],
          "totals": {"totalCreditsUsed": "7.25", "totalTransactions": 3},
          "isTruncated": true
        })");
        QCOMPARE(response.status, true);
        QVERIFY(response.data);
        QCOMPARE(response.data->rows.size(), 1);
        const CustomerUsage &row = response.data->rows.at(0);
        QCOMPARE(row.id, QStringLiteral("good"));
        QCOMPARE(row.totalCreditsUsed, 7.25);
        // Inside a kept row the user entries are filtered in the same way: u-2 goes because 1.5 is
        // no integer count and u-3 because it is a bare number. u-4 stays, as null credits only
        // mean no value.
        QCOMPARE(row.usageByUser.keys(), QStringList({"u-1", "u-4"}));
        QCOMPARE(row.usageByUser.value(u"u-1")->credits, 5.0);
        QVERIFY(!row.usageByUser.value(u"u-4")->credits);
        // The map was not sent, and the desktop row shows it as empty instead of optional.
        QVERIFY(row.usageByModel.isEmpty());
        // With the rows as the array, totals and "isTruncated" come from the top level.
        QCOMPARE(response.data->isTruncated, true);
        QCOMPARE(response.data->totals->totalCreditsUsed, 7.25);
        // The top-level totals are held in two places, on the response and on its data part. For
        // this shape both have to agree.
        QCOMPARE(response.totals, response.data->totals);
    }

    void desktopDailyDataShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Tells a missing data part from one that is there but has no rows; the list of ids alone
        // would be empty for both.
        QTest::addColumn<bool>("hasData");
        QTest::addColumn<QStringList>("rowIds");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("hasTotals"); // of the data part

        QTest::newRow("no data") << QByteArray(R"({"status":true})") << false << QStringList() << false << false;
        QTest::newRow("data null") << QByteArray(R"({"data":null})") << false << QStringList() << false << false;
        QTest::newRow("object with data")
            << QByteArray(R"({"data":{"data":[{"id":"a"}],"totals":{"totalTransactions":1},"isTruncated":true}})")
            << true << QStringList{"a"} << true << true;
        // "items" is the second name under which the rows may arrive.
        QTest::newRow("object with only items")
            << QByteArray(R"({"data":{"items":[{"id":"i"}]}})") << true << QStringList{"i"} << false << false;
        // A null "data" counts as absent, so the reader moves on to "items".
        QTest::newRow("items used when data is null")
            << QByteArray(R"({"data":{"data":null,"items":[{"id":"i"}]}})") << true << QStringList{"i"} << false
            << false;
        // A text is neither null nor rows: it blocks the fallback to "items", and the data part
        // comes out empty. Even the "isTruncated" beside it is not taken over, hence the false.
        QTest::newRow("data a text beside items")
            << QByteArray(R"({"data":{"data":"rows","items":[{"id":"i"}],"isTruncated":true}})") << true
            << QStringList() << false << false;
        // With neither "data" nor "items" inside, the object is not read any further, so its
        // totals and its flag are lost although both are valid.
        QTest::newRow("object without rows")
            << QByteArray(R"({"data":{"totals":{"totalTransactions":1},"isTruncated":true}})") << true
            << QStringList() << false << false;
        // An empty array is still data: the part exists, with no rows in it.
        QTest::newRow("empty array") << QByteArray(R"({"data":[]})") << true << QStringList() << false << false;
    }

    void desktopDailyDataShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, hasData);
        QFETCH(QStringList, rowIds);
        QFETCH(bool, truncated);
        QFETCH(bool, hasTotals);
        const CustomerUsageSummaryResponse response = customerUsageSummaryResponseFromJson(body);
        QCOMPARE(response.data.has_value(), hasData);
        // Leaves before the optional is dereferenced below; the remaining columns mean nothing for
        // such a row.
        if (!hasData)
            return;
        QStringList ids;
        for (const CustomerUsage &row : response.data->rows)
            ids.append(row.id.value_or(QString()));
        QCOMPARE(ids, rowIds);
        // A flag that was not sent reads as false.
        QCOMPARE(response.data->isTruncated, truncated);
        QCOMPARE(response.data->totals.has_value(), hasTotals);
    }

    void desktopDailyFailsOnBadTotalsOrData_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // Totals are not forgiven the way rows are: a wrong kind in them fails the whole answer
        // instead of being dropped. The path tells the top-level totals here from those inside
        // "data" in the next row.
        QTest::newRow("top totals wrong kind")
            << QByteArray(R"({"data":[],"totals":{"totalTransactions":"3"}})") << "totals.totalTransactions";
        QTest::newRow("data totals wrong kind")
            << QByteArray(R"({"data":{"data":[],"totals":{"totalInputTokens":1.5}}})")
            << "data.totals.totalInputTokens";
        QTest::newRow("truncated as text") << QByteArray(R"({"data":{"data":[],"isTruncated":"yes"}})")
                                           << "data.isTruncated";
        // A text directly under "data" fails, whereas the same text one level deeper only gives an
        // empty data part in desktopDailyDataShapes.
        QTest::newRow("data a text") << QByteArray(R"({"data":"rows"})") << "data";
        QTest::newRow("status a number") << QByteArray(R"({"status":1})") << "status";
    }

    void desktopDailyFailsOnBadTotalsOrData()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { customerUsageSummaryResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void subscriptionKeepsCreditsAsTheServiceWroteThem_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QVariant>("allocation"); // invalid: no value
        QTest::addColumn<double>("cloudStorage");
        // The allocation is kept as text. The number 1500 must become "1500", without a fraction
        // added, so that it equals the answer that sent it as text.
        QTest::newRow("number") << QByteArray(R"({"creditsAllocation":1500,"planFeatures":{"cloudStorage":50}})")
                                << QVariant("1500") << 50.0;
        // The features object is there but lacks the storage key, and cloudStorage() gives 0.
        QTest::newRow("text") << QByteArray(R"({"creditsAllocation":"1500","planFeatures":{}})") << QVariant("1500")
                              << 0.0;
        // A fraction is preserved in the text, and storage may be a fraction as well.
        QTest::newRow("real") << QByteArray(R"({"creditsAllocation":1000.5,"planFeatures":{"cloudStorage":0.5}})")
                              << QVariant("1000.5") << 0.5;
        // Nothing was sent: the allocation has no value, while cloudStorage() still answers 0
        // without any features object to read from.
        QTest::newRow("absent") << QByteArray(R"({})") << QVariant() << 0.0;
    }

    void subscriptionKeepsCreditsAsTheServiceWroteThem()
    {
        QFETCH(QByteArray, data);
        QFETCH(QVariant, allocation);
        QFETCH(double, cloudStorage);
        const SubscriptionResponse response = subscriptionResponseFromJson(R"({"status":true,"data":)" + data + "}");
        QCOMPARE(optionalVariant(response.data->creditsAllocation), allocation);
        // Goes through the accessor on the data part, which covers a missing object and a missing
        // key alike; the next test reads the field inside planFeatures directly.
        QCOMPARE(response.data->cloudStorage(), cloudStorage);
    }

    void subscriptionReadsARealAnswer()
    {
        const SubscriptionResponse response = subscriptionResponseFromJson(R"({
          "status": true,
          "data": {"id": "sub-1", "plan": {"name": "Team"}, "creditsAllocation": 20000, "creditsUsed": "1523.75",
                   "currentPeriodStart": "2025-03-01T00:00:00.000Z", "currentPeriodEnd": "2025-03-31T23:59:59.999Z",
                   "planFeatures": {"cloudStorage": 100, "seats": 25}}
        })");
        // Text sent by the service stays text and is not converted to a number, so its digits are
        // unchanged.
        QCOMPARE(response.data->creditsUsed, QStringLiteral("1523.75"));
        QCOMPARE(response.data->currentPeriodEnd, QStringLiteral("2025-03-31T23:59:59.999Z"));
        QCOMPARE(response.data->planFeatures->cloudStorage, 100.0);

        // Storage is strict where the credits are not: the text "100" fails, although
        // "creditsAllocation" accepts a number or a text.
        const QString failure =
            decodeFailure([] { subscriptionResponseFromJson(R"({"data":{"planFeatures":{"cloudStorage":"100"}}})"); });
        QVERIFY2(failure.startsWith("data.planFeatures.cloudStorage:"), qPrintable(failure));
    }


    void viewsReadTheOverviews()
    {
        using kestrum::testing::qmlRead;
        // The record is wrapped in a QVariant and read by expressions that know it as "record", so
        // the test covers the property names that a view uses.
        const QVariant handheld = QVariant::fromValue(billingStatsResponseFromJson(statsAnswer));
        QCOMPARE(qmlRead(handheld, "record.topUser.userName"), QVariant("Mina Park"));
        QCOMPARE(qmlRead(handheld, "record.comparisonWithPreviousPeriod.transactionsChange"), QVariant(-12));
        QCOMPARE(qmlRead(handheld, "record.totalTransactions"), QVariant(412));

        // Takes a copy of the data part, because the response it comes from is a temporary.
        const QVariant desktop = QVariant::fromValue(*usageStatsResponseFromJson(R"({"data":{"topModel":{"name":"gpt-4o"}}})").data);
        // A missing value reaches the expression as undefined, not as 0 or null.
        QCOMPARE(qmlRead(desktop, "record.totalTransactions === undefined"), QVariant(true));
        // The flag guards the access: the name is read only when the part exists, and the && then
        // yields the name itself.
        QCOMPARE(qmlRead(desktop, "record.hasTopModel && record.topModel.name"), QVariant("gpt-4o"));
        QCOMPARE(qmlRead(desktop, "record.hasTopUser"), QVariant(false));
    }
    void filterQueryKeys_data()
    {
        QTest::addColumn<UsageFilterParams>("filter");
        QTest::addColumn<QString>("query");
        QTest::newRow("empty") << UsageFilterParams{} << QString();
        QTest::newRow("one model") << UsageFilterParams{.model = {"gpt-4o"}} << "model=gpt-4o";
        // The keys come out as model, userId, activityType. A list repeats its key once for each
        // value, and the blank in "claude 3" is encoded as %20, giving "claude%203".
        QTest::newRow("all three, lists repeat the key")
            << UsageFilterParams{.model = {"gpt-4o", "claude 3"}, .userId = {"u-1"}, .activityType = {"embedding"}}
            << "model=gpt-4o&model=claude%203&userId=u-1&activityType=embedding";
        QTest::newRow("activities only") << UsageFilterParams{.activityType = {"web_search", "translation"}}
                                         << "activityType=web_search&activityType=translation";
    }

    void filterQueryKeys()
    {
        QFETCH(UsageFilterParams, filter);
        QFETCH(QString, query);
        // Ties isEmpty to the query: a filter may call itself empty exactly when it adds no key. A
        // new filter key has to be added to both.
        QCOMPARE(filter.isEmpty(), query.isEmpty());
        QCOMPARE(json::queryString(filter.toQueryParameters()), query);
    }

    void filterCopies()
    {
        const UsageFilterParams filter{.model = {"a"}, .userId = {"u"}};
        // The pointer to member picks the one field to replace; the copy takes over the others,
        // and the const original stays as it was.
        const UsageFilterParams copy = filter.copyWith(&UsageFilterParams::activityType, QStringList{"embedding"});
        QCOMPARE(copy.model, filter.model);
        QCOMPARE(copy.userId, filter.userId);
        QCOMPARE(copy.activityType, QStringList{"embedding"});
        QVERIFY(filter.activityType.isEmpty());
        // An empty optional means "leave this field alone", not "clear it": the model list is
        // still there and the copy equals the original.
        QCOMPARE(filter.copyWith(&UsageFilterParams::model, std::nullopt), filter);
    }
};

// The moc include after this line supplies the meta-object code of the class above, which is
// needed here because the class is defined in a .cpp file.
KESTRUM_REGISTER_TEST(TestUsageOverview)
#include "tst_usage_overview.moc"
