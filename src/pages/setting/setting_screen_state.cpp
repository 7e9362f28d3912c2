/*
 * Runs the settings screen around short page keys such as "members", which lead to a title, a
 * subtitle, an icon, a QML source and an analytics name. A request from outside passes through
 * requestPage to openPage, which selects the key, logs the screen and starts the loads that page
 * needs. The menu entries are not stored: they are built on each read from the cached role and the
 * current language, so a change of either has to be followed by entriesChanged.
 */
#include "pages/setting/setting_screen_state.h"

#include "app/assets/app_assets.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/setting/members/members_provider.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "services/analytics/analytics_service.h"

#include <QVariantMap>

namespace kestrum {

namespace setting_pages {

// The order here is the order of the menu entries. The lookups below match these keys letter by
// letter, so a new page needs its branch in each of them.
QStringList workspacePages()
{
    return {QStringLiteral("general"), QStringLiteral("members"), QStringLiteral("aiConnectors")};
}

QStringList managementPages()
{
    return {QStringLiteral("groups"), QStringLiteral("tags"), QStringLiteral("auditLog"), QStringLiteral("statsUsage")};
}

// The empty result for an unknown key is more than a fallback: openPage uses it to refuse the key,
// so a page without a title cannot be opened.
QString title(const QString &page)
{
    const S &s = S::current();
    if (page == u"general")
        return s.setting_general();
    if (page == u"members")
        return s.setting_members();
    if (page == u"aiConnectors")
        return s.setting_ai_connectors();
    if (page == u"groups")
        return s.setting_groups();
    if (page == u"tags")
        return s.setting_tags();
    if (page == u"auditLog")
        return s.setting_audit_log();
    if (page == u"statsUsage")
        return s.setting_stats_usage();
    if (page == u"myAccount")
        return s.setting_my_account();
    return QString();
}

QString subtitle(const QString &page)
{
    const S &s = S::current();
    if (page == u"general")
        return s.setting_general_desc();
    if (page == u"members")
        return s.setting_members_desc();
    if (page == u"aiConnectors")
        return s.setting_ai_connectors_desc();
    if (page == u"groups")
        return s.setting_groups_desc();
    if (page == u"tags")
        return s.setting_tags_desc();
    if (page == u"auditLog")
        return s.setting_audit_log_desc();
    if (page == u"statsUsage")
        return s.setting_stats_usage_desc();
    if (page == u"myAccount")
        return s.setting_my_account_desc();
    return QString();
}

// "myAccount" has no branch and gets an empty path; it is in neither menu list, so no entry asks
// for its icon.
QString iconPath(const QString &page)
{
    const AppAssets &assets = AppAssets::init();
    if (page == u"general")
        return assets.settingIcon().path;
    if (page == u"members")
        return assets.memberPanelIcon().path;
    if (page == u"aiConnectors")
        return assets.aiConnectorPanelIcon().path;
    if (page == u"groups")
        return assets.groupPanelIcon().path;
    if (page == u"tags")
        return assets.tagPanelIcon().path;
    if (page == u"auditLog")
        return assets.auditLogPanelIcon().path;
    if (page == u"statsUsage")
        return assets.usageStatsPanelIcon().path;
    return QString();
}

// These are resource paths written out in full, so moving or renaming a QML file means changing
// its line here. Groups and tags both live in the group folder.
QString source(const QString &page)
{
    if (page == u"general")
        return QStringLiteral("qrc:/Kestrum/pages/setting/general/GeneralTabContent.qml");
    if (page == u"members")
        return QStringLiteral("qrc:/Kestrum/pages/setting/members/MembersTabContent.qml");
    if (page == u"aiConnectors")
        return QStringLiteral("qrc:/Kestrum/pages/setting/ai_connectors/AIConnectorsTabContent.qml");
    if (page == u"groups")
        return QStringLiteral("qrc:/Kestrum/pages/group/GroupsContent.qml");
    if (page == u"tags")
        return QStringLiteral("qrc:/Kestrum/pages/group/TagsContent.qml");
    if (page == u"auditLog")
        return QStringLiteral("qrc:/Kestrum/pages/audit_log/AuditLogContent.qml");
    if (page == u"statsUsage")
        return QStringLiteral("qrc:/Kestrum/pages/stats_usage/StatsUsageDashboardPage.qml");
    return QString();
}

// The key is used unchanged, so "auditLog" is logged as "Settings_auditLog", and renaming a key
// also renames its screen in the analytics.
QString screenName(const QString &page)
{
    return QStringLiteral("Settings_") + page;
}

bool showsManagement(const std::optional<QString> &role)
{
    // The text is compared exactly: "owner", "admin" and a missing role give true, and just
    // "member" gives false.
    return role.value_or(QString()) != u"member";
}

} // namespace setting_pages

// Does not call started(), so the signals are not connected here; the methods below that need the
// container check for it first.
SettingScreenState::SettingScreenState(QObject *parent)
    : core::Notifier<SettingScreenModel>(core::Scope::App, SettingScreenModel::getDefault(), parent)
{
}

SettingScreenState::SettingScreenState(core::Container &container)
    : core::Notifier<SettingScreenModel>(container, core::Scope::App)
{
    started();
}

void SettingScreenState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    // Two sources are watched because the menu depends on the role in CacheAuth, while the
    // workspace on show comes from GeneralSettingProvider.
    connect(&c->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, &SettingScreenState::entriesChanged);
    connect(&c->get<GeneralSettingProvider>(), &core::NotifierBase::stateChanged, this,
            &SettingScreenState::workspaceChanged);
    // Views may have read empty values while there was no container, so both signals are sent once
    // to make them read again.
    Q_EMIT entriesChanged();
    Q_EMIT workspaceChanged();
}

