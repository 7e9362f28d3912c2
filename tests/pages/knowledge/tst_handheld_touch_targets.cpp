// What a thumb presses on the phone's drive and profile: the selection bar's
// close and seven actions, the filter sheets' "Apply Filter" and the
// profile's Upload / Change / Delete each take a finger over 40 of height,
// each action draws its own icon (rename and tag told apart), the actions
// stay on the bar beside the count, and a tap at a target's lower edge
// still presses it. The drive's auto-build switch, the drive's rename
// Cancel and Save, the conversation's rename field, an answer's "Sources"
// line, its copy button and its code's Copy, the file preview's close and
// "Add to Chat", the share sheet's "Copy link" and "Add members", and the
// prompt's microphone and send button each take a finger over 40 by 40
// around what they draw.

#include "accessibility/answered_chat.h"
#include "generated/l10n.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "widgets/handheld/handheld_touch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSet>

#include <algorithm>
#include <functional>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Maps the item's own rectangle into scene coordinates, so any scale on it or its parents counts:
// an item 50 high drawn at 0.8 measures 40. The checks below therefore hold for the size on the
// screen, not the declared one.
QRectF sceneBox(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The point `inset` above the lower edge of `item`, in the middle.
QPoint nearBottom(QQuickItem *item, qreal inset = 2)
{
    // The inset is taken in the item's own units before mapping, and the result is rounded to
    // whole pixels. An item 40 high is pressed at 38, which leaves the rounding some room before
    // the edge.
    return item->mapToScene(QPointF(item->width() / 2, item->height() - inset)).toPoint();
}

// The item of `control` (itself or the one inside it named `hit`) that a
// finger's press reaches.
QQuickItem *hitItem(QQuickItem *control, const QString &hit)
{
    // An empty name means the control takes the press itself. A null control comes back as null.
    if (!control || hit.isEmpty())
        return control;
    const auto inside = itemsNamed(control, hit);
    // Null here means that nothing of that name lies inside the control, which fingerTargets()
    // takes as the sign to look through the whole window.
    return inside.isEmpty() ? nullptr : inside.first();
}

} // namespace

