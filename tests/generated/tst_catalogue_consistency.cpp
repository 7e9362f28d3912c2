/*
 * Holds the English and Korean catalogues, the text ids used in the sources, the compiled
 * accessors and the translation scripts to one another. Qt Test runs initTestCase() first; it
 * loads both catalogues into members that the other slots only read. Some slots check the real
 * files and print the problem lines on failure, while their data-driven counterparts give the same
 * check functions small inputs with known faults, to show that the faults are found. The slots
 * that run Python scripts from the checkout judge them by exit code, in one case also by the JSON
 * written, and are skipped where python3 is not found.
 */
#include "catalogue_file.h"
#include "generated/l10n.h"
#include "harness/test_registry.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {
// Files that use message ids without writing them out: the accessors
// themselves and the lookup behind them.
const QStringList kExempt{QStringLiteral("src/generated/l10n.h"), QStringLiteral("src/generated/l10n.cpp"),
                          QStringLiteral("src/generated/l10n_lookup.cpp")};

// Since this is a set, the order of the messages is lost; comparisons that depend on order use the
// message list itself.
QSet<QString> idsOf(const CatalogueFile &catalogue)
{
    QSet<QString> ids;
    for (const CatalogueMessage &message : catalogue.messages)
        ids.insert(message.id);
    return ids;
}
} // namespace

class TestCatalogueConsistency : public QObject {
    Q_OBJECT
private:
    // Both are filled once by initTestCase(). Slots that need other content parse a catalogue of
    // their own instead of changing these.
    CatalogueFile m_english;
    CatalogueFile m_korean;

private Q_SLOTS:
    void initTestCase()
    {
        m_english = readCatalogue(repositoryRoot() + QStringLiteral("/translations/kestrum_en.ts"));
        m_korean = readCatalogue(repositoryRoot() + QStringLiteral("/translations/kestrum_ko.ts"));
        // The error string also covers repeated ids, so past this point each id in a catalogue
        // belongs to a single message.
        QVERIFY2(m_english.error.isEmpty(), qPrintable(m_english.error));
        QVERIFY2(m_korean.error.isEmpty(), qPrintable(m_korean.error));
        // With no English messages, the loops over them would have nothing to compare and would
        // pass.
        QVERIFY(!m_english.messages.isEmpty());
    }

    // Every text id that the code names exists in the English catalogue.
    void everyUsedKeyExists()
    {
        const QSet<QString> ids = idsOf(m_english);
        const QString root = repositoryRoot();
        QStringList problems;
        int files = 0;
        QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // repositoryRoot() returns a cleaned path without a trailing slash, so one more
            // character is dropped for the separator. With the root /r, /r/src/a.cpp becomes
            // src/a.cpp, the form used in kExempt and in the problem lines.
            const QString relative = path.mid(root.size() + 1);
            if (kExempt.contains(relative))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            problems << unknownKeyProblems(relative, QString::fromUtf8(file.readAll()), ids);
            ++files;
        }
        // Guards against a wrong root folder, where the search would find no files and therefore
        // no problems.
        QVERIFY(files > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void unknownKeysAreFound_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        // The ids in this row have to exist in the real English catalogue, since the test looks
        // them up there. It covers both ways of naming a text: a literal id and an accessor.
        QTest::newRow("known ids") << QStringLiteral("text: qsTrId(\"btn_cancel\")\nS::current().label_slide_pagination(1, 2);")
                                   << QStringList();
        QTest::newRow("unknown QML id") << QStringLiteral("a\ntext: qsTrId(\"btn_cancle\")")
                                        << QStringList{QStringLiteral("x.qml:2: unknown text id \"btn_cancle\"")};
        QTest::newRow("unknown C++ id") << QStringLiteral("qtTrId( \"nope\" )")
                                        << QStringList{QStringLiteral("x.qml:1: unknown text id \"nope\"")};
        // Here the argument is an expression, so there is no id to look up and the message names
        // the function instead.
        QTest::newRow("id not written out") << QStringLiteral("qsTrId(root.key)")
                                            << QStringList{QStringLiteral("x.qml:1: qsTrId with an id that is not written out")};
        QTest::newRow("unknown accessor") << QStringLiteral("\n\nS::of(this).btn_cancle()")
                                          << QStringList{QStringLiteral("x.qml:3: unknown text accessor btn_cancle")};
    }

