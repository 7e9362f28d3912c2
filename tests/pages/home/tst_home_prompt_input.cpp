// The phone's prompt input on the home content, driven as a person drives
// it: attachments from disk and from the drive with their uploads, a failed
// upload that holds the send until it is removed, the microphone on a
// machine without a speech engine, the sheets in English and Korean; and
// the agent each workspace's prompt remembers.

#include "app/storage/cache_auth.h"
#include "app/storage/cache_preferences.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "os/preference_store.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/composer/composer_state.h"
#include "pages/home/prompt/prompt_input_state.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "standin/server.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using standin::Json;

namespace {

const QString kChat = QStringLiteral("/v1/agent/:id/chat");
const QString kUpload = QStringLiteral("/v1/utils/pre-signed-upload");

// A signed-in phone app with a fake file picker and a temporary folder, driven by object names.
// The helpers that act do their own waiting and report failure as false or an empty string, so a
// test wraps them in QVERIFY and stops at the step that failed.
class PromptFixture {
public:
    explicit PromptFixture(const QString &locale = QString())
        : m_app({.deviceType = DeviceType::Mobile, .locale = locale})
    {
        // The platform takes ownership of the picker; the pointer kept here is borrowed and stays
        // valid as long as the app does.
        picker = &m_app.app().platform().add(std::make_unique<platform::FakeFilePicker>());
    }

    testing::SignedInApp &app() { return m_app; }
    QQuickWindow &window() { return m_app.window(); }
    QQuickItem *overlay() { return window().contentItem(); }
    // Grabs the window first, because rendering a frame brings pending layout up to date and lets
    // views create their rows before the tree is searched. Gives null when no visible item has the
    // name.
    QQuickItem *shown(const QString &name)
    {
        (void)window().grabWindow();
        return testing::firstVisible(overlay(), name);
    }
    // Like shown(), but with all the visible matches, so that rows and chips can be counted or
    // taken by their place. Items that exist but are hidden are left out.
    QList<QQuickItem *> allShown(const QString &name)
    {
        (void)window().grabWindow();
        QList<QQuickItem *> visible;
        for (QQuickItem *item : testing::itemsNamed(overlay(), name)) {
            if (item->isVisible())
                visible << item;
        }
        return visible;
    }
    // Polls for up to ten seconds, and each try renders a frame through shown().
    bool waitShown(const QString &name)
    {
        return QTest::qWaitFor([&] { return shown(name) != nullptr; }, 10000);
    }
    // Gone means no longer visible: an item that was destroyed and one that is merely hidden both
    // satisfy it.
    bool waitGone(const QString &name)
    {
        return QTest::qWaitFor([&] { return shown(name) == nullptr; }, 10000);
    }
    // The picture settles, but for the spinner of a connector still on its
    // first sync, which turns for as long as the attach sheet shows.
    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("promptConnectorSyncing")}); }
    // A click is aimed at the item's place in the window, so a sheet that is still sliding would
    // let it miss; hence the wait for a still picture. The item is looked up again after that
    // wait, as a view may have rebuilt its rows meanwhile.
    bool tap(const QString &name)
    {
        if (!waitShown(name) || !still())
            return false;
        return testing::clickItem(window(), shown(name));
    }
    // Looked up anew on each call, because the composer is a child of the home content and cannot
    // be counted on without it. It is null when that content is not found, which is why type()
    // checks before it reads.
    composer::ComposerState *composer()
    {
        QQuickItem *content = m_app.find(QStringLiteral("chatHomeContent"));
        return content ? content->findChild<composer::ComposerState *>(QStringLiteral("homeContentComposer")) : nullptr;
    }
    // The home content is there, the agents are loaded and the entrance
    // has settled.
    bool ready()
    {
        if (!waitShown(QStringLiteral("homeContentPrompt")))
            return false;
        if (!QTest::qWaitFor([&] { return !m_app.container().get<AgentProvider>().state().activeAgents.isEmpty(); },
                             10000))
            return false;
        // No exception for the spinner is needed here, unlike in still(): the attach sheet is not
        // open yet.
        return testing::waitUntilStill(window());
    }
    // Clicks the field to focus it, types, and waits until the composer holds the text, not merely
    // the field. It needs an empty field: added to earlier text, the result would never equal what
    // was typed.
    bool type(const QString &text)
    {
        if (!tap(QStringLiteral("homeContentPrompt")))
            return false;
        testing::typeText(window(), text);
        return QTest::qWaitFor([&] { return composer() && composer()->text() == text; }, 5000);
    }
    // Writes into the fixture's temporary folder, which is removed together with the fixture, so
    // the path is of no use after that.
    QString fileOnDisk(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }
    // Picks the first file (not a folder) the knowledge sheet lists; its
    // name.
    QString pickFirstKnowledgeFile()
    {
        // With an empty name it gives the first row that is a file, with a name the row of that
        // very file. Looking up by name keeps the steps below working when the view replaces its
        // rows.
        const auto fileRow = [this](const QString &name) -> QQuickItem * {
            for (QQuickItem *row : allShown(QStringLiteral("promptKnowledgeRow"))) {
                if (!row->property("isFolder").toBool() && (name.isEmpty() || row->property("text").toString() == name))
                    return row;
            }
            return nullptr;
        };
        if (!QTest::qWaitFor([&] { return fileRow({}) != nullptr; }, 10000) || !testing::waitUntilStill(window()))
            return {};
        // The name is kept and not the row, since the pointer may be dead once the click has
        // changed the list.
        const QString name = fileRow({})->property("text").toString();
        if (!testing::clickItem(window(), fileRow(name)))
            return {};
        // The rows are shown anew with the choice.
        if (!QTest::qWaitFor([&] {
                QQuickItem *row = fileRow(name);
                return row && row->property("checked").toBool();
            }, 5000))
            return {};
        // Checking a row attaches nothing by itself; the choice takes effect with the Select
        // button. If that tap fails, the result is empty, as for the other failures.
        return tap(QStringLiteral("promptKnowledgeSelect")) ? name : QString();
    }
    // Names in the order the chips are found, so a comparison with a list checks number, names and
    // order at once.
    QStringList chipNames()
    {
        QStringList names;
        for (QQuickItem *chip : allShown(QStringLiteral("promptAttachment")))
            names << chip->property("text").toString();
        return names;
    }

    platform::FakeFilePicker *picker = nullptr;

