// The shared reading and writing rules of every service record, checked on
// one-key probe records: each row decodes {"v": <value>} (or {} for an absent
// key) with one probe and compares what the probe writes back for "v", or the
// path at the start of the error when the decode must fail.

#include "core/json_record.h"
#include "harness/test_registry.h"

#include <QTest>

#include <functional>
#include <map>

using namespace kestrum::json;

namespace {

// Decodes small JSON values through one-field records and checks the JSON that comes back, so each
// reading rule is tested by itself. A row names its probe as text, probes() turns the name into a
// decode-and-write function, and checkProbe runs it and judges the result or the error. The whole
// table runs twice, first on a Json value and then on a Document parsed from bytes. The remaining
// slots use the larger Request and Answer records for key order, omitted keys, error paths,
// nesting depth and copyWith.
enum class Colour { red, green, other };

} // namespace

// The anonymous namespace is closed before this specialisation and opened again after it, because
// a specialisation may only be declared from a namespace that encloses its template. It also has
// to come before the records that hold a Colour.
template <>
struct kestrum::json::WireTexts<Colour> {
    // The fallback value has a text of its own, so it can be written back: "blue" is read as
    // Colour::other and written as "other".
    static constexpr std::array values{std::pair{Colour::red, std::string_view("red")},
                                       std::pair{Colour::green, std::string_view("green")},
                                       std::pair{Colour::other, std::string_view("other")}};
    // Used for an unknown text and for an absent key. A value of another kind, such as 1, is still
    // an error.
    static constexpr Colour fallback = Colour::other;
};

