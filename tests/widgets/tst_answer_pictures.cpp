// Pictures an answer names: the service's own load at once; one from
// another host waits behind a placeholder naming the host until the person
// clicks it (https only), and plain http from elsewhere never loads. The
// listener is a real socket on the loopback address: what reaches it is
// what would have left the machine.

#include "core/container.h"
#include "harness/event_loop.h"
#include "harness/recording_listener.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "widgets/answer/answer_view_state.h"

#include <QAccessible>
#include <QTest>

using namespace kestrum;

namespace {

// The root's `answer` alias is the way in for the tests: they read it as a property, then take
// `viewState` from it. Without the alias the lookup gives a null item and the next step
// dereferences it.
const QByteArray kPictureAnswerView = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: "white"
    property alias answer: answer
    AnswerView {
        id: answer
        objectName: "answer"
        x: 283; y: 24
        width: 800
    }
}
)";

// An answer with its "Sources" line.
const QByteArray kCitedAnswerView = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: "white"
    property alias answer: answer
    property alias sources: line
    Column {
        x: 283; y: 24
        AnswerView { id: answer; width: 800 }
        AgentCitationWidget { line: AgentCitationLine { id: line } }
    }
}
)";

// Gives null until the part is shown. Callers poll it inside QTRY_VERIFY, so each retry renders
// another frame before it looks again.
QQuickItem *shownPicturePart(testing::Scene &scene, const QString &name)
{
    scene.window().grabWindow(); // rows place their items with the next frame
    return scene.findShown(name);
}

// The item must not be null. Its centre is mapped to scene coordinates because mouseClick takes a
// window position: an unscaled item of 200 x 100 at (283, 24) is clicked at (383, 74).
void clickPicturePart(testing::Scene &scene, QQuickItem *item)
{
    QTest::mouseClick(&scene.window(), Qt::LeftButton, {},
                      item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
}

} // namespace

