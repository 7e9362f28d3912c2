// The classic bubble's own state: the streamed answer revealed in 50 ms
// batches, attachments split into picture tiles and file cards (shown with
// or without text), what copy puts on the clipboard and what goes into the
// host's canvas.

#include "harness/api_test_env.h"
#include "harness/fake_clock.h"
#include "harness/test_registry.h"
#include "models/local/text_stream.h"
#include "pages/home/chat/messages/classic_bubble_state.h"
#include "pages/home/chat/messages/desktop_message_state.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Makes a picture of a single colour. PNG loses nothing, so a test can decode the bytes and
// compare one pixel exactly to tell which picture it got.
QString pngBase64(QColor colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save() writes to an open device, and the buffer appends to the byte array declared
    // above, which is then ready to be encoded.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace

// Time stands still unless a test advances the fake clock, so the number of text changes per tick
// can be compared exactly and without waiting.
class TestClassicBubble : public QObject {
    Q_OBJECT
    std::unique_ptr<ApiTestEnv> m_env;
    // Owned by m_env and not by this class. It is valid from init() until cleanup() resets the
    // environment.
    FakeClock *m_clock = nullptr;

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<ApiTestEnv>(ApiTestEnv::Options{.fakeClock = true});
        m_clock = m_env->fakeClock();
    }
    void cleanup() { m_env.reset(); }

    void streamRevealedInBatches()
    {
        ClassicBubbleState bubble(m_env->container());
        TextStream stream;
        bubble.setContent(u"old"_qs);
        QCOMPARE(bubble.displayedText(), u"old"_qs);
        bubble.setContentStream(&stream);
        bubble.setStreaming(true);
        // Turning streaming on replaces "old" with the stream's text, which is still empty.
        QCOMPARE(bubble.displayedText(), QString());
        // Created after the setup, so only changes caused by the stream are counted.
        QSignalSpy changes(&bubble, &ClassicBubbleState::displayedTextChanged);

        // Two pieces within one tick: one change showing both.
        stream.add(u"Hel"_qs);
        stream.add(u"lo"_qs);
        QCOMPARE(changes.size(), 0);
        // The pieces were held back until now. One full interval releases "Hel" and "lo" together
        // as a single change.
        m_clock->advance(ClassicBubbleState::kRevealMs);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(bubble.displayedText(), u"Hello"_qs);
        // Three more intervals with nothing pending must not signal again; a needless signal would
        // make the view lay out the same text once more.
        m_clock->advance(ClassicBubbleState::kRevealMs * 3);
        QCOMPARE(changes.size(), 1);

        // The end shows what is pending at once.
        stream.add(u" world"_qs);
        stream.close();
        // The clock has not moved since " world" was added, so it is close() that releases it.
        QCOMPARE(bubble.displayedText(), u"Hello world"_qs);

        // Finished with new text from the parent: the whole text shows.
        bubble.setContent(u"Hello world."_qs);
        bubble.setStreaming(false);
        QCOMPARE(bubble.displayedText(), u"Hello world."_qs);
        // Once streaming is off the bubble no longer follows the stream. A late piece must not
        // replace or extend the final text, even after a full tick.
        stream.add(u"late"_qs);
        m_clock->advance(ClassicBubbleState::kRevealMs);
        QCOMPARE(bubble.displayedText(), u"Hello world."_qs);
    }

    // A prompt with attachments and no text still shows them.
    void attachmentsSplitIntoTilesAndCards()
    {
        ClassicBubbleState bubble(m_env->container());
        const QString red = pngBase64(Qt::red);
        bubble.setFileAttachments(QVariantList{
            QVariantMap{{u"name"_qs, u"PHOTO.JPG"_qs}, {u"url"_qs, u"https://cdn.example.com/p.jpg"_qs},
                        {u"presignedUrl"_qs, u"https://signed.example.com/p.jpg"_qs}, {u"blurhash"_qs, u"LKO2?U%2Tw=w"_qs}},
            QVariantMap{{u"name"_qs, u"local.png"_qs}, {u"localImageBase64"_qs, red}},
            QVariantMap{{u"name"_qs, u"broken.png"_qs}, {u"localImageBase64"_qs, u"%%not base64%%"_qs}},
            QVariantMap{{u"name"_qs, u"REPORT.PDF"_qs}, {u"url"_qs, u"https://files.example.com/r.pdf"_qs}},
            QVariantMap{{u"name"_qs, u"Plan"_qs}, {u"sourceType"_qs, u"canvas"_qs}, {u"documentId"_qs, u"cv1"_qs}},
            QVariantMap{{u"name"_qs, u"notes.txt"_qs}},
            QVariantMap{{u"name"_qs, u"Standup thread"_qs}, {u"sourceType"_qs, u"slack"_qs},
                        {u"url"_qs, u"https://files.example.com/thread"_qs}},
        });
        QVERIFY(bubble.hasAttachments());
        QCOMPARE(bubble.displayedText(), QString());
        // Seven attachments go in. The three with a picture's extension become tiles, in upper
        // case too and even when their data cannot be decoded; the PDF, the canvas, the text file
        // and the Slack thread become cards.
        QCOMPARE(bubble.images().size(), 3);
        QCOMPARE(bubble.files().size(), 4);
        const QVariantMap photo = bubble.images().at(0).toMap();
        // The signed address is used in place of the plain one when both are given.
        QCOMPARE(photo.value(u"url"_qs).toString(), u"https://signed.example.com/p.jpg"_qs);
        QCOMPARE(photo.value(u"blurhash"_qs).toString(), u"LKO2?U%2Tw=w"_qs);
        const QByteArray bytes = bubble.images().at(1).toMap().value(u"bytes"_qs).toByteArray();
        QVERIFY(QImage::fromData(bytes).pixelColor(0, 0) == QColor(Qt::red));
        // Data that is not Base64 leaves a tile with empty bytes rather than dropping the entry,
        // so the positions of the other tiles do not change.
        QVERIFY(bubble.images().at(2).toMap().value(u"bytes"_qs).toByteArray().isEmpty());
        QVERIFY(bubble.files().at(0).toMap().value(u"icon"_qs).toString().contains(u"pdf"_qs));

        QSignalSpy images(&bubble, &ClassicBubbleState::imagePreviewRequested);
        QSignalSpy canvases(&bubble, &ClassicBubbleState::canvasRequested);
        QSignalSpy files(&bubble, &ClassicBubbleState::filePreviewRequested);
        bubble.openImage(0);
        // The signal carries the picture's bytes first and its address second. A remote picture is
        // known by its address, a local one by its bytes.
        QCOMPARE(images.last().at(1).toString(), u"https://signed.example.com/p.jpg"_qs);
        bubble.openImage(1);
        QCOMPARE(images.last().at(0).toByteArray(), bytes);
        bubble.openImage(2); // no bytes, no address
        // Still two, since a tile with nothing to show sends no request.
        QCOMPARE(images.size(), 2);
        bubble.openFile(0);
        QCOMPARE(files.last().at(0).toString(), u"REPORT.PDF"_qs);
        bubble.openFile(1);
        // A canvas card is told by its source type and goes out on a signal of its own, carrying
        // the document id.
        QCOMPARE(canvases.last().at(0).toString(), u"cv1"_qs);
        bubble.openFile(2); // no address
        bubble.openFile(3); // a Slack message's card
        // Only REPORT.PDF was requested. The thread has an address as well, so it is its source
        // type that keeps it from opening.
        QCOMPARE(files.size(), 1);
    }

    // Two pictures with one address are decoded once; without an address a
    // picture is kept under its name.
    void picturesDecodedOncePerKey()
    {
        ClassicBubbleState bubble(m_env->container());
        const QVariantMap first{{u"name"_qs, u"a.png"_qs}, {u"url"_qs, u"https://x.example/a.png"_qs},
                                {u"localImageBase64"_qs, pngBase64(Qt::blue)}};
        QVariantMap second = first;
        // Same name and address, different pixels: a picture decoded for the second entry would be
        // green. Blue in both places shows that the first result was used again.
        second.insert(u"localImageBase64"_qs, pngBase64(Qt::green));
        bubble.setFileAttachments({first, second});
        const auto colourOf = [&bubble](int i) {
            return QImage::fromData(bubble.images().at(i).toMap().value(u"bytes"_qs).toByteArray()).pixelColor(0, 0);
        };
        QCOMPARE(colourOf(0), QColor(Qt::blue));
        QCOMPARE(colourOf(1), QColor(Qt::blue));
    }

    void copyPutsConvertedMarkdown_data()
    {
        // The rows cover what the conversion changes: citations shrink to their number, several
        // empty lines become one, a heading element becomes "###", "&amp;" becomes "&", and a
        // canvas goes together with its body.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("copied");
        QTest::newRow("citations as numbers")
            << u"Sales rose [1](citation://d1?title=Plan) and [2](citation://?title=Memo).\n\n\n\nNext."_qs
            << u"Sales rose [1] and [2].\n\nNext."_qs;
        QTest::newRow("mark-up and entities")
            << u"<varnArtifact><varnHeading>Plan</varnHeading><varnParagraph>A &amp; B</varnParagraph></varnArtifact>"_qs
            << u"### Plan\n\nA & B"_qs;
        QTest::newRow("canvas left out")
            << u"Before\n\n<varnCanvas title=\"Plan\">Body</varnCanvas>\n\nAfter [3](citation://?title=x)"_qs
            << u"Before\n\nAfter [3]"_qs;
    }
    void copyPutsConvertedMarkdown()
    {
        QFETCH(QString, text);
        QFETCH(QString, copied);
        DesktopMessageState message(m_env->container());
        message.setAssistant(true);
        message.setText(text);
        QSignalSpy done(&message, &DesktopMessageState::copied);
        message.copy();
        QCOMPARE(done.size(), 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());

        // Beside a canvas that takes no answers: still plain text only.
        message.setCanvasMode(true);
        message.copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());

        // A host that inserts into its canvas: the same text with its HTML form.
        message.setInsertsToCanvas(true);
        message.copy();
        // One signal for each of the three copies, whatever form was put on the clipboard.
        QCOMPARE(done.size(), 3);
        // Fetched anew after the copy, because setting the clipboard replaces the data object that
        // an earlier call returned.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(data->text(), copied);
        QVERIFY(data->hasHtml());
        // The first block decides the opening tag: two rows begin with a paragraph and the mark-up
        // row with a heading.
        QVERIFY2(data->html().startsWith(u"<p>"_qs) || data->html().startsWith(u"<h3>"_qs), qPrintable(data->html()));
        // Citation links must be gone from the HTML too, as their scheme means nothing where the
        // text is pasted.
        QVERIFY(!data->html().contains(u"citation:"_qs));
    }

    // With the host's canvas the finished answer offers the insert action,
    // which hands over the same markdown copy takes; without one, or while
    // the answer is unfinished, there is no action and nothing happens.
    void insertToCanvas_data()
    {
        QTest::addColumn<bool>("inserts");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("offered");
        QTest::newRow("classic chat") << false << false << false << false;
        QTest::newRow("canvas side chat") << true << false << false << true;
        QTest::newRow("still streaming") << true << true << false << false;
        QTest::newRow("the user's prompt") << true << false << true << false;
    }
    void insertToCanvas()
    {
        QFETCH(bool, inserts);
        QFETCH(bool, streaming);
        QFETCH(bool, user);
        QFETCH(bool, offered);
        DesktopMessageState message(m_env->container());
        message.setAssistant(!user);
        message.setStreaming(streaming);
        message.setText(u"<varnParagraph>Sales rose [1](citation://d1?title=Plan).</varnParagraph>"_qs);
        message.setInsertsToCanvas(inserts);
        // Each row after the second changes one condition: the action needs a host with a canvas,
        // a finished answer and a message that is not the user's.
        QCOMPARE(message.showsInsert(), offered);

        QSignalSpy requested(&message, &DesktopMessageState::insertRequested);
        QSignalSpy inserted(&message, &DesktopMessageState::inserted);
        QCOMPARE(message.insertToCanvas(), inserts);
        QCOMPARE(requested.size(), inserts ? 1 : 0);
        QCOMPARE(inserted.size(), inserts ? 1 : 0);
        if (inserts)
            QCOMPARE(requested.first().first().toString(), u"Sales rose [1]."_qs);
    }
};

KESTRUM_REGISTER_TEST(TestClassicBubble)
#include "tst_classic_bubble.moc"