    void unknownKeysAreFound()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        QCOMPARE(unknownKeyProblems(QStringLiteral("x.qml"), code, idsOf(m_english)), expected);
    }

    // English texts place exactly their arguments; a Korean text, once
    // written, uses the same placeholders as the English one.
    void placeholdersAgree()
    {
        const QStringList problems = placeholderProblems(m_english, m_korean);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // The English catalogue carries each text twice, as source and as translation.
        // placeholderProblems() reads only the translation field, so this comparison ties the
        // source field to it.
        for (const CatalogueMessage &message : m_english.messages)
            QCOMPARE(message.source, message.translation);
    }

    // Each row states how many problem lines the pair must give. "%1 중" uses {1} where the English
    // text uses {1, 2}, which is one problem. In the last row the English text itself lacks %1,
    // and the empty Korean text adds nothing, so the count is again one.
    void placeholderProblemsAreFound_data()
    {
        QTest::addColumn<QString>("englishText");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("koreanText");
        QTest::addColumn<int>("problems");
        QTest::newRow("reordered: fine") << "%1 of %2" << "int int" << "%2 중 %1" << 0;
        QTest::newRow("not yet translated: fine") << "%1 of %2" << "int int" << "" << 0;
        QTest::newRow("translation drops one") << "%1 of %2" << "int int" << "%1 중" << 1;
        QTest::newRow("translation adds one") << "%1 items" << "int" << "%1 / %2" << 1;
        QTest::newRow("English lacks an argument") << "of %2" << "int int" << "" << 1;
    }

    void placeholderProblemsAreFound()
    {
        QFETCH(QString, englishText);
        QFETCH(QString, kinds);
        QFETCH(QString, koreanText);
        QFETCH(int, problems);
        // Builds a catalogue with the single message m. Its source is the English text for both
        // languages, so the check for an outdated source stays silent and only placeholders can
        // cause a problem.
        auto catalogue = [&](const QString &translation) {
            // All three values go into one arg() call, which replaces the markers in a single
            // pass. Chained calls would also replace the "%1" and "%2" inside the texts just
            // inserted.
            return parseCatalogue(QStringLiteral("<TS><context><name></name><message id=\"m\"><source>%1</source>"
                                                 "<translation>%2</translation><extra-kestrum-args>%3</extra-kestrum-args>"
                                                 "</message></context></TS>")
                                      .arg(englishText, translation, kinds)
                                      .toUtf8());
        };
        const CatalogueFile english = catalogue(englishText);
        const CatalogueFile korean = catalogue(koreanText);
        QCOMPARE(placeholderProblems(english, korean).size(), problems);
    }

    void koreanCatalogueFollowsTheEnglishOne()
    {
        // The Korean catalogue leaves out only messages it may leave out.
        const QSet<QString> missing = idsOf(m_english) - idsOf(m_korean);
        // Either nothing is missing or exactly the whole fallback list is. Leaving out only some
        // of the listed messages fails too, and the failure prints the missing ids.
        QVERIFY2(missing.isEmpty() || missing == koreanEnglishFallback(),
                 qPrintable(QStringList(missing.cbegin(), missing.cend()).join(u' ')));
    }

    // Every English message has a Korean text, unless it is one of the few
    // that the Korean interface shows in English on purpose. A message added
    // to the English catalogue without its Korean text fails here.
    void everyMessageHasAKoreanTextOrFallsBackOnPurpose()
    {
        const QStringList problems = coverageProblems(m_english, m_korean, koreanEnglishFallback());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // The English side always has the messages a and b, and the rows vary the Korean side and the
    // fallback list. Message b is the one that goes missing, stays unfinished or is empty, while a
    // stays translated throughout.
    void coverageProblemsAreFound_data()
    {
        QTest::addColumn<QString>("koreanMessages");
        QTest::addColumn<QStringList>("fallback");
        QTest::addColumn<QStringList>("expected");
        const QString a = QStringLiteral("<message id=\"a\"><source>A</source><translation>가</translation></message>");
        const QString b = QStringLiteral("<message id=\"b\"><source>B</source><translation>나</translation></message>");
        const QString bUnfinished =
            QStringLiteral("<message id=\"b\"><source>B</source><translation type=\"unfinished\"></translation></message>");
        const QString bEmpty = QStringLiteral("<message id=\"b\"><source>B</source><translation></translation></message>");
        QTest::newRow("all translated") << a + b << QStringList() << QStringList();
        QTest::newRow("new English message without Korean")
            << a << QStringList() << QStringList{QStringLiteral("b: no entry in the translated catalogue")};
        // The same Korean catalogue as in the row before, but listing b turns the missing entry
        // into an accepted one.
        QTest::newRow("new English message on the fallback list") << a << QStringList{QStringLiteral("b")} << QStringList();
        QTest::newRow("left unfinished") << a + bUnfinished << QStringList()
                                         << QStringList{QStringLiteral("b: not translated")};
        QTest::newRow("unfinished on the fallback list") << a + bUnfinished << QStringList{QStringLiteral("b")}
                                                         << QStringList();
        QTest::newRow("empty translation") << a + bEmpty << QStringList()
                                           << QStringList{QStringLiteral("b: not translated")};
        // A listed message that has gained a finished text is reported, so the list cannot keep
        // entries that are no longer needed.
        QTest::newRow("translated but listed as English")
            << a + b << QStringList{QStringLiteral("b")}
            << QStringList{QStringLiteral("b: translated, but listed as shown in English")};
        // Both messages are translated here, so the single problem comes from the list: the id
        // gone has no English message.
        QTest::newRow("listed message no longer exists")
            << a + b << QStringList{QStringLiteral("gone")}
            << QStringList{QStringLiteral("gone: listed as shown in English, but not an English message")};
    }

    void coverageProblemsAreFound()
    {
        QFETCH(QString, koreanMessages);
        QFETCH(QStringList, fallback);
        QFETCH(QStringList, expected);
        auto catalogue = [](const QString &messages) {
            return parseCatalogue(QStringLiteral("<TS><context><name></name>%1</context></TS>").arg(messages).toUtf8());
        };
        const CatalogueFile english =
            catalogue(QStringLiteral("<message id=\"a\"><source>A</source><translation>A</translation></message>"
                                     "<message id=\"b\"><source>B</source><translation>B</translation></message>"));
        const CatalogueFile korean = catalogue(koreanMessages);
        // A typing mistake in a row's XML shows up here as a parse error, not as a puzzling
        // difference in the problem lists.
        QVERIFY(korean.error.isEmpty());
        QCOMPARE(coverageProblems(english, korean, QSet<QString>(fallback.cbegin(), fallback.cend())), expected);
    }

    // The compiled accessors are those of the catalogue.
    void accessorsMatchTheCatalogue()
    {
        const auto messages = S::messages();
        // The sizes are compared first because the loop indexes both lists with the same number.
        // The comparison goes by position, so the compiled table must also keep the catalogue's
        // order.
        QCOMPARE(qsizetype(messages.size()), m_english.messages.size());
        for (qsizetype i = 0; i < m_english.messages.size(); ++i) {
            const CatalogueMessage &expected = m_english.messages.at(i);
            const S::Message &actual = messages[size_t(i)];
            QCOMPARE(QString::fromLatin1(actual.id), expected.id);
            QCOMPARE(QString::fromUtf16(actual.english), expected.translation);
            // The parser split the kinds at spaces; joining them with one space gives the form in
            // the compiled table, such as "int int".
            QCOMPARE(QString::fromLatin1(actual.arguments), expected.argumentKinds.join(u' '));
        }
    }

    // The importer of Korean texts reads the forms the text document writes
    // them in: table rows, list lines, texts after a key in running text and
    // the identifier table of the quick actions.
    void importerReadsTheDocument_data()
    {
        // Rows with exit code 0 also compare the JSON that the importer writes. Rows with exit
        // code 2 end at the exit code, so their empty object only fills the column.
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QJsonObject>("texts");
        const QString heading = QStringLiteral("# Korean texts\n\n");
        // The document counts placeholders from 0 in braces, the catalogue from 1 after a percent
        // sign: {1} becomes %2 and {0} becomes %1. Their order within the sentence is kept.
        QTest::newRow("table row, argument order")
            << heading + QStringLiteral("| `label_slide_pagination` | \"{1}개 중 {0}번째\" | {1} before {0} |\n") << 0
            << QJsonObject{{QStringLiteral("label_slide_pagination"), QStringLiteral("%2개 중 %1번째")}};
        // Once the C++ escapes are resolved, the document still holds backslash sequences. The
        // importer must turn them into one backslash, a quotation mark and a line break, and must
        // keep the vertical bar as part of the text.
        QTest::newRow("escapes in a list line")
            << heading + QStringLiteral("- `validation_folder_name_special_chars`: \"(/ \\\\ \\\" |)\\n끝\"\n") << 0
            << QJsonObject{{QStringLiteral("validation_folder_name_special_chars"), QStringLiteral("(/ \\ \" |)\n끝")}};
        // Each key takes the quoted text right after it; the quoted "x" in the closing note
        // belongs to no key and must not appear in the result.
        QTest::newRow("two texts in running text, a note after")
            << heading + QStringLiteral("Reads `code_exec_show_code` \"▼ 코드 보기\" or `code_exec_hide_code` \"▲ 코드 숨기기\" (\"x\").\n")
            << 0
            << QJsonObject{{QStringLiteral("code_exec_show_code"), QStringLiteral("▼ 코드 보기")},
                           {QStringLiteral("code_exec_hide_code"), QStringLiteral("▲ 코드 숨기기")}};
        // An identifier is not a complete key here. The row for summarize supplies two texts, and
        // their keys are built from the identifier and the column: quick_action_summarize_label
        // and quick_action_summarize_prompt.
        QTest::newRow("identifier table")
            << heading + QStringLiteral("| Identifier | Label | Prompt |\n|---|---|---|\n| `summarize` | \"요약\" | \"요약해 주세요.\" |\n")
            << 0
            << QJsonObject{{QStringLiteral("quick_action_summarize_label"), QStringLiteral("요약")},
                           {QStringLiteral("quick_action_summarize_prompt"), QStringLiteral("요약해 주세요.")}};
        // The same key stands under both headings. Only the section whose heading matches ^Korean
        // counts, so the English text neither replaces the Korean one nor clashes with it.
        QTest::newRow("other sections are not read")
            << QStringLiteral("# English texts\n| `btn_cancel` | \"Cancel\" |\n") + heading
                   + QStringLiteral("| `btn_cancel` | \"취소\" |\n")
            << 0 << QJsonObject{{QStringLiteral("btn_cancel"), QStringLiteral("취소")}};
        // Two different texts for one key leave no single answer, and the importer must refuse the
        // document.
        QTest::newRow("one key, two texts")
            << heading + QStringLiteral("| `btn_cancel` | \"취소\" |\n| `btn_cancel` | \"닫기\" |\n") << 2 << QJsonObject();
        // The text uses {0} but not {1}, although this message takes two arguments.
        QTest::newRow("placeholders differ from English")
            << heading + QStringLiteral("| `label_slide_pagination` | \"{0}번째\" |\n") << 2 << QJsonObject();
    }

    void importerReadsTheDocument()
    {
        QFETCH(QString, document);
        QFETCH(int, exitCode);
        QFETCH(QJsonObject, texts);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file closes when the lambda returns, so its content is on disk before the importer
        // starts. Success is returned as a bool and left to the QVERIFY around each call, which
        // can end the test itself.
        auto write = [&dir](const QString &name, const QByteArray &content) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        };
        QVERIFY(write(QStringLiteral("texts.md"), document.toUtf8()));
        // An empty object is passed as the amendments, so the expected texts of the rows do not
        // depend on those recorded in the repository.
        QVERIFY(write(QStringLiteral("amendments.json"), "{}"));
        QProcess importer;
        // Error output is merged into standard output, so that the failure message below shows
        // everything the script printed.
        importer.setProcessChannelMode(QProcess::MergedChannels);
        importer.start(python, {repositoryRoot() + QStringLiteral("/tools/i18n/import_texts.py"), dir.filePath(QStringLiteral("texts.md")),
                                QStringLiteral("--sections"), QStringLiteral("^Korean"), QStringLiteral("--amendments"),
                                dir.filePath(QStringLiteral("amendments.json")), QStringLiteral("--json"),
                                dir.filePath(QStringLiteral("texts.json"))});
        // Waits at most a minute; a script that did not start or is still running after that fails
        // here.
        QVERIFY(importer.waitForFinished(60000));
        const QByteArray output = importer.readAll();
        QVERIFY2(importer.exitCode() == exitCode, output.constData());
        // A refused document has no texts to compare.
        if (exitCode != 0)
            return;
        QFile json(dir.filePath(QStringLiteral("texts.json")));
        QVERIFY(json.open(QIODevice::ReadOnly));
        QCOMPARE(QJsonDocument::fromJson(json.readAll()).object(), texts);
    }

    // A text of the text document that is plainly wrong is amended, in
    // English as in Korean: the catalogue holds the amended text, and the
    // document's text is the one recorded.
    void amendedTextsAreTheCataloguesOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("document");
        // The document column holds the text as it stands in the text document, before any
        // amendment is applied.
        QTest::newRow("Korean") << "ko" << QString::fromUtf8("프로필 이미지를 삭제하시겠습니까?");
        QTest::newRow("English") << "en" << "Are you sure delete the profile image?";
    }
    void amendedTextsAreTheCataloguesOwn()
    {
        QFETCH(QString, language);
        QFETCH(QString, document);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("texts.md")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((QStringLiteral("# Texts\n\n| `setting_popup_confirm_delete_logo_title` | \"") + document
                    + QStringLiteral("\" |\n")).toUtf8());
        // Closing writes out buffered data. The file object lives until the end of the slot, so
        // without this the importer could read an incomplete file.
        file.close();
        // The language's amendment of this one text, as recorded.
        const QString key = QStringLiteral("setting_popup_confirm_delete_logo_title");
        QFile recorded(repositoryRoot() + QStringLiteral("/tools/i18n/amendments_") + language + QStringLiteral(".json"));
        // A file that cannot be opened counts as one without amendments. The importer then gets an
        // empty object, and its exit code decides the outcome.
        const QJsonObject all = recorded.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(recorded.readAll()).object()
                                                                   : QJsonObject();
        QJsonObject amendment;
        // Only this key is copied, because the small document above contains no other text that an
        // amendment could apply to.
        if (all.contains(key))
            amendment.insert(key, all.value(key));
        QFile amendments(dir.filePath(QStringLiteral("amendments.json")));
        QVERIFY(amendments.open(QIODevice::WriteOnly));
        amendments.write(QJsonDocument(amendment).toJson());
        amendments.close();
        QProcess importer;
        importer.setProcessChannelMode(QProcess::MergedChannels);
        // With --check the slot reads no result file: the exit code alone tells whether the
        // amended text agrees with the catalogue of the given language.
        importer.start(python, {repositoryRoot() + QStringLiteral("/tools/i18n/import_texts.py"), file.fileName(),
                                QStringLiteral("--sections"), QStringLiteral("^Texts"), QStringLiteral("--language"),
                                language, QStringLiteral("--amendments"), amendments.fileName(),
                                QStringLiteral("--check")});
        QVERIFY(importer.waitForFinished(60000));
        const QByteArray output = importer.readAll();
        QVERIFY2(importer.exitCode() == 0, output.constData());
    }

    // Runs the accessor generator with --check and expects exit code 0. On any other code, what
    // the script printed becomes the failure message.
    void generatedFilesAreCurrent()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess generator;
        generator.setProcessChannelMode(QProcess::MergedChannels);
        generator.start(python, {repositoryRoot() + QStringLiteral("/tools/i18n/generate_accessors.py"), QStringLiteral("--check")});
        QVERIFY(generator.waitForFinished(60000));
        QVERIFY2(generator.exitCode() == 0, generator.readAll().constData());
    }
};

KESTRUM_REGISTER_TEST(TestCatalogueConsistency)
#include "tst_catalogue_consistency.moc"
