/*
 * Runs the desktop chat screen on top of the shared conversation selection: the first load of the
 * list, requests arriving through navigation, the canvas beside the conversation and the notices
 * after renaming or deleting. A view calls begin() with its starting conversation and trigger; if
 * the container is not known yet, the load is put off until started(). The new-conversation
 * trigger is a number that is remembered in m_view and taken from the navigation, so that one
 * request is acted on once.
 */
#include "platforms/desktop/pages/chat/chat_screen_state.h"

#include "core/container.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {

ChatScreenState::ChatScreenState(QObject *parent)
    : ChatSelectionState(kPageSize, parent)
{
    connect(this, &ChatSelectionState::outcome, this, &ChatScreenState::tell);
    connect(this, &ChatSelectionState::conversationStarted, this, &ChatScreenState::scrollListToTop);
}

ChatScreenState::ChatScreenState(core::Container &container, QObject *parent)
    : ChatSelectionState(container, kPageSize, parent)
{
    connect(this, &ChatSelectionState::outcome, this, &ChatScreenState::tell);
    connect(this, &ChatSelectionState::conversationStarted, this, &ChatScreenState::scrollListToTop);
    // With the container given at construction, attaching need not wait for started(), which calls
    // attach() again without effect.
    attach();
}

ChatScreenState::~ChatScreenState() = default;

void ChatScreenState::started()
{
    attach();
    if (m_beginPending) {
        m_beginPending = false;
        // This finishes what begin() had to put off. Its conversation id is read back from
        // m_lastRequested, where begin() stored it.
        takeBeginTrigger();
        firstLoad(!m_lastRequested.isEmpty());
    }
}

void ChatScreenState::attach()
{
    // Both the constructor and started() can come here, so the flag lets the base attach only
    // once, and not before there is a container.
    if (m_screenAttached || !container())
        return;
    m_screenAttached = true;
    ChatSelectionState::attach();
}

void ChatScreenState::resetState()
{
    m_view = {};
    ChatSelectionState::resetState();
    Q_EMIT stateChanged();
}

void ChatScreenState::onReset()
{
    ChatSelectionState::onReset();
    // This id lies outside m_view, so resetting the view does not clear it.
    m_lastRequested.clear();
}

void ChatScreenState::tell(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Renamed:
        Q_EMIT notice(QStringLiteral("Conversation renamed"), false);
        break;
    case Outcome::RenameRefused:
        Q_EMIT notice(QStringLiteral("Failed to rename conversation"), false);
        break;
    case Outcome::Deleted:
        Q_EMIT notice(QStringLiteral("The chat has been deleted"), true);
        break;
    case Outcome::DeleteRefused:
        Q_EMIT notice(QStringLiteral("Failed to delete conversation"), false);
        break;
    }
}

bool ChatScreenState::showsPlaceholders() const
{
    if (!container())
        return false;
    const HomeUIModel &list = container()->get<HomeProvider>().state();
    // Placeholders appear only while nothing is listed; a reload over existing conversations
    // leaves them visible.
    return list.isLoading && list.conversations.isEmpty();
}

void ChatScreenState::begin(const QString &conversationId, int newConversationTrigger)
{
    selectConversation(conversationId);
    changeView(m_view, [&](ChatScreenView &next) { next.lastNewConversationTrigger = newConversationTrigger; });
    // Remembering the id makes conversationRequested() ignore the same id if the view's binding
    // reports it again.
    m_lastRequested = conversationId;
    // Made by a view: the list loads once the container is known.
    if (!container()) {
        m_beginPending = true;
        return;
    }
    takeBeginTrigger();
    firstLoad(!conversationId.isEmpty());
}

void ChatScreenState::takeBeginTrigger()
{
    // The prompt is wanted only if the navigation still had this trigger to give. The wish is kept
    // in a flag, since the view may not be on screen yet; shown() acts on it.
    if (container()
        && container()->get<DesktopNavigationProvider>().takeNewConversationTrigger(m_view.lastNewConversationTrigger))
        m_promptWanted = true;
}

void ChatScreenState::shown()
{
    if (!m_promptWanted)
        return;
    // Lowered before the signal, so showing the screen again does not ask for the keyboard a
    // second time.
    m_promptWanted = false;
    Q_EMIT promptKeyboardWanted();
}