// Each test declares its listener before its scene, so the scene is destroyed first and the
// listener outlives whatever the view may still be loading.
class TestAnswerPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scheme crossed with locale. Whether a click loads the picture follows from the scheme alone;
    // the locale changes just the expected wording.
    void otherHostsLoadOnlyWhenClicked_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("loadsOnClick");
        QTest::addColumn<QString>("locale");
        QTest::newRow("https, en") << "https" << true << "en_US";
        QTest::newRow("https, ko") << "https" << true << "ko_KR";
        QTest::newRow("plain http, en") << "http" << false << "en_US";
        QTest::newRow("plain http, ko") << "http" << false << "ko_KR";
    }
    void otherHostsLoadOnlyWhenClicked()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, loadsOnClick);
        QFETCH(QString, locale);
        testing::RecordingListener tracker;
        testing::Scene scene;
        scene.setLocale(locale);
        QQuickItem *root = scene.load(kPictureAnswerView);
        QVERIFY2(root, qPrintable(scene.errors()));
        auto *state = root->property("answer").value<QQuickItem *>()->property("viewState").value<AnswerViewState *>();
        const QString picture = tracker.address(scheme, QStringLiteral("/track.png?leak=CONVERSATION-SECRET"));
        state->setText(QStringLiteral("Here is the chart.\n\n![chart](%1)\n\nThat is all.").arg(picture));

        QQuickItem *placeholder = nullptr;
        // The assignment inside the macro is meant: it is retried until the pointer is not null,
        // and the item found is the one clicked further down.
        QTRY_VERIFY(placeholder = shownPicturePart(scene, QStringLiteral("answerPicturePlaceholder")));
        QCOMPARE(scene.findShown(QStringLiteral("answerPictureHost"))->property("text").toString(),
                 locale == u"ko_KR" ? QStringLiteral("127.0.0.1의 사진") : QStringLiteral("Picture from 127.0.0.1"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(placeholder);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name),
                 locale == u"ko_KR" ? QStringLiteral("127.0.0.1의 사진 불러오기")
                                    : QStringLiteral("Load the picture from 127.0.0.1"));
        QVERIFY(!scene.findShown(QStringLiteral("answerPicture")));
        QVERIFY(scene.findShown(loadsOnClick ? QStringLiteral("answerPictureHint") : QStringLiteral("answerPictureBlocked")));
        // Connections are noticed through the event loop, so a count read without draining it
        // could be 0 merely because nothing had been processed yet.
        testing::drainEvents();
        QCOMPARE(tracker.connections(), 0);
        testing::grabScreenshot(scene.window(),
                                QStringLiteral("answer-picture-%1-desktop-%2").arg(scheme, locale.left(2)));

        // Both kinds of row are clicked. For plain http the click must change nothing.
        clickPicturePart(scene, placeholder);
        if (loadsOnClick) {
            QTRY_COMPARE(tracker.connections(), 1);
            QTRY_VERIFY(shownPicturePart(scene, QStringLiteral("answerPicture")));
            QVERIFY(!scene.findShown(QStringLiteral("answerPicturePlaceholder")));
        } else {
            // A retrying compare with 0 would pass on its first try, before a load had time to
            // start, so the events are drained first and the count is read once.
            testing::drainEvents();
            QCOMPARE(tracker.connections(), 0);
            QVERIFY(scene.findShown(QStringLiteral("answerPicturePlaceholder")));
        }
    }

    // A picture of the service's own storage loads with the answer, no click.
    void ownPicturesLoadAtOnce()
    {
        testing::RecordingListener storage;
        testing::Scene scene;
        // This is a local copy, so the change counts only after setEnv, which comes before load so
        // that the view starts with the new address.
        Env env = scene.container().env();
        env.storageBaseUrl = storage.address(QStringLiteral("http"), QString());
        scene.container().setEnv(env);
        QQuickItem *root = scene.load(kPictureAnswerView);
        QVERIFY2(root, qPrintable(scene.errors()));
        auto *state = root->property("answer").value<QQuickItem *>()->property("viewState").value<AnswerViewState *>();
        // The picture is plain http, which is refused from other hosts, so it is the match with
        // storageBaseUrl that lets it load.
        state->setText(QStringLiteral("![chart](%1)").arg(storage.address(QStringLiteral("http"), QStringLiteral("/files/c.png"))));
        QTRY_VERIFY(shownPicturePart(scene, QStringLiteral("answerPicture")));
        QVERIFY(!scene.findShown(QStringLiteral("answerPicturePlaceholder")));
        QTRY_COMPARE(storage.connections(), 1);
        // A connection can be counted before its request has arrived, hence the second wait.
        QTRY_VERIFY(storage.received().first().startsWith("GET /files/c.png HTTP/1.1"));
    }

    // The favicon service is none of the service's own addresses: a picture
    // an answer names there waits like any other picture of another host,
    // while the icon of a cited web page is asked of it by host alone.
    void faviconServiceIsNoAnswerPicture()
    {
        testing::RecordingListener favicons;
        testing::Scene scene;
        Env env = scene.container().env();
        env.faviconBaseUrl = favicons.address(QStringLiteral("http"), QString());
        scene.container().setEnv(env);
        QQuickItem *root = scene.load(kCitedAnswerView);
        QVERIFY2(root, qPrintable(scene.errors()));
        root->property("sources").value<QObject *>()->setProperty(
            "citations", QVariantList{QVariantMap{
                             {QStringLiteral("url"), QStringLiteral("https://www.news.example/a?session=CONVERSATION-SECRET")}}});
        auto *state = root->property("answer").value<QQuickItem *>()->property("viewState").value<AnswerViewState *>();
        // One listener serves as both icon service and picture host, and the picture uses the
        // icon's own path, so loading it would show up as a second connection.
        state->setText(QStringLiteral("![chart](%1)").arg(favicons.address(
            QStringLiteral("http"), QStringLiteral("/s2/favicons?domain=x.example&sz=32&q=CONVERSATION-SECRET"))));
        QTRY_VERIFY(shownPicturePart(scene, QStringLiteral("answerPicturePlaceholder")));
        QTRY_COMPARE(favicons.connections(), 1);
        // The blank line ends the request's headers. Without this wait the check for the secret
        // could pass on a request that was only half read.
        QTRY_VERIFY(favicons.received().first().contains("\r\n\r\n"));
        // The retrying compare above stops at the first connection, so the count is taken again
        // after draining to catch a late second one.
        testing::drainEvents();
        QCOMPARE(favicons.connections(), 1);
        QVERIFY2(favicons.received().first().startsWith("GET /s2/favicons?domain=news.example&sz=32 HTTP/1.1\r\n"),
                 favicons.received().first().constData());
        QVERIFY(!favicons.received().first().contains("SECRET"));
    }
};

KESTRUM_REGISTER_TEST(TestAnswerPictures)
#include "tst_answer_pictures.moc"
