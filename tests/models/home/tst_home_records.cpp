// The tutorial and recommendation records of the home screens.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/qml_read.h"
#include "models/remote/recommendations_response/recommendations_response.h"
#include "models/remote/tutorial_response/tutorial_response.h"

#include "generated/l10n.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;
using kestrum::testing::jsonText;

// Decodes tutorial and recommendation answers from JSON text and checks the records, the JSON they
// write back and what QML expressions read from them. A slot ending in `_data` fills a table, and
// Qt Test runs the slot of the same name once per row. The failure tables pair a body with the
// path its decode error must start with. The English catalogue is loaded in initTestCase, which Qt
// Test runs before the other slots, because the localized titles are compared with English texts.
// Each test decodes its own bodies, so no record passes from one slot to another.
class TestHomeRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en")); }

    void tutorialReadsARealAnswer()
    {
        const TutorialResponse tutorial = tutorialResponseFromJson(R"({
          "shouldShow": true,
          "progress": {"completed": 2, "total": 7, "percentage": 28},
          "tutorials": [
            {"key": "upload-files", "title": "Upload your files", "description": "Add documents.",
             "cta": "Upload", "icon": "upload", "order": 1, "status": "completed"},
            {"key": "chat-with-ai", "title": "Chat", "description": "Ask.", "cta": "Start", "icon": "chat",
             "order": 2, "status": "in_progress"},
            {"key": "weekly-digest", "title": "Weekly digest", "description": "Get a summary every week.",
             "cta": "Turn on", "icon": "mail", "order": 8, "status": "skipped"}
          ]
        })");
        // The total comes from the answer's progress object: it is 7 although the list holds three
        // steps.
        QCOMPARE(tutorial.progress.total, 7);
        QCOMPARE(tutorial.tutorials.size(), 3);
        const TutorialItem &upload = tutorial.tutorials.at(0);
        QVERIFY(upload.isCompleted());
        // Known steps show the catalogue's texts, others their own.
        QCOMPARE(upload.getLocalizedTitle(), QStringLiteral("Upload Files"));
        QCOMPARE(upload.getLocalizedDescription(), QStringLiteral("Upload documents to build your knowledge base."));
        QCOMPARE(tutorial.tutorials.at(1).status, TutorialStatus::inProgress);
        QCOMPARE(tutorial.tutorials.at(1).getLocalizedTitle(), QStringLiteral("Chat with AI"));
        QCOMPARE(tutorial.tutorials.at(2).getLocalizedTitle(), QStringLiteral("Weekly digest"));
        QCOMPARE(tutorial.tutorials.at(2).getLocalizedDescription(), QStringLiteral("Get a summary every week."));
        // Writing uses the received texts, not the localized ones: the title goes out as "Chat",
        // while getLocalizedTitle() gives "Chat with AI" for the same step.
        QCOMPARE(jsonText(tutorial.tutorials.at(1).toJson()),
                 QStringLiteral(R"({"key":"chat-with-ai","title":"Chat","description":"Ask.","cta":"Start",)"
                                R"("icon":"chat","order":2,"status":"in_progress"})"));

        // copyWith takes a pointer to the member to replace and its new value. The checks below
        // make sure that the other fields come along and that the source step keeps its own
        // status.
        const TutorialItem done = tutorial.tutorials.at(1).copyWith(&TutorialItem::status, TutorialStatus::completed);
        QVERIFY(done.isCompleted());
        QCOMPARE(done.key, QStringLiteral("chat-with-ai"));
        QVERIFY(!tutorial.tutorials.at(1).isCompleted());
    }

    // Missing keys take defaults instead of failing. The default of shouldShow is true, so the
    // guide is hidden only by an explicit false; null counts as missing.
    void emptyTutorialShowsTheGuide()
    {
        const TutorialResponse tutorial = tutorialResponseFromJson("{}");
        QCOMPARE(tutorial.shouldShow, true);
        QCOMPARE(tutorial.progress.completed, 0);
        QCOMPARE(tutorial.progress.percentage, 0);
        QVERIFY(tutorial.tutorials.isEmpty());
        QCOMPARE(tutorialResponseFromJson(R"({"shouldShow":null})").shouldShow, true);
        QCOMPARE(tutorialResponseFromJson(R"({"shouldShow":false})").shouldShow, false);
    }

    void tutorialStatusTexts_data()
    {
        QTest::addColumn<QByteArray>("status"); // JSON; empty: absent
        // The enumerator is stored as an int, and the test casts the status it read in the same
        // way, so both sides of the comparison have one type.
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("written");
        QTest::newRow("pending") << QByteArray(R"("pending")") << int(TutorialStatus::pending) << "pending";
        QTest::newRow("in progress") << QByteArray(R"("in_progress")") << int(TutorialStatus::inProgress)
                                     << "in_progress";
        QTest::newRow("completed") << QByteArray(R"("completed")") << int(TutorialStatus::completed) << "completed";
        QTest::newRow("skipped") << QByteArray(R"("skipped")") << int(TutorialStatus::skipped) << "skipped";
        // Matching is case-sensitive. An unmatched text becomes pending and is also written back
        // as "pending", so the received text is not kept.
        QTest::newRow("other case") << QByteArray(R"("Completed")") << int(TutorialStatus::pending) << "pending";
        QTest::newRow("unknown") << QByteArray(R"("archived")") << int(TutorialStatus::pending) << "pending";
        QTest::newRow("absent") << QByteArray() << int(TutorialStatus::pending) << "pending";
    }

    void tutorialStatusTexts()
    {
        QFETCH(QByteArray, status);
        QFETCH(int, read);
        QFETCH(QString, written);
        // The column already holds JSON with its quotes, so it is pasted in as it is: "skipped"
        // gives {"status":"skipped"}. An empty column gives {}, which tests the missing key.
        const QByteArray item = status.isEmpty() ? QByteArray("{}") : R"({"status":)" + status + "}";
        const TutorialItem step = TutorialItem::fromJson(json::parse(item));
        QCOMPARE(int(step.status), read);
        QCOMPARE(step.statusText(), written);
    }

    // Missing keys have defaults, but a value of the wrong kind must fail, and the error must name
    // where it sits. List indexes in the paths count from 0.
    void tutorialFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // 1.0 is a floating-point number in JSON, and the order accepts integers only, even though
        // the value is whole.
        QTest::newRow("order with a fraction") << QByteArray(R"({"tutorials":[{"order":1.0}]})") << "tutorials[0].order";
        QTest::newRow("counter as text") << QByteArray(R"({"progress":{"total":"7"}})") << "progress.total";
        // The empty object at index 0 decodes with defaults, so the error has to point at index 1.
        QTest::newRow("step a text") << QByteArray(R"({"tutorials":[{},"upload-files"]})") << "tutorials[1]";
        // An unknown text falls back to pending, but a status that is no text at all is an error.
        QTest::newRow("status a number") << QByteArray(R"({"tutorials":[{"status":2}]})") << "tutorials[0].status";
        QTest::newRow("should show as text") << QByteArray(R"({"shouldShow":"yes"})") << "shouldShow";
        QTest::newRow("body an array") << QByteArray("[]") << "top level";
    }

    void tutorialFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { tutorialResponseFromJson(body); });
        // The colon ends the path, so an error at a longer path that merely begins with the
        // expected one does not pass. On a mismatch the whole message is printed.
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    // One body covers a full section, a section with few keys, a null section (popular) and a
    // missing one (related). The chat also shows the writing order: quickActions is written before
    // conversationId, although the answer sends them the other way round.
    void recommendationsReadARealAnswer()
    {
        const RecommendationsResponse response = recommendationsResponseFromJson(R"({
          "recommendations": {
            "recent": {"count": 2, "items": [
              {"id": "c-1", "type": "chat", "title": "Quarterly plan", "timestamp": "2025-03-06T09:00:00.000Z",
               "isNew": true, "conversationId": "c-1",
               "quickActions": [{"key": "continue", "label": "Continue", "prompt": "", "icon": "chat"}]},
              {"id": "k-1", "type": "file", "title": "Q1 Report.PDF", "timestamp": "2025-03-05T12:00:00Z",
               "owner": {"id": "u-1", "name": "Mina Park", "email": "mina@example.com"},
               "fileSize": 482133, "mimeType": "application/pdf", "sourceType": "upload",
               "preSignedUrl": "https:\/\/storage.example.com/k-1?sig=abc", "storagePath": "org/o-1/k-1.pdf"}
            ]},
            "shared": {"count": 1, "items": [{"id": "cv-1", "type": "canvas", "title": "Launch plan"}]},
            "popular": null
          },
          "emptyState": {"message": "Nothing here yet", "ctaLabel": "Upload", "ctaAction": "upload"}
        })");
        QVERIFY(!response.isEmpty());
        const RecommendationSection &recent = response.recommendations.recent;
        QCOMPARE(recent.count, 2);
        const RecommendationItem &chat = recent.items.at(0);
        QCOMPARE(chat.type, RecommendationType::chat);
        QCOMPARE(chat.quickActions.at(0).label, QStringLiteral("Continue"));
        QCOMPARE(chat.fileExtension(), QStringLiteral("chat"));
        const RecommendationItem &file = recent.items.at(1);
        QCOMPARE(file.fileSize, 482133);
        // The owner is reached through a pointer-like access, so this line relies on the body
        // giving this item an owner; the chat item above has none.
        QCOMPARE(file.owner->name, QStringLiteral("Mina Park"));
        // No extension key is sent for this file, so the ending is taken from the title and
        // lowered: "Q1 Report.PDF" gives "pdf".
        QCOMPARE(file.fileExtension(), QStringLiteral("pdf"));
        QCOMPARE(response.recommendations.shared.items.at(0).type, RecommendationType::canvas);
        // A null section and a missing one both compare equal to the empty section, so screens
        // need not tell them apart.
        QCOMPARE(response.recommendations.popular, RecommendationSection::empty());
        QCOMPARE(response.recommendations.related, RecommendationSection::empty());
        QCOMPARE(response.emptyState->ctaAction, QStringLiteral("upload"));

        // Optional keys are written only when set.
        QCOMPARE(jsonText(chat.toJson()),
                 QStringLiteral(R"({"id":"c-1","type":"chat","title":"Quarterly plan","timestamp":"2025-03-06T09:00:00.000Z",)"
                                R"("isNew":true,"quickActions":[{"key":"continue","label":"Continue","prompt":"","icon":"chat"}],)"
                                R"("conversationId":"c-1"})"));
    }

    void emptyRecommendations()
    {
        const RecommendationsResponse response = recommendationsResponseFromJson("{}");
        QVERIFY(response.isEmpty());
        QCOMPARE(response.recommendations, RecommendationsData::empty());
        QVERIFY(!response.emptyState);
        // The four sections are written even when they are empty, while the unset emptyState
        // leaves no key behind.
        QCOMPARE(jsonText(response.toJson()),
                 QStringLiteral(R"({"recommendations":{"recent":{"count":0,"items":[]},"related":{"count":0,"items":[]},)"
                                R"("shared":{"count":0,"items":[]},"popular":{"count":0,"items":[]}}})"));

        // The sections' counts are not consulted.
        QVERIFY(recommendationsResponseFromJson(R"({"recommendations":{"recent":{"count":5}}})").isEmpty());
    }

    // Types that are not recognised read as file, including missing and null ones, so an item with
    // a new type can still be decoded.
    void itemTypes_data()
    {
        QTest::addColumn<QByteArray>("type"); // JSON; empty: absent
        QTest::addColumn<int>("read");
        QTest::newRow("chat") << QByteArray(R"("chat")") << int(RecommendationType::chat);
        QTest::newRow("canvas") << QByteArray(R"("canvas")") << int(RecommendationType::canvas);
        QTest::newRow("folder") << QByteArray(R"("folder")") << int(RecommendationType::file);
        QTest::newRow("other case") << QByteArray(R"("Chat")") << int(RecommendationType::file);
        QTest::newRow("absent") << QByteArray() << int(RecommendationType::file);
        // This is the JSON word null, four characters long, so the test builds {"type":null}. The
        // row above has an empty array and builds {}.
        QTest::newRow("null") << QByteArray("null") << int(RecommendationType::file);
    }

    void itemTypes()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, read);
        const QByteArray item = type.isEmpty() ? QByteArray("{}") : R"({"type":)" + type + "}";
        QCOMPARE(int(RecommendationItem::fromJson(json::parse(item)).type), read);
    }

    // The rows follow the order of the rule. Chat and canvas items give their own type name;
    // otherwise a non-empty extension wins, lowered; then comes the text after the title's last
    // dot; and "file" is left when nothing was found.
    void fileExtensions_data()
    {
        QTest::addColumn<QString>("type");
        // A QVariant can tell a missing key from an empty text: QVariant() is invalid, whereas
        // QVariant("") is valid and holds "".
        QTest::addColumn<QVariant>("extension"); // invalid: absent
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper-case extension") << "file" << QVariant("DOCX") << "Plan" << "docx";
        QTest::newRow("empty extension uses the title") << "file" << QVariant("") << "notes.TXT" << "txt";
        QTest::newRow("title with two dots") << "file" << QVariant() << "Q1.report.XLSX" << "xlsx";
        // The title has a dot but nothing after it, so the result is "file" and not an empty text.
        QTest::newRow("title ending with its dot") << "file" << QVariant() << "draft." << "file";
        QTest::newRow("title without a dot") << "file" << QVariant() << "Roadmap" << "file";
        QTest::newRow("chat whatever its extension") << "chat" << QVariant("pdf") << "a.pdf" << "chat";
        QTest::newRow("canvas") << "canvas" << QVariant() << "Plan.md" << "canvas";
    }

    void fileExtensions()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, extension);
        QFETCH(QString, title);
        QFETCH(QString, expected);
        // nlohmann turns a braced list of pairs that start with a text into an object, so this
        // builds {"type": ..., "title": ...}.
        json::Json item{{"type", type.toStdString()}, {"title", title.toStdString()}};
        // The key is added only for a valid variant, so an empty extension is really sent as ""
        // and an invalid one leaves the key out.
        if (extension.isValid())
            item["extension"] = extension.toString().toStdString();
        QCOMPARE(RecommendationItem::fromJson(item).fileExtension(), expected);
    }

    // Each wrong value sits at a different depth, to check that the path is built up through
    // sections, items and their nested records.
    void recommendationFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        QTest::newRow("count with a fraction") << QByteArray(R"({"recommendations":{"recent":{"count":2.0}}})")
                                               << "recommendations.recent.count";
        QTest::newRow("item a text") << QByteArray(R"({"recommendations":{"shared":{"items":[{},"k-1"]}}})")
                                     << "recommendations.shared.items[1]";
        QTest::newRow("file size as text")
            << QByteArray(R"({"recommendations":{"recent":{"items":[{"fileSize":"482133"}]}}})")
            << "recommendations.recent.items[0].fileSize";
        QTest::newRow("quick action a text")
            << QByteArray(R"({"recommendations":{"popular":{"items":[{"quickActions":["open"]}]}}})")
            << "recommendations.popular.items[0].quickActions[0]";
        QTest::newRow("owner a text") << QByteArray(R"({"recommendations":{"recent":{"items":[{"owner":"u-1"}]}}})")
                                      << "recommendations.recent.items[0].owner";
        QTest::newRow("empty state a text") << QByteArray(R"({"emptyState":"Nothing"})") << "emptyState";
        // Flags take JSON booleans only; 1 is not read as true.
        QTest::newRow("new flag a number") << QByteArray(R"({"recommendations":{"recent":{"items":[{"isNew":1}]}}})")
                                           << "recommendations.recent.items[0].isNew";
    }

    void recommendationFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { recommendationsResponseFromJson(body); });
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    // The records reach QML as gadgets inside a QVariant, and the expressions address them as
    // `record`. The names are read without call brackets, so computed values such as fileExtension
    // and isEmpty must be exposed as properties, not just as methods.
    void viewsReadTheHomeRecords()
    {
        const RecommendationsResponse response = recommendationsResponseFromJson(
            R"({"recommendations":{"recent":{"count":1,"items":[{"id":"k-1","title":"Budget.XLSX","quickActions":[{"label":"Summarise"}]}]}}})");
        const QVariant recommendations = QVariant::fromValue(response);
        QCOMPARE(kestrum::testing::qmlRead(recommendations, "record.recommendations.recent.items[0].fileExtension"),
                 QVariant("xlsx"));
        QCOMPARE(kestrum::testing::qmlRead(recommendations, "record.recommendations.recent.items[0].quickActions[0].label"),
                 QVariant("Summarise"));
        QCOMPARE(kestrum::testing::qmlRead(recommendations, "record.isEmpty"), QVariant(false));

        const TutorialResponse tutorial =
            tutorialResponseFromJson(R"({"tutorials":[{"key":"add-tags","title":"Tags","status":"completed"}]})");
        const QVariant record = QVariant::fromValue(tutorial);
        // The property gives the catalogue's text for the known key "add-tags", not the title
        // "Tags" from the answer.
        QCOMPARE(kestrum::testing::qmlRead(record, "record.tutorials[0].localizedTitle"), QVariant("Add Tags"));
        QCOMPARE(kestrum::testing::qmlRead(record, "record.tutorials[0].isCompleted"), QVariant(true));
        // The answer has no progress object, yet the nested read still gives 0 rather than an
        // undefined value.
        QCOMPARE(kestrum::testing::qmlRead(record, "record.progress.total"), QVariant(0));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so the moc output has to be included after
// it; without that include its meta-object code would be missing when linking.
KESTRUM_REGISTER_TEST(TestHomeRecords)
#include "tst_home_records.moc"
