/*
 * Turns the resource types, action codes and byte counts of the audit log into labels, icon paths
 * and sizes. Constant tables pair each word with a pointer to a member function of the catalogue
 * S; the pointer is called on S::current() at lookup, so the tables are built once while the texts
 * still follow the language. Resource lookups scan one table and share one builder. Action names
 * try the whole code first, then its last word as a verb, then plain capitalised words. Unknown
 * input never fails: it falls back to its own words or to a general icon.
 */
#include "pages/audit_log/audit_log_vocabulary.h"

#include "generated/l10n.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace kestrum {

namespace {

QString svg(const char *file)
{
    return QStringLiteral("assets/app/svg/") + QLatin1String(file);
}

// The icon is a bare file name, to which svg() adds the folder; the last two numbers are the
// icon's size in pixels per layout.
struct ResourceEntry {
    const char *type;
    QString (S::*label)() const;
    const char *icon;
    int handheld;
    int desktop;
};

const std::array<ResourceEntry, 19> &resourceEntries()
{
    // The array size must match the rows: one row too many does not compile, one too few leaves an
    // entry of null pointers that the lookups would still visit.
    static const std::array<ResourceEntry, 19> entries{{
        {"user", &S::audit_log_resource_user, "user_group_icon.svg", 16, 24},
        {"organization", &S::audit_log_resource_organization, "organization_filter_icon.svg", 18, 26},
        {"role", &S::audit_log_resource_role, "role_filter_icon.svg", 18, 26},
        {"group", &S::audit_log_resource_group, "group_filter_icon.svg", 18, 26},
        {"document", &S::audit_log_resource_document, "document_filter_icon.svg", 18, 26},
        {"folder", &S::audit_log_resource_folder, "folder_audit_log_icon.svg", 16, 24},
        {"integration", &S::audit_log_resource_integration, "trash_icon.svg", 18, 28},
        {"permission", &S::audit_log_resource_permission, "permission_filter_icon.svg", 18, 26},
        {"connector", &S::audit_log_resource_connector, "connector_filter_icon.svg", 18, 26},
        {"conversation", &S::audit_log_resource_conversation, "conversation_filter_icon.svg", 18, 26},
        {"knowledge", &S::audit_log_resource_knowledge, "knowledge_audit_log_icon.svg", 20, 32},
        {"chat", &S::audit_log_resource_chat, "conversation_filter_icon.svg", 18, 26},
        {"payment", &S::audit_log_resource_payment, "payment_filter_icon.svg", 16, 22},
        {"subscription", &S::audit_log_resource_subscription, "subscription_filter_icon.svg", 18, 26},
        {"invoice", &S::audit_log_resource_invoice, "invoice_filter_icon.svg", 18, 26},
        {"system", &S::audit_log_resource_system, "system_filter_icon.svg", 18, 26},
        {"message", &S::audit_log_resource_message, "conversation_filter_icon.svg", 18, 26},
        {"tag", &S::audit_log_resource_tag, "tag_title_icon.svg", 18, 26},
        {"agent", &S::audit_log_resource_agent, "agent_icon.svg", 18, 26},
    }};
    return entries;
}

ResourceTypeConfig configOf(const ResourceEntry &entry, DeviceType device)
{
    // The outer parentheses are required, since a call binds tighter than .* does. Every device
    // other than Mobile gets the desktop size.
    return {svg(entry.icon), device == DeviceType::Mobile ? entry.handheld : entry.desktop, (S::current().*entry.label)()};
}

struct KnownAction {
    const char *code;
    QString (S::*name)() const;
};

// Whole codes whose text the word rules would not give: AUTH_LOGIN would come out as "Login Auth",
// because "login" is not among the verbs. Codes are compared for equality, so the order of the
// rows does not matter.
const std::array<KnownAction, 42> &knownActions()
{
    static const std::array<KnownAction, 42> actions{{
        {"AUTH_LOGIN", &S::audit_log_action_logged_in},
        {"AUTH_LOGOUT", &S::audit_log_action_logged_out},
        {"AUTH_REGISTER", &S::audit_log_action_registered},
        {"AUTH_EMAIL_VERIFY", &S::audit_log_action_verified_email},
        {"USER_STATUS_CHANGE", &S::audit_log_action_changed_user_status},
        {"USER_PROFILE_UPDATE", &S::audit_log_action_updated_user_profile},
        {"ORG_MEMBER_INVITE", &S::audit_log_action_invited_org_member},
        {"ORG_MEMBER_JOIN", &S::audit_log_action_joined_org},
        {"ORG_MEMBER_REMOVE", &S::audit_log_action_removed_org_member},
        {"ORG_OWNER_CHANGE", &S::audit_log_action_changed_org_owner},
        {"ORG_SETTINGS_UPDATE", &S::audit_log_action_updated_org_settings},
        {"ROLE_ASSIGN", &S::audit_log_action_assigned_role},
        {"ROLE_REVOKE", &S::audit_log_action_revoked_role},
        {"GROUP_MEMBER_ADD", &S::audit_log_action_added_group_member},
        {"GROUP_MEMBER_REMOVE", &S::audit_log_action_removed_group_member},
        {"DOCUMENT_ARCHIVE", &S::audit_log_action_archived_document},
        {"DOCUMENT_RESTORE", &S::audit_log_action_restored_document},
        {"DOCUMENT_DOWNLOAD", &S::audit_log_action_downloaded_document},
        {"DOCUMENT_COPY", &S::audit_log_action_copied_document},
        {"DOCUMENT_VERSION_CREATE", &S::audit_log_action_created_document_version},
        {"PERMISSION_GRANT", &S::audit_log_action_granted_permission},
        {"CONNECTOR_CONNECT", &S::audit_log_action_connected_connector},
        {"CONNECTOR_DISCONNECT", &S::audit_log_action_disconnected_connector},
        {"CONNECTOR_SYNC_SUCCESS", &S::audit_log_action_connector_sync_success},
        {"CONNECTOR_SYNC_FAILED", &S::audit_log_action_connector_sync_failed},
        {"CONNECTOR_SETTINGS_UPDATE", &S::audit_log_action_updated_connector_settings},
        {"CONVERSATION_VIEW", &S::audit_log_action_viewed_conversation},
        {"CONVERSATION_LIST", &S::audit_log_action_listed_conversations},
        {"CHAT_CONVERSATION_CREATE", &S::audit_log_action_created_chat_conversation},
        {"CHAT_CONVERSATION_DELETE", &S::audit_log_action_deleted_chat_conversation},
        {"CHAT_CONVERSATION_UPDATE", &S::audit_log_action_updated_chat_conversation},
        {"CHAT_MESSAGE_SEND", &S::audit_log_action_sent_chat_message},
        {"CHAT_MESSAGE_DELETE", &S::audit_log_action_deleted_chat_message},
        {"PAYMENT", &S::audit_log_action_made_payment},
        {"PAYMENT_SUCCESS", &S::audit_log_action_payment_success},
        {"PAYMENT_FAILED", &S::audit_log_action_payment_failed},
        {"SUBSCRIPTION_CREATE", &S::audit_log_action_created_subscription},
        {"SUBSCRIPTION_UPDATE", &S::audit_log_action_updated_subscription},
        {"SUBSCRIPTION_CANCEL", &S::audit_log_action_cancelled_subscription},
        {"SYSTEM_CONFIG_UPDATE", &S::audit_log_action_updated_system_config},
        {"SYSTEM_MAINTENANCE", &S::audit_log_action_system_maintenance},
        {"TAG_KNOWLEDGE_UPDATE", &S::audit_log_action_updated_tag_knowledge},
    }};
    return actions;
}

// The text of a verb word (lower case), or none.
std::optional<QString> verbText(const QString &word)
{
    // Whole words are compared, so "share" does not catch "unshare" and the order is free. Callers
    // lower the case first.
    static const std::array<std::pair<const char *, QString (S::*)() const>, 11> verbs{{
        {"create", &S::audit_log_verb_created},
        {"update", &S::audit_log_verb_updated},
        {"delete", &S::audit_log_verb_deleted},
        {"view", &S::audit_log_verb_viewed},
        {"list", &S::audit_log_verb_listed},
        {"move", &S::audit_log_verb_moved},
        {"share", &S::audit_log_verb_shared},
        {"unshare", &S::audit_log_verb_unshared},
        {"sync", &S::audit_log_verb_synced},
        {"revoke", &S::audit_log_verb_revoked},
        {"grant", &S::audit_log_verb_granted},
    }};
    for (const auto &[verb, text] : verbs) {
        if (word == QLatin1String(verb))
            return (S::current().*text)();
    }
    return std::nullopt;
}

// First character upper case, the rest lower case; an empty part stays
// empty.
QString capitalised(const QString &part)
{
    if (part.isEmpty())
        return part;
    // Codes come in capitals, so the tail has to be lowered too: "DOCUMENT" becomes "Document".
    return part.left(1).toUpper() + part.mid(1).toLower();
}

// The words of a name joined by single blanks; empty parts (two "_" in a
// row, or one at either end) leave no double blank.
QString joined(const QStringList &words)
{
    QStringList kept;
    for (const QString &word : words) {
        if (!word.isEmpty())
            kept << word;
    }
    return kept.join(QLatin1Char(' '));
}

} // namespace

