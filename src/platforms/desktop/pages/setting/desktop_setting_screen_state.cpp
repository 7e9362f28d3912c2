/*
 * Holds which settings page is selected and supplies the screen's texts and the user's identity.
 * The selection changes by a direct choice or by a page request left in the navigation provider,
 * which is taken once and then cleared. Identity is read from CacheAuth on each call and not
 * stored here, so the change signals are what make the view read it again. The free functions map
 * a page to its name and its localized texts, and a role to whether management is shown.
 */
#include "platforms/desktop/pages/setting/desktop_setting_screen_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "generated/message_catalogues.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/navigation/desktop_sidebar_state.h"

namespace kestrum {

namespace setting_pages {

// These names are fixed and not localized, unlike title and description, so code may compare
// against them. The empty text after the switch answers a value outside the enum.
QString name(SettingPageType page)
{
    switch (page) {
    case SettingPageType::MyAccount:
        return QStringLiteral("myAccount");
    case SettingPageType::General:
        return QStringLiteral("general");
    case SettingPageType::Members:
        return QStringLiteral("members");
    case SettingPageType::AiConnectors:
        return QStringLiteral("aiConnectors");
    case SettingPageType::Groups:
        return QStringLiteral("groups");
    case SettingPageType::Tags:
        return QStringLiteral("tags");
    case SettingPageType::AuditLog:
        return QStringLiteral("auditLog");
    case SettingPageType::StatsUsage:
        return QStringLiteral("statsUsage");
    }
    return QString();
}

QString title(SettingPageType page)
{
    // Fetched on each call, so the text is in the language current at that moment; a kept copy
    // would go stale when the locale changes.
    const S &s = S::current();
    switch (page) {
    case SettingPageType::MyAccount:
        return s.setting_my_account();
    case SettingPageType::General:
        return s.setting_general();
    case SettingPageType::Members:
        return s.setting_members();
    case SettingPageType::AiConnectors:
        return s.setting_ai_connectors();
    case SettingPageType::Groups:
        return s.setting_groups();
    case SettingPageType::Tags:
        return s.setting_tags();
    case SettingPageType::AuditLog:
        return s.setting_audit_log();
    case SettingPageType::StatsUsage:
        return s.setting_stats_usage();
    }
    return QString();
}

QString description(SettingPageType page)
{
    const S &s = S::current();
    switch (page) {
    case SettingPageType::MyAccount:
        return s.setting_my_account_desc();
    case SettingPageType::General:
        return s.setting_general_desc();
    case SettingPageType::Members:
        return s.setting_members_desc();
    case SettingPageType::AiConnectors:
        return s.setting_ai_connectors_desc();
    case SettingPageType::Groups:
        return s.setting_groups_desc();
    case SettingPageType::Tags:
        return s.setting_tags_desc();
    case SettingPageType::AuditLog:
        return s.setting_audit_log_desc();
    case SettingPageType::StatsUsage:
        return s.setting_stats_usage_desc();
    }
    return QString();
}

bool showsManagementForRole(const QString &role)
{
    // Spaces and case are ignored: " Member " gives false, while "admin" gives true. An empty role
    // also differs from "member" and gives true.
    return role.trimmed().compare(QLatin1String("member"), Qt::CaseInsensitive) != 0;
}

} // namespace setting_pages

DesktopSettingScreenState::DesktopSettingScreenState(QObject *parent)
    : core::Notifier<DesktopSettingScreenModel>(core::Scope::Workspace, DesktopSettingScreenModel::getDefault(), parent)
{
}

DesktopSettingScreenState::DesktopSettingScreenState(core::Container &container)
    : core::Notifier<DesktopSettingScreenModel>(container, core::Scope::Workspace)
{
    started();
}

// Needs the container, so without one nothing is connected. The identity signals are forwarded as
// one identityChanged, which the getters below rely on as they keep no copy.
void DesktopSettingScreenState::started()
{
    if (!container())
        return;
    CacheAuth &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::authChanged, this, &DesktopSettingScreenState::identityChanged);
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, &DesktopSettingScreenState::identityChanged);
    connect(&auth, &CacheAuth::userInfoChanged, this, &DesktopSettingScreenState::identityChanged);
    // The title follows the interface language.
    connect(&MessageCatalogues::instance(), &MessageCatalogues::localeChanged, this,
            &DesktopSettingScreenState::stateChanged);
    auto &navigation = container()->get<DesktopNavigationProvider>();
    connect(&navigation, &core::NotifierBase::stateChanged, this, &DesktopSettingScreenState::takeRequest);
    // A request may have been set before this screen existed, and the connection above reports
    // only later changes, so the present state is checked once by hand.
    takeRequest();
    // Identity values read before the container was there were empty; this makes the view read
    // them again.
    Q_EMIT identityChanged();
}

void DesktopSettingScreenState::takeRequest()
{
    // Uses the container unchecked: it is called only from started(), after the check there, and
    // through the connection made there.
    auto &navigation = container()->get<DesktopNavigationProvider>();
    const std::optional<SettingPageType> requested = navigation.state().initialSettingsPage;
    // Most navigation changes carry no request. The state after clearing carries none either, so
    // the selected page stays as it is.
    if (!requested)
        return;
    update([&](DesktopSettingScreenModel &next) { next.selectedPage = *requested; });
    // Cleared once the change that carried it has reached everyone.
    QMetaObject::invokeMethod(
        &navigation, [&navigation] { navigation.clearInitialSettingsPage(); }, Qt::QueuedConnection);
}

QString DesktopSettingScreenState::titleNote() const
{
    return state().selectedPage == SettingPageType::AuditLog ? QStringLiteral("Track & Review Activity") : QString();
}

bool DesktopSettingScreenState::showsManagement() const
{
    if (!container())
        return false;
    // Without a container the answer is false, but a workspace without a role is passed on as an
    // empty text, which counts as not a member.
    return setting_pages::showsManagementForRole(container()->get<CacheAuth>().originalWorkspace().userRole.value_or(QString()));
}

QString DesktopSettingScreenState::userName() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->name.value_or(QString()) : QString();
}

QString DesktopSettingScreenState::userAvatar() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    // Trimmed, so an avatar of only spaces comes out empty, the same as none.
    return user ? user->avatar.value_or(QString()).trimmed() : QString();
}

QString DesktopSettingScreenState::userInitial() const
{
    return DesktopSidebarState::initialOf(userName(), QStringLiteral("U"));
}

void DesktopSettingScreenState::selectPage(int page)
{
    // The page arrives as a plain int, so it is checked before the cast. The check relies on
    // General being the lowest value of the enum and MyAccount the highest; a page added outside
    // these two could not be selected.
    if (page < int(SettingPageType::General) || page > int(SettingPageType::MyAccount))
        return;
    update([&](DesktopSettingScreenModel &next) { next.selectedPage = SettingPageType(page); });
}

} // namespace kestrum