private:
    testing::SignedInApp m_app;
    QTemporaryDir m_dir;
};

// A body that is not a JSON object gives an empty one, so the lookups that follow find empty
// values and the comparison fails plainly.
QJsonObject bodyOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object();
}

} // namespace

// Each test makes its own PromptFixture, so typed text, picked files and open sheets do not carry
// over from one to the next.
class TestHomePromptInput : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A file whose upload fails keeps its chip, marked failed, and the send
    // stays off; once it is removed and a drive file attached, the message
    // goes with exactly the attachment shown.
    void failedUploadHoldsTheSendUntilRemoved()
    {
        PromptFixture f;
        QVERIFY(f.ready());
        QVERIFY(f.type(QStringLiteral("Compare these files")));
        // This one item is asked for its path throughout the test, so the icon has to change in
        // place rather than be replaced.
        QQuickItem *sendIcon = f.shown(QStringLiteral("promptSendIcon"));
        QVERIFY(sendIcon);
        // The icon's file name tells whether a send is possible; text without any attachment is
        // enough to switch it on.
        QTRY_VERIFY(sendIcon->property("path").toString().endsWith(QStringLiteral("enable_send_icon.svg")));

        // Has to be set before the file is picked, because the upload starts as soon as the file
        // is attached.
        f.app().standin().faults().failWith("POST", kUpload, 500);
        f.picker->setPickedPaths({f.fileOnDisk(QStringLiteral("q3-notes.txt"), "Q3 notes: revenue up 14%.")});
        QVERIFY(f.tap(QStringLiteral("promptPlusButton")));
        QVERIFY(f.tap(QStringLiteral("promptAttachFiles")));
        QVERIFY(f.waitGone(QStringLiteral("promptAttachFiles")));
        QTRY_COMPARE(f.chipNames(), QStringList{QStringLiteral("q3-notes.txt")});
        QVERIFY(f.waitShown(QStringLiteral("promptAttachmentFailed")));
        QCOMPARE(f.shown(QStringLiteral("promptAttachmentFailed"))->property("text").toString(),
                 QStringLiteral("Upload failed"));
        // The typed text is still there, so it is the failed chip alone that switches the icon
        // off.
        QVERIFY(!sendIcon->property("path").toString().endsWith(QStringLiteral("enable_send_icon.svg")));
        // Neither the button nor Enter sends it.
        QVERIFY(f.tap(QStringLiteral("homeContentSend")));
        QVERIFY(f.tap(QStringLiteral("homeContentPrompt")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        // Had the tap or the key started a request, it would need the event loop to get out;
        // without draining, an empty log would prove little.
        testing::drainEvents();
        QVERIFY(f.app().standin().requests("POST", kChat).isEmpty());
        QVERIFY(f.shown(QStringLiteral("chatHomeContent")));

        QVERIFY(f.tap(QStringLiteral("promptAttachmentRemove")));
        QTRY_VERIFY(f.chipNames().isEmpty());
        // Removing the failed chip is enough to allow the send again; the text was kept all along.
        QTRY_VERIFY(sendIcon->property("path").toString().endsWith(QStringLiteral("enable_send_icon.svg")));

        QVERIFY(f.tap(QStringLiteral("promptPlusButton")));
        QVERIFY(f.tap(QStringLiteral("promptAttachDrive")));
        QVERIFY(f.waitShown(QStringLiteral("promptKnowledgeTitle")));
        QCOMPARE(f.shown(QStringLiteral("promptKnowledgeTitle"))->property("text").toString(),
                 QStringLiteral("Select files from Knowledge"));
        const QString picked = f.pickFirstKnowledgeFile();
        QVERIFY(!picked.isEmpty());
        QVERIFY(f.waitGone(QStringLiteral("promptKnowledgeSelect")));
        QTRY_COMPARE(f.chipNames(), QStringList{picked});
        // The plus button counts the attachment.
        QCOMPARE(f.shown(QStringLiteral("homeContentAttachments"))->property("text").toString(), QStringLiteral("1"));
        // A local file gets its stored path by being uploaded; a file from the drive must bring
        // one along.
        const QString storagePath = f.composer()->attachments().constFirst().path;
        QVERIFY(!storagePath.isEmpty());

        QVERIFY(f.tap(QStringLiteral("homeContentSend")));
        QTRY_COMPARE(f.app().standin().requests("POST", kChat).size(), 1);
        const QJsonObject body = bodyOf(f.app().standin().requests("POST", kChat).constFirst().body);
        QCOMPARE(body.value(QStringLiteral("message")).toString(), QStringLiteral("Compare these files"));
        const QJsonArray files = body.value(QStringLiteral("files")).toArray();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.at(0).toObject().value(QStringLiteral("name")).toString(), picked);
        // Searches the whole array as text, so a trace of the removed file would be found under
        // whatever key it stood, not just under "name".
        QVERIFY(!QString::fromUtf8(QJsonDocument(files).toJson()).contains(QStringLiteral("q3-notes")));
        QTRY_VERIFY(f.app().find(QStringLiteral("chatConversation")));
    }

    // A local file uploads at once: its chip shows the ring until the
    // storage has it, then the send goes with its stored path.
    void localFileUploadsBeforeTheSend()
    {
        PromptFixture f;
        QVERIFY(f.ready());
        QVERIFY(f.type(QStringLiteral("Read this")));
        // Holds the upload open long enough for the ring to be seen and for a send to be tried
        // meanwhile.
        f.app().standin().faults().delay("POST", kUpload, 600);
        f.picker->setPickedPaths({f.fileOnDisk(QStringLiteral("plan.md"), "# Plan\n\nShip in March.\n")});
        QVERIFY(f.tap(QStringLiteral("promptPlusButton")));
        QVERIFY(f.tap(QStringLiteral("promptAttachFiles")));
        QVERIFY(f.waitShown(QStringLiteral("promptAttachmentProgress")));
        // While an upload runs its chip offers no remove button, whereas a failed one does.
        QVERIFY(!f.shown(QStringLiteral("promptAttachmentRemove")));
        // The early tap is dropped, not kept for later: nothing goes out now, and after the second
        // tap below the log holds one request rather than two.
        QVERIFY(f.tap(QStringLiteral("homeContentSend")));
        testing::drainEvents();
        QVERIFY(f.app().standin().requests("POST", kChat).isEmpty());
        QVERIFY(f.waitGone(QStringLiteral("promptAttachmentProgress")));
        QVERIFY(f.tap(QStringLiteral("homeContentSend")));
        QTRY_COMPARE(f.app().standin().requests("POST", kChat).size(), 1);
        const QJsonArray files =
            bodyOf(f.app().standin().requests("POST", kChat).constFirst().body).value(QStringLiteral("files")).toArray();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.at(0).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("plan.md"));
    }

    // A picture (its extension in capitals too) shows as a thumbnail; an
    // SVG or TIFF, offered by the picker, is a file chip. Both are
    // uploaded.
    void picturesBecomeThumbnails()
    {
        PromptFixture f;
        QVERIFY(f.ready());
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // fileOnDisk() serves for the path here; image.save() then replaces the empty file with a
        // real picture. The format is given explicitly and so does not depend on the suffix in
        // capitals.
        const QString photo = f.fileOnDisk(QStringLiteral("whiteboard.PNG"), {});
        QVERIFY(image.save(photo, "PNG"));
        f.picker->setPickedPaths({photo, f.fileOnDisk(QStringLiteral("diagram.svg"), "<svg xmlns=\"http://www.w3.org/2000/svg\"/>")});
        QVERIFY(f.tap(QStringLiteral("promptPlusButton")));
        QVERIFY(f.tap(QStringLiteral("promptAttachFiles")));
        QTRY_COMPARE(f.chipNames().size(), 2);
        // The chips stand in the order the files were picked: 0 is the photo, 1 the SVG.
        const auto chips = f.allShown(QStringLiteral("promptAttachment"));
        QCOMPARE(chips.at(0)->property("text").toString(), QStringLiteral("whiteboard.PNG"));
        QVERIFY(chips.at(0)->property("showsPicture").toBool());
        QVERIFY(!chips.at(1)->property("showsPicture").toBool());
        // Two requests show that the SVG is uploaded as well, although it has no thumbnail. A
        // request in the log is not yet a finished upload, so the end is awaited separately.
        QTRY_COMPARE(f.app().standin().requests("POST", kUpload).size(), 2);
        QTRY_VERIFY(!f.composer()->hasUploading());
        // A failed upload is no longer uploading either, so the wait above would accept it; this
        // check rules it out.
        QVERIFY(!f.composer()->hasFailedUpload());
    }

    // A connected connector's row toggles its source in place; one not
    // connected closes the sheet and opens its connect flow, whose cancel
    // leaves the connectors as they were.
    void connectorRowsToggleOrConnect()
    {
        PromptFixture f;
        QVERIFY(f.ready());
        QVERIFY(f.tap(QStringLiteral("promptPlusButton")));
        // The connectors' state arrives after the sheet opens, hence the retry; one switch means
        // that one connector is ready for use.
        QTRY_COMPARE(f.allShown(QStringLiteral("promptConnectorSwitch")).size(), 1);
        // The switch lies two levels below its row, and the row's object name carries the source
        // after the prefix: "promptAttachConnector_slack" would give "slack".
        QQuickItem *connected = f.allShown(QStringLiteral("promptConnectorSwitch")).constFirst()->parentItem()->parentItem();
        const QString source = connected->objectName().mid(QStringLiteral("promptAttachConnector_").size());
        QVERIFY(f.still());
        QVERIFY(testing::clickItem(f.window(), connected));
        QTRY_VERIFY(f.composer()->isSourceSelected(source));
        QVERIFY(f.shown(QStringLiteral("promptAttachWeb")));
        // Asks the same row again: it must have been updated in place, with the composer's choice
        // shown in its switch.
        QTRY_VERIFY(connected->property("checked").toBool());

        // A baseline from after the first load: a cancelled connect flow must not ask for the list
        // again.
        const qsizetype loads = f.app().standin().requests("GET", QStringLiteral("/v1/connector/list")).size();
        QQuickItem *connect = f.allShown(QStringLiteral("promptConnectorConnect")).constFirst()->parentItem()->parentItem();
        QVERIFY(testing::clickItem(f.window(), connect));
        QVERIFY(f.waitGone(QStringLiteral("promptAttachWeb")));
        QVERIFY(f.waitShown(QStringLiteral("connectorFlowStep_intro")));
        QVERIFY(f.tap(QStringLiteral("connectorFlowCancel")));
        QVERIFY(f.waitGone(QStringLiteral("connectorFlowStep_intro")));
        // A reload started by the cancel would be under way by now, so the unchanged count below
        // means something.
        testing::drainEvents();
        QCOMPARE(f.app().standin().requests("GET", QStringLiteral("/v1/connector/list")).size(), loads);
    }

    // Without a speech engine the microphone says so and the typed text
    // stays as it was; no listening bar shows.
    void microphoneSaysVoiceIsUnavailable()
    {
        PromptFixture f;
        QVERIFY(f.ready());
        QVERIFY(f.type(QStringLiteral("Draft the memo")));
        // Read from the helper in the container, so the message can be checked without finding the
        // toast in the scene.
        auto &toasts = f.app().container().get<ToastHelper>();
        QVERIFY(f.tap(QStringLiteral("promptMicButton")));
        QTRY_COMPARE(toasts.count(), 1);
        QCOMPARE(toasts.messageAt(0), QStringLiteral("Voice input isn't available on this device."));
        // Composer and visible field are checked separately, as a voice start could disturb either
        // of them.
        QCOMPARE(f.composer()->text(), QStringLiteral("Draft the memo"));
        QCOMPARE(f.shown(QStringLiteral("homeContentPrompt"))->property("text").toString(), QStringLiteral("Draft the memo"));
        QVERIFY(!f.shown(QStringLiteral("promptListeningBar")));
    }

    // The agent tab switches to agent mode; in agent mode it opens the agent
    // sheet, whose pick shows in the tab and in the field's hint. The chat
    // tab goes back to chat mode.
    void agentTabPicksAnAgent()
    {
        PromptFixture f;
        QVERIFY(f.ready());
        QVERIFY(f.tap(QStringLiteral("promptAgentTab")));
        // The second tap has to wait for this, because the same tab does something else while the
        // prompt is still in chat mode.
        QTRY_VERIFY(f.composer()->isAgentMode());
        QVERIFY(f.tap(QStringLiteral("promptAgentTab")));
        QVERIFY(f.waitShown(QStringLiteral("promptAgentSheetTitle")));
        QQuickItem *sales = nullptr;
        // QTRY_VERIFY evaluates its expression over and over, so the lambda, called on the spot,
        // searches the rows anew until the agent is listed, and leaves the row in sales.
        QTRY_VERIFY([&] {
            for (QQuickItem *row : f.allShown(QStringLiteral("promptAgentRow")))
                if (row->property("text").toString() == QStringLiteral("Sales Co-Pilot"))
                    sales = row;
            return sales != nullptr;
        }());
        // The row may lie outside the visible part of the sheet, where a click would miss it. Its
        // grandparent is passed as the view to scroll, and the scrolling has to settle before the
        // click.
        testing::scrollIntoView(sales->parentItem()->parentItem(), sales);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(testing::clickItem(f.window(), sales));
        QVERIFY(f.waitGone(QStringLiteral("promptAgentSheetTitle")));
        QTRY_COMPARE(f.shown(QStringLiteral("promptAgentName"))->property("text").toString(),
                     QStringLiteral("Sales Co-Pilot"));
        QCOMPARE(f.shown(QStringLiteral("homeContentPrompt"))->property("placeholderText").toString(),
                 QStringLiteral("Ask Sales Co-Pilot..."));
        QVERIFY(f.tap(QStringLiteral("promptChatTab")));
        QTRY_VERIFY(!f.composer()->isAgentMode());
        // The mode comes from the composer, the title from the scene: both have to follow the tap.
        QVERIFY(f.waitShown(QStringLiteral("promptModelTitle")));
    }

    // The input with a drive file and a web source, and each of its sheets,
    // in English and Korean.
    void looksRight_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void looksRight()
    {
        QFETCH(QString, locale);
        // Takes the first two letters of the locale: "ko_KR" would give "-handheld-ko".
        const QString suffix = QStringLiteral("-handheld-") + locale.left(2);
        PromptFixture f(locale);
        QVERIFY(f.ready());
        // Waits through still(), so that no half-finished animation gets into the picture, while a
        // connector's spinner does not hold it up. False when the scene does not settle or the
        // screenshot comes back empty.
        const auto grab = [&f, &suffix](const QString &name) {
            return f.still()
                && !testing::grabScreenshot(f.window(), QStringLiteral("home-prompt-") + name + suffix).isEmpty();
        };
        QVERIFY(f.type(QStringLiteral("Summarize the onboarding feedback")));

        QVERIFY(f.tap(QStringLiteral("promptPlusButton")));
        QVERIFY(f.waitShown(QStringLiteral("promptAttachWeb")));
        QVERIFY(f.tap(QStringLiteral("promptAttachWeb")));
        QTRY_VERIFY(f.composer()->isSourceSelected(QStringLiteral("web")));
        // The web row toggles in place: the sheet stays.
        QVERIFY(f.shown(QStringLiteral("promptAttachWeb")));
        // The workspace's three connectors: one synced (a switch), one still
        // on its first sync (its figure), one whose login is missing.
        QTRY_COMPARE(f.allShown(QStringLiteral("promptConnectorSwitch")).size(), 1);
        QCOMPARE(f.allShown(QStringLiteral("promptConnectorSyncing")).size(), 1);
        QCOMPARE(f.allShown(QStringLiteral("promptConnectorConnect")).size(), 1);
        QVERIFY(grab(QStringLiteral("attach-sheet")));
        QVERIFY(f.tap(QStringLiteral("promptAttachDrive")));
        QVERIFY(f.waitShown(QStringLiteral("promptKnowledgeSelect")));
        // The sheet is up before its rows are there; without this wait the picture could show an
        // empty list.
        QTRY_VERIFY(!f.allShown(QStringLiteral("promptKnowledgeRow")).isEmpty());
        QVERIFY(grab(QStringLiteral("knowledge-sheet")));
        QVERIFY(!f.pickFirstKnowledgeFile().isEmpty());
        QVERIFY(f.waitGone(QStringLiteral("promptKnowledgeSelect")));
        QTRY_COMPARE(f.chipNames().size(), 1);
        QVERIFY(grab(QStringLiteral("with-attachments")));

        QVERIFY(f.tap(QStringLiteral("promptTemplateButton")));
        QVERIFY(f.waitShown(QStringLiteral("promptAutoTemplate")));
        QVERIFY(grab(QStringLiteral("canvas-sheet")));
        // Rows share this name, and the tap goes to the first visible one, which leads on to the
        // sheet of template sources.
        QVERIFY(f.tap(QStringLiteral("promptTemplateRow")));
        QVERIFY(f.waitShown(QStringLiteral("promptTemplateUpload")));
        QVERIFY(grab(QStringLiteral("template-source-sheet")));
        QVERIFY(f.tap(QStringLiteral("promptPresetTemplate")));
        QVERIFY(f.waitGone(QStringLiteral("promptTemplateUpload")));
        QTRY_VERIFY(f.shown(QStringLiteral("promptTemplateChip")));
        QVERIFY(grab(QStringLiteral("with-template")));

        QVERIFY(f.tap(QStringLiteral("promptChatTab")));
        // Either name is proof that the sheet is open. The second is tried only when the first has
        // not shown up within its ten seconds.
        QVERIFY(f.waitShown(QStringLiteral("promptModelSheet")) || f.waitShown(QStringLiteral("promptModelProvider")));
        QVERIFY(grab(QStringLiteral("model-sheet")));
        // The sheet is closed by key and must be gone before the agent tab is tapped.
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QVERIFY(f.waitGone(QStringLiteral("promptModelProvider")));

        // Two taps again: the first switches to agent mode, the second opens the sheet.
        QVERIFY(f.tap(QStringLiteral("promptAgentTab")));
        QTRY_VERIFY(f.composer()->isAgentMode());
        QVERIFY(f.tap(QStringLiteral("promptAgentTab")));
        QVERIFY(f.waitShown(QStringLiteral("promptAgentSheetTitle")));
        QVERIFY(grab(QStringLiteral("agent-sheet")));
    }
};

