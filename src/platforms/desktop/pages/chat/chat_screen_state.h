#pragma once

// The state of the desktop chat destination around its chat content: which
// conversation is selected, the conversation panel's search (a keyword
// request 500 ms after the last change of the field) and paging (50 per
// page, the next page asked 100 px before the end), renaming and deleting
// conversations, the new-conversation requests of the navigation state, and
// whether the canvas panel is open. The conversation list itself is the
// shared HomeProvider list, shown through `conversations`.

#include "core/notifier.h"
#include "pages/home/conversation_search.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

Q_MOC_INCLUDE("platforms/desktop/pages/chat/conversation_list_model.h")

namespace kestrum {

class ConversationListModel;

struct ChatScreenUIModel {
    // The conversation the chat content shows; none: a new conversation.
    std::optional<QString> selectedConversationId;
    // The trimmed search text in lower case (for highlighting).
    QString searchQuery;
    // A keyword search waits for its debounce or its answer.
    bool isSearching = false;
    // The first load has ended (the screen fades in then).
    bool entered = false;
    // The last new-conversation request of the navigation state acted on.
    int lastNewConversationTrigger = 0;
    bool isCanvasOpen = false;
    QString canvasId;
    QString canvasTitle;
    QString canvasConversationId;
    // Opened from a message's card: the card's own copy of the canvas.
    bool canvasHasCard = false;
    QString canvasContent;

    static ChatScreenUIModel getDefault() { return {}; }
    bool operator==(const ChatScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ChatScreenState : public kestrum::core::NotifierBase {
#else
class ChatScreenState : public core::Notifier<ChatScreenUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedConversationId READ selectedConversationId NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY stateChanged)
    Q_PROPERTY(bool entered READ entered NOTIFY stateChanged)
    Q_PROPERTY(bool isCanvasOpen READ isCanvasOpen NOTIFY stateChanged)
    Q_PROPERTY(QString canvasTitle READ canvasTitle NOTIFY stateChanged)
    Q_PROPERTY(QString canvasId READ canvasId NOTIFY stateChanged)
    Q_PROPERTY(QString canvasConversationId READ canvasConversationId NOTIFY stateChanged)
    Q_PROPERTY(bool canvasHasCard READ canvasHasCard NOTIFY stateChanged)
    Q_PROPERTY(QString canvasContent READ canvasContent NOTIFY stateChanged)
    // The list's own flags, read from the shared list.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY listChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY listChanged)
    Q_PROPERTY(bool showsPlaceholders READ showsPlaceholders NOTIFY listChanged)
    Q_PROPERTY(kestrum::ConversationListModel *conversations READ conversations NOTIFY conversationsChanged)
public:
    static constexpr int kPageSize = 50;

    explicit ChatScreenState(QObject *parent = nullptr);
    explicit ChatScreenState(core::Container &container, QObject *parent = nullptr);
    ~ChatScreenState() override;

    QString selectedConversationId() const { return state().selectedConversationId.value_or(QString()); }
    QString searchQuery() const { return state().searchQuery; }
    bool isSearching() const { return state().isSearching; }
    bool entered() const { return state().entered; }
    bool isCanvasOpen() const { return state().isCanvasOpen; }
    QString canvasTitle() const { return state().canvasTitle; }
    QString canvasId() const { return state().canvasId; }
    QString canvasConversationId() const { return state().canvasConversationId; }
    bool canvasHasCard() const { return state().canvasHasCard; }
    QString canvasContent() const { return state().canvasContent; }
    bool isLoading() const;
    bool isLoadingMore() const;
    bool showsPlaceholders() const;
    ConversationListModel *conversations() const { return m_rows; }

    // The screen is shown: `conversationId` to select first ("" none) and
    // the navigation state's new-conversation counter as it is now (a
    // request made before the screen existed is not acted on again). Loads
    // the first page; the navigation's selection is cleared afterwards.
    Q_INVOKABLE void begin(const QString &conversationId, int newConversationTrigger);
    // The navigation asks for a conversation while the screen shows; ""
    // or the one asked before changes nothing.
    Q_INVOKABLE void conversationRequested(const QString &conversationId);
    // The navigation's new-conversation counter; a value not seen before
    // (and above 0) starts a new conversation.
    Q_INVOKABLE void newConversationTriggered(int trigger);

    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void clearSearch();
    // The list moved: `offset` of at most `maxOffset`.
    Q_INVOKABLE void listScrolled(qreal offset, qreal maxOffset);

    Q_INVOKABLE void selectConversation(const QString &conversationId);
    Q_INVOKABLE void createNewConversation();
    // The chat content created a conversation / finished an answer.
    Q_INVOKABLE void newConversationStarted(const QString &conversationId);
    Q_INVOKABLE void streamingCompleted(const QString &conversationId);

    // Renames or deletes a conversation of the list; the outcome arrives as
    // `notice` (and `renameFinished` / `conversationDeleted`).
    Q_INVOKABLE void renameConversation(const QString &conversationId, const QString &title);
    Q_INVOKABLE void deleteConversation(const QString &conversationId);

    Q_INVOKABLE void openCanvas(const QString &canvasId, const QString &title, const QString &conversationId);
    // A message's canvas card: its canvas id ("" while the service has not
    // stored it), title and text, and the conversation.
    Q_INVOKABLE void openCanvasCard(const QString &canvasId, const QString &title, const QString &content,
                                    const QString &conversationId);
    Q_INVOKABLE void closeCanvas();

    // The rename dialog's rules: the message under the field ("" none) and
    // whether OK may save `text` in place of `currentTitle`.
    Q_INVOKABLE static QString renameError(const QString &text);
    Q_INVOKABLE static bool canRename(const QString &text, const QString &currentTitle);
    // A title as rich text with every case-insensitive occurrence of
    // `query` marked; the rest escaped.
    Q_INVOKABLE static QString highlightedTitle(const QString &title, const QString &query);

Q_SIGNALS:
    void listChanged();
    void conversationsChanged();
    // The chat content is to start a new conversation.
    void newConversationRequested();
    // The list is to scroll to its top.
    void scrollListToTop();
    // A toast: the text, and whether it carries the check icon.
    void notice(const QString &text, bool withCheck);
    void renameFinished(bool renamed);
    void conversationDeleted(const QString &conversationId);

protected:
    void started() override;
    void onReset() override;

private:
    void attach();
    QString workspaceId() const;
    void showSearch(const QString &query, bool searching);
    QCoro::Task<void> firstLoad(bool clearNavigation);
    QCoro::Task<void> runRename(QString conversationId, QString title);
    QCoro::Task<void> runDelete(QString conversationId);

    ConversationSearch m_search;
    QString m_lastRequested;
    ConversationListModel *m_rows = nullptr;
    bool m_beginPending = false;
};

} // namespace kestrum
