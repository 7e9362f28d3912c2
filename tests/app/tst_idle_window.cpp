// An idle window draws no frame. Through the real shell of each layout, with
// the pointer, the keys and the finger only, each destination, sheet,
// dialog, preview and panel is opened and closed again; then the window is
// left alone for two seconds and must draw nothing: no frame, and no move
// of the animations' clock (in the program an animation that runs draws a
// frame at every move, also when its item is hidden). The last rows watch
// with a sheet, a dialog, a preview of each kind or a finished answer still
// open, and close it after. A row that fails names what it opened and what
// still runs.

#include "harness/idle_window.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "harness/stepped_animations.h"
#include "harness/test_registry.h"
#include "routes/demo_files.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <memory>
#include <utility>

using namespace kestrum;

namespace {

// What loops for ever while it shows, left out of the stillness a step
// waits for before its next press.
const QStringList kLooping{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton"),
                           QStringLiteral("promptConnectorSyncing"), QStringLiteral("filePreviewShimmer")};

// A visible item called `name` whose `property` reads `value`.
QQuickItem *shownWith(QQuickWindow &window, const QString &name, const char *property, const QString &value)
{
    for (QQuickItem *item : testing::itemsNamed(window.contentItem(), name)) {
        if (item->isVisible() && item->property(property).toString() == value)
            return item;
    }
    return nullptr;
}

// The bar's tab at `index` on the handheld home.
QQuickItem *tabAt(testing::SignedInApp &app, int index)
{
    const auto tabs = testing::itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
    return index < tabs.size() ? tabs.at(index) : nullptr;
}

// Runs one step of a row, as a person does it:
//   open <key>               the desktop sidebar's destination <key>
//   tab <n>                  the handheld bar's tab <n>
//   click <name>             a click (a tap on the handheld) on <name>
//   press <name> <p>=<v>     a click on the <name> whose property <p> reads <v>
//   twice <name> <p>=<v>     a double click on it
//   hover <name>             the pointer onto <name>
//   wait <name>              until <name> shows
//   settle <name>            the app's clock on (an answer's reveal) until <name> shows
//   gone <name>              until no <name> shows
//   key <Escape|Return|...>  a key
//   type <text>              keys for each character
// False, with the step named, when it could not be done.
bool runStep(testing::SignedInApp &app, const QString &step)
{
    QQuickWindow &window = app.window();
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString what = step.section(QLatin1Char(' '), 1);
    if (verb != QLatin1String("gone") && verb != QLatin1String("key") && verb != QLatin1String("type"))
        testing::waitUntilStill(window, kLooping);
    // A stack takes no press while a page of it comes in or goes.
    if ((verb == QLatin1String("click") || verb == QLatin1String("press") || verb == QLatin1String("twice")
         || verb == QLatin1String("tab"))
        && !QTest::qWaitFor([&] { return !testing::pageStacksBusy(window); }, 10000))
        return false;
    if (verb == QLatin1String("open"))
        return app.openDestination(what, QString());
    if (verb == QLatin1String("tab"))
        return QTest::qWaitFor([&] { return tabAt(app, what.toInt()) != nullptr; }, 10000)
            && app.click(tabAt(app, what.toInt()));
    if (verb == QLatin1String("click"))
        return app.waitFor(what) && app.click(what);
    if (verb == QLatin1String("press") || verb == QLatin1String("twice")) {
        const QString name = what.section(QLatin1Char(' '), 0, 0);
        const QString match = what.section(QLatin1Char(' '), 1);
        const QByteArray property = match.section(QLatin1Char('='), 0, 0).toUtf8();
        const QString value = match.section(QLatin1Char('='), 1);
        const auto target = [&] { return shownWith(window, name, property.constData(), value); };
        if (!QTest::qWaitFor([&] { return target() != nullptr; }, 10000))
            return false;
        return verb == QLatin1String("press") ? app.click(target()) : app.doubleClick(target());
    }
    if (verb == QLatin1String("wait"))
        return app.waitFor(what);
    if (verb == QLatin1String("settle"))
        return app.clock().advanceUntil([&] { return app.find(what) != nullptr; }, 200, 30000);
    if (verb == QLatin1String("hover")) {
        if (!app.waitFor(what))
            return false;
        // From beside it, so that the pointer comes in even when it rests there.
        QTest::mouseMove(&window, QPoint(window.width() / 2, window.height() / 2));
        QTest::mouseMove(&window, testing::centreOf(app.find(what)));
        return true;
    }
    if (verb == QLatin1String("gone"))
        return QTest::qWaitFor([&] { return app.find(what) == nullptr; }, 10000);
    if (verb == QLatin1String("key")) {
        static const QHash<QString, Qt::Key> keys{{QStringLiteral("Escape"), Qt::Key_Escape},
                                                   {QStringLiteral("Return"), Qt::Key_Return},
                                                   {QStringLiteral("Back"), Qt::Key_Back}};
        if (!keys.contains(what))
            return false;
        QTest::keyClick(&window, keys.value(what));
        return true;
    }
    if (verb == QLatin1String("type")) {
        testing::typeText(window, what);
        return true;
    }
    return false;
}

// Runs the row's steps, lets what they started end, and watches the window.
void checkIdleAfter(testing::SignedInApp &app, const QStringList &steps)
{
    for (const QString &step : steps)
        QVERIFY2(runStep(app, step), qPrintable(QStringLiteral("could not: ") + step));
    // What the steps set off on the app's clock (a toast's time, a delay)
    // runs out, every loader and web page they started finishes, and what
    // they set moving comes to rest. The watch begins only then: what still
    // runs after it is the window's own doing.
    app.clock().advance(10000);
    const QStringList loading = testing::waitUntilLoaded(app.window());
    QVERIFY2(loading.isEmpty(), qPrintable(QStringLiteral("after %1, still loading: %2")
                                               .arg(QString::fromLatin1(QTest::currentDataTag()),
                                                    loading.join(QStringLiteral("; ")))));
    testing::waitUntilStill(app.window());
    // On a busy machine an answer can still land in the first two seconds and
    // draw its last few frames; what never stops draws in every watch and
    // still runs at its end. The window must come to a watch without a frame.
    testing::Idleness idleness = testing::watchIdle(app.window(), app.clock());
    for (int watch = 1; watch < 3 && !idleness.idle() && idleness.moving.isEmpty(); ++watch)
        idleness = testing::watchIdle(app.window(), app.clock());
    QVERIFY2(idleness.idle(), qPrintable(QStringLiteral("after %1: %2")
                                             .arg(QString::fromLatin1(QTest::currentDataTag()), idleness.describe())));
}

// Runs the row's closing steps after its watch, so that the next row starts
// from the screen under what the row opened.
void closeAfter(testing::SignedInApp &app, const QStringList &closing)
{
    for (const QString &step : closing)
        QVERIFY2(runStep(app, step), qPrintable(QStringLiteral("could not close: ") + step));
}

QStringList steps(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *step : list)
        out << QString::fromUtf8(step);
    return out;
}

} // namespace

