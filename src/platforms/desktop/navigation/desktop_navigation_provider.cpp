/*
 * Holds which destination the desktop frame shows and the requests one screen leaves for another.
 * An operation copies the current state, changes the copy and passes it to publish(), which stores
 * it and reports a changed destination. Ids and pages wait in the state until they are replaced,
 * cleared or reset, while the two counters tell repeated requests apart. The QML forms turn an
 * empty id into none and call the operations that take an optional id.
 */
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include "app/state/shared_files_notifier.h"
#include "app/storage/cache_auth.h"
#include "app/state/shared_text_notifier.h"
#include "pages/home/shared_content_handover.h"

namespace kestrum {

namespace {

using Destinations = DesktopNavigationDestinations;

// An absent or empty replacement keeps the old value.
void replaceIfGiven(std::optional<QString> &field, const std::optional<QString> &value)
{
    if (value && !value->isEmpty())
        field = value;
}

std::optional<QString> idOrNone(const QString &id)
{
    return id.isEmpty() ? std::nullopt : std::optional<QString>(id);
}

} // namespace

DesktopNavigationProvider::DesktopNavigationProvider(core::Container &container)
    : core::Notifier<DesktopNavigationState>(core::Scope::Workspace)
    , m_container(container)
{
    const auto toHome = [this, &container] {
        // A change can also mean that the content was taken, so home is shown only while something
        // still waits.
        if (sharedContentWaits(container))
            navigateTo(Destinations::Home);
    };
    connect(&container.get<SharedFilesNotifier>(), &SharedFilesNotifier::stateChanged, this, toHome);
    connect(&container.get<SharedTextNotifier>(), &SharedTextNotifier::stateChanged, this, toHome);
}

QString DesktopNavigationDestinations::label(int destination)
{
    // Entries follow the Destination enum's order, as in the two tables below: index 3 is the
    // drive in each. A new destination needs kCount and all three tables changed; an index outside
    // 0 to 5 gives an empty string.
    static const char *const labels[kCount] = {"Home", "Chat", "Canvas", "Drive", "Agents", "Setting"};
    return destination >= 0 && destination < kCount ? QString::fromLatin1(labels[destination]) : QString();
}

QString DesktopNavigationDestinations::iconPath(int destination)
{
    static const char *const icons[kCount] = {"assets/app/svg/ic_home.svg",   "assets/app/svg/ic_chat.svg",
                                              "assets/app/svg/new_canvas_file_icon.svg",
                                              "assets/app/svg/ic_folder.svg", "assets/app/svg/agent_icon.svg",
                                              "assets/app/svg/setting_icon.svg"};
    return destination >= 0 && destination < kCount ? QString::fromLatin1(icons[destination]) : QString();
}

QString DesktopNavigationDestinations::key(int destination)
{
    static const char *const keys[kCount] = {"home", "chat", "canvas", "drive", "agents", "settings"};
    return destination >= 0 && destination < kCount ? QString::fromLatin1(keys[destination]) : QString();
}

QString DesktopNavigationDestinations::text(Destination destination)
{
    return QStringLiteral("DesktopNavigationDestination.") + key(destination);
}

DesktopNavigationState DesktopNavigationState::clearConversation() const
{
    DesktopNavigationState next = *this;
    next.selectedConversationId.reset();
    next.initialSettingsPage.reset();
    return next;
}

void DesktopNavigationProvider::publish(DesktopNavigationState next)
{
    // Both values are read before setState(), which replaces the old state and takes the moved
    // one. The signal comes after it, so its receivers already find the new state.
    const int previous = state().currentDestination;
    const int current = next.currentDestination;
    setState(std::move(next));
    if (previous != current)
        Q_EMIT destinationChanged(previous, current);
}

void DesktopNavigationProvider::resetState()
{
    if (!m_container.get<CacheAuth>().isLogged()) {
        // Signed out: the next person starts where everyone starts.
        DesktopNavigationState next = DesktopNavigationState::getDefault();
        // The counters carry over because m_newConversationTriggerTaken is not reset: with 5
        // taken, a count restarted at 0 would have its next five requests refused.
        next.newConversationTrigger = state().newConversationTrigger;
        next.pendingDriveFolderTrigger = state().pendingDriveFolderTrigger;
        publish(std::move(next));
        return;
    }
    // Still signed in means a workspace switch: the destination, settings page and agent form
    // request stay.
    DesktopNavigationState next = state();
    next.selectedConversationId.reset();
    next.selectedCanvasId.reset();
    next.pendingDriveFolderId.reset();
    publish(std::move(next));
}

void DesktopNavigationProvider::navigateTo(int destination)
{
    if (destination < 0 || destination >= Destinations::kCount)
        return;
    // Compared before publish() replaces the state. Only this method reports a repeat;
    // navigateToChat() and its like send no destinationAskedAgain when their destination already
    // shows.
    const bool again = state().currentDestination == DesktopNavigationDestination(destination);
    DesktopNavigationState next = state();
    next.currentDestination = DesktopNavigationDestination(destination);
    publish(std::move(next));
    if (again)
        Q_EMIT destinationAskedAgain(destination);
}

void DesktopNavigationProvider::navigateToChat(const std::optional<QString> &conversationId)
{
    DesktopNavigationState next = state();
    next.currentDestination = Destinations::Chat;
    // With "a" held, an id of "b" replaces it, while none or "" moves to the chat and leaves "a"
    // selected.
    replaceIfGiven(next.selectedConversationId, conversationId);
    publish(std::move(next));
}

void DesktopNavigationProvider::navigateToCanvas(const std::optional<QString> &canvasId)
{
    DesktopNavigationState next = state();
    next.currentDestination = Destinations::Canvas;
    replaceIfGiven(next.selectedCanvasId, canvasId);
    publish(std::move(next));
}

void DesktopNavigationProvider::selectCanvas(const std::optional<QString> &canvasId)
{
    DesktopNavigationState next = state();
    next.selectedCanvasId = canvasId && !canvasId->isEmpty() ? canvasId : std::nullopt;
    publish(std::move(next));
}

void DesktopNavigationProvider::navigateToDriveFolder(const std::optional<QString> &folderId)
{
    DesktopNavigationState next = state();
    next.currentDestination = Destinations::Drive;
    replaceIfGiven(next.pendingDriveFolderId, folderId);
    // Counted also when the folder is the one already pending, so asking for it twice still shows
    // as a new request.
    ++next.pendingDriveFolderTrigger;
    publish(std::move(next));
}

void DesktopNavigationProvider::clearPendingDriveFolder()
{
    DesktopNavigationState next = state();
    // The counter stays: lowering it could make a later request look like one already handled.
    next.pendingDriveFolderId.reset();
    publish(std::move(next));
}

void DesktopNavigationProvider::openCreateAgent()
{
    DesktopNavigationState next = state();
    next.currentDestination = Destinations::Agents;
    next.shouldOpenCreateAgentForm = true;
    publish(std::move(next));
}

void DesktopNavigationProvider::clearOpenCreateAgentForm()
{
    DesktopNavigationState next = state();
    next.shouldOpenCreateAgentForm = false;
    publish(std::move(next));
}

void DesktopNavigationProvider::navigateToSettings(std::optional<SettingPageType> page)
{
    DesktopNavigationState next = state();
    next.currentDestination = Destinations::Settings;
    // Without a page, one left by an earlier request keeps waiting.
    if (page)
        next.initialSettingsPage = page;
    publish(std::move(next));
}

void DesktopNavigationProvider::clearInitialSettingsPage()
{
    DesktopNavigationState next = state();
    next.initialSettingsPage.reset();
    publish(std::move(next));
}

void DesktopNavigationProvider::clearSelectedConversation()
{
    // Also drops a waiting settings page, as clearConversation() empties both.
    publish(state().clearConversation());
}

void DesktopNavigationProvider::triggerNewConversation()
{
    DesktopNavigationState next = state();
    // Changes no destination; a caller that wants the chat shown navigates as well.
    ++next.newConversationTrigger;
    publish(std::move(next));
}

bool DesktopNavigationProvider::takeNewConversationTrigger(int trigger)
{
    // The number taken starts at 0, so 0 is never a request. After 3 is taken, 1 to 3 give false
    // and 4 gives true.
    if (trigger <= m_newConversationTriggerTaken)
        return false;
    m_newConversationTriggerTaken = trigger;
    return true;
}

void DesktopNavigationProvider::openChat(const QString &conversationId)
{
    // openChat("") therefore shows the chat with the conversation already held.
    navigateToChat(idOrNone(conversationId));
}

void DesktopNavigationProvider::openCanvas(const QString &canvasId)
{
    navigateToCanvas(idOrNone(canvasId));
}

void DesktopNavigationProvider::openDriveFolder(const QString &folderId)
{
    navigateToDriveFolder(idOrNone(folderId));
}

} // namespace kestrum
