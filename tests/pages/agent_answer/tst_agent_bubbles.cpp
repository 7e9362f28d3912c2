// Recorded agent answers of the stand-in, streamed through the chat engine
// into the real desktop bubbles: what each block shows while the answer is
// produced and once it is complete, the filename question from the pick to
// the confirmed answer, follow-ups, and every block kind looked at in
// English and Korean.

#include "core/json_value.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/agent_answer/candidate_details_store.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "services/chat_engine/agent_chat_session.h"
#include "services/chat_engine/stream_reveal_buffer.h"
#include "services/markup/citation_parser.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::agentview;
using namespace kestrum::testing;
using chat::AgentChatSession;

namespace {

const QByteArray kScene = R"(
import QtQuick
import Kestrum
Rectangle {
    id: scene
    required property AgentConversationModel conversation
    width: 1366; height: 768; color: "white"
    DesktopAgentMessageList {
        objectName: "list"
        x: 283; y: 0
        width: 800; height: 768
        topMargin: 24; bottomMargin: 24
        conversation: scene.conversation
    }
}
)";

class BubbleScene {
public:
    BubbleScene()
    {
        // The desktop's list, in the desktop's layout.
        env.container().setDeviceType(DeviceType::Desktop);
        session = std::make_unique<AgentChatSession>(env.container());
        conversation = std::make_unique<AgentConversationModel>(env.container(), *session, QStringLiteral("agent-hr"));
    }
    ~BubbleScene()
    {
        delete root;
        env.container().get<LocaleController>().setLocale(QStringLiteral("en_US"));
    }

    bool load()
    {
        root = scene.load(kScene, {{QStringLiteral("conversation"), QVariant::fromValue(conversation.get())}});
        return root;
    }

    // Sends a prompt and waits until its answer's stream has ended; the
    // reveal has not caught up yet.
    bool ask(const QString &prompt)
    {
        QSignalSpy ended(session.get(), &AgentChatSession::streamEnded);
        api::AgentChatRequest request;
        request.message = prompt;
        if (!session->send(QStringLiteral("agent-hr"), request))
            return false;
        return ended.wait(10000) && waitForBubbles();
    }
    // The list makes its delegates when it next lays out, which a busy
    // machine may not have done yet when the model already has the rows.
    bool waitForBubbles()
    {
        return QTest::qWaitFor([this] {
            for (int row = 0; row < conversation->count(); ++row) {
                if (!bubbleItem(row))
                    return false;
            }
            return true;
        }, 10000);
    }
    void revealAll() { clock->advance(120000); }

