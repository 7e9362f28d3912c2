// The composer's prompt enhancement and its template file, against the
// stand-in: the answer replaces the text only when it has one, and a
// template upload's late answer never brings back a template that was
// cleared or replaced meanwhile.

#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/composer/composer_state.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::composer;
using testing::ApiTestEnv;

namespace {

// The same path plants the fault and counts the requests, so a test that expects one request, or
// none, looks at the endpoint it set up.
const QString kEnhance = QStringLiteral("/v1/prompt/enhance");
const QString kEnhanced = QStringLiteral(
    "Summarise the Q3 sales report in five bullet points, with the change against last year for each region.");

// Returns a file URL, the form setTemplateFile takes. The bytes are flushed when the QFile goes
// out of scope, so the file is complete before the composer reads it. The folder is deleted with
// its QTemporaryDir, so keep that alive until the upload has ended.
QUrl writeFile(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("# Weekly report\n\n## Highlights\n");
    return QUrl::fromLocalFile(path);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for its namesake. Each test declares its own ApiTestEnv before the composer, so the composer is
// destroyed first, while its container still exists.
class TestComposerEnhanceTemplate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The trimmed prompt goes to the service for the current workspace; the
    // answer becomes the text and the caret goes to its end.
    void enhancesThePrompt()
    {
        ApiTestEnv env;
        ComposerState composer(env.container());
        QSignalSpy enhanced(&composer, &ComposerState::promptEnhanced);
        // Without this right enhancePrompt asks nothing, as the "no AI" row further down shows.
        composer.setCanUseAi(true);
        composer.setText(QStringLiteral("  summarise q3  "));
        composer.enhancePrompt();
        // Checked before the event loop has run: the flag rises inside the call itself, which is
        // what lets the second call be turned away.
        QVERIFY(composer.isEnhancing());
        // A second tap while one runs asks nothing more.
        composer.enhancePrompt();
        QTRY_VERIFY(!composer.isEnhancing());
        QCOMPARE(composer.text(), kEnhanced);
        QCOMPARE(enhanced.size(), 1);
        const auto requests = env.standin().requests("POST", kEnhance);
        // Two calls, one request: the second call was dropped, not queued until the first had
        // ended.
        QCOMPARE(requests.size(), 1);
        // Only the outer blanks go: "  summarise q3  " is sent as "summarise q3".
        QCOMPARE(QString::fromStdString(requests.last().json()["prompt"].get<std::string>()),
                 QStringLiteral("summarise q3"));
        QCOMPARE(requests.last().header("X-Org-Id"), testing::kLabsWorkspace.toUtf8());
    }

    // A failed request or an empty answer leaves the text as it was and the
    // button usable again.
    void failedEnhancementKeepsTheText_data()
    {
        // A status of 0 plants no fault; the request then succeeds and the answer column decides
        // what comes back.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("answer");
        QTest::newRow("service error") << 500 << QString();
        QTest::newRow("empty answer") << 0 << QString();
        // "absent" is a marker for the test body, not a text the service returns: it takes the
        // field out of the answer altogether.
        QTest::newRow("no answer text") << 0 << QStringLiteral("absent");
    }
    void failedEnhancementKeepsTheText()
    {
        QFETCH(int, status);
        QFETCH(QString, answer);
        ApiTestEnv env;
        if (status)
            env.standin().faults().failWith("POST", kEnhance, status, R"({"statusCode":500,"message":"Busy"})");
        else if (answer == QLatin1String("absent"))
            env.standin().data()[QStringLiteral("chat")]["promptEnhance"].erase("enhanced_prompt");
        else
            env.standin().data()[QStringLiteral("chat")]["promptEnhance"]["enhanced_prompt"] = "";
        ComposerState composer(env.container());
        QSignalSpy enhanced(&composer, &ComposerState::promptEnhanced);
        composer.setCanUseAi(true);
        composer.setText(QStringLiteral("draft the notes"));
        composer.enhancePrompt();
        QTRY_VERIFY(!composer.isEnhancing());
        // Proves that the service was really asked. An enhancement refused at the start would also
        // leave the text alone, and the checks below would pass for the wrong reason.
        QCOMPARE(env.standin().requests("POST", kEnhance).size(), 1);
        QCOMPARE(composer.text(), QStringLiteral("draft the notes"));
        // The signal stands for a replaced text, so it stays silent when the request ends without
        // one.
        QCOMPARE(enhanced.size(), 0);
    }

    // Enhancement follows the send rule, and a prompt of blanks asks
    // nothing.
    void enhancementNeedsASendablePrompt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canUseAi");
        QTest::addColumn<bool>("outdated");
        // Three blanks are refused here although the send rule accepts blanks as a message, so the
        // two rules differ on this one input.
        QTest::newRow("blanks only") << QStringLiteral("   ") << true << false;
        QTest::newRow("empty") << QString() << true << false;
        QTest::newRow("no AI") << QStringLiteral("draft") << false << false;
        QTest::newRow("outdated conversation") << QStringLiteral("draft") << true << true;
    }
    void enhancementNeedsASendablePrompt()
    {
        QFETCH(QString, text);
        QFETCH(bool, canUseAi);
        QFETCH(bool, outdated);
        ApiTestEnv env;
        ComposerState composer(env.container());
        composer.setCanUseAi(canUseAi);
        composer.setOutdated(outdated);
        composer.setText(text);
        composer.enhancePrompt();
        // Asked before any event runs, so this means enhancement never started, not that it
        // started and ended quickly.
        QVERIFY(!composer.isEnhancing());
        testing::drainEvents();
        QCOMPARE(env.standin().requests("POST", kEnhance).size(), 0);
        // The blanks are still in the field: trimming applies to what is sent, never to what the
        // user typed.
        QCOMPARE(composer.text(), text);
    }

