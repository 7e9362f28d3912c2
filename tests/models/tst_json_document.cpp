// Answers parsed by simdjson and read in place: the parse accepts and rejects
// what nlohmann does, values keep their kinds and texts, the records decode
// the same from the parsed text as from a nlohmann tree, and the nesting limit
// holds.

#include "core/json_record.h"
#include "harness/test_registry.h"

#include <QTest>

#include <thread>

using namespace kestrum::json;

namespace {

struct Item {
    QString id;
    std::optional<qint64> size;
    DateTime at;
    Json extra;
    QList<QString> tags;
    std::optional<QString> originalName;
    KESTRUM_JSON_RECORD(Item)
};
KESTRUM_JSON_FIELDS(Item,
    field("id", &Self::id, required),
    field("size", &Self::size),
    field("at", &Self::at),
    field("extra", &Self::extra),
    field("tags", &Self::tags, skipping),
    field("originalName", &Self::originalName))

struct Envelope {
    QList<Item> data;
    QString note;
    KESTRUM_JSON_RECORD(Envelope)
};
KESTRUM_JSON_FIELDS(Envelope, field("data", &Self::data), field("note", &Self::note, textForm))

// A record read by hand, by its keys: its name is read leniently, any
// failure leaving it empty.
struct NamedItems {
    QString name;
    QList<Item> items;