// Each class runs one app through its tables in order, each row going on
// from where the one before left it.
#define KESTRUM_IDLE_ROWS(name)                                                                                        \
    void name()                                                                                                        \
    {                                                                                                                  \
        QFETCH(QStringList, steps);                                                                                    \
        checkIdleAfter(*m_app, steps);                                                                                 \
    }

// Rows that watch the window while what they opened still shows, and close
// it after the watch.
#define KESTRUM_IDLE_OPEN_ROWS(name)                                                                                   \
    void name()                                                                                                        \
    {                                                                                                                  \
        QFETCH(QStringList, steps);                                                                                    \
        QFETCH(QStringList, closing);                                                                                  \
        checkIdleAfter(*m_app, steps);                                                                                 \
        if (!QTest::currentTestFailed())                                                                               \
            closeAfter(*m_app, closing);                                                                               \
    }

class TestIdleDesktopWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<testing::SignedInApp>();
        standin::demo_files::addDemoFiles(m_app->standin());
        QVERIFY(m_app->waitFor(QStringLiteral("desktopHomeContent")));
        QTRY_VERIFY(m_app->app().navigatorSettled());
    }
    void cleanupTestCase() { m_app.reset(); }

    void shell_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("home") << QStringList{};
        QTest::newRow("workspace popup")
            << steps({"hover sidebarWorkspaceHeader", "wait desktopWorkspacePopup", "key Escape", "gone desktopWorkspacePopup"});
        // A new person's way in: the sign-in screens stay under the home.
        QTest::newRow("sign out and in")
            << steps({"hover sidebarWorkspaceHeader", "click popupLogOut", "click dialogPrimary", "click emailField",
                      "type minji.kim@kestrum-labs.example", "key Return", "click otpDigit0", "type 246810",
                      "click otpContinueButton", "click desktopWorkspaceRow", "wait desktopHomeContent"});
    }
    KESTRUM_IDLE_ROWS(shell)

    void chatAndCanvas_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("chat") << steps({"open chat", "wait desktopChatScreen"});
        QTest::newRow("answer")
            << steps({"click composerField", "type Summarize the leave policy", "key Return", "settle agentCopy"});
        QTest::newRow("sources drawer")
            << steps({"click agentSources", "wait sourceDrawerClose", "click sourceDrawerClose", "gone sourceDrawerClose"});
        QTest::newRow("canvas") << steps({"open canvas", "wait desktopCanvasScreen"});
        QTest::newRow("canvas editor and its chat")
            << steps({"click canvasListItemArea", "wait canvasBlockEditor", "click canvasChatButtonArea",
                      "wait canvasChatPanel", "click canvasChatClose", "gone canvasChatPanel", "open home",
                      "wait desktopHomeContent"});
    }
    KESTRUM_IDLE_ROWS(chatAndCanvas)

    void drive_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("drive") << steps({"open drive", "wait desktopKnowledgeContent"});
        QTest::newRow("row menu") << steps({"click desktopKnowledgeFileRowMenuArea", "wait desktopFileContextMenuEntries",
                                            "key Escape", "gone desktopFileContextMenuEntries"});
        QTest::newRow("new folder dialog")
            << steps({"click desktopNewButton", "click desktopNewAddFolder", "wait desktopFolderNameSave", "key Escape",
                      "gone desktopFolderNameSave"});
        for (const char *preview : {"Launch teaser.avi", "Office floor plan.png", "Security handbook.pdf",
                                    "2026 예산안.xlsx", "Product launch deck.pptx", "budget_check.py"}) {
            QTest::newRow(qPrintable(QStringLiteral("preview of ") + QString::fromUtf8(preview)))
                << QStringList{QStringLiteral("twice desktopKnowledgeFileRow name=Team library"),
                               QStringLiteral("twice desktopKnowledgeFileRow name=") + QString::fromUtf8(preview),
                               QStringLiteral("wait filePreviewTitle"), QStringLiteral("click filePreviewClose"),
                               QStringLiteral("gone filePreviewTitle"), QStringLiteral("click desktopAllFilesItem")};
        }
        QTest::newRow("duplicate review")
            << steps({"click desktopSectionReview", "wait desktopDuplicateReviewLoader", "click desktopAllFilesItem"});
        QTest::newRow("processing progress")
            << steps({"click desktopSectionRagProgress", "wait desktopRagProgressLoader", "click desktopAllFilesItem"});
        QTest::newRow("shared with me")
            << steps({"click desktopSectionShared", "wait desktopSharedWithMeLoader", "click desktopAllFilesItem"});
        QTest::newRow("tags") << steps({"click desktopSectionTags", "wait desktopTagManagementLoader", "click desktopAllFilesItem"});
        QTest::newRow("trash") << steps({"click desktopSectionTrash", "wait desktopTrashLoader", "click desktopAllFilesItem"});
    }
    KESTRUM_IDLE_ROWS(drive)

    void agentsAndSettings_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("agents") << steps({"open agents", "wait desktopAgentScreen"});
        QTest::newRow("agent detail")
            << steps({"click agentCardTap", "wait agentDetailName", "click agentDetailClose", "gone agentDetailName"});
        QTest::newRow("agent form")
            << steps({"click agentNewButton", "wait desktopAgentFormPage", "click agentFormBack", "wait agentNewButton"});
        QTest::newRow("settings") << steps({"open settings", "wait desktopSettingsContent"});
        // The menu's pages by their place in the screen's order (tags live in the drive).
        const std::pair<const char *, int> pages[] = {{"general", 0}, {"members", 1}, {"connectors", 2}, {"groups", 3},
                                                      {"audit log", 5}, {"usage", 6}, {"my account", 7}};
        for (const auto &[page, index] : pages) {
            QTest::newRow(qPrintable(QStringLiteral("settings page ") + QLatin1String(page)))
                << QStringList{QStringLiteral("click settingMenuItem_%1").arg(index)};
        }
        QTest::newRow("home again") << steps({"open home", "wait desktopHomeContent"});
    }
    KESTRUM_IDLE_ROWS(agentsAndSettings)

    // Still open while the window is watched: a dialog, a preview of each
    // kind (its viewer showing the file) and a finished answer.
    void whileOpen_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("new folder dialog open")
            << steps({"open drive", "wait desktopKnowledgeContent", "click desktopNewButton", "click desktopNewAddFolder",
                      "wait desktopFolderNameSave"})
            << steps({"key Escape", "gone desktopFolderNameSave"});
        const std::pair<const char *, const char *> previews[] = {
            {"Leave policy 2026.docx", "filePreviewPage"},  {"2026 예산안.xlsx", "sheetWorkbookView"},
            {"Product launch deck.pptx", "pptxDeckView"},   {"Security handbook.pdf", "filePreviewPdf"},
            {"Office floor plan.png", "filePreviewImage"},  {"Welcome chime.wav", "filePreviewAudio"},
            {"Launch teaser.avi", "filePreviewVideo"},      {"budget_check.py", "filePreviewText"},
            {"Onboarding guide.md", "filePreviewMarkdown"}};
        for (const auto &[file, viewer] : previews) {
            QTest::newRow(qPrintable(QStringLiteral("preview of %1 open").arg(QString::fromUtf8(file))))
                << QStringList{QStringLiteral("twice desktopKnowledgeFileRow name=Team library"),
                               QStringLiteral("twice desktopKnowledgeFileRow name=") + QString::fromUtf8(file),
                               QStringLiteral("wait ") + QLatin1String(viewer)}
                << steps({"click filePreviewClose", "gone filePreviewTitle", "click desktopAllFilesItem"});
        }
        QTest::newRow("finished answer open")
            << steps({"open chat", "wait desktopChatScreen", "click composerField", "type Summarize the leave policy",
                      "key Return", "settle agentCopy"})
            << steps({"open home", "wait desktopHomeContent"});
    }
    KESTRUM_IDLE_OPEN_ROWS(whileOpen)

