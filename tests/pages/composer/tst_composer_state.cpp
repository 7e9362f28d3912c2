// The composer's state: attachments uploaded into chips that follow their
// attachment by identity, the send rule shared by the button and Enter,
// and the chips' names.

#include "core/blurhash.h"
#include "core/container.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/composer/blurhash_encoder.h"
#include "pages/composer/composer_state.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::composer;

namespace {

// Matches the whole rest of the path, slashes included, so it counts uploads of every file,
// whatever key each was given.
const QString kStorage = QStringLiteral("/storage/*key");

// Returns a plain path, which callers turn into a URL. The file is closed on return, so its bytes
// are on disk before the composer opens it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// A real, decodable PNG, since the composer makes a preview from it. It is called once to write
// the file and again to check the stored object, so it must give the same bytes every time.
QByteArray pngBytes()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(0x2e, 0x90, 0xfa));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The result points into the state's own list, so it is good only until attachments are added or
// removed; look it up again after that. It is null when no name matches, and the first match when
// a name occurs twice.
const ComposerAttachment *byName(const ComposerState &state, const QString &name)
{
    for (const auto &attachment : state.attachments())
        if (attachment.name == name)
            return &attachment;
    return nullptr;
}

} // namespace

class TestComposerState : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three files dropped at once, one refused by the storage, one removed
    // while it uploads: the chips follow their files, the removed one does
    // not come back with its late upload, and the failed one holds the send
    // back until it is removed.
    void droppedFilesUploadIntoChips()
    {
        testing::ApiTestEnv env;
        QTemporaryDir dir;
        auto &faults = env.standin().faults();
        faults.failWith("PUT", QStringLiteral("/storage/chat_ask/:serial/broken.pdf"), 500);
        // 600 ms keeps notes.txt uploading until the test has removed its chip.
        faults.delay("PUT", QStringLiteral("/storage/chat_ask/:serial/notes.txt"), 600);

        ComposerState composer(env.container());
        // Checks the model's signals and indexes at every change from here on and reports a breach
        // as a test failure.
        QAbstractItemModelTester tester(composer.strip(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(composer.strip(), &QAbstractItemModel::modelReset);
        QSignalSpy sends(&composer, &ComposerState::sendRequested);
        composer.setCanUseAi(true);
        composer.setText(QStringLiteral("Summarise these"));

        // Four URLs but three chips: the last is the folder itself, which is skipped without an
        // error. The capital ending of PHOTO.PNG must still count as a picture.
        composer.addLocalFiles({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("PHOTO.PNG"), pngBytes())),
                                QUrl::fromLocalFile(writeFile(dir, QStringLiteral("notes.txt"), "meeting notes")),
                                QUrl::fromLocalFile(writeFile(dir, QStringLiteral("broken.pdf"), "%PDF-1.7")),
                                QUrl::fromLocalFile(dir.path())});

        // Three chips at once, all uploading; the picture has its preview.
        QCOMPARE(composer.attachmentCount(), 3);
        QCOMPARE(composer.strip()->count(), 3);
        // The strip is 60 high with a picture among the chips; with documents alone, as in
        // knowledgePicks, it is 50.
        QCOMPARE(composer.strip()->stripHeight(), 60);
        for (const auto &attachment : composer.attachments())
            QVERIFY(attachment.isUploading);
        QVERIFY(byName(composer, QStringLiteral("PHOTO.PNG"))->isImage);
        // The preview hash is ready as soon as the file is added, long before the upload ends, so
        // the chip has something to draw.
        QCOMPARE(blurhash::componentsOf(byName(composer, QStringLiteral("PHOTO.PNG"))->blurhash)->x, 4);
        QVERIFY(!composer.send());
        // The result says whether the key was used up, not whether a message went out: Enter is
        // swallowed here while the uploads hold the send back.
        QVERIFY(composer.handleEnter(false, false));

        // A persistent index follows its row when others are removed but is lost on a model reset,
        // so it shows later that the picture's chip was never rebuilt.
        const QPersistentModelIndex photoRow = composer.strip()->index(0);
        // Removal goes by the attachment's key, passed as a string, and not by row or name, which
        // can shift or repeat.
        composer.removeAttachment(QString::number(byName(composer, QStringLiteral("notes.txt"))->key));
        QCOMPARE(composer.attachmentCount(), 2);

        // Turns false once the photo and the broken file have ended; the removed file no longer
        // counts, even if its upload is still running.
        QTRY_VERIFY_WITH_TIMEOUT(!composer.hasUploading(), 10000);
        // The delayed upload of the removed file ends, and changes nothing.
        QTRY_COMPARE_WITH_TIMEOUT(env.standin().requests("PUT", kStorage).size(), qsizetype(3), 10000);
        testing::drainEvents();
        QVERIFY(!byName(composer, QStringLiteral("notes.txt")));
        QCOMPARE(composer.attachmentCount(), 2);

        // Looked up afresh, because the list has changed since the earlier lookups.
        const ComposerAttachment *photo = byName(composer, QStringLiteral("PHOTO.PNG"));
        QVERIFY(!photo->uploadFailed);
        QVERIFY(photo->path.startsWith(QStringLiteral("chat_ask/")));
        QVERIFY(!photo->url.contains(QLatin1Char('?')));
        // The stored object is byte for byte the file from disk, so the picture is not re-encoded
        // on its way.
        QCOMPARE(env.standin().storage().object(photo->path)->bytes, pngBytes());
        const ComposerAttachment *broken = byName(composer, QStringLiteral("broken.pdf"));
        QVERIFY(broken->uploadFailed);
        QVERIFY(broken->path.isEmpty());
        // broken.pdf was added third, at row 2; removing notes.txt moved it up to row 1.
        QCOMPARE(composer.strip()->data(composer.strip()->index(1), AttachmentListModel::UploadFailedRole), true);

        // Chips changed in place: no reset, the picture's row kept.
        QCOMPARE(resets.size(), 0);
        QVERIFY(photoRow.isValid());
        QCOMPARE(photoRow.data(AttachmentListModel::NameRole).toString(), QStringLiteral("PHOTO.PNG"));

        // A failed chip holds the message back, by button and by Enter.
        QVERIFY(composer.hasFailedUpload());
        QVERIFY(!composer.readyToSend());
        QCOMPARE(composer.sendLook(), QStringLiteral("send"));
        composer.tapSend();
        QVERIFY(composer.handleEnter(false, false));
        // Counts from the start of the test, so it covers the early send, the tap and both Enters.
        QCOMPARE(sends.size(), 0);

        // The key is turned into a string before the removal changes the list. After this call
        // neither broken nor photo may be used.
        composer.removeAttachment(QString::number(broken->key));
        QVERIFY(composer.readyToSend());
        QVERIFY(composer.handleEnter(false, false));
        QCOMPARE(sends.size(), 1);
    }

    // Files another program handed over wait as chips, uploaded only by
    // the send, which goes out once they are stored; one the storage refuses
    // holds the message back, marked, until it is removed.
    void handedOverFilesUploadOnlyAtTheSend_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }
    void handedOverFilesUploadOnlyAtTheSend()
    {
        QFETCH(bool, refused);
        testing::ApiTestEnv env;
        QTemporaryDir dir;
        if (refused)
            env.standin().faults().failWith("PUT", QStringLiteral("/storage/chat_ask/:serial/secret.txt"), 500);
        ComposerState composer(env.container());
        QSignalSpy sends(&composer, &ComposerState::sendRequested);
        composer.setCanUseAi(true);
        composer.setText(QStringLiteral("What does it say?"));
        composer.addHandedOverFiles({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("secret.txt"), "the plan"))});
        QCOMPARE(composer.attachmentCount(), 1);
        // A handed-over file waits without counting as uploading, so it does not block the send
        // the way a dropped file does.
        QVERIFY(!composer.hasUploading());
        QVERIFY(composer.readyToSend());
        testing::drainEvents();
        QVERIFY(env.standin().requests("PUT", kStorage).isEmpty());

        // True means that the send was accepted, not that it has gone out: the call starts the
        // upload, and sendRequested follows only when the file is stored.
        QVERIFY(composer.send());
        QVERIFY(composer.hasUploading());
        QCOMPARE(sends.size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!composer.hasUploading(), 10000);
        QCOMPARE(env.standin().requests("PUT", kStorage).size(), 1);
        const ComposerAttachment *file = byName(composer, QStringLiteral("secret.txt"));
        QCOMPARE(file->uploadFailed, refused);
        QCOMPARE(file->path.isEmpty(), refused);
        // Stored: one message goes out without a second call. Refused: the file is marked, has no
        // path, and the message stays.
        QCOMPARE(sends.size(), refused ? 0 : 1);
        if (refused) {
            composer.removeAttachment(QString::number(file->key));
            // The refused send is not resumed by the removal; it takes a new call. With no file
            // left to upload it goes out at once, so the count is exactly 1.
            QVERIFY(composer.send());
            QCOMPARE(sends.size(), 1);
        }
    }

    // A workspace switch while files upload: the chips go, and the late
    // answers bring nothing back.
    void workspaceSwitchDropsUploads()
    {
        testing::ApiTestEnv env;
        QTemporaryDir dir;
        // Holds back every upload, so the file is still on its way when the workspace changes.
        env.standin().faults().delay("PUT", kStorage, 400);
        ComposerState composer(env.container());
        composer.addLocalFiles({QUrl::fromLocalFile(writeFile(dir, QStringLiteral("a.txt"), "a"))});
        QCOMPARE(composer.attachmentCount(), 1);
        // The composer reacts within this call: the counts are checked right after it, with no
        // events run between.
        env.container().resetScope(core::Scope::Workspace);
        QCOMPARE(composer.attachmentCount(), 0);
        QCOMPARE(composer.strip()->count(), 0);
        // Dropping the chip does not keep the PUT from arriving, so a late answer is really put to
        // the test.
        QTRY_COMPARE_WITH_TIMEOUT(env.standin().requests("PUT", kStorage).size(), qsizetype(1), 10000);
        testing::drainEvents();
        QCOMPARE(composer.attachmentCount(), 0);
    }

    // The look, sends and stops columns hold what one tap on the button must show and cause; Enter
    // is checked separately in the test body.
    void sendRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canUseAi");
        QTest::addColumn<bool>("outdated");
        QTest::addColumn<bool>("loading");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<QString>("look");
        QTest::addColumn<int>("sends");
        QTest::addColumn<int>("stops");
        QTest::newRow("ready") << "Hi" << true << false << false << false << "enabled" << 1 << 0;
        QTest::newRow("blanks count") << "  " << true << false << false << false << "enabled" << 1 << 0;
        QTest::newRow("empty") << "" << true << false << false << false << "send" << 0 << 0;
        QTest::newRow("no AI right") << "Hi" << false << false << false << false << "send" << 0 << 0;
        QTest::newRow("outdated") << "Hi" << true << true << false << false << "send" << 0 << 0;
        // Loading without streaming turns the button into a stop. Once the answer streams, as in
        // the next row, the same tap sends again.
        QTest::newRow("waiting stops") << "Hi" << true << false << true << false << "thinking" << 0 << 1;
        QTest::newRow("streaming sends") << "Hi" << true << false << true << true << "send" << 1 << 0;
    }
    void sendRule()
    {
        QFETCH(QString, text);
        QFETCH(bool, loading);
        testing::ApiTestEnv env(false);
        ComposerState composer(env.container());
        QSignalSpy sends(&composer, &ComposerState::sendRequested);
        QSignalSpy stops(&composer, &ComposerState::stopRequested);
        composer.setText(text);
        QFETCH(bool, canUseAi);
        composer.setCanUseAi(canUseAi);
        QFETCH(bool, outdated);
        QFETCH(bool, streaming);
        composer.setOutdated(outdated);
        composer.setLoading(loading);
        composer.setStreaming(streaming);
        QTEST(composer.sendLook(), "look");
        composer.tapSend();
        // The size is cast because QTEST needs the same type as the int column.
        QTEST(int(sends.size()), "sends");
        QTEST(int(stops.size()), "stops");
        // Enter follows the same rule, whatever the answer is doing.
        const int before = int(sends.size());
        // Enter is used up in every row, also where nothing may be sent; otherwise the field would
        // add a line.
        QVERIFY(composer.handleEnter(false, false));
        // Only Enter's own effect is measured. In the "ready" row the tap has made 1 and Enter
        // makes it 2, so the difference is 1.
        QCOMPARE(int(sends.size()) - before, composer.readyToSend() ? 1 : 0);
    }

    // An unconsumed key is left to the field, which then adds the line itself; that happens only
    // for Shift+Enter outside a composition. While composing, the key is consumed and nothing is
    // sent, with or without Shift.
    void enterKey_data()
    {
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("composing");
        QTest::addColumn<bool>("consumed");
        QTest::addColumn<int>("sends");
        QTest::newRow("Enter sends") << false << false << true << 1;
        QTest::newRow("Shift+Enter adds a line") << true << false << false << 0;
        QTest::newRow("Enter while composing commits") << false << true << true << 0;
        QTest::newRow("Shift+Enter while composing") << true << true << true << 0;
    }
    void enterKey()
    {
        QFETCH(bool, shift);
        QFETCH(bool, composing);
        testing::ApiTestEnv env(false);
        ComposerState composer(env.container());
        QSignalSpy sends(&composer, &ComposerState::sendRequested);
        composer.setCanUseAi(true);
        composer.setText(QStringLiteral("안녕"));
        QTEST(composer.handleEnter(shift, composing), "consumed");
        QTEST(int(sends.size()), "sends");
    }

    // Knowledge picks are references: AI-ready ones stay out of the strip,
    // the same file picked twice is attached twice, and removing the last
    // visible chip empties the strip while AI-ready files remain.
    void knowledgePicks()
    {
        testing::ApiTestEnv env(false);
        ComposerState composer(env.container());
        const QVariantMap item{{QStringLiteral("originalFilename"), QStringLiteral("plan.docx")},
                               {QStringLiteral("storagePath"), QStringLiteral("kb/plan.docx")},
                               {QStringLiteral("documentId"), QStringLiteral("doc-1")}};
        composer.addKnowledgeItems({item, item}, false);
        composer.addKnowledgeItems({item}, true);
        // Two plain picks and one AI-ready pick of the same item make 3 attachments, of which the
        // strip shows 2.
        QCOMPARE(composer.attachmentCount(), 3);
        QCOMPARE(composer.knowledgeFileCount(), 2);
        QCOMPARE(composer.strip()->count(), 2);
        QCOMPARE(composer.strip()->stripHeight(), 50);
        QCOMPARE(composer.aiReadyFiles()->count(), 1);
        const auto &ready = composer.attachments().last();
        QCOMPARE(ready.documentId, QStringLiteral("doc-1"));
        // The item carried a document id all three times, but only the AI-ready pick keeps it; a
        // plain pick goes by its stored path.
        QVERIFY(composer.attachments().first().documentId.isEmpty());
        // Walks a copy, because removeAttachment changes the list that attachments() refers to.
        for (const auto &attachment : QList<ComposerAttachment>(composer.attachments()))
            if (!attachment.isAiReady())
                composer.removeAttachment(QString::number(attachment.key));
        QCOMPARE(composer.strip()->count(), 0);
        QCOMPARE(composer.aiReadyFiles()->count(), 1);
    }

    void chipNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("shown");
        // The ending keeps its capitals in the extension, while the test for a picture ignores
        // case.
        QTest::newRow("capital picture") << "PHOTO.JPG" << true << "JPG" << "PHOTO.JPG";
        QTest::newRow("document") << "report.pdf" << false << "pdf" << "report.pdf";
        QTest::newRow("no extension") << "report" << false << "" << "report";
        QTest::newRow("heic") << "IMG_1.heic" << true << "heic" << "IMG_1.heic";
        // A dot with nothing after it counts as no extension, and the name is shown unchanged.
        QTest::newRow("trailing dot") << "draft." << false << "" << "draft.";
    }
    void chipNames()
    {
        QFETCH(QString, name);
        QTEST(isImageName(name), "image");
        // A missing extension is an empty optional; value_or turns it into the empty string the
        // rows hold.
        QTEST(extensionOf(name).value_or(QString()), "extension");
        QTEST(displayFileName(name, extensionOf(name)), "shown");
        // The extension is added only when the name lacks it: "report" with "pdf" becomes
        // "report.pdf", while the row's "report.pdf" is not doubled.
        QCOMPARE(displayFileName(QStringLiteral("report"), QStringLiteral("pdf")), QStringLiteral("report.pdf"));
    }

    // The preview hash decodes to the picture's colours.
    void blurhashRoundTrip()
    {
        QImage image(40, 30, QImage::Format_RGB32);
        // One flat colour, so every decoded pixel should come back close to it and the centre can
        // stand for the rest.
        image.fill(QColor(200, 40, 60));
        const QString hash = blurhash::encode(image, 4, 3);
        // One character for the component counts, one for the largest AC value, four for the
        // average colour and two for each other component: with 4 by 3 that is 4 + 2 * 11 + 2 =
        // 28.
        QCOMPARE(hash.size(), 4 + 2 * (4 * 3 - 1) + 2);
        const auto decoded = blurhash::decode(hash, 8, 8);
        QVERIFY(decoded);
        const QColor centre = decoded->pixelColor(4, 4);
        // The hash stores rounded values, so each channel may be off by up to 3.
        QVERIFY(qAbs(centre.red() - 200) <= 3 && qAbs(centre.green() - 40) <= 3 && qAbs(centre.blue() - 60) <= 3);
        // Bytes that are no picture give an empty hash instead of an error, and so does a
        // component count of 0, since the format needs at least 1 each way.
        QVERIFY(blurhashOfImageBytes("not a picture").isEmpty());
        QVERIFY(blurhash::encode(image, 0, 3).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestComposerState)
#include "tst_composer_state.moc"
