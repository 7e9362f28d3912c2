// Exported file kinds: classification, labels, icons, colours, preview names.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "services/chat_engine/file_export_kind.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::chat;
namespace resolver = kestrum::chat::FileExportTypeResolver;

// Checks how an exported file is classified from its MIME type and name, which label, icon and
// colour it gets, which name its preview carries, and when an automatic build starts. The kinds
// and previewNames tests run once for each row of their _data function, so a new case is a new
// row. The autoBuild test instead runs a coroutine with a local builder that records the ids it
// receives. The tests share nothing but the language loaded before the first of them.
class TestFileExportKind : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected labels are English, so the language has to be loaded before any row runs; Qt
    // Test calls this once, ahead of the tests.
    void initTestCase() { S::load(QStringLiteral("en")); }

    void kinds_data()
    {
        // A QString column cannot hold an absent value, hence the marker. Values streamed into a
        // row must have exactly the type of their column, which is why the kinds are cast to int
        // and the colours end in u.
        QTest::addColumn<QString>("mime"); // "-" for none
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<uint>("color");
        // Kind, icon and colour are those of the spreadsheet row below, while the label follows
        // the csv ending of the name.
        QTest::newRow("excel type, csv name") << QStringLiteral("application/vnd.ms-excel") << QStringLiteral("a.csv")
                                              << int(FileExportKind::excelOrCsv) << QStringLiteral("CSV File")
                                              << QStringLiteral("assets/app/svg/xlsx_icon.svg") << 0xFF039855u;
        // The name has no dot, so the MIME type alone has to give both kind and label.
        QTest::newRow("spreadsheet") << QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
                                     << QStringLiteral("매출") << int(FileExportKind::excelOrCsv) << QStringLiteral("Excel Spreadsheet")
                                     << QStringLiteral("assets/app/svg/xlsx_icon.svg") << 0xFF039855u;
        QTest::newRow("PDF in capitals") << QStringLiteral("-") << QStringLiteral("REPORT.PDF") << int(FileExportKind::pdf)
                                         << QStringLiteral("PDF Document") << QStringLiteral("assets/app/svg/pdf_icon.svg") << 0xFFD92D20u;
        // Without a MIME type the jpeg ending does not make the file an image; it only appears, in
        // capitals, in the label.
        QTest::newRow("jpeg is generic") << QStringLiteral("-") << QStringLiteral("photo.jpeg") << int(FileExportKind::generic)
                                         << QStringLiteral("JPEG File") << QStringLiteral("assets/app/svg/file_icon.svg") << 0xFF717680u;
        // The MIME type makes this an image, yet the label does not name webp: with no ending in
        // the name it is plain "File".
        QTest::newRow("webp without a dot") << QStringLiteral("image/webp") << QStringLiteral("그림") << int(FileExportKind::image)
                                            << QStringLiteral("File") << QStringLiteral("assets/app/svg/image_icon.svg") << 0xFFFCCEEEu;
        // The md ending wins over the broader text/plain.
        QTest::newRow("markdown before text") << QStringLiteral("text/plain") << QStringLiteral("notes.md") << int(FileExportKind::markdown)
                                              << QStringLiteral("Markdown File") << QStringLiteral("assets/app/svg/markdown_icon.svg")
                                              << 0xFF717680u;
        QTest::newRow("deck") << QStringLiteral("-") << QStringLiteral("review.pptx") << int(FileExportKind::powerpoint)
                              << QStringLiteral("PowerPoint Presentation") << QStringLiteral("assets/app/svg/ppt_icon.svg") << 0xFFDC6803u;
        QTest::newRow("json") << QStringLiteral("application/json") << QStringLiteral("x") << int(FileExportKind::json)
                              << QStringLiteral("JSON File") << QStringLiteral("assets/app/svg/code_icon.svg") << 0xFF717680u;
    }

    void kinds()
    {
        QFETCH(QString, mime);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QFETCH(uint, color);
        // Only the marker becomes nullopt. A row with an empty string would test something else: a
        // MIME type that is present but empty.
        const std::optional<QString> type = mime == QLatin1String("-") ? std::nullopt : std::optional<QString>(mime);
        QCOMPARE(int(classifyFileExportKind(type, name)), kind);
        // mimeLabel takes the name first, unlike the other three calls.
        QCOMPARE(resolver::mimeLabel(name, type), label);
        QCOMPARE(resolver::typeBlockIcon(type, name), icon);
        QCOMPARE(resolver::typeBlockColor(type, name), color);
    }

    void previewNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mime");
        QTest::addColumn<QString>("preview");
        QTest::newRow("title gets the extension") << QStringLiteral("분기 보고서") << QString() << QStringLiteral("application/pdf")
                                                  << QStringLiteral("분기 보고서.pdf");
        QTest::newRow("file name when no title") << QString() << QStringLiteral("deck") << QStringLiteral("application/vnd.ms-powerpoint")
                                                 << QStringLiteral("deck.ppt");
        // The dot in "v1.2" is enough to count as an extension, so ".pdf" is not added.
        QTest::newRow("a dot stays") << QStringLiteral("v1.2 plan") << QString() << QStringLiteral("application/pdf")
                                     << QStringLiteral("v1.2 plan");
        QTest::newRow("unknown type") << QStringLiteral("notes") << QString() << QStringLiteral("application/x-zz") << QStringLiteral("notes");
    }

    void previewNames()
    {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QFETCH(QString, mime);
        QFETCH(QString, preview);
        models::FileExportInfo file;
        // The rows without a title leave the field at its default, so they test a title that was
        // not set rather than one set to an empty string.
        if (!title.isEmpty())
            file.title = title;
        file.fileName = fileName;
        file.mimeType = mime;
        QCOMPARE(resolver::resolvePreviewFileName(file), preview);
    }

    void autoBuild()
    {
        QStringList built;
        // The closure refers to built and must outlive the task, which holds because each wait
        // ends before build leaves scope. The ids are taken by value, so the coroutine frame owns
        // them.
        const auto build = [&built](QStringList ids) -> QCoro::Task<void> {
            built += ids;
            // The id is recorded before the throw, so the last check shows that the failing build
            // was really started. The exception is kept in the task and thrown again where that
            // task is awaited.
            if (ids.contains(QStringLiteral("bad")))
                throw std::runtime_error("no");
            co_return;
        };
        // A build is skipped when the setting is off and also when the id is empty; one emptiness
        // check covers both calls.
        testing::waitForTask(triggerAutoBuildIfEnabled(false, QStringLiteral("d1"), build));
        testing::waitForTask(triggerAutoBuildIfEnabled(true, QString(), build));
        QVERIFY(built.isEmpty());
        testing::waitForTask(triggerAutoBuildIfEnabled(true, QStringLiteral("d1"), build));
        testing::waitForTask(triggerAutoBuildIfEnabled(true, QStringLiteral("bad"), build)); // does not throw
        QCOMPARE(built, (QStringList{QStringLiteral("d1"), QStringLiteral("bad")}));
    }
};

KESTRUM_REGISTER_TEST(TestFileExportKind)
#include "tst_file_export_kind.moc"
