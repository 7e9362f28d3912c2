// The knowledge vocabulary: the wire texts and labels of the filter and sort
// values, the MIME type of an upload, the status chip of a row and the
// texts of the service's error codes, in both interface languages.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_enums.h"
#include "pages/knowledge/knowledge_error_mapper.h"
#include "pages/knowledge/knowledge_status_chip.h"
#include "services/apis/common_error_response.h"
#include "services/apis/network_failure.h"

#include <QTest>

using namespace kestrum;

namespace {

// Checks conversions from a value to a text, a kind or an error, largely as tables: a `_data`
// method lists inputs with expected results, and its namesake runs once per row. The language
// loaded into S is the one state the tests share. Those that depend on it load a language first
// and only then ask for a label, chip or error text, and cleanup puts English back. Errors are
// handed over as exception pointers, with this helper making the service's from a message alone.
std::exception_ptr serviceError(const QString &message)
{
    return std::make_exception_ptr(api::CommonErrorResponse(400, message, 400));
}

} // namespace

class TestKnowledgeVocabulary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every data row as well as after every plain test, so a Korean row
    // leaves no Korean texts behind for the next one.
    void cleanup() { S::load(QStringLiteral("en")); }

    void wireTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char *name, const QString &text, const char *expected) {
            QTest::newRow(name) << text << QString::fromUtf8(expected);
        };
        row("file type folder", filter_file_type::value(FilterFileType::folder), "folder");
        // Documents, presentations and spreadsheets go out as a file extension rather than under
        // the enumerator's name, so renaming an enumerator must not change the wire text.
        row("file type document", filter_file_type::value(FilterFileType::document), "docx");
        row("file type presentation", filter_file_type::value(FilterFileType::presentation), "pptx");
        row("file type spreadsheet", filter_file_type::value(FilterFileType::spreadsheet), "xlsx");
        row("file type text", filter_file_type::value(FilterFileType::text), "txt");
        row("file type other is plural", filter_file_type::value(FilterFileType::other), "others");
        row("period 7 days", update_period::value(UpdatePeriod::last7Days), "last_7_days");
        row("period 90 days", update_period::value(UpdatePeriod::last90Days), "last_90_days");
        row("source mine", knowledge_source::value(KnowledgeSource::myKnowledge), "my_knowledge");
        row("source shared", knowledge_source::value(KnowledgeSource::sharedFiles), "shared_knowledge");
        row("status chunking", rag_status_option::value(RagStatusOption::chunking), "chunking");
        row("status no label", rag_status_option::value(RagStatusOption::notAiReady), "not_ai_ready");
        // What is pinned for a sort option is its stored label, which is separate from the
        // localized label checked in labels().
        row("sort stored label", sort_option::storedLabel(SortOption::updatedAsc), "Updated Oldest");
    }

    void wireTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Every value reads back from its wire text; the tables keep their order.
    void valuesReadBack()
    {
        // Walking `all` covers a value added to the table later without a new row here. It also
        // fails if two values share one text, as only one of them could read back.
        for (FilterFileType type : filter_file_type::all)
            QCOMPARE(filter_file_type::fromValue(filter_file_type::value(type)), type);
        for (UpdatePeriod period : update_period::all)
            QCOMPARE(update_period::fromValue(update_period::value(period)), period);
        for (RagStatusOption option : rag_status_option::all)
            QCOMPARE(rag_status_option::fromValue(rag_status_option::value(option)), option);
        QCOMPARE(filter_file_type::fromValue(u"others"), FilterFileType::other);
        // A text outside the table gives an empty optional, not a default. Texts are matched
        // whole, so the singular is unknown.
        QCOMPARE(filter_file_type::fromValue(u"other"), std::nullopt);
        QCOMPARE(int(filter_file_type::all.size()), 15);
        // Size and position are both pinned: a type inserted before index 8 would move md and fail
        // here. The casts let QCOMPARE work on plain ints.
        QCOMPARE(int(filter_file_type::all[8]), int(FilterFileType::md));
    }

    // The eight expected texts are matched by position with the list built in labels(), so a label
    // added there needs its text at the same place in both languages.
    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{"Folder", "Markdown", "Other", "Today", "Shared files", "Processing",
                                                "No Label", "Name (A-Z)"};
        QTest::newRow("Korean") << QStringLiteral("ko")
                                << QStringList{u"폴더"_qs, u"마크다운"_qs, u"기타"_qs, u"오늘"_qs, u"공유된 파일"_qs,
                                               u"처리 중"_qs, u"라벨 없음"_qs, u"이름 (가-하)"_qs};
    }

    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        // Has to come before the list below, since the labels are taken in the language loaded at
        // the time of the call.
        S::load(language);
        const QStringList texts{filter_file_type::getLabel(FilterFileType::folder),
                                filter_file_type::getLabel(FilterFileType::md),
                                filter_file_type::getLabel(FilterFileType::other),
                                update_period::getLabel(UpdatePeriod::today),
                                knowledge_source::getLabel(KnowledgeSource::sharedFiles),
                                rag_status_option::getLabel(RagStatusOption::chunking),
                                rag_status_option::getLabel(RagStatusOption::notAiReady),
                                sort_option::getLocalizedLabel(SortOption::nameAsc)};
        QCOMPARE(texts, expected);
    }

    // The options travel as int, a type the test tables know without a metatype declaration;
    // sortParams casts them back to the enum.
    void sortParams_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QString>("order");
        QTest::newRow("name A-Z") << int(SortOption::nameAsc) << QStringLiteral("name") << QStringLiteral("asc");
        QTest::newRow("name Z-A") << int(SortOption::nameDesc) << QStringLiteral("name") << QStringLiteral("desc");
        // Both updated options sort by sourceCreatedAt, and ascending order puts the earliest
        // time, so the oldest file, first.
        QTest::newRow("oldest") << int(SortOption::updatedAsc) << QStringLiteral("sourceCreatedAt") << QStringLiteral("asc");
        QTest::newRow("newest") << int(SortOption::updatedDesc) << QStringLiteral("sourceCreatedAt") << QStringLiteral("desc");
    }

    void sortParams()
    {
        QFETCH(int, option);
        QFETCH(QString, sort);
        QFETCH(QString, order);
        const sort_option::SortParams params = sort_option::getSortParams(SortOption(option));
        QCOMPARE(params.sort, sort);
        QCOMPARE(params.order, order);
    }

    // The extension is matched without regard to case. A name without a known one is not an error
    // but falls back to application/octet-stream: no dot, nothing after the dot and an unlisted
    // extension all end there.
    void mimeTypes_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mime");
        QTest::newRow("capital extension") << QStringLiteral("Report.PDF") << QStringLiteral("application/pdf");
        QTest::newRow("jpeg") << QStringLiteral("a.jpeg") << QStringLiteral("image/jpeg");
        QTest::newRow("7z") << QStringLiteral("archive.7z") << QStringLiteral("application/x-7z-compressed");
        QTest::newRow("csv as it stands") << QStringLiteral("Data.CSV") << QStringLiteral("csv");
        QTest::newRow("svg as it stands") << QStringLiteral("logo.svg") << QStringLiteral("image/svg");
        QTest::newRow("no dot") << QStringLiteral("README") << QStringLiteral("application/octet-stream");
        QTest::newRow("unknown extension") << QStringLiteral("photo.heic") << QStringLiteral("application/octet-stream");
        QTest::newRow("ends in a dot") << QStringLiteral("notes.") << QStringLiteral("application/octet-stream");
        QTest::newRow("empty") << QStringLiteral("") << QStringLiteral("application/octet-stream");
        QTest::newRow("the name sevenZ is no extension") << QStringLiteral("a.sevenz") << QStringLiteral("application/octet-stream");
    }

    void mimeTypes()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, mime);
        QCOMPARE(mime_type::value(mime_type::fromFileName(fileName)), mime);
    }

    // The cases fix which input wins. A folder gets a chip only while extracting on desktop. For a
    // file the status decides: failed shows even with the flag off, while active shows nothing on
    // handheld and on desktop splits by ragFlag into AI ready or RAG Unsupported. A queued file
    // keeps its text on both and changes only its colour.
    void statusChips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("extracting");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("ragFlag");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRgb>("color");
        using K = KnowledgeStatusChip::Kind;
        using C = KnowledgeStatusChip;
        struct Case {
            const char *name;
            const char *status;
            bool desktop, extracting, folder, ragFlag;
            K kind;
            const char *english;
            const char *korean;
            QRgb color;
        };
        // Twelve cases in two languages give 24 rows. Kind none goes with empty texts and a colour
        // of 0, a filler that statusChips does not compare. IN_QUEUE in capitals also checks that
        // the status is read without regard to case.
        const Case cases[] = {
            {"folder extracting on desktop", "processing", true, true, true, true, K::extracting, "Extracting...", "추출 중...", C::kNeutralText},
            {"folder extracting on handheld", "processing", false, true, true, true, K::none, "", "", 0},
            {"folder not extracting", "", true, false, true, true, K::none, "", "", 0},
            {"queued on desktop", "IN_QUEUE", true, false, false, true, K::inQueue, "In Queue", "대기 중", C::kQueuedText},
            {"queued on handheld", "in_queue", false, false, false, true, K::inQueue, "In Queue", "대기 중", C::kNeutralText},
            {"processing", "processing", false, false, false, true, K::chunking, "Chunking...", "청킹 중...", C::kNeutralText},
            {"failed", "failed", true, false, false, false, K::chunkFailed, "Chunk failed", "청크 실패", C::kFailedText},
            {"active on handheld", "active", false, false, false, true, K::none, "", "", 0},
            {"active on desktop", "active", true, false, false, true, K::aiReady, "AI ready", "AI 준비 완료", C::kReadyText},
            {"active without the AI flag", "active", true, false, false, false, K::ragUnsupported, "RAG Unsupported", "RAG 미지원", C::kUnsupportedText},
            {"temporary on desktop", "ai_ready", true, false, false, true, K::none, "", "", 0},
            {"archived on desktop", "archived", true, false, false, true, K::none, "", "", 0},
        };
        for (const Case &c : cases) {
            for (const char *language : {"en", "ko"}) {
                // QByteArray compares the characters; comparing two `const char *` directly would
                // compare addresses.
                const QString text = QString::fromUtf8(QByteArray(language) == "en" ? c.english : c.korean);
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(language))))
                    << QString::fromLatin1(language) << QString::fromLatin1(c.status) << c.desktop << c.extracting
                    << c.folder << c.ragFlag << int(c.kind) << text << c.color;
            }
        }
    }

    void statusChips()
    {
        QFETCH(QString, language);
        QFETCH(QString, status);
        QFETCH(bool, desktop);
        QFETCH(bool, extracting);
        QFETCH(bool, folder);
        QFETCH(bool, ragFlag);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QRgb, color);
        S::load(language);
        // The four bools are desktop, extracting, folder and ragFlag. Swapped ones would still
        // compile, so the order must be kept by hand. The language is loaded before this because
        // the chip carries its text as a field.
        const KnowledgeStatusChip chip =
            KnowledgeStatusChip::of(document_status::fromByString(status), desktop, extracting, folder, ragFlag);
        QCOMPARE(int(chip.kind), kind);
        QCOMPARE(chip.visible, kind != int(KnowledgeStatusChip::Kind::none));
        QCOMPARE(chip.text, text);
        if (chip.visible)
            QCOMPARE(chip.textColor.rgba(), color);
    }

    void chipIcons()
    {
        const auto chip = [](DocumentStatus status) { return KnowledgeStatusChip::of(status, true); };
        QVERIFY(chip(DocumentStatus::failed).icon.path.endsWith(u"refresh_fail_icon.svg"));
        QVERIFY(chip(DocumentStatus::active).icon.path.endsWith(u"ai_ready_icon.svg"));
        QVERIFY(chip(DocumentStatus::active).tintIcon);
        // A processing file has a chip but no icon, and the empty path is the sign of that.
        QVERIFY(chip(DocumentStatus::processing).icon.path.isEmpty());
    }

    void errorTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("message"); // the service's; null: a network failure
        QTest::addColumn<QString>("text");
        const auto both = [](const char *name, const QString &message, const char *english, const char *korean) {
            QTest::newRow(qPrintable(QStringLiteral("%1, en").arg(QLatin1String(name))))
                << QStringLiteral("en") << message << QString::fromUtf8(english);
            QTest::newRow(qPrintable(QStringLiteral("%1, ko").arg(QLatin1String(name))))
                << QStringLiteral("ko") << message << QString::fromUtf8(korean);
        };
        both("tag exists", QStringLiteral("error.tag_exist"), "Tag name already exists", "이미 존재하는 태그 이름입니다");
        both("circular move", QStringLiteral("error.circular_folder_dependency"),
             "Move failed. Circular folder dependency. Target folder is a descendant of one of the folders being moved.",
             "이동 실패. 순환 폴더 종속성입니다. 대상 폴더가 이동 중인 폴더 중 하나의 하위 폴더입니다.");
        both("unknown code", QStringLiteral("error.something_new"), "Something went wrong. Please try again.",
             "문제가 발생했습니다. 다시 시도해 주세요.");
        // The message is looked up as a code and not displayed. This sentence resembles a known
        // text but is no code, so the generic text comes back.
        both("the service's own words are never shown", QStringLiteral("Tag name already exists!"),
             "Something went wrong. Please try again.", "문제가 발생했습니다. 다시 시도해 주세요.");
        // A null QString, not merely an empty one, makes errorTexts build the network failure,
        // since it asks isNull().
        both("no message", QString(), "Something went wrong. Please try again.", "문제가 발생했습니다. 다시 시도해 주세요.");
    }

    void errorTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, message);
        QFETCH(QString, text);
        S::load(language);
        const std::exception_ptr failure =
            message.isNull() ? std::make_exception_ptr(api::NetworkFailure(api::NetworkFailure::Kind::ConnectionError))
                             : serviceError(message);
        QCOMPARE(mapKnowledgeError(failure), text);
        // The fallback replaces the generic text only: error.tag_exist still gives its own text,
        // while error.something_new gives "fallback". The generic text is read in the language
        // just loaded, so it can be compared with the row's.
        QCOMPARE(mapKnowledgeError(failure, QStringLiteral("fallback")),
                 text == S::current().error_generic_try_again() ? QStringLiteral("fallback") : text);
    }

    // The trash-full refusal is known by its code, whatever the language.
    void trashFullByCode()
    {
        for (const char *language : {"en", "ko"}) {
            S::load(QString::fromLatin1(language));
            // The code counts even with details after it, here ": 1000 items", and both
            // KnowledgeError and the free function recognise it. A message that only says in words
            // that the trash is full does not match.
            const KnowledgeError full = KnowledgeError::of(serviceError(QStringLiteral("error.trash_full: 1000 items")));
            QVERIFY(full.isTrashFull());
            QVERIFY(isTrashFullError(serviceError(QStringLiteral("error.trash_full"))));
            QVERIFY(!KnowledgeError::of(serviceError(QStringLiteral("trash is full"))).isTrashFull());
        }
    }
};

// The class has Q_OBJECT inside a .cpp, so moc's output is included after it; without that the
// meta-object would be undefined at link time.
KESTRUM_REGISTER_TEST(TestKnowledgeVocabulary)
#include "tst_knowledge_vocabulary.moc"