QString SettingScreenState::title() const
{
    return pageOpen() ? setting_pages::title(state().selectedPage) : S::current().setting_page_manage_title();
}

void SettingScreenState::languageChanged()
{
    core::Notifier<SettingScreenModel>::languageChanged();
    // The entries' titles and descriptions too.
    Q_EMIT entriesChanged();
}

// Keeps the order of `pages`. The texts are fixed in the language of the moment, so a list already
// handed out does not change with it.
QVariantList SettingScreenState::entries(const QStringList &pages) const
{
    QVariantList list;
    for (const QString &page : pages) {
        list.append(QVariantMap{{QStringLiteral("page"), page},
                                {QStringLiteral("title"), setting_pages::title(page)},
                                {QStringLiteral("subtitle"), setting_pages::subtitle(page)},
                                {QStringLiteral("icon"), setting_pages::iconPath(page)}});
    }
    return list;
}

QVariantList SettingScreenState::workspaceEntries() const
{
    return entries(setting_pages::workspacePages());
}

QVariantList SettingScreenState::managementEntries() const
{
    return showsManagement() ? entries(setting_pages::managementPages()) : QVariantList();
}

// Without a container the answer is false, so the management group stays hidden until the role can
// be read.
bool SettingScreenState::showsManagement() const
{
    return container() && setting_pages::showsManagement(container()->get<CacheAuth>().originalWorkspace().userRole);
}

QVariant SettingScreenState::workspace() const
{
    return container() ? QVariant::fromValue(container()->get<GeneralSettingProvider>().shownWorkspace()) : QVariant();
}

void SettingScreenState::openPage(const QString &page)
{
    // An unknown or empty key leaves the selection as it is; closePage is the way to clear it.
    if (setting_pages::title(page).isEmpty() || !container())
        return;
    update([&](SettingScreenModel &next) { next.selectedPage = page; });
    container()->get<AnalyticsService>().logScreen(setting_pages::screenName(page));
    MembersProvider &members = container()->get<MembersProvider>();
    if (page == u"members") {
        const models::PageRequest first{1, MembersProvider::kFirstPageSize};
        // The loads are started one after another without waiting for their answers. The callbacks
        // are empty because the results show up in the state of MembersProvider.
        run(members.getMembers(first), [] {});
        // The roles a row's picker turns into requests, and the tab's count.
        run(members.getRoles(), [] {});
        run(members.getWaitingCount(), [] {});
    }
    // The counts the general page shows, fresh.
    if (page == u"general" || page == u"members")
        run(members.countMembers(), [] {});
}

// `requestedPage` stays as it was, so a repeated request for the page just closed does not open it
// again.
void SettingScreenState::closePage()
{
    update([](SettingScreenModel &next) { next.selectedPage.clear(); });
}

void SettingScreenState::requestPage(const QString &page)
{
    // Read before the update overwrites it. Only a change to a non-empty key opens a page: "tags"
    // after "" opens it, a second "tags" does nothing, and a request for "" in between makes
    // "tags" count as new.
    const QString previous = state().requestedPage;
    update([&](SettingScreenModel &next) { next.requestedPage = page; });
    if (!page.isEmpty() && page != previous)
        openPage(page);
}

} // namespace kestrum
