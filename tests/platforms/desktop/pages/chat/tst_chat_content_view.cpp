// The chat content view on its own, against the stand-in: a file handed
// over from another screen shows in the composer once, with the prompt
// field focused.

#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "models/local/pending_file_model.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/chat/chat_content_state.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QByteArray kScene = R"(
import QtQuick
import Kestrum
Rectangle {
    id: scene
    property string conversationId
    width: 1366; height: 768; color: "white"
    DesktopChatContent {
        objectName: "content"
        anchors.fill: parent
        conversationId: scene.conversationId
    }
}
)";

class ContentScene {
public:

    bool load(const QString &conversationId = QString())
    {
        root = view.load(kScene, {{QStringLiteral("conversationId"), conversationId}});
        return root;
    }

    ChatContentState *state() const
    {
        return root->findChild<ChatContentState *>(QStringLiteral("chatContentState"));
    }
    QQuickWindow &window() { return view.window(); }

    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
    Scene view{env, {.deviceType = std::nullopt}};
    QQuickItem *root = nullptr;
};

} // namespace

class TestChatContentView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A stored file parked for the chat is in the composer once the
    // content has shown for the hand-over delay, as a file that is not
    // uploading; the prompt field has the focus a moment later. A file that
    // lacks its address stays parked.
    void handedOverFile_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("url");
        QTest::newRow("en") << "en_US" << "https://storage.test/chat/budget.xlsx";
        QTest::newRow("ko") << "ko_KR" << "https://storage.test/chat/budget.xlsx";
        QTest::newRow("no address") << "en_US" << "";
    }
    void handedOverFile()
    {
        QFETCH(QString, locale);
        QFETCH(QString, url);
        ContentScene scene;
        scene.env.container().get<LocaleController>().setLocale(locale);
        ChatProvider &chat = scene.env.container().get<ChatProvider>();
        PendingFileModel file;
        file.fileName = QStringLiteral("budget.xlsx");
        file.fileUrl = url;
        file.filePath = QStringLiteral("chat/budget.xlsx");
        chat.setPendingFileToAdd(file);
        QVERIFY(scene.load());
        ChatContentState *state = scene.state();
        composer::ComposerState *composer = state->composer();
        QVERIFY(composer);

        scene.env.clock().advance(ChatContentState::kHandOverDelayMs - 1);
        drainEvents();
        QCOMPARE(composer->attachmentCount(), 0);
        scene.env.clock().advance(1);
        if (url.isEmpty()) {
            drainEvents();
            QCOMPARE(composer->attachmentCount(), 0);
            QVERIFY(chat.getPendingFileToAdd() == file);
            return;
        }
        QTRY_COMPARE(composer->attachmentCount(), 1);
        QVERIFY(!chat.state().hasPendingFile());
        const composer::ComposerAttachment &taken = composer->attachments().constFirst();
        QCOMPARE(taken.name, file.fileName);
        QCOMPARE(taken.url, file.fileUrl);
        QCOMPARE(taken.path, file.filePath);
        QVERIFY(!taken.isUploading);
        QVERIFY(!taken.isAiReady());

        QQuickItem *field = itemsNamed(scene.root, QStringLiteral("composerField")).value(0);
        QVERIFY(field);
        QVERIFY(!field->hasActiveFocus());
        scene.env.clock().advance(ChatContentState::kFileFocusDelayMs);
        QTRY_VERIFY(field->hasActiveFocus());

        // Taken once: a second look finds nothing.
        QVERIFY(!state->takePendingFile());
        scene.env.clock().advance(1000);
        drainEvents();
        QCOMPARE(composer->attachmentCount(), 1);
        QVERIFY(!grabScreenshot(scene.window(), QStringLiteral("chat_content_handed_over_file_") + locale).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestChatContentView)
#include "tst_chat_content_view.moc"
