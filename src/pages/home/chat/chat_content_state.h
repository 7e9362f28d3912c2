#pragma once

// The conversation of the chat screen: one conversation, or an empty new
// one, and which engine is in charge of it.
//
//   - A new conversation, and every conversation that belongs to an agent
//     (the default assistant or a custom agent), runs on an agent chat
//     session of AgentChatProvider: its history is seeded into the session,
//     prompts are sent through it and answers stream into it.
//   - A conversation of no agent is classic: its stored history is shown,
//     read-only unless the layout sends in classic conversations
//     (sendsClassic). Then a prompt goes to the chat-completion endpoint
//     while a thinking message shows its loading steps; the whole answer
//     is collected, then replayed word by word (one word every 60 ms) into
//     its message, which finally keeps the answer's sources and follow-up
//     questions; a canvas the answer carries is saved under its id, and
//     the answer's title is told (answerTitleFound). A failed answer shows as an error message; leaving the
//     conversation, or the content going away, stops the request, and its
//     answer touches nothing any more.
//
// Whether a conversation belongs to an agent is read from the conversation
// list when it holds the conversation, else asked of the service by the
// conversation's identifier (the list holds only the pages loaded so far).
// Leaving a conversation (for another, a new one, or another destination)
// stops its answer; coming back shows what the service has stored.
//
// One turn at a time: a send while an answer is requested, streams or is
// still being revealed is refused, and so is a send while an attachment is still uploading (the
// attachment would be lost otherwise). A prompt handed over from the home
// screen is taken from the chat state once and starts a new conversation; a
// stored file handed over is taken once into the composer's attachments.

#include "core/notifier.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/classic_message_list_model.h"
#include "services/apis/agent/agent_api.h"

#include <QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum::chat {
class AgentChatSession;
}
namespace kestrum::classic_chat {
class SmoothTextStream;
}
namespace kestrum::classic_send {
struct Send;
}
namespace kestrum::models {
struct EnrichedSource;
}
namespace kestrum {
class TextStream;
}

namespace kestrum {

struct ChatContentUIModel {
    enum class Mode { New, Resolving, Agent, Classic };

    // The conversation shown; none for a new one.
    std::optional<QString> conversationId;
    Mode mode = Mode::New;
    // The agent of the conversation (new ones: the default assistant or
    // the agent chosen in the composer).
    QString agentId;
    QString agentName;
    // The conversation's agent has been deleted: it takes no follow-ups.
    bool agentDeleted = false;
    // The centred welcome layout may show (a new conversation nothing was
    // sent in yet).
    bool welcomeAllowed = true;
    // A prompt handed over from another screen waits to be taken over.
    bool hasPendingMessage = false;
    // From a send until its answer's stream ends.
    bool isLoading = false;
    // An answer streams.
    bool isStreaming = false;
    // The conversation id came from this content's own first send.
    bool justCreated = false;
    // The agent history's first page is loading.
    bool isLoadingHistory = false;
    // Why the conversation's history could not be loaded; empty while it
    // loads or once it has.
    QString historyError;