namespace {

// Nested records: one whose keys all have defaults, one with a required key.
struct Loose {
    QString id;
    std::optional<QString> label;
    KESTRUM_JSON_RECORD(Loose)
};
KESTRUM_JSON_FIELDS(Loose, field("id", &Self::id), field("label", &Self::label))

struct Strict {
    QString id;
    KESTRUM_JSON_RECORD(Strict)
};
// The required key makes {} an object of the right kind that still fails to decode. The list rows
// need this to tell elements of a wrong kind from objects that break their own rules.
KESTRUM_JSON_FIELDS(Strict, field("id", &Self::id, required))

#define PROBE(Name, Type, ...)                                                                             \
    struct Name {                                                                                          \
        Type v;                                                                                            \
        KESTRUM_JSON_RECORD(Name)                                                                          \
    };                                                                                                     \
    KESTRUM_JSON_FIELDS(Name, field("v", &Self::v __VA_OPT__(, ) __VA_ARGS__))

PROBE(Text, QString)
PROBE(OptionalText, std::optional<QString>)
PROBE(RequiredText, QString, required)
PROBE(DefaultedText, QString, orDefault(QStringLiteral("0")))
PROBE(Integer, std::optional<qint64>)
PROBE(DefaultedInteger, qint64)
PROBE(SmallInteger, std::optional<int>)
PROBE(Real, std::optional<double>)
PROBE(Flag, std::optional<bool>)
PROBE(DefaultedFlag, bool)
PROBE(OptionalTextForm, std::optional<QString>, textForm)
PROBE(DefaultedTextForm, QString, textForm)
PROBE(Flexible, double, flexible)
PROBE(FlexibleOrNull, std::optional<double>, flexible)
PROBE(Nested, std::optional<Strict>)
PROBE(DefaultedNested, Loose)
PROBE(DefaultedStrictNested, Strict)
PROBE(RequiredNested, Loose, required)
PROBE(List, QList<Loose>)
PROBE(StrictItemList, QList<Strict>)
PROBE(OptionalList, std::optional<QList<Loose>>)
PROBE(SkippingList, QList<Strict>, skipping)
PROBE(LenientList, QList<Strict>, lenient)
PROBE(LenientSkipList, QList<Strict>, lenientSkipFailures)
PROBE(TextList, QStringList)
PROBE(LenientTextList, QStringList, lenient)
PROBE(Enum, Colour)
PROBE(OptionalEnum, std::optional<Colour>)
PROBE(Any, Json)
PROBE(Date, DateTime)

// Decodes with one probe, from a nlohmann value or from a parsed document.
using ProbeFunction = std::function<Json(const Value &)>;

// Wraps one record type as a function from input to the JSON written for "v". The lookup with at()
// needs the key to be written, so a probe must not use an option that omits it.
template <class P>
ProbeFunction probe()
{
    return [](const Value &object) { return P::fromJson(object).toJson().at("v"); };
}

// The table is built on the first call and shared by all rows after that. Its keys are the names
// used in the row tables, so a new probe needs an entry here before a row can use it.
const std::map<QString, ProbeFunction> &probes()
{
    static const std::map<QString, ProbeFunction> table{
        {"Text", probe<Text>()},
        {"OptionalText", probe<OptionalText>()},
        {"RequiredText", probe<RequiredText>()},
        {"DefaultedText", probe<DefaultedText>()},
        {"Integer", probe<Integer>()},
        {"DefaultedInteger", probe<DefaultedInteger>()},
        {"SmallInteger", probe<SmallInteger>()},
        {"Real", probe<Real>()},
        {"Flag", probe<Flag>()},
        {"DefaultedFlag", probe<DefaultedFlag>()},
        {"OptionalTextForm", probe<OptionalTextForm>()},
        {"DefaultedTextForm", probe<DefaultedTextForm>()},
        {"Flexible", probe<Flexible>()},
        {"FlexibleOrNull", probe<FlexibleOrNull>()},
        {"Nested", probe<Nested>()},
        {"DefaultedNested", probe<DefaultedNested>()},
        {"DefaultedStrictNested", probe<DefaultedStrictNested>()},
        {"RequiredNested", probe<RequiredNested>()},
        {"List", probe<List>()},
        {"StrictItemList", probe<StrictItemList>()},
        {"OptionalList", probe<OptionalList>()},
        {"SkippingList", probe<SkippingList>()},
        {"LenientList", probe<LenientList>()},
        {"LenientSkipList", probe<LenientSkipList>()},
        {"TextList", probe<TextList>()},
        {"LenientTextList", probe<LenientTextList>()},
        {"Enum", probe<Enum>()},
        {"OptionalEnum", probe<OptionalEnum>()},
        {"Any", probe<Any>()},
        {"Date", probe<Date>()},
    };
    return table;
}

// A request: optional keys are left out while unset or empty.
struct Request {
    qint64 page = 1;
    std::optional<QString> keyword;
    std::optional<QString> search;
    std::optional<qint64> limit;
    QStringList ids;
    KESTRUM_JSON_RECORD(Request)
};
// Three ways of writing an optional key stand side by side. With an empty text in both, keyword is
// written as "" because omitUnset looks only at whether it is set, while search is left out by
// omitEmpty. The ids key has no option and is written as [] when empty.
KESTRUM_JSON_FIELDS(Request,
    field("page", &Self::page),
    field("keyword", &Self::keyword, omitUnset),
    field("search", &Self::search, omitEmpty),
    field("limit", &Self::limit, omitUnset),
    field("ids", &Self::ids))

// An answer: every key is written, unset ones as null, in table order.
struct Answer {
    std::optional<QString> name;
    qint64 count = 0;
    std::optional<Loose> owner;
    QList<Loose> items;
    std::optional<bool> flag;
    KESTRUM_JSON_RECORD(Answer)
};
KESTRUM_JSON_FIELDS(Answer,
    field("name", &Self::name),
    field("count", &Self::count),
    field("owner", &Self::owner),
    field("items", &Self::items),
    field("flag", &Self::flag))

void checkProbe(const ProbeFunction &probe, const Value &object, const QString &expected)
{
    // No JSON text starts with an exclamation mark, so the marker cannot be confused with an
    // expected value.
    if (expected.startsWith(u'!')) {
        // Only a DecodeError counts as the expected failure. An exception of another type leaves
        // this function uncaught.
        try {
            const Json written = probe(object);
            // QFAIL returns from checkProbe but not from the slot that called it, so the slots
            // make this call their last statement.
            QFAIL(qPrintable("decoded as " + QString::fromStdString(written.dump())));
        } catch (const DecodeError &error) {
            const QString message = QString::fromUtf8(error.what());
            // The added colon makes the path match in full: "!v" accepts "v: ..." but not "v.id:
            // ..." or "v[0]: ...".
            QVERIFY2(message.startsWith(expected.mid(1) + u':'), qPrintable(message));
        }
    } else {
        // Comparing the dumped text instead of the values makes 12 differ from 12.0 and makes key
        // order count.
        QCOMPARE(QString::fromStdString(probe(object).dump()), expected);
    }
}

} // namespace