    QQuickItem *list() const { return root->findChild<QQuickItem *>(QStringLiteral("list")); }
    // The bubble of the message at `row`.
    QQuickItem *bubbleItem(int row) const
    {
        const QString id = conversation->data(conversation->index(row), AgentConversationModel::MessageIdRole).toString();
        for (QQuickItem *item : itemsNamed(root, QStringLiteral("agentChatBubble"))) {
            if (item->property("messageId").toString() == id)
                return item;
        }
        return nullptr;
    }
    AgentBubbleState *bubble(int row) const
    {
        QQuickItem *item = bubbleItem(row);
        return item ? item->property("bubble").value<AgentBubbleState *>() : nullptr;
    }
    QQuickItem *named(int row, const QString &name) const
    {
        const auto found = itemsNamed(bubbleItem(row), name);
        return found.isEmpty() ? nullptr : found.first();
    }
    QList<QQuickItem *> allNamed(int row, const QString &name) const { return itemsNamed(bubbleItem(row), name); }
    // The first item of that name that is on show (cards of other kinds
    // carry the same items, hidden).
    QQuickItem *shownNamed(int row, const QString &name) const
    {
        for (QQuickItem *item : itemsNamed(bubbleItem(row), name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    // Scrolls the list so that `item` is at the window's top.
    void scrollTo(QQuickItem *item)
    {
        QQuickItem *view = list();
        // The bubbles grow as their blocks are laid out: scroll again until
        // the item stays where it was put.
        for (int attempt = 0; attempt < 5; ++attempt) {
            drainEvents();
            window.grabWindow(); // lays out what is pending
            const QPointF at = item->mapToItem(view->property("contentItem").value<QQuickItem *>(), QPointF(0, 0));
            if (qAbs(view->property("contentY").toReal() - (at.y() - 24)) < 1)
                return;
            view->setProperty("contentY", at.y() - 24);
        }
    }

    ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
    FakeClock *clock = env.fakeClock();
    std::unique_ptr<AgentChatSession> session;
    std::unique_ptr<AgentConversationModel> conversation;
    testing::Scene scene{env, {.deviceType = std::nullopt}};
    QQuickWindow &window = scene.window();
    QQuickItem *root = nullptr;
};

bool shown(QQuickItem *item)
{
    return item && item->isVisible() && item->height() > 0;
}

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

QVariantMap rowOf(const QVariantList &rows, const QString &key)
{
    for (const QVariant &row : rows) {
        if (row.toMap().value(QStringLiteral("key")).toString() == key)
            return row.toMap();
    }
    return {};
}

} // namespace

class TestAgentBubbles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyBlockKind()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        QVERIFY(scene.ask(QStringLiteral("Show me every block")));
        QCOMPARE(scene.conversation->count(), 2);
        AgentBubbleState *prompt = scene.bubble(0);
        AgentBubbleState *answer = scene.bubble(1);
        QVERIFY(prompt && answer);
        QVERIFY(prompt->isUser());
        QVERIFY(shown(scene.named(0, QStringLiteral("userText"))));
        QVERIFY(!shown(scene.named(0, QStringLiteral("agentAssistantBubble"))));

        // The stream has ended but the text is still being revealed: the
        // answer streams, its timeline is live and open, and nothing that
        // waits for the complete answer is there yet.
        QCOMPARE(answer->statusWord(), QStringLiteral("streaming"));
        QVERIFY(answer->timelineActive());
        QVERIFY(answer->timelineExpanded());
        QCOMPARE(textOf(scene.named(1, QStringLiteral("reasoningTitle"))), QStringLiteral("Reasoning…"));
        QVERIFY(!shown(scene.named(1, QStringLiteral("reasoningDone"))));
        QVERIFY(answer->answerStreaming());
        QVERIFY(!shown(scene.named(1, QStringLiteral("agentCopy"))));
        QVERIFY(answer->exportCards().isEmpty());
        QVERIFY(!shown(scene.named(1, QStringLiteral("filenameCard"))));
        QVERIFY(!shown(scene.named(1, QStringLiteral("followUps"))));

        scene.revealAll();
        QCOMPARE(answer->statusWord(), QStringLiteral("complete"));
        QVERIFY(!answer->timelineActive());
        // Opened while live, the timeline stays open after the answer completed.
        QVERIFY(answer->timelineExpanded());
        QCOMPARE(textOf(scene.named(1, QStringLiteral("reasoningTitle"))), QStringLiteral("Reasoned through 7 steps"));
        QVERIFY(shown(scene.named(1, QStringLiteral("reasoningDone"))));

        // Tool calls: titles in order, search chips, boxes.
        QStringList titles;
        for (QQuickItem *title : scene.allNamed(1, QStringLiteral("toolCallTitle")))
            titles << textOf(title);
        QCOMPARE(titles, (QStringList{u"Searched knowledge base"_qs, u"Searched knowledge base"_qs, u"Fetch Page Content"_qs,
                                       u"Data analyzed"_qs, u"Code complete"_qs}));
        const QVariantList tools = answer->toolRows();
        QCOMPARE(rowOf(tools, u"tc-blk-web"_qs).value(u"searchText"_qs).toString(), u"Found 2 results"_qs);
        QCOMPARE(rowOf(tools, u"tc-blk-kb"_qs).value(u"searchText"_qs).toString(), u"Found 2 sources"_qs);
        QCOMPARE(rowOf(tools, u"tc-blk-page"_qs).value(u"content"_qs).toString(), u"box"_qs);
        QCOMPARE(rowOf(tools, u"tc-blk-data"_qs).value(u"content"_qs).toString(), u"labelledBox"_qs);
        QStringList chips;
        for (QQuickItem *chip : scene.allNamed(1, QStringLiteral("resultChip")))
            chips << chip->property("label").toString();
        QCOMPARE(chips, (QStringList{u"Market outlook 2025"_qs, u"https://news.example.org/ai-workspace"_qs,
                                      u"leave-policy-2025.pdf"_qs, u"온보딩-안내서.docx"_qs}));

        // The run inside the code tool call went generating, pending, done:
        // it opened by itself although it has no header to open it with.
        const QVariantMap inCall = rowOf(tools, u"ce-blk-1"_qs).value(u"run"_qs).toMap();
        QVERIFY(inCall.value(u"expanded"_qs).toBool());
        QVERIFY(!inCall.value(u"showHeader"_qs).toBool());
        QCOMPARE(inCall.value(u"badgeText"_qs).toString(), u"Done"_qs);
        // In the timeline both runs are rows; the failed one shows only its
        // error output.
        const QVariantList runs = answer->codeRows();
        QCOMPARE(runs.size(), 2);
        const QVariantMap failed = rowOf(runs, u"ce-blk-2"_qs);
        QCOMPARE(failed.value(u"title"_qs).toString(), u"Code failed"_qs);
        QVERIFY(failed.value(u"expanded"_qs).toBool());
        QVERIFY(failed.value(u"showLine"_qs).toBool()); // the "Done" row follows
        QList<QQuickItem *> stderrSections = scene.allNamed(1, QStringLiteral("stderrSection"));
        QList<QQuickItem *> stdoutSections = scene.allNamed(1, QStringLiteral("stdoutSection"));
        QCOMPARE(std::count_if(stderrSections.begin(), stderrSections.end(), shown), 1);
        QCOMPARE(std::count_if(stdoutSections.begin(), stdoutSections.end(), shown), 2);

        // "Show code" opens the highlighted code; the header closes the run.
        answer->toggleCode(u"ce-blk-2"_qs);
        QCOMPARE(rowOf(answer->codeRows(), u"ce-blk-2"_qs).value(u"toggleText"_qs).toString(), u"▲ Hide code"_qs);
        answer->toggleCodeRun(u"ce-blk-1"_qs);
        QVERIFY(!rowOf(answer->codeRows(), u"ce-blk-1"_qs).value(u"expanded"_qs).toBool());
        QVERIFY(rowOf(answer->toolRows(), u"ce-blk-1"_qs).value(u"run"_qs).toMap().value(u"expanded"_qs).toBool());

        // The answer without the markup, the canvas, the exports.
        QVERIFY(answer->displayText().startsWith(u"## 분기 요약"_qs));
        QVERIFY(shown(scene.named(1, QStringLiteral("agentCopy"))));
        QCOMPARE(textOf(scene.named(1, QStringLiteral("canvasTitle"))), u"분기 보고서 초안"_qs);
        QVERIFY(shown(scene.named(1, QStringLiteral("canvasOpen"))));
        QStringList exports;
        for (const QVariant &card : answer->exportCards())
            exports << card.toMap().value(u"view"_qs).toString() + u':' + card.toMap().value(u"title"_qs).toString();
        QCOMPARE(exports, (QStringList{u"simple:2025-매출-요약.xlsx"_qs, u"slides:quarterly-review.pptx"_qs, u"failed:memo.pdf"_qs}));
        QCOMPARE(answer->parts().exports.first().documentId, u"doc-fx-9"_qs);
        QCOMPARE(textOf(scene.shownNamed(1, QStringLiteral("slidePagination"))), u"1 of 2"_qs);
        answer->showSlide(u"fx-blk-deck"_qs, 1);
        QCOMPARE(textOf(scene.shownNamed(1, QStringLiteral("slidePagination"))), u"2 of 2"_qs);
        QVERIFY(!scene.shownNamed(1, QStringLiteral("slideNext"))->isEnabled());

        // The filename question, best match marked, nothing picked yet.
        QVERIFY(shown(scene.named(1, QStringLiteral("filenameCard"))));
        const QVariantList candidates = answer->filenameCard()->rows();
        QCOMPARE(candidates.size(), 3);
        QCOMPARE(candidates.first().toMap().value(u"badge"_qs).toString(), u"Best match"_qs);
        QCOMPARE(candidates.first().toMap().value(u"folderPath"_qs).toString(), u"재무 › 2025 › 3분기"_qs);
        QCOMPARE(candidates.first().toMap().value(u"avatarLetter"_qs).toString(), u"M"_qs);
        QCOMPARE(candidates.last().toMap().value(u"badge"_qs).toString(), u"No access"_qs);
        QVERIFY(!answer->filenameCard()->canConfirm());

        // Follow-ups fade in once.
        QVERIFY(shown(scene.named(1, QStringLiteral("followUps"))));
        QTRY_VERIFY(answer->followUpsVisible());
        QCOMPARE(scene.allNamed(1, QStringLiteral("followUpTile")).size(), 2);

        QVERIFY(!grabScreenshot(scene.window, QStringLiteral("agent_blocks_timeline_en")).isEmpty());
        scene.scrollTo(scene.named(1, QStringLiteral("agentAnswerText")));
        QVERIFY(!grabScreenshot(scene.window, QStringLiteral("agent_blocks_answer_en")).isEmpty());
        scene.scrollTo(scene.named(1, QStringLiteral("filenameCard")));
        QVERIFY(!grabScreenshot(scene.window, QStringLiteral("agent_blocks_filename_en")).isEmpty());

        scene.env.container().get<LocaleController>().setLocale(QStringLiteral("ko_KR"));
        QCOMPARE(textOf(scene.named(1, QStringLiteral("reasoningTitle"))), S::current().agent_reasoning_steps(7));
        QVERIFY(textOf(scene.named(1, QStringLiteral("reasoningTitle"))) != u"Reasoned through 7 steps"_qs);
        scene.list()->setProperty("contentY", -24);
        drainEvents();
        QVERIFY(!grabScreenshot(scene.window, QStringLiteral("agent_blocks_timeline_ko")).isEmpty());
        scene.scrollTo(scene.named(1, QStringLiteral("agentAnswerText")));
        QVERIFY(!grabScreenshot(scene.window, QStringLiteral("agent_blocks_answer_ko")).isEmpty());
        scene.scrollTo(scene.named(1, QStringLiteral("filenameCard")));
        QVERIFY(!grabScreenshot(scene.window, QStringLiteral("agent_blocks_filename_ko")).isEmpty());
    }

