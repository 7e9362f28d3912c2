// The audit log query, its pages of events and the distribution of events.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/qml_read.h"
#include "models/remote/audit_log_response/audit_log_distribution_response.h"
#include "models/remote/audit_log_response/audit_log_request.h"
#include "models/remote/audit_log_response/audit_log_response.h"

#include "core/json_query.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;
using kestrum::testing::jsonText;

// Lets the request travel in a QVariant, as a column of a test table needs. The macro belongs at
// global scope, hence the full name.
Q_DECLARE_METATYPE(kestrum::models::AuditLogRequest)

class TestAuditRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestQuery_data()
    {
        QTest::addColumn<AuditLogRequest>("request");
        QTest::addColumn<QString>("query");
        // Fields left unset don't appear in the query at all, not even with an empty value.
        QTest::newRow("first page only") << AuditLogRequest{.page = 1, .take = 10} << "page=1&take=10";
        // The empty keyword is dropped like an unset one. Colons in the times become %3A, while
        // dots and hyphens stay as they are.
        QTest::newRow("resource, range, empty search")
            << AuditLogRequest{.resourceType = "document",
                               .startDate = "2025-03-01T00:00:00.000Z",
                               .endDate = "2025-03-31T23:59:59.999Z",
                               .keyword = "",
                               .page = 2,
                               .take = 20}
            << "resourceType=document&startDate=2025-03-01T00%3A00%3A00.000Z&endDate=2025-03-31T23%3A59%3A59.999Z"
               "&page=2&take=20";
        // The ampersand has to become %26, or the server would see the search text end at "mina "
        // and a new parameter begin. The space becomes %20, not a plus sign.
        QTest::newRow("search text") << AuditLogRequest{.keyword = "mina & co", .page = 1, .take = 10}
                                     << "keyword=mina%20%26%20co&page=1&take=10";
    }

    void requestQuery()
    {
        QFETCH(AuditLogRequest, request);
        QFETCH(QString, query);
        // The query is made in two steps, record to JSON and JSON to text, so the order of the
        // parameters is the order in which toJson() writes its keys.
        QCOMPARE(json::queryString(request.toJson()), query);
    }

    void pageReadsARealAnswer()
    {
        // The two events differ on purpose of the checks: the first carries a user and an
        // organization, the second has neither key and a null memo. In a raw string the \/ reaches
        // the parser unchanged, as JSON's escaped slash.
        const AuditLogResponse page = auditLogResponseFromJson(R"({
          "data": [
            {"id": "ev-1", "userId": "u-1", "action": "DOCUMENT_DOWNLOAD", "resourceType": "document",
             "createdAt": "2025-03-06T10:15:00.000Z", "memo": "Downloaded Q1 report.pdf",
             "user": {"id": "u-1", "name": "Mina Park", "avatar": "https:\/\/cdn.example.com/a/u-1.png"},
             "organization": {"id": "o-1", "name": "Acme", "logo": null}},
            {"id": "ev-2", "userId": "u-2", "action": "REPORT_EXPORT_SCHEDULED", "resourceType": "report",
             "createdAt": "2025-03-06T09:00:00Z", "memo": null}
          ],
          "meta": {"page": 1, "take": 10, "total": 37, "prev": null, "next": 2}
        })");
        // Checked before at() is used, because a shorter list would make the accesses below
        // invalid.
        QCOMPARE(page.data.size(), 2);
        const AuditLogItem &first = page.data.at(0);
        QCOMPARE(first.action, QStringLiteral("DOCUMENT_DOWNLOAD"));
        QCOMPARE(first.user->avatar, QStringLiteral("https://cdn.example.com/a/u-1.png"));
        // The organization is there while its logo is null, so a null inside a nested record
        // empties that one field and not the whole record.
        QVERIFY(!first.organization->logo);
        // Actions and resources this client does not know are carried unchanged.
        const AuditLogItem &second = page.data.at(1);
        QCOMPARE(second.action, QStringLiteral("REPORT_EXPORT_SCHEDULED"));
        QCOMPARE(second.resourceType, QStringLiteral("report"));
        QVERIFY(!second.user);
        QVERIFY(!second.organization);
        QCOMPARE(page.meta->total, 37);
        QCOMPARE(page.meta->next, 2);

        // Reading and writing are not symmetric: user and organization were absent from the answer
        // but are written as null. The text comparison also pins the order of the keys.
        QCOMPARE(jsonText(second.toJson()),
                 QStringLiteral(R"({"id":"ev-2","userId":"u-2","action":"REPORT_EXPORT_SCHEDULED",)"
                                R"("resourceType":"report","createdAt":"2025-03-06T09:00:00Z","memo":null,)"
                                R"("user":null,"organization":null})"));
    }

    void pageWithoutDataOrMeta()
    {
        // A body without either key still decodes, to an empty list and no meta; an explicit null
        // for both gives the same result.
        const AuditLogResponse page = auditLogResponseFromJson(R"({"status":true})");
        QVERIFY(page.data.isEmpty());
        QVERIFY(!page.meta);
        const AuditLogResponse nulls = auditLogResponseFromJson(R"({"data":null,"meta":null})");
        QVERIFY(nulls.data.isEmpty());
        QVERIFY(!nulls.meta);
    }

    void pageFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // Indexes in a path count from zero and the first item is valid, so the wrong user is
        // reported at data[1], not at data[0].
        QTest::newRow("user a text") << QByteArray(R"({"data":[{"id":"a"},{"id":"b","user":"Mina"}]})")
                                     << "data[1].user";
        QTest::newRow("third item a text") << QByteArray(R"({"data":[{},{},"ev-3"]})") << "data[2]";
        QTest::newRow("data an object") << QByteArray(R"({"data":{"id":"a"}})") << "data";
        QTest::newRow("created at a number") << QByteArray(R"({"data":[{"createdAt":1741255200}]})")
                                             << "data[0].createdAt";
        // An integer field refuses 37.0 although its value is whole; what counts is how the number
        // is written.
        QTest::newRow("meta total real") << QByteArray(R"({"data":[],"meta":{"total":37.0}})") << "meta.total";
        QTest::newRow("top level an array") << QByteArray(R"([{"id":"a"}])") << "top level";
    }

    void pageFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { auditLogResponseFromJson(body); });
        // The colon makes the match exact: a failure reported deeper, at "data[1].user.name",
        // would not pass for "data[1].user".
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void distributionReadsARealAnswer()
    {
        // The three entries cover a complete one, one without percentage and actions, and one with
        // actions set to null. The percentages come both as whole numbers and with a fraction.
        const AuditLogDistributionResponse response = auditLogDistributionResponseFromJson(R"({
          "status": true,
          "data": [
            {"resourceType": "document", "total": 120, "percentage": 40,
             "actions": [{"action": "DOCUMENT_DOWNLOAD", "count": 90, "percentage": 75.0},
                         {"action": "DOCUMENT_COPY", "count": 30, "percentage": 25}]},
            {"resourceType": "user", "total": 180},
            {"resourceType": "billing_export", "total": 0, "percentage": 0.0, "actions": null}
          ]
        })");
        QCOMPARE(response.status, true);
        QCOMPARE(response.data.size(), 3);
        const ResourceDistribution &documents = response.data.at(0);
        // A percentage is a real number, so 40 and 25 without a fraction are accepted. The counts
        // are stricter, as the failure rows below show.
        QCOMPARE(documents.percentage, 40.0);
        QCOMPARE(documents.actions.size(), 2);
        QCOMPARE(documents.actions.at(1).percentage, 25.0);
        const ResourceDistribution &users = response.data.at(1);
        // A missing percentage stays absent and is not taken for 0, whereas missing actions become
        // an empty list.
        QVERIFY(!users.percentage);
        QVERIFY(users.actions.isEmpty());
        QCOMPARE(response.data.at(2).resourceType, QStringLiteral("billing_export"));
        // The same difference shows in the written text: the absent percentage is null, the absent
        // actions are [].
        QCOMPARE(jsonText(users.toJson()),
                 QStringLiteral(R"({"resourceType":"user","total":180,"percentage":null,"actions":[]})"));
    }

    void distributionFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::newRow("percentage a text") << QByteArray(R"({"data":[{"percentage":"40"}]})") << "data[0].percentage";
        QTest::newRow("total with a fraction") << QByteArray(R"({"data":[{"total":12.5}]})") << "data[0].total";
        // A count of 3.0 is refused just as a total of 12.5 is, in a list nested two levels deep,
        // so both indexes must appear in the path.
        QTest::newRow("count with a zero fraction")
            << QByteArray(R"({"data":[{"actions":[{"count":3.0}]}]})") << "data[0].actions[0].count";
        // The first action is valid; the failure has to name the second, at index 1.
        QTest::newRow("action no object") << QByteArray(R"({"data":[{"actions":[{"count":3},"AUTH_LOGIN"]}]})")
                                          << "data[0].actions[1]";
        QTest::newRow("resource no object") << QByteArray(R"({"data":[7]})") << "data[0]";
        QTest::newRow("status a text") << QByteArray(R"({"status":"true"})") << "status";
    }

    void distributionFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { auditLogDistributionResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void gadgetsReadOptionalValues()
    {
        const AuditLogItem item = AuditLogItem::fromJson(json::parse(QByteArray(R"({"action":"AUTH_LOGIN"})")));
        QCOMPARE(item.actionText(), QStringLiteral("AUTH_LOGIN"));
        // QString compares a null and an empty text as equal, so this holds for either.
        QCOMPARE(item.memoText(), QString());
        QVERIFY(!item.hasUser());
        // userValue() may be called without a user: it gives a record whose texts are empty, so
        // hasUser() is what tells a missing user from an unnamed one.
        QCOMPARE(item.userValue().nameText(), QString());

        const ResourceDistribution entry = ResourceDistribution::fromJson(json::parse(QByteArray(R"({"total":4})")));
        // The number comes back as a QVariant holding a qint64, which leaves room for the invalid
        // QVariant that stands for an absent value, as percentage shows next.
        QCOMPARE(entry.totalValue(), QVariant(qint64(4)));
        QVERIFY(!entry.percentageValue().isValid());
    }

    void viewsReadAnEvent()
    {
        // The user is present, the organization absent and the memo null, one case for each of the
        // three expressions below.
        const AuditLogItem item = AuditLogItem::fromJson(
            json::parse(QByteArray(R"({"action":"ORG_MEMBER_JOIN","user":{"name":"Mina Park"},"memo":null})")));
        const QVariant record = QVariant::fromValue(item);
        // The expressions use the property names a view would use, not the C++ readers such as
        // memoText(), so they fail when a property is renamed.
        QCOMPARE(kestrum::testing::qmlRead(record, "record.user.name"), QVariant("Mina Park"));
        QCOMPARE(kestrum::testing::qmlRead(record, "record.hasOrganization"), QVariant(false));
        // A null memo reads as an empty text, so a view can show it without a check of its own.
        QCOMPARE(kestrum::testing::qmlRead(record, "record.memo"), QVariant(""));
    }
};

// The class name doubles as the name the test is registered under.
KESTRUM_REGISTER_TEST(TestAuditRecords)
#include "tst_audit_records.moc"