    // A template file from disk shows at once while it uploads and keeps its
    // stored path afterwards.
    void templateFileUploads()
    {
        ApiTestEnv env;
        QTemporaryDir dir;
        ComposerState composer(env.container());
        composer.setTemplateFile(writeFile(dir, QStringLiteral("weekly.md")));
        // The label is the file's own name and is there before the upload has been answered.
        QCOMPARE(composer.templateLabel(), QStringLiteral("weekly.md"));
        QVERIFY(composer.isTemplateUploading());
        QVERIFY(composer.showsBottomBar());
        QCOMPARE(composer.templateIcon(), QStringLiteral("assets/app/svg/ic_folder.svg"));
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isTemplateUploading(), 10000);
        // The path is now a storage key, not the place on disk, and the next check finds the
        // stored object under that same key.
        QVERIFY(composer.templatePath().startsWith(QStringLiteral("chat_ask/")));
        QVERIFY(env.standin().storage().object(composer.templatePath()));
        QCOMPARE(composer.templateLabel(), QStringLiteral("weekly.md"));

        // Not a local file: nothing changes.
        composer.setTemplateFile(QUrl(QStringLiteral("https://example.com/t.md")));
        // A local URL with no file behind it is ignored too. The finished template survives both
        // calls, so a bad URL must be turned away before the old template is dropped.
        composer.setTemplateFile(QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.md"))));
        QCOMPARE(composer.templateLabel(), QStringLiteral("weekly.md"));
    }

    // A refused upload drops the template file without a word.
    void failedTemplateUploadDropsIt()
    {
        ApiTestEnv env;
        // The file name ends the storage key, which lets the fault pick out this upload whatever
        // the :serial part turns out to be.
        env.standin().faults().failWith("PUT", QStringLiteral("/storage/chat_ask/:serial/weekly.md"), 500);
        QTemporaryDir dir;
        ComposerState composer(env.container());
        QSignalSpy failures(&composer, &core::NotifierBase::failed);
        composer.setTemplateFile(writeFile(dir, QStringLiteral("weekly.md")));
        QTRY_VERIFY_WITH_TIMEOUT(!composer.isTemplateUploading(), 10000);
        QCOMPARE(composer.templateLabel(), QString());
        QCOMPARE(composer.templatePath(), QString());
        QVERIFY(!composer.showsBottomBar());
        // This differs from attachments, where a refused file stays as a chip marked as failed.
        QCOMPARE(failures.size(), 0);
    }

    // Cleared or replaced while it uploads: the late answer of the first
    // upload changes nothing.
    void lateTemplateUploadIsDropped_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("cleared") << false;
        QTest::newRow("replaced by a preset") << true;
    }
    void lateTemplateUploadIsDropped()
    {
        QFETCH(bool, replace);
        ApiTestEnv env;
        // Holds the answer back 400 ms, so it is sure to come after the clear or replacement
        // below.
        env.standin().faults().delay("PUT", QStringLiteral("/storage/chat_ask/:serial/weekly.md"), 400);
        QTemporaryDir dir;
        ComposerState composer(env.container());
        composer.setTemplateFile(writeFile(dir, QStringLiteral("weekly.md")));
        if (replace)
            composer.setTemplate(QStringLiteral("Report"), false);
        else
            composer.clearTemplate();
        // The flag falls with the clear or the replacement itself, not when the old upload ends.
        QVERIFY(!composer.isTemplateUploading());
        // The PUT still arrives although its template is gone, so there really is a late answer to
        // ignore. The cast is needed because the compare macro wants one type on both sides.
        QTRY_COMPARE_WITH_TIMEOUT(env.standin().requests("PUT", QStringLiteral("/storage/*key")).size(), qsizetype(1),
                                  10000);
        testing::drainEvents();
        // A late answer that wrote its result back would show here as "weekly.md" in either row.
        QCOMPARE(composer.templateLabel(), replace ? QStringLiteral("Report") : QString());
        QCOMPARE(composer.templatePath(), QString());
        QVERIFY(!composer.isTemplateUploading());
    }

    // A knowledge file is already stored, so its label and path are taken straight from the item's
    // map and no upload starts.
    void templateFromKnowledge()
    {
        ApiTestEnv env;
        ComposerState composer(env.container());
        composer.setTemplateFromKnowledge({{QStringLiteral("originalFilename"), QStringLiteral("Q3 revenue report.pdf")},
                                           {QStringLiteral("storagePath"), QStringLiteral("kb/q3.pdf")}});
        QCOMPARE(composer.templateLabel(), QStringLiteral("Q3 revenue report.pdf"));
        QCOMPARE(composer.templatePath(), QStringLiteral("kb/q3.pdf"));
        QVERIFY(!composer.isTemplateUploading());
        // Choosing another template must also drop the stored path, or the knowledge file would
        // still be attached to a template it does not belong to.
        composer.setTemplate(QString(), true);
        QCOMPARE(composer.templatePath(), QString());
        QCOMPARE(composer.templateIcon(), QStringLiteral("assets/app/svg/sparkles.svg"));
    }
};

// Q_OBJECT is used in a .cpp, so the generated .moc has to be included below the class; without it
// the meta-object is undefined at link time.
KESTRUM_REGISTER_TEST(TestComposerEnhanceTemplate)
#include "tst_composer_enhance_template.moc"
