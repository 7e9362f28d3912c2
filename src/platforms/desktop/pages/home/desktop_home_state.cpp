/*
 * Fits the shared home page to the desktop: the base gets a fixed look, two of its signals are
 * passed on under the names declared here, and opened items become calls on the navigation
 * provider. Questions of names, AI permission and message content go to the shared rule functions,
 * with this class supplying the current user and workspace where needed. Its own state is the
 * pinned flag of the tabs, written through changeView().
 */
#include "platforms/desktop/pages/home/desktop_home_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/home_content/home_message_rules.h"
#include "pages/home/welcome_rules.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

namespace kestrum {

namespace {

constexpr HomePageState::Look kDesktopLook{
    .sharedContentDelayMs = 0,
    .loadsChatSettings = true,
    .loadsTabs = false,
    .sendWaitsForUploads = false,
    .handsOverAtOnce = false,
    .reloadsBeforeFile = true,
};

} // namespace

DesktopHomeState::DesktopHomeState(QObject *parent)
    : HomePageState(kDesktopLook, parent)
{
    // Signal to signal, with no code in between. Neither constructor delegates to the other, so
    // both make these connections.
    connect(this, &HomePageState::messageSent, this, &DesktopHomeState::sendMessage);
    connect(this, &HomePageState::promptFocusRequested, this, &DesktopHomeState::scrollToPromptRequested);
}

DesktopHomeState::DesktopHomeState(core::Container &container, QObject *parent)
    : HomePageState(kDesktopLook, container, parent)
{
    connect(this, &HomePageState::messageSent, this, &DesktopHomeState::sendMessage);
    connect(this, &HomePageState::promptFocusRequested, this, &DesktopHomeState::scrollToPromptRequested);
}

QString DesktopHomeState::firstNameOf(const std::optional<models::UserResponse> &user)
{
    return welcome_rules::firstNameOf(user);
}

bool DesktopHomeState::mayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId)
{
    return welcome_rules::mayUseAi(user, workspaceId);
}

bool DesktopHomeState::composerMayUseAi() const
{
    // The container is tested first because both lookups go through it; without one the answer is
    // false.
    return container()
           && welcome_rules::composerMayUseAi(container()->get<ChatProvider>().state().userInfo,
                                              container()->get<CacheAuth>().xOrgId());
}

std::optional<PendingMessageModel> DesktopHomeState::messageOf(const composer::ComposerUIModel &composer)
{
    return home_message_rules::messageOf(composer);
}

void DesktopHomeState::onReset()
{
    // A reset unpins the tabs until tabsMoved() reports a position again.
    changeView(m_stickyTabs, [](bool &pinned) { pinned = false; });
}

void DesktopHomeState::tabsMoved(qreal topInWindow)
{
    // Strictly above the window: -1 pins the tabs, 0 still leaves them in the flow.
    const bool pinned = topInWindow < 0;
    changeView(m_stickyTabs, [pinned](bool &shown) { shown = pinned; });
}

void DesktopHomeState::openChat(const HomeFileItem &item)
{
    // The item's own id stands in only when the conversation id is absent; one that is present but
    // empty is passed on as it is.
    if (container())
        container()->get<DesktopNavigationProvider>().navigateToChat(item.conversationId.value_or(item.id));
}

void DesktopHomeState::openCanvas(const HomeFileItem &item)
{
    if (container())
        container()->get<DesktopNavigationProvider>().navigateToCanvas(item.id);
}

void DesktopHomeState::showFile(const HomeFileItem &item)
{
    if (const std::optional<QString> url = item.previewUrl()) {
        Q_EMIT previewRequested(item, *url);
        return;
    }
    container()->get<DesktopNavigationProvider>().navigateToDrive();
}

void DesktopHomeState::addFileToChat(const HomeFileItem &item)
{
    if (!composer())
        return;
    // Attached before the signal, so the file is already handed over when the view turns to the
    // prompt. An item without a preview address is attached too, with an empty one.
    attachOnly(item, item.previewUrl().value_or(QString()));
    Q_EMIT scrollToPromptRequested();
}

} // namespace kestrum