    static ChatContentUIModel getDefault() { return {}; }
    bool operator==(const ChatContentUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ChatContentState : public kestrum::core::NotifierBase {
#else
class ChatContentState : public core::Notifier<ChatContentUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString conversationId READ conversationId NOTIFY stateChanged)
    Q_PROPERTY(bool isNewConversation READ isNewConversation NOTIFY stateChanged)
    Q_PROPERTY(bool isAgentMode READ isAgentMode NOTIFY stateChanged)
    Q_PROPERTY(bool isClassic READ isClassic NOTIFY stateChanged)
    Q_PROPERTY(bool isResolving READ isResolving NOTIFY stateChanged)
    Q_PROPERTY(bool showsWelcome READ showsWelcome NOTIFY stateChanged)
    Q_PROPERTY(bool showsHeader READ showsHeader NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY stateChanged)
    // A turn is in flight: requested, streaming or still revealing.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(QString agentName READ agentName NOTIFY stateChanged)
    // The welcome layout's greeting name and its invitation-only note.
    Q_PROPERTY(QString greetingName READ greetingName NOTIFY stateChanged)
    Q_PROPERTY(bool showsAiNotice READ showsAiNotice NOTIFY stateChanged)
    // The desktop composer may send and enhance (welcome_rules::composerMayUseAi).
    Q_PROPERTY(bool composerMayUseAi READ composerMayUseAi NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingOlder READ isLoadingOlder NOTIFY stateChanged)
    // The history failed to load: the error shows with Retry in place of
    // the messages.
    Q_PROPERTY(bool showsHistoryError READ showsHistoryError NOTIFY stateChanged)
    Q_PROPERTY(QString historyError READ historyError NOTIFY stateChanged)
    Q_PROPERTY(kestrum::agentview::AgentConversationModel *conversation READ conversation NOTIFY conversationChanged)
    Q_PROPERTY(kestrum::ClassicMessageListModel *classicMessages READ classicMessages NOTIFY conversationChanged)
    Q_PROPERTY(kestrum::composer::ComposerState *composer READ composer WRITE setComposer NOTIFY composerChanged)
    // Prompts of classic conversations are sent (the handheld layout).
    Q_PROPERTY(bool sendsClassic READ sendsClassic WRITE setSendsClassic NOTIFY sendsClassicChanged)
    // A source an agent conversation takes into the prompt is told: "added"
    // or "already added" (the handheld layout).
    Q_PROPERTY(bool tellsAddedSources MEMBER m_tellsAddedSources NOTIFY tellsAddedSourcesChanged)
    // The prompt belongs to the conversation shown (the handheld layout):
    // whenever another shows (another conversation, a new one, none) it
    // starts over, empty, web search off and without the field's focus; and
    // a new conversation asked for through the chat state starts one.
    Q_PROPERTY(bool resetsPrompt MEMBER m_resetsPrompt NOTIFY resetsPromptChanged)
    // An answer was refused for want of AI credits (until the messages
    // are cleared).
    Q_PROPERTY(bool creditsInsufficient READ creditsInsufficient NOTIFY stateChanged)
public:
    // The classic answer's replay: one word per this many milliseconds.
    static constexpr int kReplayWordMs = 60;

    // A prompt handed over is taken this long after the content showed.
    static constexpr int kHandOverDelayMs = 500;
    // The prompt field takes the focus this long after a file was taken over.
    static constexpr int kFileFocusDelayMs = 200;

    // The classic consumer of the conversation shown.
    struct ClassicLine;

    explicit ChatContentState(QObject *parent = nullptr);
    explicit ChatContentState(core::Container &container, QObject *parent = nullptr);
    ~ChatContentState() override;

    QString conversationId() const { return state().conversationId.value_or(QString()); }
    bool isNewConversation() const { return !state().conversationId.has_value(); }
    bool isAgentMode() const;
    bool isClassic() const { return state().mode == ChatContentUIModel::Mode::Classic; }
    bool isResolving() const { return state().mode == ChatContentUIModel::Mode::Resolving; }
    bool showsWelcome() const;
    bool showsHeader() const;
    bool isLoading() const { return state().isLoading; }
    bool isStreaming() const { return state().isStreaming; }
    bool isBusy() const;
    QString agentName() const { return state().agentName; }
    QString greetingName() const;
    bool showsAiNotice() const;
    bool composerMayUseAi() const;
    bool isLoadingOlder() const;
    bool showsHistoryError() const { return !state().historyError.isEmpty(); }
    QString historyError() const { return state().historyError; }
    agentview::AgentConversationModel *conversation() const { return m_conversation; }
    ClassicMessageListModel *classicMessages() const { return m_classic; }
    chat::AgentChatSession *session() const;
    composer::ComposerState *composer() const { return m_composer; }
    void setComposer(composer::ComposerState *composer);
    bool sendsClassic() const { return m_sendsClassic; }
    void setSendsClassic(bool sends);
    bool creditsInsufficient() const;

    // Shows a conversation ("" a new one). The conversation this content
    // has just created changes nothing.
    Q_INVOKABLE void open(const QString &conversationId);
    // An empty new conversation with the default assistant; the prompt
    // field is asked to take the focus.
    Q_INVOKABLE void startNewConversation();
    // Sends the composer's prompt; false when it was refused.
    Q_INVOKABLE bool send();
    // Stops the running answer; the text that arrived stays.
    Q_INVOKABLE void cancel();
    // Loads the conversation's history again after it failed.
    Q_INVOKABLE void retryHistory();
    // Loads the page of older messages before the ones shown.
    Q_INVOKABLE void loadOlder();
    // Takes over the prompt handed over by another screen, once.
    Q_INVOKABLE void takePendingMessage();
    // Adds the stored file handed over by another screen to the composer,
    // once; one that lacks its name, address or path stays parked. False
    // when nothing was taken.
    Q_INVOKABLE bool takePendingFile();
    // Deletes the conversation shown; the outcome arrives as `notice`.
    Q_INVOKABLE void deleteConversation();
    // A source of an answer (a map with the source record's keys) becomes
    // an attachment of the next prompt. An agent conversation takes it
    // through the agent chat (once per file, with a download address); a
    // classic one that sends (sendsClassic) once per file too, with its own
    // address or a signed one; a read-only classic one straight into the
    // composer. A source without storage path and file address is not
    // attached. Where added sources are told (tellsAddedSources), an agent
    // conversation says whether the file went into the prompt; one it
    // cannot take counts as already added.
    Q_INVOKABLE void addSourceToChat(const QVariantMap &source);
    // A follow-up question of the last classic answer is sent, with the
    // files of the last prompt.
    Q_INVOKABLE void askFollowUp(const QString &question);
    // A canvas attached to a message: asked of the service first; one it
    // refuses to the person shows the file-not-accessible dialog, any other
    // opens (canvasAttachmentOpened; the canvas view shows its own errors).
    Q_INVOKABLE void openCanvasAttachment(const QString &canvasId, const QString &title);
    // The header's canvas button: the canvases of `conversationId` are
    // loaded afresh for its list (ConversationCanvasNotifier). False, and
    // nothing asked, without a conversation: the list stays closed.
    Q_INVOKABLE bool listCanvases(const QString &conversationId);

Q_SIGNALS:
    void conversationChanged();
    void composerChanged();
    void sendsClassicChanged();
    void tellsAddedSourcesChanged();
    void resetsPromptChanged();
    // The service gave the first send of a new conversation its id; the
    // conversation is `agentId`'s.
    void conversationCreated(const QString &conversationId, const QString &agentId);
    // An answer of the conversation ended.
    void streamingCompleted(const QString &conversationId);
    // The conversation shown was deleted.
    void conversationDeleted(const QString &conversationId);
    void notice(const QString &text, bool withCheck);
    // The prompt field should take the focus.
    void promptFocusRequested();
    // The prompt field should let the focus go (its prompt started over).
    void promptFocusDropped();
    // A classic answer of the conversation finished with this title (its
    // canvas's, or its first "###" heading's).
    void answerTitleFound(const QString &conversationId, const QString &title);
    void canvasAttachmentOpened(const QString &canvasId, const QString &title);

protected:
    void started() override;
    void onReset() override;

private:
    void attach();
    QString workspaceId() const;
    QString defaultAgentId() const;
    void applyComposerFlags();
    // Where the prompt belongs to the conversation shown, it starts over.
    void resetPrompt();
    // The chat state asks for a new conversation.
    void followNewConversationRequest();
    // The agent chat's attachments follow the composer's: one removed from
    // the composer is forgotten there too.
    void followComposerAttachments();

    // Shows `session` with `agentId`; null shows none.
    void attachSession(chat::AgentChatSession *session, const QString &agentId);
    // A fresh session for a new conversation.
    chat::AgentChatSession &newDraftSession();
    void onSessionChanged();
    void onStreamEnded();
    void onTitle(const QString &title);

    QCoro::Task<void> resolve(QString conversationId);
    void showHistoryError(const QString &message);
    QCoro::Task<std::optional<QString>> lookUpAgentId(QString conversationId);
    QCoro::Task<std::optional<models::AgentResponse>> fetchAgent(QString agentId);
    QCoro::Task<void> loadOlderAgent(QString conversationId);
    QCoro::Task<void> runDelete(QString conversationId);
    QCoro::Task<void> handOverLater();
    QCoro::Task<void> loadModels();

    // The classic path.
    bool sendClassic(classic_send::Send send);
    QCoro::Task<void> runClassic(QString conversationId, std::shared_ptr<ClassicLine> line,
                                 std::shared_ptr<const classic_send::Send> send);
    void startReplay(const QString &markdown);
    void onReplayPiece(const QString &piece);
    void finishReplay();
    // The finished answer's title is told, and the canvas it carries saved.
    void keepAnswerCanvas(const QString &conversationId, const QString &answer);
    // Stops the classic answer under way; `dropShown` also takes its
    // message (the placeholder or the partly replayed answer) away.
    void stopClassic(bool dropShown);
    // The same without a word to anyone: the request and the replay end.
    void haltClassic();
    void renewClassicLine(const QString &conversationId);
    bool classicBusy() const;
    QCoro::Task<void> addClassicSource(models::EnrichedSource source, QString path);
    QCoro::Task<void> checkCanvasAttachment(QString canvasId, QString title);

    // Chooses again the model the conversation last answered with, when
    // it is still offered: from the classic history, or (default
    // assistant conversations) from the agent history.
    void restoreModelFromMessages();
    void restoreModelFromAgentHistory();
    void restoreModel(const QString &name);

    // Sends on the shown session, or on a new conversation's when
    // `startNew` or none is shown.
    bool dispatch(api::AgentChatRequest request, const QString &agentId, const QString &agentName, bool startNew);

    QPointer<composer::ComposerState> m_composer;
    QMetaObject::Connection m_composerAttachments;
    QPointer<chat::AgentChatSession> m_session;
    QList<QMetaObject::Connection> m_sessionLinks;
    agentview::AgentConversationModel *m_conversation = nullptr;
    ClassicMessageListModel *m_classic = nullptr;
    std::optional<api::AgentApi> m_api;
    core::Lane m_open;
    bool m_attached = false;
    bool m_wasBusy = false;
    bool m_sendsClassic = false;
    bool m_tellsAddedSources = false;
    bool m_resetsPrompt = false;
    std::shared_ptr<ClassicLine> m_classicLine;
    core::Lane m_classicTurn;
    core::Lane m_canvasCheck;
    // The replay under way (a child of this content).
    QPointer<classic_chat::SmoothTextStream> m_replay;
    std::shared_ptr<TextStream> m_replayStream;
    QString m_replayMarkdown;
    // The conversation a classic answer is under way for.
    std::optional<QString> m_streamingConversationId;
};

} // namespace kestrum
