// Records shared by many answers: paging, the success flag, message sources.

#include "core/json_record.h"
#include "harness/test_registry.h"
#include "models/remote/enriched_source.h"
#include "models/remote/meta_response.h"
#include "models/remote/page_request.h"
#include "models/remote/source_card_web_data.h"
#include "models/remote/string_upcase.h"
#include "models/remote/success_response.h"

#include <QTest>

using namespace kestrum::json;
using namespace kestrum::models;

// Test columns store their values through Qt's meta-type system. The macro has to stand at global
// scope with full type names, ahead of the addColumn calls that use these types.
Q_DECLARE_METATYPE(kestrum::models::SourceType)
Q_DECLARE_METATYPE(kestrum::models::Source)

class TestCommonRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs this slot with paging() by the _data suffix and runs paging() once for each
    // row, so the two names must change together.
    void paging_data()
    {
        QTest::addColumn<QByteArray>("meta");
        QTest::addColumn<QString>("written"); // "!" when the decode fails
        // A key the record doesn't know, here "extra", is ignored on reading and is missing from
        // the written text.
        QTest::newRow("all keys") << QByteArray(R"({"page":2,"take":30,"total":95,"prev":1,"next":3,"extra":true})")
                                  << QStringLiteral(R"({"page":2,"take":30,"total":95,"prev":1,"next":3})");
        // Keys are written in a fixed order whatever the input order was, and the absent take and
        // total come out as null.
        QTest::newRow("last page") << QByteArray(R"({"page":4,"next":null,"prev":3})")
                                   << QStringLiteral(R"({"page":4,"take":null,"total":null,"prev":3,"next":null})");
        QTest::newRow("no keys") << QByteArray("{}")
                                 << QStringLiteral(R"({"page":null,"take":null,"total":null,"prev":null,"next":null})");
        // A number with a fraction part is refused even when its value is whole: 1.0 is not read
        // as page 1.
        QTest::newRow("page with a fraction") << QByteArray(R"({"page":1.0})") << QStringLiteral("!");
        QTest::newRow("total as text") << QByteArray(R"({"total":"95"})") << QStringLiteral("!");
    }

    void paging()
    {
        QFETCH(QByteArray, meta);
        QFETCH(QString, written);
        // A failing row has no record to compare, so it ends here.
        if (written == u"!") {
            QVERIFY_THROWS_EXCEPTION(DecodeError, decodeBody<MetaResponse>(meta));
            return;
        }
        const MetaResponse decoded = decodeBody<MetaResponse>(meta);
        QCOMPARE(QString::fromUtf8(dump(decoded.toJson())), written);
        // Absent keys were written as null, so this also proves that null and absent read as the
        // same value.
        QCOMPARE(decodeBody<MetaResponse>(written), decoded);
    }

    void smallRecords()
    {
        QCOMPARE(QString::fromUtf8(dump(PageRequest{.page = 3, .take = 20}.toJson())),
                 QStringLiteral(R"({"page":3,"take":20})"));
        // An unset flag is written as null, which keeps "not told" apart from false.
        QCOMPARE(QString::fromUtf8(dump(SuccessResponse{}.toJson())), QStringLiteral(R"({"success":null})"));
        QCOMPARE(decodeBody<SuccessResponse>(R"({"success":true})").success, true);
        // The number 1 is not taken for true; the flag needs a JSON boolean.
        QVERIFY_THROWS_EXCEPTION(DecodeError, decodeBody<SuccessResponse>(R"({"success":1})"));
        // Unset texts in this record become empty strings, unlike the null written for an unset
        // success flag.
        QCOMPARE(QString::fromUtf8(dump(SourceCardWebData{.title = "T", .url = "a.test/page"}.toJson())),
                 QStringLiteral(R"({"title":"T","description":"","image":"","url":"a.test/page"})"));
    }

    void sourceTypeFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SourceType>("type");
        // Two spellings lead to one type, so reading is not reversible: "gdrive" becomes
        // googleDrive, whose wire name is "google_drive".
        QTest::newRow("gdrive") << QStringLiteral("gdrive") << SourceType::googleDrive;
        QTest::newRow("google_drive") << QStringLiteral("google_drive") << SourceType::googleDrive;
        QTest::newRow("upload") << QStringLiteral("upload") << SourceType::upload;
        QTest::newRow("data_analysis") << QStringLiteral("data_analysis") << SourceType::dataAnalysis;
        QTest::newRow("google_docs") << QStringLiteral("google_docs") << SourceType::googleDocs;
        // Matching is case-sensitive. "Slack" is unknown although "slack" is a wire name.
        QTest::newRow("capital first letter") << QStringLiteral("Slack") << SourceType::unknown;
        // The C++ enumerator name is not a wire name, and text without a match gives unknown
        // rather than an error.
        QTest::newRow("lower camel case") << QStringLiteral("googleDrive") << SourceType::unknown;
        QTest::newRow("empty") << QString() << SourceType::unknown;
    }

    void sourceTypeFromString()
    {
        QFETCH(QString, text);
        QFETCH(SourceType, type);
        QCOMPARE(source_type::fromString(text), type);
    }

    void sourceTypeLabels_data()
    {
        QTest::addColumn<SourceType>("type");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("composerLabel");
        QTest::addColumn<QString>("icon");
        // The wire name also serves as the row name, so a failure names the type. Icons are given
        // without their folder, which is added here.
        auto row = [](SourceType type, const char *wire, const char *label, const char *composer, const char *icon) {
            QTest::newRow(wire) << type << QString(wire) << QString(label) << QString(composer)
                                << QStringLiteral("assets/app/svg/") + QString(icon);
        };
        row(SourceType::upload, "upload", "My Knowledge", "My Knowledge", "ic_folder.svg");
        row(SourceType::web, "web", "Web", "Web Search", "ic_folder.svg");
        // This type has its own wire name yet shares the "Unknown" label with the unknown type.
        // Only the icon and the wire name tell them apart.
        row(SourceType::document, "document", "Unknown", "Unknown", "ic_folder.svg");
        row(SourceType::gmail, "gmail", "Gmail", "Gmail Connector", "gmail_icon.svg");
        row(SourceType::googleDrive, "google_drive", "Google Drive", "Google Drive Connector", "google_drive_icon.svg");
        row(SourceType::slack, "slack", "Slack", "Slack Connector", "slack_logo.svg");
        row(SourceType::notion, "notion", "Notion", "Notion Connector", "file_icon.svg");
        row(SourceType::confluence, "confluence", "Confluence", "Confluence Connector", "file_icon.svg");
        // Unlike Google Drive, this type gets no "Connector" suffix in the composer.
        row(SourceType::googleDocs, "google_docs", "Google Docs", "Google Docs", "file_icon.svg");
        row(SourceType::canvas, "canvas", "Canvas", "Canvas", "file_icon.svg");
        // Shares both labels and the icon with upload, so a label can't be turned back into a
        // type.
        row(SourceType::dataAnalysis, "data_analysis", "My Knowledge", "My Knowledge", "ic_folder.svg");
        row(SourceType::unknown, "unknown", "Unknown", "Unknown", "file_icon.svg");
    }

    void sourceTypeLabels()
    {
        QFETCH(SourceType, type);
        QFETCH(QString, wire);
        QFETCH(QString, label);
        QFETCH(QString, composerLabel);
        QFETCH(QString, icon);
        QCOMPARE(source_type::wireName(type), wire);
        QCOMPARE(source_type::getSourceDisplayName(type), label);
        QCOMPARE(source_type::getInputComposerSourceDisplayName(type), composerLabel);
        QCOMPARE(source_type::getIcon(type), icon);
    }

    void displayDescription_data()
    {
        QTest::addColumn<Source>("source");
        QTest::addColumn<QString>("description"); // null: none
        // The description comes from the snippet, then the content, then the file description.
        // Ends are trimmed and inner runs of blanks shrink to one space, so "  a  snippet " gives
        // "a snippet".
        QTest::newRow("snippet first") << Source{.fileDescription = "file", .snippet = "  a  snippet "}
                                       << QStringLiteral("a snippet");
        // A snippet made only of white space counts as missing. The line breaks and spaces in the
        // content then collapse into a single space.
        QTest::newRow("blank snippet falls to content")
            << Source{.snippet = " \n\t ", .content = "two\n\n   words"} << QStringLiteral("two words");
        // Empty content is passed over just as blank content is.
        QTest::newRow("file description last") << Source{.fileDescription = "described", .content = ""}
                                               << QStringLiteral("described");
        // U+00A0 and U+3000 count as white space too, and the pair becomes one plain space.
        QTest::newRow("non-breaking and ideographic spaces")
            << Source{.snippet = QStringLiteral("a\u00a0\u3000b")} << QStringLiteral("a b");
        QTest::newRow("nothing") << Source{.snippet = " "} << QString();
    }

    void displayDescription()
    {
        QFETCH(Source, source);
        QFETCH(QString, description);
        // The test is isNull rather than isEmpty because an empty description is not the same as
        // none: returning an empty string where nothing is expected fails here.
        QCOMPARE(source.displayDescription(), description.isNull() ? std::nullopt : std::optional(description));
    }

    void enrichedSourceWritesEveryKey()
    {
        EnrichedSource source;
        // Assigning through the base reference fills just the Source part of the record, so
        // storagePath has to be set on its own afterwards.
        static_cast<Source &>(source) = Source{.docId = "d-1", .fileName = "plan.pdf",
                                               .sourceType = SourceType::googleDrive, .fileSrc = "files.example.test/d-1"};
        source.storagePath = QStringLiteral("org/d-1.pdf");
        // Fields left unset are still written, as null, and the exact text comparison also fixes
        // the key order.
        QCOMPARE(QString::fromUtf8(dump(source.toJson())),
                 QStringLiteral(R"({"doc_id":"d-1","mime_type":null,"file_name":"plan.pdf","source_type":"google_drive",)"
                                R"("file_description":null,"file_date":null,"file_src":"files.example.test/d-1",)"
                                R"("snippet":null,"content":null,"original_filename":null,"created_at":null,)"
                                R"("storage_path":"org/d-1.pdf","access_status":null,"status":null})"));
        // copyWith takes a member pointer and a value and returns a changed copy.
        const EnrichedSource fresh = source.copyWith(&EnrichedSource::fileSrc, QStringLiteral("https://fresh.test/d-1"));
        QCOMPARE(fresh.fileSrc, QStringLiteral("https://fresh.test/d-1"));
        QCOMPARE(fresh.storagePath, source.storagePath);
        // Putting the old value back must give an equal record, which shows that the copy changed
        // no other compared field.
        QCOMPARE(fresh.copyWith(&EnrichedSource::fileSrc, source.fileSrc), source);
        QCOMPARE(EnrichedSource::fromJson(source.toJson()), source);
    }

    void upperFirstLetter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("one letter") << QStringLiteral("a") << QStringLiteral("A");
        // The remaining letters are lowered as well as the first one raised, so "openAI" becomes
        // "Openai" and not "OpenAI".
        QTest::newRow("provider") << QStringLiteral("openAI") << QStringLiteral("Openai");
        QTest::newRow("capitals") << QStringLiteral("GOOGLE") << QStringLiteral("Google");
        // Case conversion has to work beyond ASCII: é becomes É.
        QTest::newRow("accented") << QStringLiteral("élan") << QStringLiteral("Élan");
    }

    void upperFirstLetter()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        // The full name is required, because inside this class the plain name finds the test slot
        // and hides the function under test.
        QCOMPARE(kestrum::models::upperFirstLetter(text), result);
    }
};

// The .moc include has to stay below the class, since the generated code needs its full
// definition.
KESTRUM_REGISTER_TEST(TestCommonRecords)
#include "tst_common_records.moc"