    static NamedItems fromJson(const Value &object, const Path &at)
    {
        NamedItems out;
        try {
            if (const std::optional<Value> name = find(object, "name"))
                out.name = Kind<QString>::read(*name, Path(at, "name"));
        } catch (...) {
        }
        if (const std::optional<Value> items = find(object, "items"))
            out.items = Kind<QList<Item>>::read(*items, Path(at, "items"));
        return out;
    }
    Json toJson() const { return {{"name", name.toStdString()}, {"items", Kind<QList<Item>>::write(items)}}; }
};

// A record whose fields are a tuple.
struct KeyedPair {
    QString a;
    NamedItems b;
    KESTRUM_JSON_RECORD(KeyedPair)
};

const auto &keyedPairFields()
{
    static const auto table = std::tuple{field("a", &KeyedPair::a), field("b", &KeyedPair::b)};
    return table;
}

KeyedPair KeyedPair::fromJson(const Value &object, const Path &at)
{
    return decodeFields<KeyedPair>(object, at, keyedPairFields());
}

Json KeyedPair::toJson() const
{
    return encodeFields(*this, keyedPairFields());
}

// Records within records and lists, for the records and lists an answer
// repeats from item to item.
struct Part {
    std::optional<QString> a;
    std::optional<QString> b;
    std::optional<qint64> n;
    std::optional<double> r;
    std::optional<bool> f;
    Json any;
    QList<QString> texts;
    KESTRUM_JSON_RECORD(Part)
};
KESTRUM_JSON_FIELDS(Part,
    field("a", &Self::a),
    field("b", &Self::b),
    field("n", &Self::n),
    field("r", &Self::r),
    field("f", &Self::f),
    field("any", &Self::any),
    field("texts", &Self::texts))

struct Holder {
    Part part;
    std::optional<Part> maybe;
    QList<Part> parts;
    QList<QString> names;
    KESTRUM_JSON_RECORD(Holder)
};
KESTRUM_JSON_FIELDS(Holder,
    field("part", &Self::part),
    field("maybe", &Self::maybe),
    field("parts", &Self::parts),
    field("names", &Self::names))

// A record holding records of its own kind.
struct Branch {
    QString name;
    QList<Branch> branches;
    KESTRUM_JSON_RECORD(Branch)
};
KESTRUM_JSON_FIELDS(Branch, field("name", &Self::name, required), field("branches", &Self::branches))

struct Holders {
    QList<Holder> data;
    KESTRUM_JSON_RECORD(Holders)
};
KESTRUM_JSON_FIELDS(Holders, field("data", &Self::data))

QString parseFailure(const QByteArray &text)
{
    try {
        Document::parse(text);
    } catch (const DecodeError &error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

QByteArray nestedObjects(int depth)
{
    QByteArray out;
    for (int i = 0; i < depth; ++i)
        out += "{\"a\":";
    return out + "1" + QByteArray(depth, '}');
}

} // namespace

class TestJsonDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every text is judged as nlohmann judges it; what parses converts back to
    // exactly the tree nlohmann builds (kinds of numbers, key order, texts).
    void parsesAsNlohmannDoes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("object") << QByteArray(R"({"b":1,"a":[true,false,null],"c":{"d":"e"}})");
        QTest::newRow("integers") << QByteArray("[0,12,-3,9223372036854775807,-9223372036854775808]");
        QTest::newRow("unsigned past the signed range") << QByteArray("[18446744073709551615]");
        QTest::newRow("integer past 64 bits reads as real") << QByteArray("[123456789012345678901234, -99999999999999999999]");
        QTest::newRow("reals") << QByteArray("[12.0,-0.0,1e3,0.1,1e-400,2.5E+10]");
        QTest::newRow("real too large") << QByteArray("[1e400]");
        // (No raw string here: moc misreads one holding \".)
        QTest::newRow("escapes") << QByteArray("[\"a\\\"b\\\\c\\/\\n\\t\\u00e9\\ud83d\\ude00\\u0000\"]");
        QTest::newRow("byte-order mark before the value") << QByteArray("\xEF\xBB\xBF{\"a\":1}");
        QTest::newRow("byte-order mark inside a text") << QByteArray("[\"\xEF\xBB\xBFx\"]");
        QTest::newRow("white space around") << QByteArray(" \t\r\n{} \n");
        QTest::newRow("repeated key") << QByteArray(R"({"a":1,"b":2,"a":3})");
        QTest::newRow("repeated key, deeper") << QByteArray(R"([{"x":{"k":"first","k":"last"},"x":{"k":1,"j":2}}])");
        // Objects of a list after one like them: the same keys, then a repeat.
        QTest::newRow("repeated key in a list's later object")
            << QByteArray(R"([{"a":1,"b":2},{"a":1,"b":2},{"a":1,"a":2}])");
        QTest::newRow("repeated key under a later object's key")
            << QByteArray(R"([{"x":{"k":1,"j":2},"y":[{"m":1,"n":2}]},{"x":{"k":1,"k":2},"y":[]}])");
        QTest::newRow("repeated key in a later list of lists")
            << QByteArray(R"([[{"a":1,"b":2}],[{"a":1,"b":2},{"b":1,"b":2}]])");
        QTest::newRow("same keys, a repeat inside the later one")
            << QByteArray(R"({"data":[{"id":"a","tags":[{"n":1}]},{"id":"b","tags":[{"n":1},{"n":2,"n":3}]}]})");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only white space") << QByteArray("  ");
        QTest::newRow("trailing value") << QByteArray("{} {}");
        QTest::newRow("trailing comma") << QByteArray("[1,]");
        QTest::newRow("leading zero") << QByteArray("[01]");
        QTest::newRow("lone surrogate") << QByteArray(R"(["\ud800"])");
        QTest::newRow("bad UTF-8 in a text") << QByteArray("[\"\xC3\x28\"]");
        QTest::newRow("control character in a text") << QByteArray("[\"a\x01\"]");
        QTest::newRow("unclosed") << QByteArray(R"({"a":)");
        QTest::newRow("single quotes") << QByteArray("{'a':1}");
        QByteArray wide = "{";
        for (int i = 0; i < 70; ++i)
            wide += "\"key " + QByteArray::number(i) + "\":" + QByteArray::number(i) + ',';
        QTest::newRow("many keys") << wide + "\"last\":0}";
        QTest::newRow("many keys, one repeated") << wide + "\"key 7\":\"again\"}";
        QTest::newRow("NUL after the value") << QByteArray("{\"a\":1}\0{", 9);
        QTest::newRow("NUL before the end") << QByteArray("[1\0]", 4);
        // What a parser reading past the end would misread.
        QTest::newRow("number alone") << QByteArray("12");
        QTest::newRow("atom cut short") << QByteArray("tr");
        QTest::newRow("text unclosed at the end") << QByteArray("[\"abc");
        QTest::newRow("real cut after its exponent mark") << QByteArray("[1.5e");
    }