// The agent a workspace's prompt remembers, over the stand-in's agents.
class TestPromptRememberedAgent : public QObject {
    Q_OBJECT

    // The preferences live in a file of the test's own.
    struct Preferences {
        // dir is initialised before this body runs, although it is declared below it, so the path
        // is valid. The store is put on the platform before a test first reads or saves a
        // preference.
        explicit Preferences(testing::ApiTestEnv &api)
        {
            api.platform().add(std::make_unique<platform::PreferenceStore>(dir.filePath(QStringLiteral("preferences.ini"))));
        }
        QTemporaryDir dir;
    };
    // The order of the members is needed: preferences installs its store before the composer and
    // the prompt's state are built from the container. Destruction runs backwards, so input goes
    // before the composer it was given.
    struct Env {
        testing::ApiTestEnv api;
        Preferences preferences{api};
        composer::ComposerState composer{api.container()};
        PromptInputState input{api.container()};
        // The key holds the id of the current workspace, "selected_agent_" followed by xOrgId(),
        // so each workspace remembers an agent of its own.
        QString key() { return PromptInputState::agentKey(api.container().get<CacheAuth>().xOrgId()); }
        // Runs the event loop until the coroutine is done, which makes the stored value usable in
        // a plain comparison, also one that is retried.
        std::optional<QString> stored()
        {
            auto task = api.container().get<CachePreferences>().getText(key());
            return QCoro::waitFor(std::move(task));
        }
        // Empty as long as no agents are loaded, so the tests ask for it once the composer has an
        // agent.
        QString firstActive()
        {
            const auto &active = api.container().get<AgentProvider>().state().activeAgents;
            return active.isEmpty() ? QString() : active.constFirst().id;
        }
    };

private Q_SLOTS:
    // The remembered agent comes back; a remembered agent that is gone is
    // replaced by the first active one, and that is stored.
    void rememberedOrFirstActive_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("still active") << QStringLiteral("agent-sales") << true;
        // In this row and the two below, the stored id is not to be kept or there is none; all
        // three must end with the first active agent.
        QTest::newRow("gone") << QStringLiteral("agent-old") << false;
        QTest::newRow("never heard of") << QStringLiteral("agent-nobody") << false;
        QTest::newRow("nothing stored") << QString() << false;
    }
    void rememberedOrFirstActive()
    {
        QFETCH(QString, stored);
        QFETCH(bool, kept);
        Env env;
        // Saved before setComposer(), which sets off the restoring. For an empty value nothing is
        // written at all, so the key is missing rather than blank.
        if (!stored.isEmpty())
            QVERIFY(QCoro::waitFor(env.api.container().get<CachePreferences>().saveText(env.key(), stored)));
        env.input.setComposer(&env.composer);
        // The agent is not there when setComposer() returns; it follows once the event loop has
        // run.
        QTRY_VERIFY(!env.composer.agentId().isEmpty());
        const QString expected = kept ? stored : env.firstActive();
        QCOMPARE(env.composer.agentId(), expected);
        // Chosen, not switched to: the prompt stays in chat mode.
        QVERIFY(!env.composer.isAgentMode());
        // For "agent-old" this proves a write: the stored value must have become the first active
        // agent. The write may come after the choice, hence the retry.
        QTRY_COMPARE(env.stored(), std::optional<QString>(expected));
        QCOMPARE(env.key(), QStringLiteral("selected_agent_") + env.api.container().get<CacheAuth>().xOrgId());
    }

    // An agent picked in the sheet is remembered; once it leaves the active
    // agents, the first active one takes its place and is remembered.
    void vanishedAgentIsReplaced()
    {
        Env env;
        env.input.setComposer(&env.composer);
        QTRY_VERIFY(!env.composer.agentId().isEmpty());
        // A pick by hand also switches to agent mode, unlike the restoring above, which leaves the
        // prompt in chat mode.
        env.input.chooseAgent(QStringLiteral("agent-legal"), QStringLiteral("Legal Reviewer"), false);
        QCOMPARE(env.composer.agentId(), QStringLiteral("agent-legal"));
        QVERIFY(env.composer.isAgentMode());
        // The pick has to be seen in the store first; then the last comparison can be met only by
        // a second write.
        QTRY_COMPARE(env.stored(), std::optional<QString>(QStringLiteral("agent-legal")));

        for (Json &agent : env.api.standin().data()[QStringLiteral("agent")]["agents"]) {
            if (agent["id"] == "agent-legal")
                agent["status"] = "inactive";
        }
        env.api.container().get<AgentProvider>().reloadActiveAgents();
        QTRY_VERIFY(env.composer.agentId() != QStringLiteral("agent-legal"));
        // Asked after the reload, so the vanished agent can no longer be the first active one.
        QCOMPARE(env.composer.agentId(), env.firstActive());
        QTRY_COMPARE(env.stored(), std::optional<QString>(env.firstActive()));
    }

    // What a connector's row of the attach sheet offers, by the connector's
    // state and the person's role.
    void sourceControl_data()
    {
        QTest::addColumn<QString>("source");
        // The map holds just the fields a row wants to set; an empty map means that there is no
        // connector at all.
        QTest::addColumn<QVariantMap>("connector");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("percent");
        QTest::newRow("web has no connector") << "web" << QVariantMap{} << false << "toggle" << 0;
        QTest::newRow("none connected") << "slack" << QVariantMap{} << false << "connect" << 0;
        QTest::newRow("synced") << "slack" << QVariantMap{{"isLoggedIn", true}, {"statusSync", "completed"}} << false
                                << "toggle" << 0;
        // An earlier sync outweighs the running one: with lastSyncAt set the row keeps its switch,
        // where the same "syncing" without it gives "connecting".
        QTest::newRow("synced once, syncing again")
            << "gmail" << QVariantMap{{"isLoggedIn", true}, {"statusSync", "syncing"}, {"lastSyncAt", "2026-01-10T00:00:00Z"}}
            << false << "toggle" << 0;
        QTest::newRow("first sync") << "google_drive"
                                    << QVariantMap{{"isLoggedIn", true}, {"statusSync", "syncing"}, {"percentSync", 40}}
                                    << false << "connecting" << 40;
        // Logged in but without a sync status still counts as connecting, and a missing percentage
        // reads as 0.
        QTest::newRow("no sync status, no percent") << "google_drive" << QVariantMap{{"isLoggedIn", true}} << false
                                                    << "connecting" << 0;
        // A missing login outweighs a completed sync. The role then decides: a member gets
        // "loginRequired", while the next row, with the same connector and no member role, gets
        // "connect".
        QTest::newRow("member not logged in") << "gmail" << QVariantMap{{"isLoggedIn", false}, {"statusSync", "completed"}}
                                              << true << "loginRequired" << 0;
        QTest::newRow("admin not logged in") << "gmail" << QVariantMap{{"isLoggedIn", false}, {"statusSync", "completed"}}
                                             << false << "connect" << 0;
    }
    void sourceControl()
    {
        QFETCH(QString, source);
        QFETCH(QVariantMap, connector);
        QFETCH(bool, member);
        QFETCH(QString, control);
        QFETCH(int, percent);
        testing::ApiTestEnv api;
        auto &connectors = api.container().get<connectors::AIConnectorsProvider>();
        // Works on a copy of the provider's state and sets it back as a whole, so fields a row
        // does not mention keep their values.
        connectors::AIConnectorsUIModel model = connectors.state();
        model.isMemberRole = member;
        if (!connector.isEmpty()) {
            connectors::ConnectedConnectorData data;
            // fromSource() gives a value that has to be dereferenced, so a row with a connector
            // must name a source it knows. The "web" row has an empty map and does not come here.
            data.type = *connectors::connector_type::fromSource(source);
            // A field missing from the map is left at the model's default, which is what the row
            // without sync status and percentage depends on.
            if (connector.contains("isLoggedIn"))
                data.isLoggedIn = connector.value("isLoggedIn").toBool();
            if (connector.contains("statusSync"))
                data.statusSync = connector.value("statusSync").toString();
            if (connector.contains("lastSyncAt"))
                data.lastSyncAt = QDateTime::fromString(connector.value("lastSyncAt").toString(), Qt::ISODate);
            if (connector.contains("percentSync"))
                data.percentSync = connector.value("percentSync").toInt();
            model.connectedConnectors = {data};
        }
        connectors.setState(model);
        PromptInputState input(api.container());
        QCOMPARE(input.sourceControl(source), control);
        QCOMPARE(connectors.syncPercent(source), percent);
    }
};