// This lets Request be the type of a test data column. The macro has to stand at global scope,
// hence after the anonymous namespace ends.
Q_DECLARE_METATYPE(Request)

class TestJsonRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsByRule_data()
    {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("value"); // JSON text of "v"; empty: the key is absent
        QTest::addColumn<QString>("expected"); // JSON written back for "v"; "!path" fails at path

        auto row = [](const char *name, const char *probe, const char *value, const char *expected) {
            QTest::newRow(name) << QString(probe) << QString(value) << QString(expected);
        };
        // texts
        row("text", "Text", R"("a b")", R"("a b")");
        row("text absent gives empty", "Text", "", R"("")");
        row("text null gives empty", "Text", "null", R"("")");
        // Plain text fields do not convert. Turning 12 into "12" is left to the text form probes
        // further down.
        row("text given a number fails", "Text", "12", "!v");
        row("text given a boolean fails", "Text", "true", "!v");
        // A byte-order mark at the start of a value is text like any other.
        row("text starting with a byte-order mark keeps it", "Text", "\"\xEF\xBB\xBFx\"", "\"\xEF\xBB\xBFx\"");
        // With two marks, a reader that drops just one at the start would still return a mark, and
        // the comparison would show the loss.
        row("text of byte-order marks only", "Text", "\"\xEF\xBB\xBF\xEF\xBB\xBF\"",
            "\"\xEF\xBB\xBF\xEF\xBB\xBF\"");
        row("escaped byte-order mark", "Text", R"("\ufeff/home/mina/a.pdf")", "\"\xEF\xBB\xBF/home/mina/a.pdf\"");
        // The literal is split before the 1 because a hex escape takes in every hex digit that
        // follows it, and \xBF1 would be one escape.
        row("text form keeps a byte-order mark", "OptionalTextForm", "\"\xEF\xBB\xBF" "1\"", "\"\xEF\xBB\xBF" "1\"");
        row("optional text absent", "OptionalText", "", "null");
        row("optional text null", "OptionalText", "null", "null");
        row("optional empty text stays empty", "OptionalText", R"("")", R"("")");
        row("optional text given an object fails", "OptionalText", "{}", "!v");
        row("required text", "RequiredText", R"("x")", R"("x")");
        row("required text absent fails", "RequiredText", "", "!v");
        row("required text null fails", "RequiredText", "null", "!v");
        row("defaulted text absent", "DefaultedText", "", R"("0")");
        row("defaulted text null", "DefaultedText", "null", R"("0")");
        // The default replaces an absent or null value only, so the number 0 fails although its
        // text would equal the default.
        row("defaulted text given a number fails", "DefaultedText", "0", "!v");
        // integers
        row("integer", "Integer", "12", "12");
        row("integer negative", "Integer", "-5", "-5");
        row("integer minus zero", "Integer", "-0", "0");
        row("integer largest", "Integer", "9223372036854775807", "9223372036854775807");
        row("integer smallest", "Integer", "-9223372036854775808", "-9223372036854775808");
        // This is 2^63, one above the largest qint64, yet it fits an unsigned 64-bit integer. A
        // conversion without a range check could wrap it to a negative number.
        row("integer above the signed range fails", "Integer", "9223372036854775808", "!v");
        row("integer above 64 bits fails", "Integer", "18446744073709551616", "!v");
        // The notation decides, not the value: 12.0 and 1e3 are whole numbers but are written as
        // reals, so an integer field refuses both.
        row("integer written 12.0 fails", "Integer", "12.0", "!v");
        row("integer written 1e3 fails", "Integer", "1e3", "!v");
        row("integer given a text fails", "Integer", R"("12")", "!v");
        row("integer given a boolean fails", "Integer", "true", "!v");
        row("integer absent", "Integer", "", "null");
        row("defaulted integer absent gives 0", "DefaultedInteger", "", "0");
        row("int in range", "SmallInteger", "-2147483648", "-2147483648");
        // One above the largest 32-bit int. The same number would be accepted by the Integer
        // probe, so the range check follows the type of the field.
        row("int out of range fails", "SmallInteger", "2147483648", "!v");
        // reals
        row("real given a whole number", "Real", "12", "12.0");
        row("real", "Real", "12.5", "12.5");
        row("real negative exponent", "Real", "-1.5e-3", "-0.0015");
        // 2^64 - 1 has no exact double. It is rounded to 2^64, which is written as
        // 1.8446744073709552e+19.
        row("real large unsigned", "Real", "18446744073709551615", "1.8446744073709552e+19");
        row("real given a text fails", "Real", R"("1.5")", "!v");
        // booleans
        row("flag", "Flag", "false", "false");
        row("flag given 1 fails", "Flag", "1", "!v");
        row("flag given a text fails", "Flag", R"("true")", "!v");
        row("defaulted flag absent", "DefaultedFlag", "", "false");
        // text form
        row("text form of a text", "OptionalTextForm", R"("x")", R"("x")");
        row("text form of an integer", "OptionalTextForm", "42", R"("42")");
        row("text form of a negative integer", "OptionalTextForm", "-7", R"("-7")");
        // The text keeps the fraction, so 12.0 and 12 give different texts.
        row("text form of 12.0", "OptionalTextForm", "12.0", R"("12.0")");
        row("text form of a real", "OptionalTextForm", "0.5", R"("0.5")");
        row("text form of true", "OptionalTextForm", "true", R"("true")");
        row("text form of an array", "OptionalTextForm", "[1,true]", R"("[1,true]")");
        // Null is not turned into the text "null"; it leaves the optional unset.
        row("text form null", "OptionalTextForm", "null", "null");
        row("text form absent with default", "DefaultedTextForm", "", R"("")");
        // tolerant numbers
        row("flexible number", "Flexible", "3", "3.0");
        row("flexible text with blanks", "Flexible", R"(" 2.5 ")", "2.5");
        row("flexible text with exponent", "Flexible", R"("-1e3")", "-1000.0");
        row("flexible text with a leading point", "Flexible", R"(".5")", "0.5");
        // A plain double has no way to say "no number" and falls back to 0. The FlexibleOrNull
        // rows below show the same input as null.
        row("flexible text not a number", "Flexible", R"("abc")", "0.0");
        // The text has to be a number as a whole. Reading only up to the comma would give 1.0
        // here.
        row("flexible text with a comma", "Flexible", R"("1,5")", "0.0");
        row("flexible text overflowing", "Flexible", R"("1e999")", "0.0");
        row("flexible boolean", "Flexible", "true", "0.0");
        row("flexible absent", "Flexible", "", "0.0");
        row("flexible or null number", "FlexibleOrNull", "3", "3.0");
        row("flexible or null text", "FlexibleOrNull", R"("2.5")", "2.5");
        row("flexible or null not a number", "FlexibleOrNull", R"("abc")", "null");
        row("flexible or null object", "FlexibleOrNull", "{}", "null");
        row("flexible or null absent", "FlexibleOrNull", "", "null");
        // Below the smallest double is 0, beyond the largest no number.
        row("flexible text underflowing", "Flexible", R"("1e-400")", "0.0");
        // This row separates underflow from unreadable text, since FlexibleOrNull would give null
        // for the latter. The plain Flexible probe gives 0.0 in both cases.
        row("flexible or null text underflowing", "FlexibleOrNull", R"("1e-400")", "0.0");
        // The minus sign is lost in the underflow: the result is 0.0 and not -0.0, which would be
        // dumped with its sign.
        row("flexible or null negative text underflowing", "FlexibleOrNull", R"(" -2.5e-999 ")", "0.0");
        row("flexible or null text overflowing", "FlexibleOrNull", R"("1e400")", "null");
        // nested records
        row("nested record", "Nested", R"({"id":"a","x":1})", R"({"id":"a"})");
        row("nested record absent", "Nested", "", "null");
        row("nested record given an array fails", "Nested", "[]", "!v");
        // The path grows with each level, so the error names the missing key inside the record and
        // not the record itself.
        row("nested record missing its required key fails", "Nested", "{}", "!v.id");
        row("defaulted nested record absent is read from {}", "DefaultedNested", "",
            R"({"id":"","label":null})");
        // An absent Strict is read from {} just like Loose above, so it is the missing id that
        // fails and the path is v.id instead of v.
        row("defaulted nested record with a required key fails when absent", "DefaultedStrictNested", "",
            "!v.id");
        // Here required applies to v itself. The error stops at v, although Loose could be filled
        // from {} by its defaults.
        row("required nested record absent fails", "RequiredNested", "null", "!v");
        // lists
        row("list", "List", R"([{"id":"a"},{"id":"b"}])",
            R"([{"id":"a","label":null},{"id":"b","label":null}])");
        row("list absent gives empty", "List", "", "[]");
        row("list null gives empty", "List", "null", "[]");
        row("list given an object fails", "List", "{}", "!v");
        // Indexes count from 0. The two empty objects decode through the defaults of Loose, so the
        // text at index 2 is the first failure.
        row("list whose third element is a text fails", "List", R"([{},{},"x"])", "!v[2]");
        // An absent or null list gives an empty one, but a null element inside a list is an error.
        row("list element null fails", "List", R"([null])", "!v[0]");
        row("list element failing its own rules fails", "StrictItemList", R"([{"id":"a"},{}])", "!v[1].id");
        row("optional list absent gives none", "OptionalList", "", "null");
        row("optional list empty stays empty", "OptionalList", "[]", "[]");
        row("optional list with a bad element fails", "OptionalList", "[1]", "!v[0]");
        row("skipping list leaves out other kinds", "SkippingList", R"([{"id":"a"},1,"x",null,{"id":"b"}])",
            R"([{"id":"a"},{"id":"b"}])");
        row("skipping list not an array fails", "SkippingList", R"("x")", "!v");
        row("skipping list absent", "SkippingList", "", "[]");
        // Skipping passes over elements that are not objects. An object is always decoded, and its
        // own failure ends the whole read.
        row("skipping list object failing its rules fails", "SkippingList", R"([{}])", "!v[0].id");
        // This is where lenient and skipping differ: the same text "x" fails with the SkippingList
        // probe above.
        row("lenient list not an array gives empty", "LenientList", R"("x")", "[]");
        row("lenient list leaves out other kinds", "LenientList", R"([1,{"id":"a"}])", R"([{"id":"a"}])");
        row("lenient list object failing its rules fails", "LenientList", R"([{"id":"a"},{}])", "!v[1].id");
        // Both middle objects are dropped, {} for its missing id and {"id":3} for an id that is
        // not a text.
        row("lenient list skipping failures", "LenientSkipList", R"([{"id":"a"},{},{"id":3},{"id":"b"}])",
            R"([{"id":"a"},{"id":"b"}])");
        row("text list", "TextList", R"(["a","b"])", R"(["a","b"])");
        row("text list with a number fails", "TextList", R"(["a",1])", "!v[1]");
        row("lenient text list keeps texts only", "LenientTextList", R"(["a",1,null,"b"])", R"(["a","b"])");
        // wire enumerations
        row("enumeration", "Enum", R"("green")", R"("green")");
        // Case counts, so "Green" is an unknown text and gives the fallback instead of
        // Colour::green.
        row("enumeration compares exactly", "Enum", R"("Green")", R"("other")");
        row("enumeration unknown text gives its fallback", "Enum", R"("blue")", R"("other")");
        row("enumeration absent gives its fallback", "Enum", "", R"("other")");
        row("enumeration given a number fails", "Enum", "1", "!v");
        row("optional enumeration absent", "OptionalEnum", "", "null");
        // any value
        row("any value kept", "Any", R"({"b":[1,2.0,"x"],"a":null})", R"({"b":[1,2.0,"x"],"a":null})");
        row("any value absent is null", "Any", "", "null");
        // date-times
        row("date-time", "Date", R"("2024-03-05T07:08:09.123456Z")", R"("2024-03-05T07:08:09.123456Z")");
        // DateTime is not wrapped in an optional here, but it has an empty state of its own that
        // is written as null.
        row("date-time absent stays empty", "Date", "", "null");
        row("date-time null stays empty", "Date", "null", "null");
        row("date-time with slashes fails", "Date", R"("05/03/2024")", "!v");
        row("date-time given a number fails", "Date", "1709622489", "!v");
        // Only dates that can be written back are read.
        row("date-time moved past year 999999 by its zone fails", "Date", R"("999999-12-31T23:00:00-05:00")", "!v");
        // Midnight at one hour ahead of UTC is 23:00 UTC on the day before, which falls in the
        // year -1000000.
        row("date-time moved before year -999999 by its zone fails", "Date", R"("-999999-01-01T00:00:00+01:00")",
            "!v");
        // The same clock time as in the failing row, but already in UTC, is accepted. It is
        // written with a plus sign before the six-digit year and with three fraction digits.
        row("date-time in year 999999", "Date", R"("999999-12-31T23:00:00Z")", R"("+999999-12-31T23:00:00.000Z")");
    }

    void readsByRule()
    {
        QFETCH(QString, probe);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const auto found = probes().find(probe);
        // This has to come before found->second is used. On a misspelt probe name it ends the slot
        // and prints the name.
        QVERIFY2(found != probes().end(), qPrintable(probe));

        // The doubled braces build an object with the one key "v". With single braces the result
        // would be an array of two elements.
        const Json object = value.isEmpty() ? Json::object() : Json{{"v", Json::parse(value.toStdString())}};
        checkProbe(found->second, object, expected);
    }

    // The same rows, read in place from the parsed answer text.
    void readsByRuleFromParsedText_data() { readsByRule_data(); }
    void readsByRuleFromParsedText()
    {
        QFETCH(QString, probe);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        const auto found = probes().find(probe);
        QVERIFY2(found != probes().end(), qPrintable(probe));

        const QByteArray text = value.isEmpty() ? QByteArray("{}") : "{\"v\": " + value.toUtf8() + "}";
        // The text and the document stay in local variables so that both outlive checkProbe, which
        // reads through the root.
        const Document document = Document::parse(text);
        checkProbe(found->second, document.root(), expected);
    }

    void unknownKeysAreIgnored()
    {
        // Unknown keys stand before and after id, and the first holds a nested value that has to
        // be stepped over as a whole.
        const Loose loose = Loose::fromJson(Json::parse(R"({"extra":{"deep":[1]},"id":"a","more":1})"));
        QCOMPARE(loose.id, QStringLiteral("a"));
    }

    void keysInAnotherOrderAreFound()
    {
        // The keys come in the reverse of the table order, with owner missing, so a reader cannot
        // rely on the position of a key.
        const Answer answer = Answer::fromJson(Json::parse(R"({"flag":true,"items":[],"count":2,"name":"n"})"));
        QCOMPARE(answer.name, QStringLiteral("n"));
        QCOMPARE(answer.count, 2);
        QCOMPARE(answer.flag, true);
    }

    void errorNamesThePathOfTheBadKey()
    {
        try {
            decodeBody<Answer>(R"({"items":[{"id":"a"},{"id":"b","label":7}]})");
            QFAIL("decoded");
        } catch (const DecodeError &error) {
            // The whole message is compared, wording included. The path starts at the key of the
            // top record, and the first item passes because its absent label is allowed.
            QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("items[1].label: expected text, found integer"));
        }
    }

    void topLevelMustBeAnObject_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("array") << QByteArray("[]") << QStringLiteral("top level: expected object, found array");
        QTest::newRow("text") << QByteArray(R"("x")") << QStringLiteral("top level: expected object, found text");
        QTest::newRow("null") << QByteArray("null") << QStringLiteral("top level: expected object, found null");
        QTest::newRow("number") << QByteArray("12") << QStringLiteral("top level: expected object, found integer");
        QTest::newRow("malformed") << QByteArray(R"({"name":)") << QStringLiteral("malformed JSON");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("malformed JSON");
        // The outer object is one level and the arrays add kMaxNestingDepth more, so this body is
        // exactly one level too deep.
        QTest::newRow("nested deeper than the limit")
            << "{\"v\":" + QByteArray(kMaxNestingDepth, '[') + QByteArray(kMaxNestingDepth, ']') + '}'
            << QStringLiteral("malformed JSON: nested deeper than");
        // A stream event of 80,000 levels once overflowed the stack when copied.
        QTest::newRow("nested 80,000 levels")
            << "{\"type\":\"content_chunk\",\"content\":" + QByteArray(80'000, '[') + QByteArray(80'000, ']') + '}'
            << QStringLiteral("malformed JSON: nested deeper than");
    }

    void topLevelMustBeAnObject()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        try {
            decodeBody<Answer>(body);
            QFAIL("decoded");
        } catch (const DecodeError &error) {
            // Only the start is compared, which leaves room for details such as the depth after
            // the fixed words.
            QVERIFY2(QString::fromUtf8(error.what()).startsWith(message), error.what());
        }
    }

    void nestingUpToTheLimitIsRead()
    {
        // The limit counts arrays and objects alike, the top level included.
        const QByteArray deepest = QByteArray(kMaxNestingDepth - 1, '[') + "{}" + QByteArray(kMaxNestingDepth - 1, ']');
        // The input holds no blanks and the dump is compact, so equal lengths mean that no level
        // was lost.
        QCOMPARE(parse(deepest).dump().size(), size_t(deepest.size()));
        QVERIFY_THROWS_EXCEPTION(DecodeError, parse("[" + deepest + "]"));
        // Brackets inside texts (escaped quotes too) are no nesting.
        const QByteArray inText = "[\"\\\"" + QByteArray(2 * kMaxNestingDepth, '[') + "\"]";
        // The escaped quote counts as one character once parsed, which gives the 1 added to the
        // brackets.
        QCOMPARE(parse(inText).at(0).get_ref<const std::string &>().size(), size_t(1 + 2 * kMaxNestingDepth));
    }

    void answersWriteEveryKeyInOrder()
    {
        QCOMPARE(QString::fromUtf8(dump(Answer{}.toJson())),
                 QStringLiteral(R"({"name":null,"count":0,"owner":null,"items":[],"flag":null})"));
        // Every key is set and stands in table order without blanks, so decoding and writing have
        // to return the same bytes.
        const QByteArray full = R"({"name":"n","count":3,"owner":{"id":"o","label":null},"items":[{"id":"a","label":"l"}],"flag":false})";
        QCOMPARE(dump(decodeBody<Answer>(full).toJson()), full);
    }

    void requestsLeaveOutUnsetKeys_data()
    {
        QTest::addColumn<Request>("request");
        QTest::addColumn<QString>("json");
        QTest::newRow("nothing set") << Request{} << QStringLiteral(R"({"page":1,"ids":[]})");
        QTest::newRow("empty texts") << Request{.keyword = QString(), .search = QString()}
                                     << QStringLiteral(R"({"page":1,"keyword":"","ids":[]})");
        // A limit of 0 is written, because omitUnset asks whether the optional holds a value and
        // not whether that value is zero.
        QTest::newRow("all set") << Request{.page = 2, .keyword = "k", .search = "s", .limit = 0, .ids = {"a"}}
                                 << QStringLiteral(R"({"page":2,"keyword":"k","search":"s","limit":0,"ids":["a"]})");
    }

    void requestsLeaveOutUnsetKeys()
    {
        QFETCH(Request, request);
        QFETCH(QString, json);
        QCOMPARE(QString::fromUtf8(dump(request.toJson())), json);
    }

    void copyWithReplacesOnlyWhatIsGiven()
    {
        // The flag is left unset on purpose, so the last check of this slot can show copyWith
        // filling an empty field.
        const Answer source{.name = "n", .count = 1, .owner = Loose{.id = "o"}, .items = {Loose{.id = "a"}}};
        QCOMPARE(source.copyWith(), source);

        // The arguments come in pairs of a member pointer and its new value, and one call can
        // replace several fields.
        const Answer renamed = source.copyWith(&Answer::name, QStringLiteral("m"), &Answer::count, 5);
        QCOMPARE(renamed.name, QStringLiteral("m"));
        QCOMPARE(renamed.count, 5);
        QCOMPARE(renamed.owner, source.owner);
        QCOMPARE(renamed.items, source.items);
        // The source is checked as well, since copyWith must change only the copy.
        QCOMPARE(source.name, QStringLiteral("n"));

        // No value given keeps the current one: a copy cannot clear a field.
        QCOMPARE(source.copyWith(&Answer::name, std::nullopt), source);
        QCOMPARE(source.copyWith(&Answer::name, std::optional<QString>()), source);
        // An empty optional is accepted even for count, which is not optional itself, so a caller
        // can pass on a value it may not have. The next check shows a filled one being unwrapped
        // to 9.
        QCOMPARE(source.copyWith(&Answer::count, std::optional<qint64>()), source);
        QCOMPARE(source.copyWith(&Answer::count, std::optional<qint64>(9)).count, 9);
        QCOMPARE(source.copyWith(&Answer::flag, true).flag, true);
    }
};

KESTRUM_REGISTER_TEST(TestJsonRules)
#include "tst_json_rules.moc"