private:
    std::unique_ptr<testing::SignedInApp> m_app;
};

class TestIdleHandheldWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        m_app = std::make_unique<testing::SignedInApp>(testing::SignedInApp::Options{.deviceType = DeviceType::Mobile});
        standin::demo_files::addDemoFiles(m_app->standin());
        QVERIFY(m_app->waitFor(QStringLiteral("homeScreen")));
        QTRY_VERIFY(m_app->app().navigatorSettled());
    }
    void cleanupTestCase() { m_app.reset(); }

    void shell_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("home") << QStringList{};
        // A new person's way in: the sign-in screens stay under the home.
        QTest::newRow("sign out and in")
            << steps({"click chatWorkspaceButton", "click workspaceSheetLogOut", "click settingDialogPrimary",
                      "click emailField", "type minji.kim@kestrum-labs.example", "click emailSignInButton",
                      "click otpDigit0", "type 246810", "click otpContinueButton", "click workspaceRowTap",
                      "wait homeScreen"});
    }
    KESTRUM_IDLE_ROWS(shell)

    void chat_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("drawer")
            << steps({"click chatMenuButton", "wait drawerCanvasShortcut", "key Escape", "gone drawerCanvasShortcut"});
        QTest::newRow("canvas editor")
            << steps({"click chatMenuButton", "click drawerCanvasShortcut", "click canvasItem", "wait canvasBlockEditor",
                      "click canvasBackButton", "click canvasListBackButton", "wait chatPage"});
        QTest::newRow("workspaces sheet")
            << steps({"click chatWorkspaceButton", "wait workspaceSheetHeader", "key Escape", "gone workspaceSheetHeader"});
        QTest::newRow("prompt attach sheet")
            << steps({"click promptPlusButton", "wait promptAttachFiles", "key Escape", "gone promptAttachFiles"});
        QTest::newRow("answer")
            << steps({"click homeContentPrompt", "type Summarize the leave policy", "click homeContentSend", "settle agentCopy",
                      "click chatCloseButton", "wait homeContentPrompt"});
    }
    KESTRUM_IDLE_ROWS(chat)

    void knowledge_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("knowledge") << steps({"tab 1", "wait knowledgeScreen"});
        QTest::newRow("item sheet")
            << steps({"click knowledgeItemMore", "wait knowledgeFileSheetTitle", "key Escape", "gone knowledgeFileSheetTitle"});
        QTest::newRow("upload sheet") << steps({"click knowledgeUploadButton", "wait knowledgeUploadEntry_file", "key Escape",
                                                "gone knowledgeUploadEntry_file"});
        // Video, audio, picture, PDF, workbook and code.
        for (const char *preview : {"kn-demo-07", "kn-demo-06", "kn-demo-05", "kn-demo-04", "kn-demo-02", "kn-demo-08"}) {
            QTest::newRow(qPrintable(QStringLiteral("preview of ") + QLatin1String(preview)))
                << QStringList{QStringLiteral("press knowledgeItemRow itemId=fd-demo"),
                               QStringLiteral("press knowledgeItemRow itemId=") + QLatin1String(preview),
                               QStringLiteral("wait filePreviewSheetClose"), QStringLiteral("click filePreviewSheetClose"),
                               QStringLiteral("gone filePreviewSheetClose"), QStringLiteral("click knowledgeFolderBack")};
        }
        QTest::newRow("trash") << steps({"click knowledgeMenuButton", "click knowledgeMenuEntry_trash", "wait trashItemRow",
                                         "click trashBack", "wait knowledgeScreen"});
        QTest::newRow("analysis scope") << steps({"click knowledgeMenuButton", "click knowledgeMenuEntry_analyze",
                                                  "wait analyzeScopeConfirm", "key Escape", "gone analyzeScopeConfirm"});
        QTest::newRow("duplicate review")
            << steps({"click knowledgeMenuButton", "click knowledgeMenuEntry_review", "wait duplicateReviewOpenLine",
                      "click duplicateReviewBack", "wait knowledgeScreen"});
    }
    KESTRUM_IDLE_ROWS(knowledge)

    void settingsAndAgents_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("settings") << steps({"tab 2", "wait settingScreen"});
        QTest::newRow("members and a role menu")
            << steps({"click settingMenuItem_members", "click memberRowRolePicker", "wait memberRoleOption_Admin",
                      "key Escape", "gone memberRoleOption_Admin", "click settingBackIcon"});
        QTest::newRow("usage")
            << steps({"click settingMenuItem_statsUsage", "wait statsUsageBackground", "click settingBackIcon"});
        QTest::newRow("agents") << steps({"tab 3", "wait agentScreen"});
        QTest::newRow("agent detail")
            << steps({"click agentCardName", "wait agentDetailBack", "click agentDetailBack", "wait agentListPage"});
        QTest::newRow("agent form")
            << steps({"click agentCreateButton", "wait agentFormBack", "click agentFormBack", "wait agentListPage"});
        QTest::newRow("profile") << steps({"tab 4", "wait profileScreen"});
        QTest::newRow("chat") << steps({"tab 0", "wait chatPage"});
    }
    KESTRUM_IDLE_ROWS(settingsAndAgents)

    // Still open while the window is watched: bottom sheets, a preview of
    // each kind (its viewer showing the file) and a finished answer.
    void whileOpen_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("closing");
        QTest::newRow("workspaces sheet open")
            << steps({"click chatWorkspaceButton", "wait workspaceSheetHeader"})
            << steps({"key Escape", "gone workspaceSheetHeader"});
        QTest::newRow("finished answer open")
            << steps({"click homeContentPrompt", "type Summarize the leave policy", "click homeContentSend",
                      "settle agentCopy"})
            << steps({"click chatCloseButton", "wait homeContentPrompt"});
        QTest::newRow("item sheet open")
            << steps({"tab 1", "wait knowledgeScreen", "click knowledgeItemMore", "wait knowledgeFileSheetTitle"})
            << steps({"key Escape", "gone knowledgeFileSheetTitle"});
        // Word, workbook, deck, PDF, picture, sound, video, code and markdown.
        const std::pair<const char *, const char *> previews[] = {
            {"kn-demo-01", "previewPage"},    {"kn-demo-02", "previewPage"},  {"kn-demo-03", "previewPage"},
            {"kn-demo-04", "filePreviewPdf"}, {"kn-demo-05", "previewImage"}, {"kn-demo-06", "previewAudio"},
            {"kn-demo-07", "previewVideo"},   {"kn-demo-08", "previewCode"},  {"kn-demo-09", "previewPage"}};
        for (const auto &[item, viewer] : previews) {
            QTest::newRow(qPrintable(QStringLiteral("preview of %1 open").arg(QLatin1String(item))))
                << QStringList{QStringLiteral("press knowledgeItemRow itemId=fd-demo"),
                               QStringLiteral("press knowledgeItemRow itemId=") + QLatin1String(item),
                               QStringLiteral("wait ") + QLatin1String(viewer)}
                << steps({"click filePreviewSheetClose", "gone filePreviewSheetClose", "click knowledgeFolderBack"});
        }
        QTest::newRow("chat again") << steps({"tab 0", "wait chatPage"}) << QStringList{};
    }
    KESTRUM_IDLE_OPEN_ROWS(whileOpen)

    // A press a step makes waits until the stack of a tab has brought its
    // page in: pressed during the entrance, the back button never hears it.
    void aStepPressesOnceTheTabsPageHasComeIn()
    {
        QVERIFY(runStep(*m_app, QStringLiteral("tab 3")));
        QVERIFY(runStep(*m_app, QStringLiteral("wait agentListPage")));
        {
            testing::SteppedAnimations held;
            QVERIFY(runStep(*m_app, QStringLiteral("click agentCardName")));
            QVERIFY(runStep(*m_app, QStringLiteral("wait agentDetailBack")));
            held.step(0);
            QVERIFY(testing::pageStacksBusy(m_app->window()));
            QVERIFY(QTest::qWaitFor([&] {
                held.step(50);
                return !testing::pageStacksBusy(m_app->window());
            }));
        }
        QVERIFY(runStep(*m_app, QStringLiteral("click agentDetailBack")));
        QVERIFY(runStep(*m_app, QStringLiteral("wait agentListPage")));
        QTRY_VERIFY(!m_app->find(QStringLiteral("agentDetailBack")));
    }

private:
    std::unique_ptr<testing::SignedInApp> m_app;
};

KESTRUM_REGISTER_TEST(TestIdleDesktopWindow)
KESTRUM_REGISTER_TEST(TestIdleHandheldWindow)
#include "tst_idle_window.moc"