// The last enhancement's suggestions as the phone prompt's counts show them.
class TestPromptSuggestions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Suggestions count once per control and only while the control is not
    // in use; emptying the text takes them all away.
    void suggestionsCountWhileTheirControlIsFree()
    {
        testing::ApiTestEnv api;
        api.standin().data()[QStringLiteral("chat")]["promptEnhance"]["suggestions"] = Json::array(
            {Json{{"key", "web_search"}, {"hint", "Search the web"}},
             Json{{"key", "slack"}},
             Json{{"key", "knowledge_context"}, {"reason", "Your drive has notes on this"}},
             Json{{"key", "canvas"}}});
        composer::ComposerState composer(api.container());
        PromptInputState input(api.container());
        input.setComposer(&composer);
        composer.setCanUseAi(true);
        // The spaces around the text are there to be trimmed: the request below must carry "Plan
        // the launch" without them.
        composer.setText(QStringLiteral("  Plan the launch  "));
        QCOMPARE(input.plusCount(), 0);
        QVERIFY(!input.templateHighlighted());

        composer.enhancePrompt();
        QTRY_VERIFY(!composer.suggestionKeys().isEmpty());
        // The keys and the end of the enhancement are awaited separately, since neither is taken
        // as a sign of the other.
        QTRY_VERIFY(!composer.isEnhancing());
        const auto sent = api.standin().requests("POST", QStringLiteral("/v1/prompt/enhance"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QJsonDocument::fromJson(sent.constFirst().body).object().value(QStringLiteral("prompt")).toString(),
                 QStringLiteral("Plan the launch"));
        // The sources (web and Slack count once) and the context files.
        QCOMPARE(input.plusCount(), 2);
        QCOMPARE(input.aiReadyCount(), 1);
        QVERIFY(input.templateHighlighted());
        QVERIFY(input.suggests(QStringLiteral("sources")));

        // gmail is not among the suggested keys, yet it puts the sources control to use: the count
        // goes from 2 to 1, and back to 2 once it is removed.
        composer.toggleSource(QStringLiteral("gmail"));
        QCOMPARE(input.plusCount(), 1);
        composer.removeSource(QStringLiteral("gmail"));
        QCOMPARE(input.plusCount(), 2);
        composer.setTemplate(QStringLiteral("Report"), false);
        // Still highlighted, now with a template set: a suggestion and a chosen template both lead
        // to it.
        QVERIFY(input.templateHighlighted());
        // Cleared before the text is emptied, because a template still set would keep the
        // highlight on and spoil the last check.
        composer.clearTemplate();

        composer.setText(QString());
        QVERIFY(composer.suggestionKeys().isEmpty());
        QCOMPARE(input.plusCount(), 0);
        QCOMPARE(input.aiReadyCount(), 0);
        QVERIFY(!input.templateHighlighted());
    }

    // A conversation to continue counts on the plus button and on "Upload
    // Files", also without any attachment.
    void targetConversationCounts()
    {
        testing::ApiTestEnv api;
        composer::ComposerState composer(api.container());
        PromptInputState input(api.container());
        input.setComposer(&composer);
        composer.setTarget(QStringLiteral("conv-101"), QStringLiteral("Q3 review"));
        // With no attachment yet, both counts of 1 come from the conversation; the drive count
        // stays at 0 because a conversation is no drive file.
        QCOMPARE(input.plusCount(), 1);
        QCOMPARE(input.uploadCount(), 1);
        QCOMPARE(input.driveCount(), 0);
        // The drive file raises the plus button's count to 1 + 1 = 2 and its own to 1, while the
        // upload count keeps the 1 of the conversation.
        composer.addKnowledgeItems({QVariantMap{{"originalFilename", "plan.pdf"}, {"storagePath", "org/plan.pdf"}}}, false);
        QCOMPARE(input.plusCount(), 2);
        QCOMPARE(input.driveCount(), 1);
        QCOMPARE(input.uploadCount(), 1);
    }
};

// The file has three test classes, and each needs a registration of its own. The .moc include has
// to stay below the classes, whose meta-objects it defines.
KESTRUM_REGISTER_TEST(TestHomePromptInput)
KESTRUM_REGISTER_TEST(TestPromptRememberedAgent)
KESTRUM_REGISTER_TEST(TestPromptSuggestions)
#include "tst_home_prompt_input.moc"