    void parsesAsNlohmannDoes()
    {
        QFETCH(QByteArray, text);
        std::optional<Json> expected;
        try {
            expected = parse(text);
        } catch (const DecodeError &) {
        }
        const QString failure = parseFailure(text);
        if (!expected) {
            QVERIFY2(failure.startsWith(u"malformed JSON: "), qPrintable(failure));
            QByteArray lying = text + QByteArray("9e\"]}0 tru").repeated(16);
            lying.truncate(text.size());
            QCOMPARE(parseFailure(lying), failure);
            return;
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const Json converted = Document::parse(text).root().toJson();
        // Parsed where it lies, before bytes that would change it were they
        // read as part of it (the room after a received answer holds such).
        QByteArray lying = text + QByteArray("9e\"]}0 tru").repeated(16);
        lying.truncate(text.size());
        QVERIFY(lying.data_ptr().freeSpaceAtEnd() >= kParsePadding);
        QCOMPARE(QString::fromStdString(Document::parse(lying).root().toJson().dump()),
                 QString::fromStdString(expected->dump()));
        QCOMPARE(QString::fromStdString(converted.dump()), QString::fromStdString(expected->dump()));
        QCOMPARE(converted, *expected);
        // Same kinds, not only equal values (12 stays an integer, 12.0 a real).
        std::function<void(const Json &, const Json &)> sameKinds = [&](const Json &a, const Json &b) {
            QCOMPARE(int(a.type()), int(b.type()));
            if (a.is_array() || a.is_object()) {
                auto ai = a.begin();
                for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai)
                    sameKinds(*ai, *bi);
            }
        };
        sameKinds(converted, *expected);
        // Looked up by key, in place: the value the tree holds.
        std::function<void(const Value &, const Json &)> sameLookups = [&](const Value &value, const Json &json) {
            if (json.is_object()) {
                QCOMPARE(value.size(), json.size());
                ObjectCursor backwards(value);
                for (auto it = json.rbegin(); it != json.rend(); ++it) {
                    const std::optional<Value> found = value.find(it.key());
                    QVERIFY(found);
                    QCOMPARE(found->toJson(), it.value());
                    QCOMPARE(backwards.find(it.key())->toJson(), it.value());
                    sameLookups(*found, it.value());
                }
            } else if (json.is_array()) {
                auto element = value.begin();
                for (const Json &item : json) {
                    sameLookups(*element, item);
                    ++element;
                }
            }
        };
        const Document document = Document::parse(text);
        sameLookups(document.root(), *expected);
    }

