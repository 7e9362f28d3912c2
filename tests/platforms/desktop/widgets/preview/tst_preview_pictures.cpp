// Pictures inside previewed documents and any other view go through the QML
// engine's network access, which loads only what the picture rule lets
// load: the service's own addresses. Another host's picture never leaves
// the machine from there, whichever view names it.

#include "core/container.h"
#include "harness/event_loop.h"
#include "harness/recording_listener.h"
#include "harness/scene.h"
#include "harness/test_registry.h"
#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// A scene whose storage address is `own`.
void pointStorageAt(testing::Scene &scene, const testing::RecordingListener &own)
{
    Env env = scene.container().env();
    env.storageBaseUrl = own.address(QStringLiteral("http"), QString());
    scene.container().setEnv(env);
}

} // namespace

class TestPreviewPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void markdownPreviewLoadsOnlyOwnPictures()
    {
        testing::RecordingListener own;
        testing::RecordingListener tracker;
        testing::Scene scene;
        pointStorageAt(scene, own);
        const QString text = QStringLiteral("# Notes\n\n![a](%1)\n\n![b](%2)\n\n<img src='%3'>\n\n![own](%4)\n")
                                 .arg(tracker.address(QStringLiteral("https"), QStringLiteral("/a.png?leak=SECRET")),
                                      tracker.address(QStringLiteral("http"), QStringLiteral("/b.png?leak=SECRET")),
                                      tracker.address(QStringLiteral("http"), QStringLiteral("/c.png?leak=SECRET")),
                                      own.address(QStringLiteral("http"), QStringLiteral("/files/own.png")));
        QQuickItem *preview = scene.load(R"(
import QtQuick
import Kestrum
DesktopPreviewMarkdown {
    width: 900; height: 700
    dialogState: null
}
)",
                                         {{QStringLiteral("html"), preview::markdownViewerHtml(text)}});
        QVERIFY2(preview, qPrintable(scene.errors()));
        QTRY_COMPARE(own.connections(), 1);
        QTRY_VERIFY(own.received().first().startsWith("GET /files/own.png HTTP/1.1"));
        testing::drainEvents();
        QCOMPARE(tracker.connections(), 0);
    }

    // Whatever a view asks of the engine's network: only the service's own
    // addresses are fetched; https pictures of other hosts wait for the
    // person's click, which only an answer's placeholder offers.
    void engineRefusesOtherHosts_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("own");
        QTest::newRow("own over http") << "http" << true;
        QTest::newRow("other host over https") << "https" << false;
        QTest::newRow("other host over http") << "http" << false;
    }
    void engineRefusesOtherHosts()
    {
        QFETCH(QString, scheme);
        QFETCH(bool, own);
        testing::RecordingListener listener;
        testing::Scene scene;
        if (own)
            pointStorageAt(scene, listener);
        QQuickItem *root = scene.load(R"(
import QtQuick
Item {
    width: 400; height: 400
    property alias picture: picture
    property string address
    Image { id: picture; source: parent.address }
    TextEdit { y: 200; textFormat: TextEdit.RichText; text: "<img src='" + parent.address + "&in=text'>" }
}
)",
                                      {{QStringLiteral("address"), listener.address(scheme, QStringLiteral("/p.png?x=1"))}});
        QVERIFY2(root, qPrintable(scene.errors()));
        if (own) {
            QTRY_COMPARE(listener.connections(), 2);
            return;
        }
        auto *picture = root->property("picture").value<QQuickItem *>();
        QTRY_COMPARE(picture->property("status").toInt(), 3); // Image.Error
        testing::drainEvents();
        QCOMPARE(listener.connections(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestPreviewPictures)
#include "tst_preview_pictures.moc"