// Qt Test runs a slot once for each row of its "_data" partner. Every run builds its own tab or
// app, so selections, open sheets and recorded requests don't carry over; the clipboard does,
// being the process's.
class TestHandheldTouchTargets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The count's text differs by language and the actions have to clear it, so the layout is
    // measured in each locale.
    void selectionBar_data() { addLocaleRows(); }
    void selectionBar()
    {
        QFETCH(QString, locale);
        KnowledgeTab tab(locale);
        QVERIFY(tab.open());
        QVERIFY(waitUntilStill(tab.window()));
        QVERIFY(tab.scrollUntil([&tab] { return tab.madeRows(false, 2, true).size() == 2; }));
        // Read again after the scroll has ended, so that the ids belong to rows that exist now.
        // The wait above ensures there are exactly two, which indexes 0 and 1 below rely on.
        const QStringList files = tab.madeRows(false, 2, true);
        QVERIFY(tab.holdRow(files.at(0)));
        QVERIFY(waitUntilStill(tab.window())); // the bar has slid in
        // The hold on the first row began the selection, so a plain click now adds the second row
        // to it and the count becomes 2.
        QVERIFY(tab.click(tab.row(files.at(1))));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(2));
        // The boxes below are in scene coordinates; measured while something still moves, they
        // would be positions in passing.
        QVERIFY(waitUntilStill(tab.window()));

        QQuickItem *bar = tab.find(QStringLiteral("knowledgeSelectionHeader"));
        QQuickItem *count = tab.find(QStringLiteral("knowledgeSelectionCount"));
        QVERIFY(bar && count);
        const QRectF barBox = sceneBox(bar);
        QSet<QString> icons;
        const QStringList keys{QStringLiteral("build"), QStringLiteral("move"), QStringLiteral("rename"), QStringLiteral("share"),
                               QStringLiteral("tag"), QStringLiteral("download"), QStringLiteral("delete")};
        for (const QString &key : keys) {
            QQuickItem *action = tab.find(QStringLiteral("knowledgeSelectionAction_") + key);
            QVERIFY2(action, qPrintable(key));
            const QRectF box = sceneBox(action);
            // The width is held to 36, less than the 40 asked of the height. At that minimum the
            // seven actions take 7 x 36 = 252 across the bar.
            QVERIFY2(box.height() >= 40 && box.width() >= 36, qPrintable(key));
            // The first half rules out an action running off the bar's right end, the second one
            // lying over the count. Touching edges pass.
            QVERIFY2(box.right() <= barBox.right() && box.left() >= sceneBox(count).right(), qPrintable(key));
            QString path;
            for (QQuickItem *child : action->childItems()) {
                // Only direct children are looked at. One without a "path" property gives an
                // invalid value and is passed over, while one whose path is empty is caught by the
                // check after the loop.
                if (child->property("path").isValid())
                    path = child->property("path").toString();
            }
            QVERIFY2(!path.isEmpty(), qPrintable(key));
            icons.insert(path);
        }
        // A set drops duplicates, so two actions drawing the same path would leave 6 icons against
        // 7 keys and fail here.
        QCOMPARE(icons.size(), keys.size());
        QVERIFY(sceneBox(tab.find(QStringLiteral("knowledgeSelectionClose"))).height() >= 40);
        QVERIFY(!grabScreenshot(tab.window(), QStringLiteral("drive-selection-bar-handheld-") + locale.left(2)).isEmpty());

        // A thumb at the lower edge of "Move" opens the move page.
        tapByTouch(tab.window(), nearBottom(tab.find(QStringLiteral("knowledgeSelectionAction_move"))));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesPage")));
    }

    // Each control: the item a finger's press reaches is at least 40 by 40
    // on the phone, and a tap just inside its lower edge (below what is
    // drawn) still works it.
    void fingerTargets_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        // Names the item that receives the press for the control; empty when the control does so
        // itself.
        QTest::addColumn<QString>("hit");
        QTest::newRow("drive auto-build switch") << "drive" << "knowledgeAutoBuildSwitch" << "knowledgeAutoBuildTarget";
        QTest::newRow("drive rename Cancel") << "driveRename" << "sheetCancel" << "buttonTouchArea";
        QTest::newRow("drive rename Save") << "driveRename" << "addFolderSave" << "buttonTouchArea";
        QTest::newRow("conversation rename field") << "chatRename" << "renameField" << "";
        QTest::newRow("answer Sources line") << "chat" << "agentSources" << "clickableArea";
        QTest::newRow("answer copy") << "chat" << "agentCopy" << "agentCopyTarget";
        QTest::newRow("answer code Copy") << "chat" << "copyButton" << "clickableArea";
        QTest::newRow("preview close") << "preview" << "filePreviewSheetClose" << "filePreviewSheetCloseTarget";
        QTest::newRow("preview Add to Chat") << "preview" << "filePreviewSheetAddToChat" << "clickableArea";
        QTest::newRow("share Copy link") << "share" << "shareCopyLink" << "buttonTouchArea";
        QTest::newRow("share Add members") << "shareAdd" << "shareAddMembers" << "buttonTouchArea";
        QTest::newRow("prompt send") << "home" << "homeContentSend" << "clickableArea";
        QTest::newRow("prompt microphone") << "home" << "promptMicButton" << "clickableArea";
    }
    void fingerTargets()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(QString, hit);
        SignedInApp app({.deviceType = DeviceType::Mobile});
        QQuickWindow &window = app.window();
        testing::seedAnsweredConversation(app);
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QTRY_VERIFY(app.app().navigatorSettled());
        QVERIFY(waitUntilStill(window));
        if (screen == QLatin1String("home")) {
            // Something to send.
            QVERIFY(app.click(QStringLiteral("homeContentPrompt")));
            testing::typeText(window, QStringLiteral("Summarize the leave policy"));
            // A disabled item gets no press, so the button has to be enabled before it is tapped.
            // The microphone's row comes this way too and is measured with text in the prompt.
            QTRY_VERIFY(app.find(QStringLiteral("homeContentSend"))->isEnabled());
        } else if (screen.startsWith(QLatin1String("share"))) {
            // The second bottom tab is the drive. With fewer tabs value(1) gives null, where at(1)
            // would assert.
            QVERIFY(app.click(itemsNamed(window.contentItem(), QStringLiteral("bottomTab")).value(1)));
            QVERIFY(app.waitFor(QStringLiteral("knowledgeItemMore")));
            QVERIFY(waitUntilStill(window));
            QVERIFY(app.click(QStringLiteral("knowledgeItemMore")));
            QVERIFY(app.waitFor(QStringLiteral("knowledgeFileSheetEntry_share")));
            QVERIFY(waitUntilStill(window));
            QVERIFY(app.click(QStringLiteral("knowledgeFileSheetEntry_share")));
            QVERIFY(app.waitFor(QStringLiteral("shareCopyLink")));
            QTRY_VERIFY(app.find(QStringLiteral("shareCopyLink"))->isEnabled());
            // "share" stops at the link button, while "shareAdd" goes on to pick a member, because
            // "Add members" is awaited as enabled only after that.
            if (screen == QLatin1String("shareAdd")) {
                QVERIFY(waitUntilStill(window));
                QVERIFY(app.click(QStringLiteral("shareSearchField")));
                testing::typeText(window, QStringLiteral("Daniel"));
                // The first member the search finds.
                QQuickItem *result = nullptr;
                // The search is waited for by moving the app's clock on. The condition also stores
                // what it finds, so once this succeeds `result` is the item to click.
                QVERIFY(app.clock().advanceUntil([&] {
                    // Walks the tree depth first, an item before its children, and matches the
                    // start of the name because the rest varies by result. The function captures
                    // itself by reference so that it can recurse; it is called only while it is in
                    // scope.
                    const std::function<QQuickItem *(QQuickItem *)> first = [&first](QQuickItem *item) -> QQuickItem * {
                        if (item->isVisible() && item->objectName().startsWith(QLatin1String("shareResult_")))
                            return item;
                        for (QQuickItem *child : item->childItems()) {
                            if (QQuickItem *found = first(child))
                                return found;
                        }
                        return nullptr;
                    };
                    return (result = first(window.contentItem())) != nullptr;
                }));
                QVERIFY(waitUntilStill(window));
                QVERIFY(app.click(result));
                // The button may not exist yet while this is polled, so it is looked up for null
                // before it is asked whether it is enabled.
                QTRY_VERIFY(app.find(QStringLiteral("shareAddMembers")) && app.find(QStringLiteral("shareAddMembers"))->isEnabled());
            }
        } else if (screen.startsWith(QLatin1String("drive"))) {
            QVERIFY(app.click(itemsNamed(window.contentItem(), QStringLiteral("bottomTab")).value(1)));
            QVERIFY(app.waitFor(QStringLiteral("knowledgeItemMore")));
            QVERIFY(waitUntilStill(window));
            // The plain "drive" row needs no more than the list, where the switch is.
            if (screen == QLatin1String("driveRename")) {
                QVERIFY(app.click(QStringLiteral("knowledgeItemMore")));
                QVERIFY(app.waitFor(QStringLiteral("knowledgeFileSheetEntry_rename")));
                QVERIFY(waitUntilStill(window));
                QVERIFY(app.click(QStringLiteral("knowledgeFileSheetEntry_rename")));
                QVERIFY(app.waitFor(QStringLiteral("addFolderField")));
                QVERIFY(waitUntilStill(window));
                // Nothing clicks the field, so it must already hold the focus for these keys to
                // reach it. End drops any selection and goes behind the last character, so the 2
                // is appended, as in "plan" to "plan2", and does not replace the name.
                QTest::keyClick(&window, Qt::Key_End);
                QTest::keyClick(&window, Qt::Key_2);
            }
        } else {
            // Taken by "chat", "chatRename" and "preview": the conversation seeded above is opened
            // from the drawer, and its "Sources" line shows that the answer is up.
            QVERIFY(app.click(QStringLiteral("chatMenuButton")));
            QQuickItem *row = nullptr;
            const auto answered = [&]() -> QQuickItem * {
                for (QQuickItem *candidate : itemsNamed(window.contentItem(), QStringLiteral("drawerConversationRow"))) {
                    // The drawer can list several conversations under the same object name, so the
                    // seeded one is told by its id.
                    if (candidate->isVisible() && candidate->property("conversationId").toString() == kAnsweredConversation)
                        return candidate;
                }
                return nullptr;
            };
            QTRY_VERIFY((row = answered()) != nullptr);
            QVERIFY(waitUntilStill(window));
            QVERIFY(app.click(row));
            QVERIFY(app.waitFor(QStringLiteral("agentSources")));
            QVERIFY(waitUntilStill(window));
            if (screen == QLatin1String("preview")) {
                // The cited file, from the answer's sources.
                QVERIFY(app.click(QStringLiteral("agentSources")));
                QVERIFY(app.waitFor(QStringLiteral("sourceFileRow")));
                QVERIFY(waitUntilStill(window));
                QVERIFY(app.click(QStringLiteral("sourceFileRow")));
                // Opening the document may outlast the 5 s that QTRY_VERIFY allows by default,
                // hence 30 s.
                QTRY_VERIFY_WITH_TIMEOUT(app.find(QStringLiteral("filePreviewPdf")), 30000);
                QVERIFY(app.waitFor(QStringLiteral("filePreviewSheetAddToChat")));
            }
            if (screen == QLatin1String("chatRename")) {
                QVERIFY(app.click(QStringLiteral("chatMoreButton")));
                QVERIFY(app.waitFor(QStringLiteral("chatRenameEntry")));
                QVERIFY(waitUntilStill(window));
                QVERIFY(app.click(QStringLiteral("chatRenameEntry")));
                QVERIFY(app.waitFor(QStringLiteral("renameField")));
            }
        }
        // Whichever branch ran, its last transition must end before the target is measured and its
        // edge computed.
        QVERIFY(waitUntilStill(window));
        QQuickItem *item = app.find(control);
        // The switch is drawn scaled: its target lies beside it, over it.
        // Without a target of its own, the control is what a finger meets.
        QQuickItem *target = hitItem(item, hit) ? hitItem(item, hit) : app.find(hit);
        // Reached when the name is found neither inside the control nor anywhere in the window.
        // The control's own box then has to pass the size check.
        if (!target)
            target = item;
        QVERIFY2(target, qPrintable(control));
        const QRectF box = sceneBox(target);
        QVERIFY2(box.width() >= 40 && box.height() >= 40,
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(control).arg(box.width()).arg(box.height())));
        // The row's name becomes the file's: "drive rename Save" gives
        // "finger-target-drive-rename-Save".
        QVERIFY(!grabScreenshot(window, QStringLiteral("finger-target-") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')).isEmpty());

        // A thumb just inside the target's lower edge, towards its end.
        const QPoint edge = target->mapToScene(QPointF(target->width() * 0.9, target->height() - 1)).toPoint();
        // The point lies at 90% of the width and 1 above the lower edge, (36, 39) in a target of
        // 40 by 40. A tap reports nothing itself, so each branch waits for the effect its control
        // has.
        if (control == QLatin1String("knowledgeAutoBuildSwitch")) {
            // Read before the tap, so the check holds whether the switch starts on or off.
            const bool before = item->property("value").toBool();
            tapByTouch(window, edge);
            QTRY_COMPARE(item->property("value").toBool(), !before);
        } else if (control == QLatin1String("renameField")) {
            // Put at the start first; a cursor already at the end would satisfy the check without
            // any tap. The tap lands behind the text, provided the name ends before 90% of the
            // field's width, and moves the cursor to its end.
            item->setProperty("cursorPosition", 0);
            tapByTouch(window, edge);
            QTRY_COMPARE(item->property("cursorPosition").toInt(), item->property("text").toString().size());
        } else if (control == QLatin1String("agentSources")) {
            tapByTouch(window, edge);
            QVERIFY(app.waitFor(QStringLiteral("sourceFileRow")));
        } else if (control == QLatin1String("agentCopy")) {
            // The clipboard outlives a row, so text copied by an earlier one could otherwise pass
            // for this copy.
            QGuiApplication::clipboard()->clear();
            tapByTouch(window, edge);
            QTRY_VERIFY(QGuiApplication::clipboard()->text().contains(QLatin1String("Annual leave")));
        } else if (control == QLatin1String("copyButton")) {
            QGuiApplication::clipboard()->clear();
            tapByTouch(window, edge);
            // The code's Copy must yield the code alone, so this compares the whole text, trimmed
            // of a closing line break, where the answer's copy is only searched for a phrase.
            QTRY_COMPARE(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("days = 15"));
        } else if (screen == QLatin1String("preview")) {
            tapByTouch(window, edge);
            // Close and "Add to Chat" both dismiss the preview, so one check serves the two rows.
            QTRY_VERIFY(!app.find(QStringLiteral("filePreviewSheetTitle")));
        } else if (control == QLatin1String("shareCopyLink")) {
            QGuiApplication::clipboard()->clear();
            tapByTouch(window, edge);
            QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
        } else if (control == QLatin1String("shareAddMembers")) {
            tapByTouch(window, edge);
            QTRY_VERIFY(!app.standin().requests("POST", QStringLiteral("/v3/documents/share/permissions")).isEmpty());
        } else if (control == QLatin1String("homeContentSend")) {
            tapByTouch(window, edge);
            // The path is the route's pattern, with ":id" standing for the agent.
            QTRY_VERIFY(!app.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).isEmpty());
        } else if (control == QLatin1String("promptMicButton")) {
            tapByTouch(window, edge);
            const auto told = [&window] {
                const QList<QQuickItem *> toasts = itemsNamed(window.contentItem(), QStringLiteral("toastMessage"));
                // More than one toast may be up, so any of them may carry the message.
                return std::any_of(toasts.cbegin(), toasts.cend(), [](QQuickItem *toast) {
                    return toast->property("text").toString() == S::current().voice_not_available();
                });
            };
            QTRY_VERIFY(told());
        } else {
            // Left for the rename sheet's Cancel and Save, which both take the name field away.
            tapByTouch(window, edge);
            QTRY_VERIFY(!app.find(QStringLiteral("addFolderField")));
        }
    }

    // "Apply Filter" of the drive's filter sheet.
    void applyFilter()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QVERIFY(waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        QVERIFY(waitUntilStill(tab.window()));
        QVERIFY(sceneBox(tab.find(QStringLiteral("knowledgeFilterApply"))).height() >= 40);
    }

    // The profile's picture and name buttons and the account's delete.
    void profileButtons()
    {
        SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000));
        const auto tabs = itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
        // The count is checked first, so at(4), the fifth and last tab, is never out of range.
        QVERIFY(tabs.size() == 5 && app.click(tabs.at(4)));
        QVERIFY(app.waitFor(QStringLiteral("profileScreen")));
        QVERIFY(waitUntilStill(app.window()));
        for (const char *name : {"profileImageButton", "profileChangeName", "profileDeleteAccount"}) {
            QQuickItem *button = app.find(QString::fromLatin1(name));
            // The null check comes first because sceneBox() dereferences its item; a failure
            // prints the button's name.
            QVERIFY2(button && sceneBox(button).height() >= 40, name);
        }
        // A thumb at the lower edge of "Change" starts editing the name.
        tapByTouch(app.window(), nearBottom(app.find(QStringLiteral("profileChangeName"))));
        QVERIFY(app.waitFor(QStringLiteral("profileNameField")));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc file has to be included here for its
// meta-object to be built.
KESTRUM_REGISTER_TEST(TestHandheldTouchTargets)
#include "tst_handheld_touch_targets.moc"