    // The limit of json::parse, with its message: empty arrays and objects
    // count as a level too.
    void nestingIsLimited_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("parses");
        const int limit = kMaxNestingDepth;
        QTest::newRow("arrays at the limit") << nested(limit) << true;
        QTest::newRow("objects at the limit") << nestedObjects(limit) << true;
        QTest::newRow("arrays past the limit") << nested(limit + 1) << false;
        QTest::newRow("objects past the limit") << nestedObjects(limit + 1) << false;
        QTest::newRow("far past the limit") << nested(100000) << false;
        QTest::newRow("empty object at the limit")
            << QByteArray(limit - 1, '[') + "{}" + QByteArray(limit - 1, ']') << true;
        QTest::newRow("empty object past the limit") << QByteArray(limit, '[') + "{}" + QByteArray(limit, ']') << false;
        QTest::newRow("filled array at the limit beside a shallow one")
            << "[[]," + nested(limit - 1) + "]" << true;
        // Also when the text needs nlohmann's reading of a large integer.
        QTest::newRow("large integer at the limit")
            << QByteArray(limit, '[') + "123456789012345678901234" + QByteArray(limit, ']') << true;
        QTest::newRow("large integer past the limit")
            << QByteArray(limit + 1, '[') + "123456789012345678901234" + QByteArray(limit + 1, ']') << false;
    }

    void nestingIsLimited()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, parses);
        const QString tooDeep = QStringLiteral("malformed JSON: nested deeper than %1 levels").arg(kMaxNestingDepth);
        QCOMPARE(parseFailure(text), parses ? QString() : tooDeep);
    }

    void nestingLimitFailsTheDecode()
    {
        QCOMPARE(decodeFailureOf([] { decodeBody<Envelope>("{\"note\":" + nested(kMaxNestingDepth) + "}"); }),
                 QStringLiteral("malformed JSON: nested deeper than %1 levels").arg(kMaxNestingDepth));
    }

    // A record reads the same from the answer text as from nlohmann's tree,
    // failures included.
    void recordsReadTheSameFromEitherForm_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("full") << QByteArray(
            R"({"note":12.50,"data":[{"tags":["a",1,"b"],"extra":{"z":1,"a":[1.0]},"at":"2024-03-05T07:08:09.123456Z","size":7,"id":"x"},)"
            R"({"id":"y","at":"2024-03-05T07:08:09+09:00","size":null,"unknown":{"deep":[]}}]})");
        QTest::newRow("keys out of order") << QByteArray(R"({"data":[{"size":1,"id":"a","at":null,"tags":null}],"note":true})");
        QTest::newRow("required key missing") << QByteArray(R"({"data":[{"id":"a"},{"size":1}]})");
        QTest::newRow("wrong kind deep") << QByteArray(R"({"data":[{"id":"a","size":"7"}]})");
        QTest::newRow("bad date") << QByteArray(R"({"data":[{"id":"a","at":"2024-02-30T00:00:00Z"}]})");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("note as object") << QByteArray(R"({"note":{"b":[1,2],"a":"x"}})");
        QTest::newRow("repeated key") << QByteArray(R"({"note":"first","data":[{"id":"a","id":"b"}],"note":"last"})");
        QTest::newRow("repeated key, first of another kind") << QByteArray(R"({"data":[{"id":1,"id":"b"}]})");
        QTest::newRow("repeated key, last of another kind") << QByteArray(R"({"data":[{"id":"a","id":1}]})");
        QTest::newRow("repeated key kept as it came") << QByteArray(R"({"data":[{"id":"a","extra":{"k":1,"j":2,"k":3}}]})");
        QTest::newRow("repeated key of an unknown member") << QByteArray(R"({"data":[{"id":"a","more":{"k":1,"k":2}}]})");
        QTest::newRow("repeated key after a failure") << QByteArray(R"({"data":[{"size":1},{"id":"a","id":"b"}]})");
        // Of two failures the first field's is told, whatever the text's order.
        QTest::newRow("two failures, the later field's first") << QByteArray(R"({"data":[{"size":"7","id":1}]})");
        QTest::newRow("required key missing, a later field failing")
            << QByteArray(R"({"data":[{"at":"2024-02-30T00:00:00Z"}]})");
        // Keys that differ from the field's key tried first only late in
        // their bytes: neither is read as that field.
        QTest::newRow("key like a short field's") << QByteArray(R"({"data":[{"ie":"a","size":1}]})");
        QTest::newRow("key like a long field's but for its end")
            << QByteArray(R"({"data":[{"id":"a","size":1,"at":null,"extra":0,"tags":[],"originalNamf":"x"}]})");
        QTest::newRow("key like a long field's, one byte longer")
            << QByteArray(R"({"data":[{"id":"a","size":1,"at":null,"extra":0,"tags":[],"originalNames":"x","originalName":"y"}]})");
    }

    // Records read by hand by their keys, or through a tuple of fields, read
    // a repeated key as nlohmann's tree does, however deep the repeat and
    // whether or not the reader gives up on a failure.
    void recordsReadByKeysReadRepeatsAsTheTree_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("none") << QByteArray(R"({"a":"x","b":{"name":"n","items":[{"id":"i"}]}})");
        QTest::newRow("a tuple's key") << QByteArray(R"({"a":"x","b":{"name":"n"},"a":"y"})");
        QTest::newRow("a tuple's key, first of another kind") << QByteArray(R"({"a":1,"b":{},"a":"y"})");
        QTest::newRow("a key read by hand") << QByteArray(R"({"a":"x","b":{"name":"n1","name":"n2"}})");
        QTest::newRow("a key read by hand, first of another kind") << QByteArray(R"({"b":{"name":5,"name":"n"}})");
        QTest::newRow("inside a record read by hand") << QByteArray(R"({"b":{"name":"n","items":[{"id":"p","id":"q"}]}})");
        QTest::newRow("in a member nobody reads") << QByteArray(R"({"a":"x","b":{"name":"n"},"c":{"z":1,"z":2}})");
        QTest::newRow("with a failure") << QByteArray(R"({"a":"x","b":{"items":[{"size":1,"size":2}]}})");
    }

    void recordsReadByKeysReadRepeatsAsTheTree()
    {
        QFETCH(QByteArray, text);
        QString fromTree;
        QString fromText;
        const QString treeFailure =
            decodeFailureOf([&] { fromTree = encodeText(KeyedPair::fromJson(Json::parse(text.toStdString()))); });
        const QString textFailure = decodeFailureOf([&] { fromText = encodeText(decodeBody<KeyedPair>(text)); });
        QCOMPARE(textFailure, treeFailure);
        QCOMPARE(fromText, fromTree);
    }

    // A failure deep inside records within records is told as the tree tells
    // it, the records above it read again once each, not once per level.
    void deepFailureReadsAsTheTree()
    {
        constexpr int kLevels = 200;
        QByteArray text;
        for (int i = 0; i < kLevels; ++i)
            text += R"({"name":"n","branches":[)";
        text += R"({"branches":[]})";
        for (int i = 0; i < kLevels; ++i)
            text += "]}";
        const QString treeFailure = decodeFailureOf([&] { Branch::fromJson(Json::parse(text.toStdString())); });
        QVERIFY(!treeFailure.isEmpty());
        QCOMPARE(decodeFailureOf([&] { decodeBody<Branch>(text); }), treeFailure);
    }

    void recordsReadTheSameFromEitherForm()
    {
        QFETCH(QByteArray, text);
        QString fromTree;
        QString fromText;
        QString treeFailure = decodeFailureOf([&] { fromTree = encodeText(Envelope::fromJson(Json::parse(text.toStdString()))); });
        QString textFailure = decodeFailureOf([&] { fromText = encodeText(decodeBody<Envelope>(text)); });
        QCOMPARE(textFailure, treeFailure);
        QCOMPARE(fromText, fromTree);
    }

    // A record or list an item holds as the item before held it is taken
    // from that one; values that differ however little, or only in their
    // kinds, are read for themselves, also after a run of values that
    // each differ, and also where the answer is read again.
    void repeatedNestedValuesReadAsTheirOwn()
    {
        const QList<QByteArray> parts = {
            R"({"a":"ab","b":"c"})", R"({"a":"a","b":"bc"})", R"({"a":"abc"})", R"({"b":"abc"})",
            R"({"n":1})", R"({"r":1.0})", R"({"n":2})", R"({"n":-1})", R"({"r":1.5})", R"({"any":"1"})",
            R"({"f":true})", R"({"f":false})", R"({"f":null})", R"({"any":null})", R"({"any":{}})", R"({"any":[]})",
            R"({"any":[[1],2]})", R"({"any":[[1,2]]})", R"({"any":[1,[2]]})", R"({"any":[[],[1,2]]})",
            R"({"any":{"k":1}})", R"({"any":{"k":"1"}})", R"({"any":{"j":1}})", R"({"any":{"k":[1]}})",
            R"({"a":"x","a":"y"})", R"({"a":"y"})", R"({"a":"x","a":"y","n":3})",
            R"({"texts":["a","b"]})", R"({"texts":["ab"]})", R"({"texts":["a"],"more":["b"]})",
            R"({"a":"한국"})", R"({"a":"한굮"})", R"({})",
        };
        QByteArray data;
        const auto add = [&data](const QByteArray &part, const QByteArray &names) {
            if (!data.isEmpty())
                data += ',';
            data += R"({"part":)" + part + R"(,"maybe":)" + part + R"(,"parts":[)" + part + ',' + part
                + R"(],"names":)" + names + '}';
        };
        for (int round = 0; round < 2; ++round) {
            for (const QByteArray &part : parts) {
                add(part, R"(["n","m"])");
                add(part, R"(["n","m"])");
            }
            // A run of values that each differ, then repeats again.
            for (int i = 0; i < 40; ++i)
                add(R"({"a":"id-)" + QByteArray::number(i) + R"("})", R"([")" + QByteArray::number(i % 3 ? i : 0) + R"("])");
            add(parts[0], "[]");
            add(parts[1], "[]");
            add(parts[1], "null");
        }
        const QByteArray text = R"({"data":[)" + data + "]}";
        const QString fromTree = encodeText(Holders::fromJson(Json::parse(text.toStdString())));
        QCOMPARE(encodeText(decodeBody<Holders>(text)), fromTree);
        QCOMPARE(encodeText(decodeBody<Holders>(text)), fromTree);
        const Document document = Document::parse(text);
        QCOMPARE(encodeText(Holders::fromJson(document.root())), fromTree);
    }

    // The common date form is read without the general parser; it must give
    // what the general parser gives.
    void datesReadAsTheGeneralParserReadsThem_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"2024-03-05T07:08:09Z", "2024-03-05T07:08:09.1Z", "2024-03-05T07:08:09.123456789Z",
                                 "2024-03-05T07:08:09.1234567891Z", "2024-03-05T07:08:09", "2024-03-05T07:08:09.5",
                                 "2024-03-05T00:30:00+09:00", "2024-12-31T23:30:00-05:30", "2024-03-01T00:00:00+01:00",
                                 "2024-02-29T12:00:00Z", "2023-02-29T12:00:00Z", "2024-13-01T00:00:00Z",
                                 "2024-03-05T24:00:00Z", "2024-03-05T07:60:00Z", "2024-03-05T07:08:09+24:00",
                                 "2024-03-05T07:08:09+0900", "2024-03-05T07:08:09.Z", "0999-03-05T07:08:09Z",
                                 "9999-12-31T23:59:59-01:00", "1000-01-01T00:00:00+01:00", "2024-03-05t07:08:09z",
                                 "2024-03-05 07:08:09Z", "+2024-03-05T07:08:09Z", "2024-03-05T07:08:09Zx",
                                 "1900-02-29T00:00:00Z", "2000-02-29T00:00:00Z", "2100-02-28T23:30:00-01:00",
                                 "2024-04-31T00:00:00Z", "2024-00-10T00:00:00Z", "2024-01-00T00:00:00Z",
                                 "2024-01-01T00:30:00+01:00", "1582-10-10T12:00:00Z", "1600-02-29T00:00:00Z"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }

    void datesReadAsTheGeneralParserReadsThem()
    {
        QFETCH(QString, text);
        const std::optional<DateTime> expected = DateTime::parse(text);
        const Json given = text.toStdString();
        std::optional<DateTime> read;
        const QString failure = decodeFailureOf([&] { read = Kind<DateTime>::read(given, Path()); });
        const Document document = Document::parse("[\"" + text.toUtf8() + "\"]");
        std::optional<DateTime> readInPlace;
        decodeFailureOf([&] { readInPlace = Kind<DateTime>::read(*document.root().begin(), Path()); });
        QCOMPARE(read.has_value(), expected.has_value());
        QCOMPARE(readInPlace.has_value(), expected.has_value());
        if (expected) {
            QCOMPARE(read->toIsoString(), expected->toIsoString());
            QCOMPARE(*readInPlace, *expected);
        } else {
            QVERIFY(failure.startsWith(u"top level: not an ISO 8601 date-time"));
        }
    }

    // A text's bytes become text as they are, a leading byte-order mark included.
    void textsKeepALeadingByteOrderMark()
    {
        const Document document = Document::parse("{\"note\":\"\xEF\xBB\xBFhi\",\"data\":[]}");
        const Envelope envelope = Envelope::fromJson(document.root());
        QCOMPARE(envelope.note, QString(QChar(0xFEFF)) + QStringLiteral("hi"));
        QCOMPARE(Kind<QString>::read(Json("\xEF\xBB\xBF"), Path()), QString(QChar(0xFEFF)));
    }

    // Repeated texts of an answer are made into text once and shared. Texts
    // that share their length, beginning and end, texts of every length up
    // to and past the shared ones (of whole steps of conversion and between
    // them), and texts that are not ASCII each keep
    // their own value, and a record keeps its texts after its answer is gone
    // and other answers were read.
    void sharedTextsKeepTheirOwnValue()
    {
        const QStringList texts = {
            QStringLiteral("aaaaaaaaXaaaaaaaa"), QStringLiteral("aaaaaaaaYaaaaaaaa"),
            QString(20, u'c') + u'1' + QString(20, u'c'), QString(20, u'c') + u'2' + QString(20, u'c'),
            QStringLiteral("abXde"), QStringLiteral("abYde"), QStringLiteral("ab"), QStringLiteral("ba"),
            QStringLiteral("x"), QString(), QStringLiteral("한국어 문서"), QStringLiteral("한국어 문사"),
            QString(48, u'd'), QString(49, u'd'), QString(47, u'd') + u'e', QStringLiteral("completed"),
            QString(64, u'f'), QString(65, u'f'), QString(63, u'f') + u'g', QString(63, u'f') + u'h',
            QStringLiteral("0123456789abcdef"), QStringLiteral("0123456789abcdefghijklmnopqrstuvw"),
        };
        const auto answerOf = [](const QStringList &values) {
            Json items = Json::array();
            // Three rounds: the second and later sightings come from the shared texts.
            for (int round = 0; round < 3; ++round) {
                for (const QString &value : values)
                    items.push_back({{"id", value.toStdString()}, {"tags", {value.toStdString(), "other"}}});
            }
            return QByteArray::fromStdString(Json{{"data", items}}.dump());
        };
        const auto check = [&texts](const Envelope &envelope) {
            QCOMPARE(envelope.data.size(), texts.size() * 3);
            for (qsizetype i = 0; i < envelope.data.size(); ++i) {
                const QString &expected = texts[i % texts.size()];
                QCOMPARE(envelope.data[i].id, expected);
                QCOMPARE(envelope.data[i].tags, (QList<QString>{expected, QStringLiteral("other")}));
            }
        };

        const Envelope first = decodeBody<Envelope>(answerOf(texts));
        check(first);
        // Other answers, with texts that collide with the first ones' beginnings and ends.
        QStringList others;
        for (const QString &text : texts)
            others.push_back(text.isEmpty() ? QStringLiteral("y") : text.left(text.size() / 2) + u'Z' + text.mid(text.size() / 2 + 1));
        for (int answer = 0; answer < 3; ++answer) {
            const Document document = Document::parse(answerOf(others));
            const Envelope other = Envelope::fromJson(document.root());
            QCOMPARE(other.data.first().id, others.first());
            check(first);
        }
        check(first);
        check(decodeBody<Envelope>(answerOf(texts)));
    }

    // Texts an answer repeats are kept for the program's life: those of a
    // record read on a thread that has ended stay, and each copy can change
    // on its own.
    void repeatedTextsOutliveTheirThread()
    {
        const QByteArray body = R"({"data":[{"id":"active","tags":["한국어 문서","x"]},)"
                                R"({"id":"active","tags":["한국어 문서","x"]},{"id":"active","tags":["한국어 문서","x"]}]})";
        std::optional<Envelope> read;
        std::thread([&] {
            for (int answer = 0; answer < 3; ++answer)
                read = decodeBody<Envelope>(body);
        }).join();
        QCOMPARE(read->data.size(), 3);
        for (const Item &item : read->data) {
            QCOMPARE(item.id, QStringLiteral("active"));
            QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(item.id.utf16())), QStringLiteral("active"));
            QCOMPARE(item.tags, (QList<QString>{QStringLiteral("한국어 문서"), QStringLiteral("x")}));
        }
        Item changed = read->data[1];
        changed.id.append(u'!');
        changed.tags[0][0] = u'X';
        QCOMPARE(changed.id, QStringLiteral("active!"));
        QCOMPARE(changed.tags[0], QStringLiteral("X국어 문서"));
        QCOMPARE(read->data[1].id, QStringLiteral("active"));
        QCOMPARE(read->data[2].tags[0], QStringLiteral("한국어 문서"));
        QCOMPARE(decodeBody<Envelope>(body).data[0].tags[0], QStringLiteral("한국어 문서"));
    }

    // Texts an answer holds once each (ids, long names of every length up to
    // and past those made together) outlive the answer and the thread that
    // read it, each one changes on its own while its neighbours and copies
    // keep their values, and ends with its 0 as every text does.
    void textsReadOnceKeepTheirOwnValue()
    {
        QStringList texts;
        for (int i = 0; i < 120; ++i) {
            const QString id = QStringLiteral("3f2b9c1e-%1").arg(i, 12, 10, QLatin1Char('0'));
            texts.push_back(id + QString(i * 3 % 300, QLatin1Char('a' + i % 26)));
        }
        texts.push_back(QStringLiteral("한국어 문서 ") + QString(70, u'k'));
        Json items = Json::array();
        for (const QString &text : texts)
            items.push_back({{"id", text.toStdString()}, {"originalName", (text + u'!').toStdString()}});
        const QByteArray body = QByteArray::fromStdString(Json{{"data", items}}.dump());

        std::optional<Envelope> read;
        std::thread([&] { read = decodeBody<Envelope>(body); }).join();
        QCOMPARE(read->data.size(), texts.size());
        const auto check = [&](const QList<Item> &data, qsizetype from) {
            for (qsizetype i = 0; i < data.size(); ++i) {
                const QString &expected = texts[from + i];
                QCOMPARE(data[i].id, expected);
                QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t *>(data[i].id.utf16())), expected);
                QCOMPARE(data[i].originalName, std::optional<QString>(expected + u'!'));
            }
        };
        check(read->data, 0);

        // Changed one by one, each neighbour alive.
        QList<Item> changed = read->data;
        for (qsizetype i = 0; i < changed.size(); ++i) {
            Item &item = changed[i];
            item.id.append(u'+');
            if (!item.originalName->isEmpty())
                (*item.originalName)[0] = u'#';
            item.originalName->squeeze();
            QCOMPARE(item.id, texts[i] + u'+');
            QCOMPARE(*item.originalName, QStringLiteral("#") + texts[i].mid(1) + u'!');
            if (i + 1 < changed.size())
                QCOMPARE(changed[i + 1].id, texts[i + 1]);
        }
        check(read->data, 0);

        // The copies end on another thread, most of the answer's records here;
        // the few left still change on their own.
        std::thread([moved = std::move(changed)]() mutable { moved.clear(); }).join();
        QList<Item> kept = read->data.mid(40, 3);
        read.reset();
        check(kept, 40);
        for (int round = 0; round < 3; ++round)
            QCOMPARE(decodeBody<Envelope>(body).data.size(), texts.size());
        kept[0].id.resize(kept[0].id.size() + 50, u'z');
        kept[1].id.clear();
        kept[2].id.chop(3);
        QCOMPARE(kept[0].id, texts[40] + QString(50, u'z'));
        QCOMPARE(kept[1].id, QString());
        QCOMPARE(kept[2].id, texts[42].chopped(3));
        QCOMPARE(kept[1].originalName, std::optional<QString>(texts[41] + u'!'));
        QCOMPARE(kept[2].originalName, std::optional<QString>(texts[42] + u'!'));
    }

    // A text appended as it is read from JSON: as toQString reads it.
    void textsAppendAsTheyRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("ASCII") << QByteArray("plain text");
        QTest::newRow("korean and emoji") << QByteArray("한국어 😀");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("byte-order mark first") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFhi");
        QTest::newRow("byte-order mark inside") << QByteArray("a\xEF\xBB\xBF");
        QTest::newRow("bad byte") << QByteArray("a\xFF" "b");
        QTest::newRow("cut character") << QByteArray("a\xED\x95");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80z");
    }

    void textsAppendAsTheyRead()
    {
        QFETCH(QByteArray, text);
        const std::string_view bytes(text.constData(), std::size_t(text.size()));
        QString out = QStringLiteral("before ");
        const QString held = out;
        appendText(out, bytes);
        QCOMPARE(out, held + toQString(bytes));
        QCOMPARE(held, QStringLiteral("before "));
        QString grown;
        for (int i = 0; i < 100; ++i)
            appendText(grown, bytes);
        QCOMPARE(grown, toQString(bytes).repeated(100));
    }

private:
    template <class F>
    static QString decodeFailureOf(F &&decode)
    {
        try {
            decode();
        } catch (const DecodeError &error) {
            return QString::fromUtf8(error.what());
        }
        return QString();
    }
};

KESTRUM_REGISTER_TEST(TestJsonDocument)
#include "tst_json_document.moc"
