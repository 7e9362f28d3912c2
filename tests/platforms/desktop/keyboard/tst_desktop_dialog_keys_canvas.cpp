// The canvas editor's dialogs and the connect flow on the desktop by the
// keyboard alone once open: Tab goes round every stop inside the dialog,
// each named and on screen, Escape closes it, and its action pressed by a
// key does what it says (dialog_keys.h); and a picture of a chat opened large.

#include "dialog_keys.h"
#include "picture_chat.h"
#include "harness/test_registry.h"

using namespace kestrum;

class TestDesktopDialogKeysCanvas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void tabRoundEscapeAndItsAction_data()
    {
        testing::walk::addDialogColumns();
        // The first canvas opened and its first line selected from the keyboard.
        const QStringList selected{QStringLiteral("canvasListItemArea"), QStringLiteral("canvasBlockEditor"),
                                   QStringLiteral("key:End"), QStringLiteral("key:Shift+Home")};
        const QString canvas = QStringLiteral("canvas");
        QTest::newRow("canvas link") << canvas << (selected + QStringList{QStringLiteral("canvasLink")})
                                     << QStringList{QStringLiteral("type:https://example.org")}
                                     << QStringLiteral("space:canvasLinkApply") << QString() << true;
        QTest::newRow("canvas refine") << canvas
                                       << (selected + QStringList{QStringLiteral("canvasRefine"), QStringLiteral("refineMenuItem_improve_writing")})
                                       << QStringList() << QStringLiteral("refineInsertButton") << QString() << true;
        QTest::newRow("connect google drive")
            << QString() << QStringList{QStringLiteral("plusButton"), QStringLiteral("plusConnector_google_drive")}
            << QStringList() << QStringLiteral("connectorFlowCancel") << QString() << true;
    }
    void tabRoundEscapeAndItsAction() { testing::walk::runDialogByKeys(); }

    // A picture of a question opened large, and closed by its button.
    void pictureByKeys_data()
    {
        testing::walk::addDialogColumns();
        QTest::newRow("picture") << QStringLiteral("chat")
                                 << QStringList{QStringLiteral("conversationItem"), QStringLiteral("bubbleImage")}
                                 << QStringList() << QStringLiteral("imagePreviewClose") << QString() << true;
    }
    void pictureByKeys() { testing::walk::runDialogByKeys(testing::walk::seedPicture); }
};

KESTRUM_REGISTER_TEST(TestDesktopDialogKeysCanvas)
#include "tst_desktop_dialog_keys_canvas.moc"
