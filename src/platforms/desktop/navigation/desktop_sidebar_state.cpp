/*
 * Drives the desktop sidebar: the workspace and person it shows, its popup, and the actions that
 * lead to other destinations or sign out. Names and pictures are read from the container's
 * providers at each call, and identityChanged tells listeners to read them again. Navigation goes
 * out through DesktopNavigationProvider and comes back through its stateChanged signal into
 * m_destination. Without a container, the getters give empty or default values and the navigation
 * and sign-out actions do nothing.
 */
#include "platforms/desktop/navigation/desktop_sidebar_state.h"

#include "app/routes/app_route.h"
#include "app/state/app_root_state.h"
#include "app/state/in_app_provider.h"
#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/home/chat/agent_chat_provider.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/avatars.h"
#include "widgets/commons/dialog_host.h"

namespace kestrum {

DesktopSidebarState::DesktopSidebarState(QObject *parent)
    : core::Notifier<DesktopSidebarUIModel>(core::Scope::User, DesktopSidebarUIModel::getDefault(), parent)
{
}

DesktopSidebarState::DesktopSidebarState(core::Container &container)
    : core::Notifier<DesktopSidebarUIModel>(container, core::Scope::User)
{
    watchIdentity();
}

void DesktopSidebarState::started()
{
    watchIdentity();
    // Values read before the container was there were empty or defaults, so listeners are told to
    // read again.
    Q_EMIT identityChanged();
}

void DesktopSidebarState::watchIdentity()
{
    if (!container())
        return;
    followNavigation();
    CacheAuth &auth = container()->get<CacheAuth>();
    // watchIdentity() can run twice, from the constructor and from started(); the unique
    // connection keeps identityChanged from being sent twice per change.
    connect(&auth, &CacheAuth::authChanged, this, &DesktopSidebarState::identityChanged, Qt::UniqueConnection);
    auto &settings = container()->get<GeneralSettingProvider>();
    connect(&settings, &core::NotifierBase::stateChanged, this, &DesktopSidebarState::identityChanged,
            Qt::UniqueConnection);
}

void DesktopSidebarState::followNavigation()
{
    // Qt cannot make a lambda connection unique, so the workspace set below doubles as the mark
    // that this already ran.
    if (m_frameWorkspace)
        return;
    CacheAuth &auth = container()->get<CacheAuth>();
    m_frameWorkspace = auth.xOrgId();
    auto &navigation = container()->get<DesktopNavigationProvider>();
    m_destination = navigation.state().currentDestination;
    connect(&navigation, &core::NotifierBase::stateChanged, this, [this, &navigation] {
        const int next = navigation.state().currentDestination;
        // stateChanged comes for every navigation operation, also when the destination is the
        // same. A frame whose person signed out or whose workspace changed keeps its last
        // destination instead of following the new one.
        if (next == m_destination || !frameIsCurrent())
            return;
        m_destination = next;
        Q_EMIT destinationChanged();
    });
}

bool DesktopSidebarState::frameIsCurrent() const
{
    const CacheAuth &auth = container()->get<CacheAuth>();
    // The workspace is compared with the one recorded in followNavigation(), so a frame made for
    // "a" stops being current once "b" is chosen.
    return !auth.auth().accessToken().isEmpty() && auth.xOrgId() == m_frameWorkspace.value_or(QString());
}

QString DesktopSidebarState::initialOf(const QString &name, const QString &mark)
{
    // "  ada" gives "A"; a name of spaces alone gives the mark.
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return mark;
    // A whole character, also outside the basic plane.
    const int length = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(length).toUpper();
}

QString DesktopSidebarState::workspaceName() const
{
    return container() ? container()->get<GeneralSettingProvider>().state().workspace.name.value_or(QString())
                       : QString();
}

QString DesktopSidebarState::workspaceLogo() const
{
    return container() ? container()->get<GeneralSettingProvider>().shownLogo() : QString();
}

QString DesktopSidebarState::workspaceInitial() const
{
    return initialOf(workspaceName(), kWorkspaceMark);
}

QString DesktopSidebarState::userAvatar() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    // Trimmed, so an avatar of spaces counts as none and userAvatarContent() falls back to the
    // initial.
    return user ? user->avatar.value_or(QString()).trimmed() : QString();
}

QString DesktopSidebarState::userInitial() const
{
    if (!container())
        return kUserMark;
    const auto user = container()->get<CacheAuth>().user();
    return initialOf(user ? user->name.value_or(QString()) : QString(), kUserMark);
}

QString DesktopSidebarState::userName() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->name.value_or(QString()).trimmed() : QString();
}

int DesktopSidebarState::workspaceLogoContent() const
{
    return workspaceLogo().isEmpty() ? Avatars::Initial : Avatars::Picture;
}