namespace ResourceTypeConfigs {

// A QMap iterates by key, so the result is in alphabetical order and not in the order of the
// table.
QMap<QString, ResourceTypeConfig> getConfigs(DeviceType device)
{
    QMap<QString, ResourceTypeConfig> configs;
    for (const ResourceEntry &entry : resourceEntries())
        configs.insert(QLatin1String(entry.type), configOf(entry, device));
    return configs;
}

ResourceTypeConfig getConfig(const QString &resourceType, DeviceType device)
{
    for (const ResourceEntry &entry : resourceEntries()) {
        if (resourceType == QLatin1String(entry.type))
            return configOf(entry, device);
    }
    // No table row applies, so both sizes are given here. The label is the raw word, untranslated;
    // an empty type gets an empty label.
    return {svg("all_filter_icon.svg"), device == DeviceType::Mobile ? 16 : 24, resourceType};
}

} // namespace ResourceTypeConfigs

namespace AuditLogConstants {

QList<ResourceTypeOption> getResourceTypesList()
{
    // The order in which the options are shown, kept apart from the table's. A new type belongs in
    // both: listed only here, it would show its raw word as label; listed only in the table, it
    // could not be chosen.
    static const std::array<const char *, 19> order{
        "user", "organization", "role", "group", "document", "folder", "permission", "connector", "integration",
        "knowledge", "chat", "conversation", "message", "payment", "subscription", "invoice", "system", "tag", "agent"};
    QList<ResourceTypeOption> options;
    // "all" is no resource type, and getConfig would return the bare word for it, so its label is
    // taken straight from the catalogue.
    options.append({QStringLiteral("all"), S::current().audit_log_resource_all(), QStringLiteral("all_inclusive")});
    for (const char *type : order) {
        const QString value = QLatin1String(type);
        // Only the label is used, so the default desktop layout has no effect on the option.
        options.append({value, ResourceTypeConfigs::getConfig(value).label, QString()});
    }
    return options;
}

QString formatFileSize(std::optional<qint64> bytes)
{
    if (!bytes || *bytes == 0)
        return QString();
    static const std::array<const char *, 4> units{"B", "KB", "MB", "GB"};
    double value = double(*bytes);
    std::size_t unit = 0;
    // The cap on unit keeps the index inside the table, so 5 TB reads "5120.00 GB". 1536 bytes
    // pass once and become 1.5 KB. A negative count never enters the loop and stays in B. The unit
    // is settled before rounding: 1048575 bytes read "1024.00 KB".
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    // Two decimals, ties away from zero.
    const double rounded = std::round(value * 100.0) / 100.0;
    // Two decimals are written even for whole values, with a point in every language, as
    // QString::number ignores the locale.
    return QString::number(rounded, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

} // namespace AuditLogConstants

namespace AuditLogAction {

QString formatActionName(const QString &code)
{
    // Exact match, including letter case: "auth_login" is not found here and goes through the word
    // rules below.
    for (const KnownAction &action : knownActions()) {
        if (code == QLatin1String(action.code))
            return (S::current().*action.name)();
    }
    // Empty parts are kept by the split and dropped again by joined(): "AGENT_" has two parts and
    // gives "Agent".
    const QStringList parts = code.split(QLatin1Char('_'));
    // A code without "_" is returned untouched, capitals included; this also covers the empty
    // code.
    if (parts.size() == 1)
        return code;
    // Two words always change places, known verb or not: "AGENT_PUBLISH" gives "Publish Agent",
    // and "AGENT_DELETE" gives the catalogue's text for delete followed by "Agent".
    if (parts.size() == 2) {
        const QString verb = verbText(parts.at(1).toLower()).value_or(capitalised(parts.at(1)));
        return joined({verb, capitalised(parts.at(0))});
    }
    QStringList words;
    for (const QString &part : parts)
        words << capitalised(part);
    // With three or more words only the last can be the verb. "AGENT_FILE_MOVE" gives the text for
    // move, then "Agent File"; "AGENT_RUN_START" has no known verb and keeps its order as "Agent
    // Run Start".
    if (const auto verb = verbText(parts.last().toLower())) {
        words.removeLast();
        words.prepend(*verb);
    }
    return joined(words);
}

QString getActionIcon(const QString &code)
{
    // The first word found anywhere in the code wins, so the order matters. REMOVE must precede
    // MOVE and UNSHARE must precede SHARE, as each contains the other. PERMANENTLY comes first to
    // win over DELETE. CONNECT is last because it also sits inside CONNECTOR:
    // CONNECTOR_SYNC_FAILED thus gets the SYNC icon.
    static const std::array<std::pair<const char *, const char *>, 23> icons{{
        {"PERMANENTLY", "delete_forever_outlined"},
        {"CREATE", "add_circle_outline"},
        {"UPDATE", "edit_outlined"},
        {"DELETE", "delete_outline"},
        {"RESTORE", "restore_outlined"},
        {"ARCHIVE", "archive_outlined"},
        {"VIEW", "visibility_outlined"},
        {"LIST", "list_outlined"},
        {"REMOVE", "person_remove_outlined"},
        {"MOVE", "drive_file_move_outline"},
        {"UNSHARE", "link_off_outlined"},
        {"SHARE", "share_outlined"},
        {"SYNC", "sync_outlined"},
        {"LOGIN", "login_outlined"},
        {"LOGOUT", "login_outlined"},
        {"INVITE", "person_add_outlined"},
        {"DOWNLOAD", "download_outlined"},
        {"PAYMENT", "payment_outlined"},
        {"COPY", "content_copy_outlined"},
        {"ASSIGN", "assignment_ind_outlined"},
        {"REVOKE", "block_outlined"},
        {"GRANT", "check_circle_outline"},
        {"CONNECT", "cable_outlined"},
    }};
    for (const auto &[word, icon] : icons) {
        // The search respects letter case, so a lower-case code matches no word and gets the
        // general icon.
        if (code.contains(QLatin1String(word)))
            return QLatin1String(icon);
    }
    // Also reached by known codes that hold none of the words, such as SYSTEM_MAINTENANCE.
    return QStringLiteral("description_outlined");
}

QString iconPath(const QString &materialName)
{
    // "list_outlined" becomes "assets/app/svg/md_list_outlined.svg"; a new name in the icon table
    // needs an asset of that form.
    return QStringLiteral("assets/app/svg/md_") + materialName + QStringLiteral(".svg");
}

} // namespace AuditLogAction

namespace AuditLogPageTypes {

QString getTitle(AuditLogPageType page)
{
    const S &s = S::current();
    // Every page but overview gets the activity log's text, here and in getSubtitle, so a further
    // page type needs its own branch in both.
    return page == AuditLogPageType::overview ? s.audit_log_page_overview_title() : s.audit_log_page_activity_logs_title();
}

QString getSubtitle(AuditLogPageType page)
{
    const S &s = S::current();
    return page == AuditLogPageType::overview ? s.audit_log_page_overview_subtitle()
                                              : s.audit_log_page_activity_logs_subtitle();
}

} // namespace AuditLogPageTypes

} // namespace kestrum
