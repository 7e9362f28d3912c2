// The canvas editor's menus and dialogs on the desktop, each opened by the
// control a person presses or the key they type in the text: the link
// dialog, the "/" menu, the toolbar's menus and colours, the refine menu
// and its dialog; and the connect flow a composer's menu opens. After each
// step the keyboard's item is a named node on screen (desktop_walk.h).

#include "accessibility/answered_chat.h"
#include "desktop_walk.h"
#include "picture_chat.h"
#include "harness/accessible_tree.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"

using namespace kestrum;

namespace {

// The first canvas opened, its first line selected from the keyboard, then `more`.
QStringList selected(const QStringList &more)
{
    return QStringList{QStringLiteral("canvasListItemArea"), QStringLiteral("canvasBlockEditor"), QStringLiteral("key:End"),
                       QStringLiteral("key:Shift+Home")}
        + more;
}

} // namespace

class TestDesktopWalkCanvas : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // `destination` of the sidebar (none: the home), then `steps`.
    void everyStepLeavesTheKeyboardOnANamedControl_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QStringList>("steps");
        // What shows once the steps are taken, and what holds the keyboard
        // then (it, or the popup it lies in): what opened, where it takes
        // the keyboard; the text typed in, where the keys stay with it.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("holder");
        const QString canvas = QStringLiteral("canvas");
        const QString opened = QStringLiteral("canvasListItemArea");
        QTest::newRow("link dialog") << canvas << selected({QStringLiteral("canvasLink")}) << QStringLiteral("canvasLinkField") << QStringLiteral("canvasLinkField");
        QTest::newRow("slash menu") << canvas
                                    << QStringList{opened, QStringLiteral("canvasBlockEditor"), QStringLiteral("key:End"),
                                                   QStringLiteral("key:Return"), QStringLiteral("type:/"),
                                                   QStringLiteral("key:Down")} << QStringLiteral("canvasSlashMenu") << QStringLiteral("canvasBlockEditor");
        QTest::newRow("block type menu") << canvas << QStringList{opened, QStringLiteral("canvasBlockTypeMenuTap")} << QStringLiteral("canvasMenuItem_h1") << QStringLiteral("canvasMenuItem_text");
        QTest::newRow("align menu") << canvas << QStringList{opened, QStringLiteral("canvasAlignMenuTap")} << QStringLiteral("canvasMenuItem_center") << QStringLiteral("canvasMenuItem_left");
        QTest::newRow("table menu") << canvas << QStringList{opened, QStringLiteral("canvasTableMenuTap")} << QStringLiteral("canvasMenuItem_add_row") << QStringLiteral("canvasMenuItem_add_row");
        QTest::newRow("colours") << canvas << selected({QStringLiteral("canvasColorButton")}) << QStringLiteral("canvasColorPalette") << QStringLiteral("canvasColorPalette");
        QTest::newRow("colours' background") << canvas << selected({QStringLiteral("canvasColorButton"), QStringLiteral("canvasColorTab1")}) << QStringLiteral("canvasColorPalette") << QStringLiteral("canvasColorPalette");
        QTest::newRow("refine menu") << canvas << selected({QStringLiteral("canvasRefine")}) << QStringLiteral("refineMenu") << QStringLiteral("refineMenu");
        QTest::newRow("refine menu's languages")
            << canvas << selected({QStringLiteral("canvasRefine"), QStringLiteral("hover:refineMenuItem_translate")}) << QStringLiteral("refineTranslateMenu") << QStringLiteral("refineMenu");
        // By keys alone: Shift+Tab from the blocks to the refine button, Return,
        // Down to the first action; Escape closes and the button has the
        // keyboard again; Up round to Translate and Right into its languages.
        const QStringList refineByKeys = selected({QStringLiteral("key:Escape"), QStringLiteral("key:Shift+Tab"),
                                                   QStringLiteral("key:Return"), QStringLiteral("key:Down")});
        QTest::newRow("refine menu by keys") << canvas << refineByKeys << QStringLiteral("refineMenuItem_improve_writing")
                                             << QStringLiteral("refineMenuItem_improve_writing");
        QTest::newRow("refine menu closed by Escape") << canvas << (refineByKeys + QStringList{QStringLiteral("key:Escape")})
                                                      << QStringLiteral("canvasRefine") << QStringLiteral("canvasRefine");
        QTest::newRow("refine languages by keys")
            << canvas << (refineByKeys + QStringList{QStringLiteral("key:Up"), QStringLiteral("key:Right")})
            << QStringLiteral("refineLanguage_*") << QStringLiteral("refineLanguage_*");
        QTest::newRow("refine dialog")
            << canvas << selected({QStringLiteral("canvasRefine"), QStringLiteral("refineMenuItem_improve_writing")}) << QStringLiteral("refineDialog") << QStringLiteral("refineDialog");
        QTest::newRow("refine dialog's menu")
            << canvas
            << selected({QStringLiteral("canvasRefine"), QStringLiteral("refineMenuItem_improve_writing"),
                         QStringLiteral("refineDialogMenuButton")}) << QStringLiteral("refineDialogMenu") << QStringLiteral("refineDialogMenu");
        QTest::newRow("canvas chat panel") << canvas << QStringList{opened, QStringLiteral("canvasChatButton")}
                                           << QStringLiteral("canvasChatClose") << QStringLiteral("canvasChatPanel");
        const QStringList conversation{QStringLiteral("conversationItem")};
        QTest::newRow("citation badge") << QStringLiteral("chat") << (conversation + QStringList{QStringLiteral("answerBadge")})
                                        << QStringLiteral("sourceDrawerClose") << QStringLiteral("sourceDrawerClose");
        QTest::newRow("picture's conversation") << QStringLiteral("chat") << QStringList{QStringLiteral("conversationItem")}
                                                << QStringLiteral("bubbleImage") << QStringLiteral("composerField");
        QTest::newRow("picture opened large")
            << QStringLiteral("chat") << QStringList{QStringLiteral("conversationItem"), QStringLiteral("bubbleImage")}
            << QStringLiteral("imagePreviewClose") << QStringLiteral("imagePreviewClose");
        QTest::newRow("connect from the plus menu")
            << QString() << QStringList{QStringLiteral("plusButton"), QStringLiteral("plusConnector_google_drive")} << QStringLiteral("connectorFlowStart") << QStringLiteral("connectorFlowStart");
    }
    void everyStepLeavesTheKeyboardOnANamedControl()
    {
        QFETCH(QString, destination);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, holder);
        testing::SignedInApp app;
        // The answered agent chat listed first, but for the picture's row.
        if (shown == QLatin1String("imagePreviewClose") || shown == QLatin1String("bubbleImage"))
            testing::walk::seedPicture(app);
        else
            testing::seedAnsweredConversation(app);
        const QStringList faults = testing::walk::walk(app, destination, steps);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        QQuickWindow &window = app.window();
        QTRY_VERIFY2(testing::walk::target(window, shown), qPrintable(shown));
        const auto inHolder = [&] {
            QQuickItem *focused = window.activeFocusItem();
            QQuickItem *place = testing::walk::target(window, holder);
            if (focused && focused->objectName() == holder)
                return true;
            if (!place || !focused)
                return false;
            QQuickItem *popup = testing::walk::popupItemOf(place);
            return focused == place || place->isAncestorOf(focused) || (popup && popup->isAncestorOf(focused));
        };
        QTRY_VERIFY2(inHolder(), qPrintable(testing::walk::describe(window.activeFocusItem())));
        // And every control on the window is named and in the keyboard's
        // reach: the "/" menu's entries by the arrows from the text, which
        // keeps the keys as it types the menu's filter, not by Tab.
        testing::AccessibleTreeReport tree = testing::checkAccessibleTree(window);
        // (Their pressables read as the shared pressable's, one line each.)
        qsizetype slashEntries = 0;
        QList<QQuickItem *> todo{window.contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            slashEntries += item->objectName().startsWith(QLatin1String("canvasSlashItem_")) && testing::walk::shown(item);
            todo += item->childItems();
        }
        const QString pressable = QStringLiteral("Clickable.qml: MouseArea \"clickableArea\": Tab does not reach it");
        if (tree.unreachable.count(pressable) == slashEntries)
            tree.unreachable.removeAll(pressable);
        QVERIFY2(tree.faults.isEmpty() && tree.unreachable.isEmpty(), qPrintable((tree.faults + tree.unreachable).join(u'\n')));
        // As a person sees it, in both languages.
        const QString shot = QStringLiteral("walk_canvas_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_').remove(u'\'');
        QVERIFY(testing::waitUntilStill(window, testing::walk::kLooping, 10000));
        QVERIFY(!testing::grabScreenshot(window, shot + QStringLiteral("_en")).isEmpty());
        app.setLocale(QStringLiteral("ko_KR"));
        QVERIFY(testing::waitUntilStill(window, testing::walk::kLooping, 10000));
        QVERIFY(!testing::grabScreenshot(window, shot + QStringLiteral("_ko")).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopWalkCanvas)
#include "tst_desktop_walk_canvas.moc"