int DesktopSidebarState::userAvatarContent() const
{
    return userAvatar().isEmpty() ? Avatars::Initial : Avatars::Picture;
}

bool DesktopSidebarState::signedOut() const
{
    // Without a container this is false, so the popup can still be opened.
    return container() && !container()->get<CacheAuth>().isLogged();
}

void DesktopSidebarState::setPopupOpen(bool open)
{
    // A frame fading out after "Log out" has no workspaces to show.
    if (open && signedOut())
        return;
    // A direct open or close ends the special first tap that headerEntered() sets up.
    m_openedByEntry = false;
    update([open](DesktopSidebarUIModel &next) { next.popupOpen = open; });
}

void DesktopSidebarState::headerEntered()
{
    // A repeated entry must not run on: the popup is open by then, so m_openedByEntry would turn
    // false and the next tap would close it.
    if (state().headerHovered || signedOut())
        return;
    m_openedByEntry = !state().popupOpen;
    update([](DesktopSidebarUIModel &next) {
        next.headerHovered = true;
        next.popupOpen = true;
    });
}

void DesktopSidebarState::headerExited()
{
    // Leaving does not close the popup; it only makes the next tap a plain toggle.
    m_openedByEntry = false;
    update([](DesktopSidebarUIModel &next) { next.headerHovered = false; });
}

void DesktopSidebarState::headerTapped()
{
    // After an entry opened the popup, the first tap leaves it open and the second closes it. With
    // the popup open before the entry, the first tap closes it.
    if (m_openedByEntry && state().popupOpen) {
        m_openedByEntry = false;
        return;
    }
    setPopupOpen(!state().popupOpen);
}

void DesktopSidebarState::closePopup()
{
    setPopupOpen(false);
}

void DesktopSidebarState::select(int destination)
{
    if (container())
        container()->get<DesktopNavigationProvider>().navigateTo(destination);
}

void DesktopSidebarState::newChat()
{
    if (!container())
        return;
    auto &navigation = container()->get<DesktopNavigationProvider>();
    // The request is counted first, so a chat screen made by the navigation already finds the new
    // number.
    navigation.triggerNewConversation();
    navigation.navigateTo(DesktopNavigationDestinations::Chat);
}

void DesktopSidebarState::openProfile()
{
    select(DesktopNavigationDestinations::Settings);
}

void DesktopSidebarState::openWorkspaceSettings()
{
    if (container())
        container()->get<DesktopNavigationProvider>().navigateToSettings(SettingPageType::General);
}

void DesktopSidebarState::inviteMembers()
{
    if (container())
        container()->get<DesktopNavigationProvider>().navigateToSettings(SettingPageType::Members);
}

void DesktopSidebarState::signOut()
{
    if (!container())
        return;
    core::Container &c = *container();
    closePopup();
    auto &analytics = c.get<AnalyticsService>();
    // Logged before the user id is cleared, so the event still belongs to the person leaving.
    analytics.logEvent(QStringLiteral("auth_sign_out"));
    analytics.setUserId(std::nullopt);
    CacheAuth &auth = c.get<CacheAuth>();
    // The stored sign-in, the current workspace and the token go; every
    // piece of the person's and the workspace's state is reset with them
    // (conversation lists, agent chat, navigation requests, workspace lists).
    auth.logout();
    // Screens that watch the workspace epoch rebuild, as after a switch.
    if (auth.hasWorkspaceHook())
        c.get<AppRootState>().onWorkspaceChanged();
    if (c.has<AgentChatProvider>())
        c.get<AgentChatProvider>().clearMessages();
    c.get<InAppProvider>().setIsFirstTimeOpenApp(true);
    qCInfo(lcApp) << "signed out from the desktop shell";
    // The move to the sign-in page comes last, once the state left behind is reset.
    c.get<AppRoute>().navigateWithFade(AppRoute::kSignIn);
}

void DesktopSidebarState::confirmSignOut()
{
    // The popup stays under the question: Cancel leaves it open, the sign-out
    // closes it.
    run(askToSignOut(), [] {});
}

QCoro::Task<void> DesktopSidebarState::askToSignOut()
{
    if (!container())
        co_return;
    const S &s = S::current();
    DialogHost &dialogs = container()->get<DialogHost>();
    m_askingToSignOut = true;
    const auto answer = co_await guarded(dialogs.showConfirmation(s.setting_members_popup_logout_title(), QString(),
                                                                  s.setting_members_popup_logout_btn(),
                                                                  s.btn_cancel(),
                                                                  [&dialogs](int id) { dialogs.close(id, true); }));
    if (!answer)
        co_return;
    m_askingToSignOut = false;
    // Only a result that converts to true signs out, so a dialog closed with an empty value counts
    // as Cancel.
    if (answer->toBool())
        signOut();
}

} // namespace kestrum