void ChatScreenState::firstLoad(bool clearNavigation)
{
    // Stored before openList(), because listOpened() reads it. Only a screen begun with a
    // conversation clears the navigation's selection.
    m_clearNavigationOnLoad = clearNavigation;
    openList();
}

void ChatScreenState::listOpened()
{
    changeView(m_view, [](ChatScreenView &next) { next.entered = true; });
    if (m_clearNavigationOnLoad && container())
        container()->get<DesktopNavigationProvider>().clearSelectedConversation();
}

void ChatScreenState::conversationRequested(const QString &conversationId)
{
    if (conversationId.isEmpty() || conversationId == m_lastRequested)
        return;
    // Set while the selection runs, so a repeated request for this id from inside it is turned
    // away by the check above.
    m_lastRequested = conversationId;
    selectConversation(conversationId);
    // Cleared in the navigation once the view's binding that asked has
    // settled: clearing it from inside that binding would run it again.
    if (container()) {
        auto &navigation = container()->get<DesktopNavigationProvider>();
        // The navigation object is also the context of the queued call, so Qt drops the call if
        // that object is destroyed first.
        QMetaObject::invokeMethod(&navigation, [&navigation] { navigation.clearSelectedConversation(); },
                                  Qt::QueuedConnection);
    }
    // The same id asked again later is a new request.
    m_lastRequested.clear();
}

void ChatScreenState::newConversationTriggered(int trigger)
{
    // Zero and negative values mean no request, and a number already seen is not acted on again:
    // after 3, another 3 is ignored and 4 starts a conversation.
    if (trigger <= 0 || trigger == m_view.lastNewConversationTrigger)
        return;
    changeView(m_view, [trigger](ChatScreenView &next) { next.lastNewConversationTrigger = trigger; });
    // Taken from the navigation as well, so a later begin() does not find the same trigger still
    // waiting.
    if (container())
        container()->get<DesktopNavigationProvider>().takeNewConversationTrigger(trigger);
    createNewConversation();
}

void ChatScreenState::conversationChosen()
{
    closeCanvas();
}

void ChatScreenState::startingNewConversation()
{
    closeCanvas();
    Q_EMIT newConversationRequested();
}

void ChatScreenState::selectedConversationDeleted()
{
    // The deleted conversation cannot stay selected, so a new one takes its place.
    createNewConversation();
}

void ChatScreenState::openCanvas(const QString &canvasId, const QString &title, const QString &conversationId)
{
    // All fields change in one step, so no observer sees the new id with the old title. Content
    // left by an earlier card is cleared, as canvasHasCard is false here.
    changeView(m_view, [&](ChatScreenView &next) {
        next.isCanvasOpen = true;
        next.canvasId = canvasId;
        next.canvasTitle = title;
        next.canvasConversationId = conversationId;
        next.canvasHasCard = false;
        next.canvasContent.clear();
    });
}

void ChatScreenState::openCanvasCard(const QString &canvasId, const QString &title, const QString &content,
                                     const QString &conversationId)
{
    changeView(m_view, [&](ChatScreenView &next) {
        next.isCanvasOpen = true;
        next.canvasId = canvasId;
        next.canvasTitle = title;
        next.canvasConversationId = conversationId;
        // The flag tells a card with empty content apart from a canvas opened without a card.
        next.canvasHasCard = true;
        next.canvasContent = content;
    });
}

void ChatScreenState::closeCanvas()
{
    changeView(m_view, [](ChatScreenView &next) {
        next.isCanvasOpen = false;
        next.canvasId.clear();
        next.canvasTitle.clear();
        next.canvasConversationId.clear();
        next.canvasHasCard = false;
        next.canvasContent.clear();
    });
}

QString ChatScreenState::highlightedTitle(const QString &title, const QString &query)
{
    // The matching is left to the shared title rules; only the opening and closing tags around a
    // match are chosen here.
    return conversation_title::marked(title, query,
                                      QStringLiteral("<span style=\"font-weight:700; background-color:#FEF0C7\">"),
                                      QStringLiteral("</span>"));
}

} // namespace kestrum
