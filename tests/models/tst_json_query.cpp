// GET requests carry their request record as query parameters.

#include "core/json_query.h"
#include "core/json_record.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "models/remote/knowledge_request/create_group_request.h"
#include "models/remote/page_request.h"

#include <QTest>
#include <QUrlQuery>

using namespace kestrum::json;
using namespace kestrum::models;
using namespace kestrum::models::group_knowledge;


// Turns JSON objects into URL query strings, compares the text with expected rows and reads the
// same URLs back with QUrlQuery to check the round trip. A slot ending in _data fills a table, and
// Qt Test runs the slot of the same name without that ending once per row. The encoding is checked
// both through queryString alone and through withQuery on a full URL, which have to agree. The
// request rows start from toJson, so they also fix the default page values and the keys a record
// leaves out.
class TestJsonQuery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodes_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("query");

        auto row = [](const char *name, const char *parameters, const char *query) {
            QTest::newRow(name) << QString::fromUtf8(parameters) << QString::fromUtf8(query);
        };
        row("empty", "{}", "");
        // The expected order is not alphabetical, so this row fails if the JSON type ever sorts
        // its keys.
        row("keys keep their order", R"({"take":10,"page":1})", "take=10&page=1");
        row("texts", R"({"keyword":"annual report"})", "keyword=annual%20report");
        // A bare & or # would end the value and form parsers read a bare + as a space, so each is
        // written as a percent code.
        row("reserved characters", "{\"q\":\"a+b&c=d/e?f#g%\"}", "q=a%2Bb%26c%3Dd%2Fe%3Ff%23g%25");
        row("non-ASCII", R"({"q":"회의록"})", "q=%ED%9A%8C%EC%9D%98%EB%A1%9D");
        row("empty text keeps its equals sign", R"({"search":""})", "search=");
        // Null and empty text stay distinct: null gives "isJoined" without an equals sign, while
        // the empty text above gives "search=".
        row("null is the bare key", R"({"isJoined":null,"page":1})", "isJoined&page=1");
        row("booleans", R"({"isJoined":true,"sendEmail":false})", "isJoined=true&sendEmail=false");
        row("numbers", R"({"page":2,"limit":-1,"ratio":0.5})", "page=2&limit=-1&ratio=0.5");
        row("lists repeat the key", R"({"model":["a","b"],"userId":["u1"]})", "model=a&model=b&userId=u1");
        row("an empty list writes nothing", R"({"model":[],"page":1})", "page=1");
        row("object as JSON text", R"({"f":{"a":1}})", "f=%7B%22a%22%3A1%7D");
        row("keys are encoded too", R"({"a b":"c"})", "a%20b=c");
        // The bare empty key writes nothing, not even a separator.
        row("empty key with null last", R"({"b":2,"":null})", "b=2");
        // If the separator were written before the empty key is skipped, this row would give
        // "&b=2".
        row("empty key with null first", R"({"":null,"b":2})", "b=2");
        row("empty key with null between", R"({"a":1,"":null,"b":2})", "a=1&b=2");
        row("empty key with null in a list", R"({"a":1,"":[null,null]})", "a=1");
    }

    void encodes()
    {
        QFETCH(QString, parameters);
        QFETCH(QString, query);
        const Json object = Json::parse(parameters.toStdString());
        QCOMPARE(queryString(object), query);

        // What we write is what a server's query parser reads back.
        const QUrl url = withQuery(QUrl(QStringLiteral("https://example.test/list")), object);
        // FullyEncoded returns the percent codes as they stand, so a value encoded twice would
        // show, for example %25 turned into %2525.
        QCOMPARE(url.query(QUrl::FullyEncoded), query);
        // The key names decide which rows are read back. A new row that uses "f", "isJoined" or an
        // empty key gets only the text comparisons above.
        if (!object.contains("f") && !object.contains("isJoined") && !object.contains("")) {
            const QUrlQuery parsed(url);
            for (const auto &[key, value] : object.items()) {
                if (value.is_array()) {
                    // For an empty list this stays empty, which matches what QUrlQuery returns for
                    // a key that is not in the URL.
                    QStringList expected;
                    for (const Json &element : value)
                        expected << textFormOf(element);
                    QCOMPARE(parsed.allQueryItemValues(QString::fromStdString(key), QUrl::FullyDecoded), expected);
                } else {
                    QCOMPARE(parsed.queryItemValue(QString::fromStdString(key), QUrl::FullyDecoded), textFormOf(value));
                }
            }
        }
    }

    void onlyObjectsAreParameters()
    {
        QVERIFY_THROWS_EXCEPTION(DecodeError, queryString(Json::array()));
        // The old query is replaced, not extended, and an empty object leaves no trailing question
        // mark.
        QCOMPARE(withQuery(QUrl(QStringLiteral("https://example.test/x?old=1")), Json::object()).toString(),
                 QStringLiteral("https://example.test/x"));
    }

    void requestRecords_data()
    {
        QTest::addColumn<Json>("request");
        QTest::addColumn<QString>("query");
        QTest::newRow("group list without keyword") << ListGroupRequest{}.toJson() << QStringLiteral("page=1&take=10");
        // The optional is set here, though to a null QString, and the keyword still has to be left
        // out.
        QTest::newRow("group list with empty keyword")
            << ListGroupRequest{.page = 2, .keyword = QString()}.toJson() << QStringLiteral("page=2&take=10");
        QTest::newRow("group list with keyword")
            << ListGroupRequest{.keyword = "design team"}.toJson() << QStringLiteral("page=1&take=10&keyword=design%20team");
        QTest::newRow("group members without search") << ListGroupMemberRequest{}.toJson() << QStringLiteral("page=1&take=30");
        QTest::newRow("group members with search")
            << ListGroupMemberRequest{.page = 3, .search = "kim"}.toJson() << QStringLiteral("page=3&take=30&search=kim");
        QTest::newRow("page request") << PageRequest{.page = 1, .take = 20}.toJson() << QStringLiteral("page=1&take=20");
    }

    void requestRecords()
    {
        QFETCH(Json, request);
        QFETCH(QString, query);
        QCOMPARE(queryString(request), query);
    }
};

KESTRUM_REGISTER_TEST(TestJsonQuery)
#include "tst_json_query.moc"
