// The tag list and the answers and requests of creating, changing, deleting
// and attaching tags.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_request/tag_knowledge_request.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::jsonText;
using kestrum::testing::decodeOutcome;

// Each check comes as a pair: the _data slot fills a table, and Qt Test runs the slot of the same
// name once for each row. Answers are decoded and written back to JSON, so one expected text
// covers reading and writing, defaults included.
class TestTagRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The expected text holds what a tag in the list keeps. In the first row orgId goes in and
    // does not come out, so a key added to or dropped from the record changes this table. Key
    // order counts too, because both texts are compared after being dumped.
    void tagLists_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a page of tags")
            << QByteArray(R"({"data": [{"id": "tg_1", "name": "Finance", "colorCode": "\u002312B76A", "countItems": 8,)"
                            R"("createdAt": "2024-01-02T03:04:05.000Z", "orgId": "org_7"}],)"
                            R"("meta": {"page": 1, "take": 30, "total": 41, "prev": null, "next": 2}})")
            << QString::fromUtf8(R"({"data":[{"id":"tg_1","name":"Finance","colorCode":"\u002312B76A","countItems":8,)"
                              R"("createdAt":"2024-01-02T03:04:05.000Z"}],"meta":{"page":1,"take":30,"total":41,"prev":null,"next":2}})");
        // An id alone is enough: missing texts become empty, while a missing count or creation
        // time stays null, which keeps an unknown count apart from 0.
        QTest::newRow("a tag with only an id")
            << QByteArray(R"({"data": [{"id": "tg_2"}]})")
            << QString::fromUtf8(R"({"data":[{"id":"tg_2","name":"","colorCode":"","countItems":null,"createdAt":null}],"meta":null})");
        QTest::newRow("no data, no meta") << QByteArray("{}") << QString::fromUtf8(R"({"data":[],"meta":null})");
        // A failing row names the path of the bad value. matchesOutcome wants the message to end
        // there or go on with a colon, so "!data[0].countItems" matches an error at that key but
        // not one at data[0] or at a longer key.
        QTest::newRow("count as text fails") << QByteArray(R"({"data": [{"countItems": "8"}]})")
                                             << QStringLiteral("!data[0].countItems");
        QTest::newRow("name as number fails") << QByteArray(R"({"data": [{"name": 12}]})")
                                              << QStringLiteral("!data[0].name");
    }

    void tagLists()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_OUTCOME(decodeOutcome([](const QByteArray &b) { return listTagsResponseFromJson(b); }, body),
                                expected);
    }

    void changeAnswers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Values are matched to the columns by position, so the order here must follow the
        // addColumn calls above: kind, body, expected.
        auto row = [](const char *name, const char *kind, const char *body, const char *expected) {
            QTest::newRow(name) << QString(kind) << QByteArray(body) << QString(expected);
        };
        row("created", "add", R"({"data": {"success": true}, "status": true})", R"({"data":{"success":true},"status":true})");
        // A present but empty data object is accepted and both flags fall back to false; the next
        // row shows that leaving out data altogether is an error.
        row("created without status", "add", R"({"data": {}})", R"({"data":{"success":false},"status":false})");
        row("create without data fails", "add", R"({"status": true})", "!data");
        row("changed", "update",
            R"({"status": true, "data": {"id": "tg_1", "orgId": "org_7", "name": "Sales", "colorCode": "\u0023F04438", "countItems": 3,)"
               R"("createdAt": "2024-01-02T03:04:05.000Z", "updatedAt": "2024-02-02T03:04:05.000Z", "deletedAt": null}})",
            R"({"data":{"id":"tg_1","orgId":"org_7","name":"Sales","colorCode":"\u0023F04438","countItems":3,)"
            R"("createdAt":"2024-01-02T03:04:05.000Z","updatedAt":"2024-02-02T03:04:05.000Z","deletedAt":null},"status":true})");
        // The changed tag has other defaults than the tag in the list: a missing count is 0 and a
        // missing creation time is empty text, where the list keeps null for both. deletedAt alone
        // stays null here.
        row("changed tag without count: 0", "update", R"({"data": {"id": "tg_1"}})",
            R"({"data":{"id":"tg_1","orgId":"","name":"","colorCode":"","countItems":0,"createdAt":"","updatedAt":"","deletedAt":null},"status":false})");
        row("change with data a list fails", "update", R"({"data": [], "status": true})", "!data");
        row("deleted", "delete", R"({"data": {"id": "tg_1", "deletedAt": "2024-03-01T00:00:00.000Z"}, "status": true})",
            R"({"data":{"id":"tg_1","orgId":"","name":"","colorCode":"","countItems":0,"createdAt":"","updatedAt":"",)"
            R"("deletedAt":"2024-03-01T00:00:00.000Z"},"status":true})");
        row("delete with data null fails", "delete", R"({"data": null, "status": true})", "!data");
        // In a bulk answer success follows status when data is missing or null. Once data is an
        // object its own success decides, and a missing one is false: status true with data {}
        // gives success false, but status true with data null gives true.
        row("bulk with only a true status", "bulk", R"({"status": true})", R"({"data":{"success":true},"status":true})");
        row("bulk with only a false status", "bulk", R"({"status": false})", R"({"data":{"success":false},"status":false})");
        row("bulk with empty data", "bulk", R"({"status": true, "data": {}})", R"({"data":{"success":false},"status":true})");
        row("bulk with data null", "bulk", R"({"status": true, "data": null})", R"({"data":{"success":true},"status":true})");
        row("bulk with nothing", "bulk", "{}", R"({"data":{"success":false},"status":false})");
        row("bulk with data a text fails", "bulk", R"({"status": true, "data": "ok"})", "!data");
    }

    // The last branch takes whatever is not add, update or delete, so a new kind needs its own
    // branch before it, or its rows run through the bulk decoder.
    void changeAnswers()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        if (kind == u"add")
            actual = decodeOutcome([](const QByteArray &b) { return addTagResponseFromJson(b); }, body);
        else if (kind == u"update")
            actual = decodeOutcome([](const QByteArray &b) { return updateTagResponseFromJson(b); }, body);
        else if (kind == u"delete")
            actual = decodeOutcome([](const QByteArray &b) { return deleteTagResponseFromJson(b); }, body);
        else
            actual = decodeOutcome([](const QByteArray &b) { return addTagToFileResponseFromJson(b); }, body);
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    void requests_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("list with an empty keyword") << jsonText(ListTagsRequest{.page = 2, .take = 30, .keyword = QString()}.toJson())
                                                    << QString::fromUtf8(R"({"page":2,"take":30})");
        QTest::newRow("list with a keyword") << jsonText(ListTagsRequest{.page = 1, .take = 30, .keyword = "fin"}.toJson())
                                             << QString::fromUtf8(R"({"page":1,"take":30,"keyword":"fin"})");
        QTest::newRow("create trims the name") << jsonText(AddTagRequest{.name = "  Finance \t"}.toJson())
                                               << QString::fromUtf8(R"({"name":"Finance"})");
        QTest::newRow("change without a colour") << jsonText(UpdateTagRequest{.name = " Sales "}.toJson())
                                                 << QString::fromUtf8(R"({"name":"Sales"})");
        // A colour that is given but null is treated like one not given: no colorCode key is
        // written. The null keyword in the first row is left out in the same way.
        QTest::newRow("change with an empty colour") << jsonText(UpdateTagRequest{.name = "Sales", .colorCode = QString()}.toJson())
                                                     << QString::fromUtf8(R"({"name":"Sales"})");
        QTest::newRow("change with a colour") << jsonText(UpdateTagRequest{.name = "Sales", .colorCode = "#F04438"}.toJson())
                                              << QString::fromUtf8(R"({"name":"Sales","colorCode":"\u0023F04438"})");
        // The list of tags to remove is not set, yet it is written as an empty list, unlike the
        // keyword and colour above, which disappear.
        QTest::newRow("bulk change")
            << jsonText(AddTagToFileRequest{.knowledgeIds = {"kn_1", "kn_2"}, .addTagsIds = {"tg_1"}}.toJson())
            << QString::fromUtf8(R"({"knowledgeIds":["kn_1","kn_2"],"addTagsIds":["tg_1"],"removeTagsIds":[]})");
    }

    void requests()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_JSON(written, expected);
    }
};

// The class is defined in a .cpp file, so its meta-object code comes from the .moc include below,
// which has to stay after the class. Qt Test finds the slots through that meta-object.
KESTRUM_REGISTER_TEST(TestTagRecords)
#include "tst_tag_records.moc"
