#pragma once

// The "AI Chat" side panel of a desktop canvas: a conversation with an
// agent about the canvas. Every prompt goes over the agent chat stream with
// the canvas id and the canvas's conversation as its target; the panel
// loads that conversation's earlier messages when the canvas has one. Each
// finished answer can be inserted into the editor the panel is given.
//
// The composer is the shared prompt composer: its text, attachments and
// sources go with a prompt; its agent picker and chat/agent switch choose
// the agent (a change starts a new thread) until the conversation started,
// then it is locked.
//
// How an answer ends, once: the end line, the end of the stream, an "error"
// event (its text), a refused prompt (the service's message), a failed
// request or a broken stream ("Sorry, an error occurred. Please try
// again."), or the stop action (the text so far, else "Response
// cancelled."). Nothing of a stopped or replaced answer reaches the next.

#include "core/json_fwd.h"
#include "core/list_model.h"
#include "core/notifier.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum::api {
class AgentApi;
struct AgentChatRequest;
class CancelToken;
} // namespace kestrum::api

namespace kestrum::chat {
struct AgentSseEvent;
}

namespace kestrum::composer {
class ComposerState;
}

namespace kestrum::models {
struct AgentResponse;
}

Q_MOC_INCLUDE("pages/composer/composer_state.h")

namespace kestrum::desktop {

class CanvasEditorController;

struct CanvasChatRow {
    QString content;
    bool isUser = false;
    bool isStreaming = false;
    bool isLoading = false;
    QDateTime createdAt;
    QVariantList files; // a user prompt's attachments as the bubble shows them
    // An answer's citation sources as the bubble reads them ("sources");
    // empty when it cites nothing.
    QVariantMap metadata;
    bool operator==(const CanvasChatRow &) const = default;
};

class CanvasChatMessageListModel : public core::ListModel<CanvasChatRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the canvas chat panel")
public:
    enum Role { ContentRole = Qt::UserRole + 1, IsUserRole, IsStreamingRole, IsLoadingRole, FilesRole, MetadataRole };
    explicit CanvasChatMessageListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;
    QVariant roleData(const CanvasChatRow &row, int role) const;
    // Replaces the last row when it is an answer.
    void replaceLastAnswer(const std::function<void(CanvasChatRow &)> &change);

protected:
    void resetState() override { setRows({}); }
};

struct CanvasChatPanelUIModel {
    bool isLoadingHistory = false;
    bool isStreaming = false;
    bool hasConversationStarted = false;
    bool agentMode = true;
    QString conversationId; // the panel's own, until the canvas has one
    std::optional<QString> serverConversationId;
    std::optional<QString> historyAgentId;
    std::optional<QString> selectedAgentId; // picked in the composer

    static CanvasChatPanelUIModel getDefault() { return {}; }
    bool operator==(const CanvasChatPanelUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class CanvasChatPanelState : public kestrum::core::NotifierBase {
#else
class CanvasChatPanelState : public core::Notifier<CanvasChatPanelUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString canvasId MEMBER m_canvasId NOTIFY inputsChanged)
    Q_PROPERTY(QString canvasConversationId MEMBER m_canvasConversationId NOTIFY inputsChanged)
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor MEMBER m_editor NOTIFY inputsChanged)
    Q_PROPERTY(kestrum::desktop::CanvasChatMessageListModel *messages READ messages CONSTANT)
    Q_PROPERTY(kestrum::composer::ComposerState *composer READ composer WRITE setComposer NOTIFY inputsChanged)
    Q_PROPERTY(bool isLoadingHistory READ isLoadingHistory NOTIFY stateChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY shownChanged)
    // The conversation the messages belong to: the canvas's, else the
    // panel's own.
    Q_PROPERTY(QString conversationId READ conversationId NOTIFY conversationIdChanged)
    // The placeholder of a loading history, top to bottom: each bubble's
    // "isUser" and the "lineWidths" of its bars (fractions of 65 % of the
    // message width).
    Q_PROPERTY(QVariantList skeletonBubbles READ skeletonBubbles CONSTANT)
public:
    static inline const QString kSorry = QStringLiteral("Sorry, an error occurred. Please try again.");
    static inline const QString kCancelled = QStringLiteral("Response cancelled.");

