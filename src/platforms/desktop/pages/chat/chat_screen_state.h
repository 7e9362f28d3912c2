#pragma once

// The state of the desktop chat destination around its chat content: the
// conversation selection of the chat (ChatSelectionState) as the
// conversation panel runs it (pages of 50, the outcomes told as notices, the
// list brought to its top for a conversation just started), the requests
// of the navigation state (a conversation to open, a new conversation), the
// screen's fade-in once the first page has loaded, and whether the canvas
// panel is open. The conversation list itself is the shared HomeProvider
// list, shown through `conversations`.

#include "pages/home/chat_selection_state.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// What only the desktop screen shows.
struct ChatScreenView {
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

    bool operator==(const ChatScreenView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class ChatScreenState : public kestrum::ChatSelectionState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool entered READ entered NOTIFY stateChanged)
    Q_PROPERTY(bool isCanvasOpen READ isCanvasOpen NOTIFY stateChanged)
    Q_PROPERTY(QString canvasTitle READ canvasTitle NOTIFY stateChanged)
    Q_PROPERTY(QString canvasId READ canvasId NOTIFY stateChanged)
    Q_PROPERTY(QString canvasConversationId READ canvasConversationId NOTIFY stateChanged)
    Q_PROPERTY(bool canvasHasCard READ canvasHasCard NOTIFY stateChanged)
    Q_PROPERTY(QString canvasContent READ canvasContent NOTIFY stateChanged)
    Q_PROPERTY(bool showsPlaceholders READ showsPlaceholders NOTIFY listChanged)
public:
    static constexpr int kPageSize = 50;

    explicit ChatScreenState(QObject *parent = nullptr);
    explicit ChatScreenState(core::Container &container, QObject *parent = nullptr);
    ~ChatScreenState() override;

    bool entered() const { return m_view.entered; }
    bool isCanvasOpen() const { return m_view.isCanvasOpen; }
    QString canvasTitle() const { return m_view.canvasTitle; }
    QString canvasId() const { return m_view.canvasId; }
    QString canvasConversationId() const { return m_view.canvasConversationId; }
    bool canvasHasCard() const { return m_view.canvasHasCard; }
    QString canvasContent() const { return m_view.canvasContent; }
    bool showsPlaceholders() const;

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
    // The screen has come in (its entrance ended): a screen made for a new
    // conversation the sidebar asked for tells its prompt to take the keyboard.
    Q_INVOKABLE void shown();

    Q_INVOKABLE void openCanvas(const QString &canvasId, const QString &title, const QString &conversationId);
    // A message's canvas card: its canvas id ("" while the service has not
    // stored it), title and text, and the conversation.
    Q_INVOKABLE void openCanvasCard(const QString &canvasId, const QString &title, const QString &content,
                                    const QString &conversationId);
    Q_INVOKABLE void closeCanvas();

    // A title as rich text with every case-insensitive occurrence of
    // `query` marked; the rest escaped.
    Q_INVOKABLE static QString highlightedTitle(const QString &title, const QString &query);

Q_SIGNALS:
    // The chat content is to start a new conversation.
    void newConversationRequested();
    // The list is to scroll to its top.
    void scrollListToTop();
    // The screen, made for a new conversation the sidebar asked for, has
    // come in: the prompt takes the keyboard.
    void promptKeyboardWanted();
    // A toast: the text, and whether it carries the check icon.
    void notice(const QString &text, bool withCheck);

protected:
    void started() override;
    void attach() override;
    void resetState() override;
    void onReset() override;
    void conversationChosen() override;
    void startingNewConversation() override;
    void selectedConversationDeleted() override;
    void listOpened() override;

private:
    void tell(Outcome outcome);
    // The first page loads; the navigation's selection is cleared after it.
    void firstLoad(bool clearNavigation);

    ChatScreenView m_view;
    QString m_lastRequested;
    bool m_screenAttached = false;
    bool m_beginPending = false;
    // Made for a new conversation the sidebar asked for: its prompt takes
    // the keyboard once the screen has come in.
    bool m_promptWanted = false;
    // Asks the navigation whether the new-conversation request the screen
    // began with is still untaken, and notes that the prompt then wants the keyboard.
    void takeBeginTrigger();
    bool m_clearNavigationOnLoad = false;
};

} // namespace kestrum
