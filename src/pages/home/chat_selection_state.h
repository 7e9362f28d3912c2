#pragma once

// The conversation selection of the chat, as both layouts run it over the
// shared conversation list (HomeProvider), shown as `conversations`: which
// conversation is selected
// (and the title it was chosen with), the list's search and paging
// (ConversationSearch, in pages of the size the layout asks for), a new
// conversation, the conversation the chat content has just created (a
// placeholder entry at the top of the list, selected), the entry fetched
// again once an answer of it ended, and renaming and deleting.
//
// Outcomes are told as values (`outcome`, and `renameFinished` /
// `deleteFinished` for the dialogs); each layout's state derives from this
// one and adds its texts, its limits and its own layout state. Workspace
// state: a workspace switch or a sign-out forgets the selection and the
// search.

#include "core/notifier.h"
#include "pages/home/conversation_search.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

Q_MOC_INCLUDE("pages/home/conversation_list_model.h")
Q_MOC_INCLUDE("pages/home/chat/chat_content_state.h")

namespace kestrum {

class ChatContentState;
class ConversationListModel;

struct ChatSelectionUIModel {
    // The conversation shown; none: a new one (or the home content).
    QString selectedConversationId;
    // The title it was chosen with (may be empty).
    QString selectedTitle;
    // The trimmed search text in lower case (for marking the matches).
    QString searchQuery;
    // A keyword search waits for its debounce or its answer.
    bool isSearching = false;

    static ChatSelectionUIModel getDefault() { return {}; }
    bool operator==(const ChatSelectionUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ChatSelectionState : public kestrum::core::NotifierBase {
#else
class ChatSelectionState : public core::Notifier<ChatSelectionUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString selectedConversationId READ selectedConversationId NOTIFY stateChanged)
    // The selected conversation's title as the list holds it now (a rename,
    // or a title that arrived later), else the one it was chosen with; ""
    // when it has none yet (a new conversation's placeholder).
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectedTitleChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY stateChanged)
    // The list's own flags, read from the shared list.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY listChanged)
    Q_PROPERTY(bool isLoadingMore READ isLoadingMore NOTIFY listChanged)
    // The list's rows, once the state knows its container.
    Q_PROPERTY(kestrum::ConversationListModel *conversations READ conversations NOTIFY conversationsChanged)
    // The chat content under this selection: the conversation it creates is
    // listed and selected, an answer that ended has its entry fetched again,
    // and the title an answer gives itself heads the conversation.
    Q_PROPERTY(kestrum::ChatContentState *chatContent READ chatContent WRITE setChatContent NOTIFY chatContentChanged)
    // What heads the open conversation: the title its last answer gave it
    // (until the list's title for it changes), else `selectedTitle`, else
    // the layout's word for a conversation without a title.
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerTitleChanged)
public:
    // What a rename or a delete came to.
    enum class Outcome { Renamed, RenameRefused, Deleted, DeleteRefused };
    Q_ENUM(Outcome)

    ~ChatSelectionState() override;

    QString selectedConversationId() const { return state().selectedConversationId; }
    QString selectedTitle() const;
    bool hasSelection() const { return !state().selectedConversationId.isEmpty(); }
    QString searchQuery() const { return state().searchQuery; }
    bool isSearching() const { return state().isSearching; }
    bool isLoading() const;
    bool isLoadingMore() const;
    ConversationListModel *conversations() const { return m_rows; }
    ChatContentState *chatContent() const { return m_content; }
    void setChatContent(ChatContentState *content);
    QString headerTitle() const;

    Q_INVOKABLE void setSearchText(const QString &text);
    // The field is emptied and the first page loads without keyword.
    Q_INVOKABLE void clearSearch();
    // The list moved: `offset` of at most `maxOffset`.
    Q_INVOKABLE void listScrolled(qreal offset, qreal maxOffset);

    // A row's tap (or a conversation another screen asked for).
    Q_INVOKABLE void selectConversation(const QString &conversationId, const QString &title = QString());
    // Back to no conversation.
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void createNewConversation();
    // The chat content created this conversation with its first answer, of
    // `agentId`: a placeholder at the top of the list (once), and it is
    // selected.
    Q_INVOKABLE void newConversationStarted(const QString &conversationId, const QString &agentId = QString());
    // An answer of the conversation ended: its entry is fetched again (its
    // title, its last change).
    Q_INVOKABLE void streamingCompleted(const QString &conversationId);

    Q_INVOKABLE void renameConversation(const QString &conversationId, const QString &title);
    Q_INVOKABLE void deleteConversation(const QString &conversationId);

    // The rename dialog's rules: the message under the field ("" none) and
    // whether OK may save `text` in place of `currentTitle`.
    Q_INVOKABLE static QString renameError(const QString &text);
    Q_INVOKABLE static bool canRename(const QString &text, const QString &currentTitle);

Q_SIGNALS:
    void listChanged();
    void conversationsChanged();
    void selectedTitleChanged();
    void chatContentChanged();
    void headerTitleChanged();
    // The chat content's new conversation went to the top of the list.
    void conversationStarted(const QString &conversationId);
    void outcome(kestrum::ChatSelectionState::Outcome outcome, const QString &conversationId);
    // A rename or a delete that was asked came to this.
    void renameFinished(bool renamed);
    void deleteFinished(bool deleted);
    // A rename without an identifier: nothing is asked, and the dialog
    // stays as it was before its save.
    void renameNotSent();

protected:
    // `pageSize`: the list's page, the layout's.
    ChatSelectionState(int pageSize, QObject *parent);
    ChatSelectionState(core::Container &container, int pageSize, QObject *parent);

    // Once the container is known (made by a view: when it is complete).
    virtual void attach();
    void started() override { attach(); }
    void onReset() override;
    QString workspaceId() const;
    // The search field's text as typed.
    const QString &searchText() const { return m_search.text(); }
    // The search goes without a load of its own: no text, no query, none waiting.
    void forgetSearch();
    // The list is shown (the phone's drawer opened, the desktop's chat
    // screen came): its first page, of the layout's size, loads for the
    // current workspace without keyword; `listOpened` follows once it came
    // back, also when it failed (the list keeps its own failure) and when
    // a reset came on the way.
    void openList();

    // What the layout does besides: a row was chosen; the selection was
    // cleared; a new conversation starts (the selection is cleared already); the selected conversation
    // was deleted (by default the selection is cleared).
    virtual void conversationChosen() {}
    virtual void selectionCleared() {}
    virtual void startingNewConversation() {}
    virtual void selectedConversationDeleted() { clearSelection(); }
    // The first page of `openList` came back.
    virtual void listOpened() {}
    // The header's title of a conversation without one yet.
    virtual QString untitledHeader() const { return QString(); }

private:
    void answerTitleFound(const QString &conversationId, const QString &title);
    void titleMayHaveChanged();
    void showSearch(const QString &query, bool searching);
    QCoro::Task<void> runRename(QString conversationId, QString title);
    QCoro::Task<void> runDelete(QString conversationId);
    QCoro::Task<void> loadFirstPage();
    QCoro::Task<void> runOpenList();

    int m_pageSize;
    ConversationSearch m_search;
    ConversationListModel *m_rows = nullptr;
    ChatContentState *m_content = nullptr;
    QMetaObject::Connection m_contentGone;
    // The title an answer gave the conversation `m_answerTitleOf`, and the
    // list's title it was found under.
    QString m_answerTitle;
    QString m_answerTitleOf;
    QString m_titleSeen;
    bool m_attached = false;
};

} // namespace kestrum