    explicit CanvasChatPanelState(QObject *parent = nullptr);
    explicit CanvasChatPanelState(core::Container &container, QObject *parent = nullptr);
    ~CanvasChatPanelState() override;

    // The request of one prompt: the canvas, the conversation to write into
    // (`target`), the service's conversation of this thread when known and
    // the model (agent switch off only), the composer's sources (wire
    // names in the order chosen: "web" turns web search on, the others go
    // as "sources") and the uploaded attachments ("path" and "name").
    static api::AgentChatRequest buildRequest(const QString &message, const QString &canvasId,
                                              const std::optional<QString> &target,
                                              const std::optional<QString> &serverConversationId,
                                              const std::optional<QString> &model,
                                              const QStringList &selectedSources = {},
                                              const QList<json::Json> &files = {});
    // An assistant text without its inline marks [1] / [2, 3] and its
    // trailing Sources block.
    static QString cleanCitations(const QString &text);
    // The citation sources of a "citation_results" event's content: its
    // "sources" when that is a list; none otherwise.
    static std::optional<QVariantList> citationSources(const std::optional<json::Json> &content);

    // A started answer and one piece of it (for the implementation).
    struct Opened;
    struct Piece;

    CanvasChatMessageListModel *messages() { return &m_rows; }
    bool isLoadingHistory() const { return state().isLoadingHistory; }
    bool isStreaming() const { return state().isStreaming; }
    bool showsEmpty() const { return !state().isLoadingHistory && m_rows.count() == 0; }
    static QVariantList skeletonBubbles();
    QString conversationId() const
    {
        return m_canvasConversationId.isEmpty() ? state().conversationId : m_canvasConversationId;
    }
    composer::ComposerState *composer() const;
    void setComposer(composer::ComposerState *composer);

    // Loads the canvas's conversation, or tells the host the panel's own id.
    Q_INVOKABLE void begin();
    // Sends the prompt; false (nothing happens) when blank or while an
    // answer runs.
    Q_INVOKABLE bool send(const QString &text);
    // The composer's send: its text with its attachments and sources;
    // nothing while an attachment uploads.
    Q_INVOKABLE bool sendComposed();
    // Stops the answer being received.
    Q_INVOKABLE void stop();
    // Inserts an answer's text into the editor.
    Q_INVOKABLE void insertToCanvas(const QString &text);

Q_SIGNALS:
    void inputsChanged();
    void shownChanged();
    void conversationIdChanged();
    // The canvas has no conversation: the panel's own id, once.
    void conversationCreated(const QString &conversationId);
    void inserted();

protected:
    void started() override;
    void onReset() override;

private:
    api::AgentApi &api();
    QString resolveAgent(bool *usesModel) const;
    // The agent the composer shows in agent mode: picked, else the
    // conversation's, else the first active one; none without agents.
    const models::AgentResponse *resolvedAgent() const;
    bool sendMessage(const QString &text, const QVariantList &shownFiles, const QList<json::Json> &files,
                     const QStringList &sources);
    // The composer shows the panel's mode and agent, locked once the
    // conversation started, and the stop action while an answer runs.
    void showInComposer();
    void composerModeChanged(bool agentMode);
    void composerAgentChanged();
    // A new thread: no messages, a new own conversation id.
    void resetThread();
    QCoro::Task<void> loadHistory(QString conversationId);
    QCoro::Task<void> answer(QString agentId, api::AgentChatRequest request);
    // True when the answer ended with this event.
    bool handle(const chat::AgentSseEvent &event);
    void appendChunk(const QString &chunk);
    // The answer's row shows the text streamed so far, once per piece read.
    void showStreamed();
    void finalize(std::optional<QString> errorText = std::nullopt);
    void dropRun();

    CanvasChatMessageListModel m_rows;
    std::unique_ptr<api::AgentApi> m_api;
    std::unique_ptr<api::CancelToken> m_token;
    core::Lane m_answer;
    core::Lane m_history;
    QString m_canvasId;
    QString m_canvasConversationId;
    QPointer<CanvasEditorController> m_editor;
    QPointer<composer::ComposerState> m_composer;
    QMetaObject::Connection m_composerChanges[4];
    bool m_showing = false; // the panel is setting the composer
    QString m_streamed;
    bool m_streamedUnshown = false;
    QVariantList m_sources; // of the answer being received
    bool m_started = false;
    bool m_begun = false;
};

} // namespace kestrum::desktop