    // From the pick to the answer that uses the file: the pick is sent with
    // its document, the card locks on it, and the new answer names it.
    void filenameQuestionToConfirmedAnswer()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        QVERIFY(scene.ask(QStringLiteral("Show me every block")));
        scene.revealAll();
        QVERIFY(scene.bubble(1));
        FilenameCardState *card = scene.bubble(1)->filenameCard();

        // An inaccessible file cannot be picked; a second tap clears a pick.
        card->tapRow(u"doc-53"_qs);
        QVERIFY(!card->selectedDocId());
        card->tapRow(u"doc-52"_qs);
        QVERIFY(card->canConfirm());
        card->tapRow(u"doc-52"_qs);
        QVERIFY(!card->canConfirm());
        card->tapRow(u"doc-52"_qs);

        scene.env.standin().clearRequests();
        QSignalSpy ended(scene.session.get(), &AgentChatSession::streamEnded);
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, [&] {
            scene.scrollTo(scene.named(1, QStringLiteral("filenameConfirm")));
            QQuickItem *button = scene.named(1, QStringLiteral("filenameConfirm"));
            return button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        }());
        QVERIFY(ended.wait(10000));
        scene.revealAll();
        QVERIFY(scene.waitForBubbles());
        const auto sent = scene.env.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(QString::fromStdString(sent.first().json()["message"].get<std::string>()),
                 u"Use the file \"budget-report-draft.xlsx\""_qs);
        QCOMPARE(QString::fromUtf8(json::dump(sent.first().json()["document_ids"])), u"[\"doc-52\"]"_qs);

        // Locked on the pick, with "Change selection" and the others dimmed.
        QVERIFY(card->locked());
        QCOMPARE(card->subtitle(), u"Resolved — answering using the selection below"_qs);
        const QVariantList rows = card->rows();
        for (const QVariant &row : rows) {
            const bool picked = row.toMap().value(u"docId"_qs) == u"doc-52"_qs;
            QCOMPARE(row.toMap().value(u"selected"_qs).toBool(), picked);
            QCOMPARE(row.toMap().value(u"dimmed"_qs).toBool(), !picked);
            QVERIFY(!row.toMap().value(u"enabled"_qs).toBool());
        }
        QVERIFY(shown(scene.named(1, QStringLiteral("filenameChangeSelection"))));
        card->changeSelection();
        QCOMPARE(card->selectedDocId(), std::optional(u"doc-52"_qs));
        card->cancel();
        QVERIFY(card->locked());
        QCOMPARE(card->rows(), rows);

        // The new answer names the confirmed file; no follow-ups while a
        // send ran, and the earlier answer's follow-ups stay for later.
        QCOMPARE(scene.conversation->count(), 4);
        AgentBubbleState *confirmed = scene.bubble(3);
        QVERIFY(confirmed);
        QCOMPARE(confirmed->resolvedSourceText(), u"Source: budget-report-draft.xlsx"_qs);
        QVERIFY(shown(scene.named(3, QStringLiteral("resolvedSourceChip"))));
        QVERIFY(!scene.conversation->sending());
    }

    // A candidate's folder line takes the desktop to the drive, on the
    // folder that holds the candidate's document.
    void folderLineOpensTheDrive()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        QVERIFY(scene.ask(QStringLiteral("Show me every block")));
        scene.revealAll();
        QVERIFY(scene.bubble(1));
        auto &store = scene.env.container().get<CandidateDetailsStore>();
        QTRY_COMPARE(store.folderOf(u"doc-51"_qs), std::optional(u"fd-brand"_qs));
        // Once the folder names are learned, the rows are made again with
        // every folder line.
        const auto folderLines = [&scene] {
            QList<QQuickItem *> shown;
            for (QQuickItem *line : scene.allNamed(1, QStringLiteral("candidateFolder"))) {
                if (line->isVisible())
                    shown.append(line);
            }
            return shown;
        };
        QTRY_COMPARE(folderLines().size(), 2);
        drainEvents();
        scene.scrollTo(folderLines().constFirst());
        QQuickItem *folder = folderLines().constFirst();
        auto &navigation = scene.env.container().get<DesktopNavigationProvider>();
        QVERIFY(navigation.state().currentDestination != DesktopNavigationDestinations::Drive);
        QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                          folder->mapToScene(QPointF(folder->width() / 2, folder->height() / 2)).toPoint());
        QTRY_COMPARE(navigation.state().currentDestination, DesktopNavigationDestinations::Drive);
        QCOMPARE(navigation.state().pendingDriveFolderId, std::optional(u"fd-brand"_qs));
    }

    // While the list is scrolled, streamed text waits; other changes of the
    // answer still show, and the text catches up once the hold ends.
    void revealWaitsWhileHeld()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        scene.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 200}};
        QSignalSpy ended(scene.session.get(), &AgentChatSession::streamEnded);
        api::AgentChatRequest request;
        request.message = QStringLiteral("tour");
        QVERIFY(scene.session->send(QStringLiteral("agent-hr"), request));
        QVERIFY(scene.waitForBubbles());
        AgentBubbleState *answer = scene.bubble(1);
        QVERIFY(answer);
        scene.conversation->setHoldsReveal(true);
        QVERIFY(ended.wait(20000));
        scene.clock->advance(2000);
        drainEvents();
        const QString held = answer->displayText();
        QVERIFY(held.size() < scene.session->displayText(answer->messageId()).size());
        scene.conversation->setHoldsReveal(false);
        QCOMPARE(answer->displayText(), scene.session->displayText(answer->messageId()));
        scene.revealAll();
        QCOMPARE(answer->statusWord(), QStringLiteral("complete"));
    }

    // A file confirmed while another answer runs is not taken: the question
    // stays open (nothing would answer the pick), and once the answer is
    // over the same confirmation sends its one follow-up.
    void confirmationWaitsForTheRunningAnswer()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        QVERIFY(scene.ask(QStringLiteral("Show me every block")));
        scene.revealAll();
        QVERIFY(scene.bubble(1));
        FilenameCardState *card = scene.bubble(1)->filenameCard();

        scene.env.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 200}};
        scene.env.standin().clearRequests();
        QSignalSpy ended(scene.session.get(), &AgentChatSession::streamEnded);
        api::AgentChatRequest request;
        request.message = QStringLiteral("tour");
        QVERIFY(scene.session->send(QStringLiteral("agent-hr"), request));
        card->tapRow(u"doc-52"_qs);
        QVERIFY(card->canConfirm());
        card->confirm();
        QVERIFY(!card->locked());
        QVERIFY(ended.wait(20000));
        scene.revealAll();
        QVERIFY(QTest::qWaitFor([&] { return !scene.session->isAnswering(); }, 10000));
        QCOMPARE(scene.env.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).size(), 1);
        const chat::AgentMessageModel *question = scene.session->controller().message(scene.bubble(1)->messageId());
        QVERIFY(question);
        QVERIFY(!question->metadataValue(chat::AgentMessageModel::MetadataKey::filenameResolution)->contains("confirmedDocId"));

        card->tapRow(u"doc-52"_qs);
        card->confirm();
        QVERIFY(card->locked());
        QTRY_COMPARE(scene.env.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).size(), 2);
    }

    // A confirmation never hands over a candidate the person did not pick:
    // when the picked file left the question, nothing is confirmed.
    void confirmationNeedsThePickedCandidate()
    {
        FilenameCardState card;
        const auto resolution = [](const char *candidates) {
            return models::FilenameResolution::fromJson(json::parse(
                u"{\"status\":\"ambiguous\",\"query_text\":\"plan\",\"candidates\":"_qs + QString::fromUtf8(candidates) + u"}"_qs));
        };
        card.setResolution(resolution(R"([{"doc_id":"a","file_name":"a.pdf","score":0.9},{"doc_id":"b","file_name":"b.pdf","score":0.9}])"));
        QVERIFY(card.rows().first().toMap().value(u"badge"_qs).toString().isEmpty());
        QSignalSpy confirmed(&card, &FilenameCardState::confirmed);
        card.tapRow(u"b"_qs);
        card.setResolution(resolution(R"([{"doc_id":"a","file_name":"a.pdf","score":0.9}])"));
        card.confirm();
        QCOMPARE(confirmed.size(), 0);
        QCOMPARE(card.subtitle(), u"1 possible match — confirm to continue"_qs);
        card.tapRow(u"a"_qs);
        card.confirm();
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.first().first().toString(), u"a"_qs);
        QVERIFY(!card.canConfirm());
    }

    // An answer streaming below others changes only its own bubble: the
    // bubbles above hear nothing of its pieces and reveal ticks (only that
    // a send runs, for their follow-ups), and each bubble made only the
    // blocks of its own kind.
    void streamingTouchesOnlyItsBubble()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        QVERIFY(scene.ask(QStringLiteral("Show me every block")));
        scene.revealAll();
        QVERIFY(scene.allNamed(0, QStringLiteral("agentAnswerText")).isEmpty());
        QVERIFY(scene.allNamed(1, QStringLiteral("userText")).isEmpty());
        QSignalSpy sending(scene.conversation.get(), &AgentConversationModel::sendingChanged);
        std::vector<std::unique_ptr<QSignalSpy>> changed;
        std::vector<std::unique_ptr<QSignalSpy>> texts;
        for (int row : {0, 1}) {
            changed.push_back(std::make_unique<QSignalSpy>(scene.bubble(row), &AgentBubbleState::changed));
            texts.push_back(std::make_unique<QSignalSpy>(scene.bubble(row), &AgentBubbleState::displayTextChanged));
        }

        QVERIFY(scene.ask(QStringLiteral("Show me every block")));
        scene.revealAll();
        QVERIFY(scene.bubble(3) && !scene.bubble(3)->displayText().isEmpty());
        for (size_t i = 0; i < changed.size(); ++i) {
            QCOMPARE(changed[i]->size(), sending.size());
            QCOMPARE(texts[i]->size(), 0);
        }
    }

    // A candidate without a document can be neither picked nor confirmed: a
    // tap on it marks no row, least of all every other row without one.
    // Tick by tick of the reveal, the sources section at the answer's end
    // is cut off the shown text and read into the chips' labels as soon as
    // it shows, just as when the whole text so far is read at once.
    void sourcesSectionFollowsTheReveal()
    {
        BubbleScene scene;
        QVERIFY(scene.load());
        QVERIFY(scene.ask(u"leave policy"_qs));
        AgentBubbleState *answer = scene.bubble(1);
        QVERIFY(answer);
        const QString id = answer->messageId();
        for (int tick = 0; tick < 1000 && answer->answerStreaming(); ++tick) {
            const markup::CitationParseResult whole =
                markup::CitationParser::parse(QStringView(scene.session->displayText(id)));
            QCOMPARE(answer->displayText(), whole.displayText);
            QVariantMap labels;
            for (auto it = whole.sources.cbegin(); it != whole.sources.cend(); ++it)
                labels.insert(it.key(), it.value());
            QCOMPARE(answer->sourceLabels(), labels);
            scene.clock->advance(chat::StreamRevealBuffer::kDesktopTickMs);
        }
        QVERIFY(!answer->answerStreaming());
        QCOMPARE(answer->sourceLabels().value(u"1"_qs).toString(), u"leave-policy.pdf"_qs);
    }

    void candidatesWithoutDocumentStayUnpicked()
    {
        FilenameCardState card;
        card.setResolution(models::FilenameResolution::fromJson(json::parse(QByteArray(
            "{\"status\":\"ambiguous\",\"query_text\":\"plan\",\"candidates\":[{\"doc_id\":\"\",\"file_name\":\"a.pdf\"},"
            R"({"file_name":"b.pdf"},{"doc_id":"c","file_name":"c.pdf"}]})"))));
        const auto selectedRows = [&card] {
            int selected = 0;
            for (const QVariant &row : card.rows())
                selected += row.toMap().value(u"selected"_qs).toBool() ? 1 : 0;
            return selected;
        };
        card.tapRow(QString());
        QCOMPARE(selectedRows(), 0);
        QVERIFY(!card.canConfirm());
        card.tapRow(u"c"_qs);
        QCOMPARE(selectedRows(), 1);
        QSignalSpy confirmed(&card, &FilenameCardState::confirmed);
        card.confirm();
        QCOMPARE(confirmed.size(), 1);
        QCOMPARE(confirmed.first().first().toString(), u"c"_qs);
    }

    // A completed answer loaded from history: a closed timeline with a still
    // header, no follow-ups offered again; copying leaves out the sources
    // section. The next answer's follow-ups hide while a send runs and go
    // for good once one was tapped.
    void historyAnswerAndFollowUps()
    {
        BubbleScene scene;
        chat::AgentMessageModel stored = chat::AgentMessageModel::assistantStub(QDateTime::currentDateTimeUtc(),
                                                                                chat::MessageStatus::complete);
        stored.text = u"The plan is ready [1].\n\n## Sources\n1. plan.pdf"_qs;
        stored.setMetadata(json::parse(QByteArray(R"({"reasoning":["checked the plan"],"followUpQuestions":["Next steps?"]})")));
        stored.citations = {json::parse(QByteArray(R"({"doc_id":"d1","file_name":"plan.pdf","source_type":"document"})"))};
        QVERIFY(scene.session->seed(u"aconv-1"_qs, {stored}));
        QVERIFY(scene.load());
        QVERIFY(scene.waitForBubbles());
        AgentBubbleState *answer = scene.bubble(0);
        QVERIFY(answer);
        QVERIFY(!answer->timelineExpanded());
        QVERIFY(!shown(scene.named(0, QStringLiteral("reasoningBody"))));
        QCOMPARE(answer->timelineLabelText(), u"Reasoned through 1 steps"_qs);
        QCOMPARE(answer->displayText(), u"The plan is ready [1]."_qs);
        QVERIFY(!answer->showFollowUps());

        answer->copyAnswer();
        QCOMPARE(QGuiApplication::clipboard()->text(), u"The plan is ready [1]."_qs);

        QSignalSpy sources(answer, &AgentBubbleState::sourcesRequested);
        answer->activateCitation(u"1"_qs, QString());
        QCOMPARE(sources.size(), 1);
        QCOMPARE(sources.first().at(0).toString(), u"d1"_qs);

        QVERIFY(scene.ask(u"tour"_qs));
        scene.revealAll();
        AgentBubbleState *next = scene.bubble(2);
        QVERIFY(next);
        QTRY_VERIFY(next->showFollowUps());
        QSignalSpy ended(scene.session.get(), &AgentChatSession::streamEnded);
        next->tapFollowUp(next->followUps().constFirst());
        QVERIFY(scene.conversation->sending());
        QVERIFY(!next->showFollowUps());
        QVERIFY(ended.wait(10000));
        scene.revealAll();
        QVERIFY(!scene.conversation->sending());
        QVERIFY(!next->showFollowUps());
        QCOMPARE(scene.conversation->count(), 5);
    }
};

KESTRUM_REGISTER_TEST(TestAgentBubbles)
#include "tst_agent_bubbles.moc"
