/*
 * Keeps a share dialog's state in one UI model and talks to the service through KnowledgeProvider.
 * User actions change the model with update(); the resulting stateChanged rebuilds the row models,
 * and a change in the provider rebuilds the search results. Requests are coroutines started with
 * run(), and an empty result from guarded() ends them before they touch the state again. After an
 * accepted change of access the list is loaded anew, then told() announces it. The provider has to
 * be bound by attach() first, and the knowledge ids have to be set before started(), which does
 * the first load.
 */
#include "pages/knowledge/share_dialog_state.h"

#include "app/assets/app_assets.h"
#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "models/domain/share_entity_type.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "pages/knowledge/share_roles.h"
#include "pages/knowledge/share_row_model.h"
#include "widgets/commons/toast_helper.h"

#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QGuiApplication>

namespace kestrum {

namespace share_dialog {

// Fixed English wording, used by groupText() while m_catalogueTexts is off. QString::number writes
// no digit grouping, so 1200 reads "Group • 1200 people".
QString groupLine(qint64 memberCount)
{
    return QStringLiteral("Group \u2022 ") + QString::number(memberCount) + QStringLiteral(" people");
}

// The upper-casing does not depend on the system language: "ida" gives "I" under any locale.
QString initialOf(const QString &name)
{
    return name.isEmpty() ? QString() : name.left(1).toUpper();
}

} // namespace share_dialog

namespace {

using share_dialog::groupLine;
using share_dialog::initialOf;

// The same names as the map keys refreshRows() writes for a permission row. A key added in one
// place has to be added in the other.
const QList<QByteArray> kPermissionRoles{"key", "permissionId", "entityId", "entityName", "subtitle", "avatar",
                                         "initial", "hasAvatar", "isGroupRow", "isGroupKind", "isOrganization", "isOwner",
                                         "isEditor", "roleLabel", "isRemoving", "isExpanded", "members"};
// Matches the keys written by refreshResults().
const QList<QByteArray> kResultRoles{"key", "entryId", "name", "subtitle", "avatar", "hasAvatar", "initial", "isGroup", "added"};
// Matches the keys of the second list built in refreshRows(), the picked entries.
const QList<QByteArray> kPickedRoles{"key", "entryId", "name", "subtitle", "avatar", "hasAvatar", "initial", "isGroup", "isEditor",
                                     "roleLabel"};

// Whatever is not editor reads as viewer, owner included, so refreshRows() sorts out the owner
// before it calls this.
QString roleLabelOf(SharePermissionType role)
{
    return role == SharePermissionType::editor ? S::current().permission_editor() : S::current().permission_viewer();
}

} // namespace

// Leaves the provider, the controller and the timer unset; started() binds them once a container
// is there. Until then the getters fall back to defaults such as "Organization" or false.
ShareDialogState::ShareDialogState(QObject *parent)
    : core::Notifier<ShareDialogUIModel>(core::Scope::Workspace, ShareDialogUIModel::getDefault(), parent)
    , m_permissionRows(std::make_unique<ShareRowModel>(kPermissionRoles))
    , m_resultRows(std::make_unique<ShareRowModel>(kResultRoles))
    , m_pickedRows(std::make_unique<ShareRowModel>(kPickedRoles))
{
}

// With the container at hand everything is bound at once, so the actions work even before
// started() has run.
ShareDialogState::ShareDialogState(core::Container &container)
    : core::Notifier<ShareDialogUIModel>(container, core::Scope::Workspace)
    , m_permissionRows(std::make_unique<ShareRowModel>(kPermissionRoles))
    , m_resultRows(std::make_unique<ShareRowModel>(kResultRoles))
    , m_pickedRows(std::make_unique<ShareRowModel>(kPickedRoles))
{
    attach(container);
}

// Defined here because the header merely forward-declares ShareRowModel and ClockTimer, and
// unique_ptr needs the complete types to delete them.
ShareDialogState::~ShareDialogState() = default;

// Binds once: a set m_knowledge makes a second call return, so the constructor and started() can
// both call it without doubling the connections below.
void ShareDialogState::attach(core::Container &container)
{
    if (m_knowledge)
        return;
    m_container = &container;
    m_knowledge = &KnowledgeProvider::fileList(container);
    m_controller = &container.get<ShareDialogController>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    // The text is read when the timer fires, not when it was started, so the request carries what
    // the field holds by then.
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] {
        run(knowledge().searchShareKnowledge(state().searchText, m_searchTake), [] {});
    });
    // The search results and the access list behind the "added" marks live in the provider. The
    // permission rows are drawn from this dialog's own copy and wait for loadAccessData(), so they
    // are not rebuilt here.
    connect(m_knowledge, &core::NotifierBase::stateChanged, this, [this] { refreshResults(); });
    // A pick or a dropped pick changes the "added" marks too, so the results are rebuilt along
    // with the rows. Neither refresh calls update(), which would lead back here.
    connect(this, &core::NotifierBase::stateChanged, this, [this] {
        refreshRows();
        refreshResults();
    });
}

// Returning for want of a container leaves m_started false, so a later call can still do the work.
void ShareDialogState::started()
{
    if (!container())
        return;
    attach(*container());
    if (m_started)
        return;
    m_started = true;
    // Values set before attach() raised stateChanged while nothing was connected, so the first
    // fill is done by hand.
    refreshRows();
    refreshResults();
    // The ids have to be there by now: setKnowledgeIds() stores them but loads nothing.
    if (state().knowledgeIds.isEmpty())
        return;
    // The access list is asked for all ids together, the share link for the first one.
    run(loadAccessData(), [] {});
    run(knowledge().fetchShareInformation(state().knowledgeIds.first()), [] {});
}

// A search still waiting would otherwise fire after the reset. The timer is null when attach()
// never ran.
void ShareDialogState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
}

// Precondition: attach() has run. Q_ASSERT vanishes in release builds, so callers test m_knowledge
// first or run after the binding.
KnowledgeProvider &ShareDialogState::knowledge() const
{
    Q_ASSERT(m_knowledge);
    return *m_knowledge;
}

void ShareDialogState::setKnowledgeIds(const QStringList &ids)
{
    update([&](ShareDialogUIModel &next) { next.knowledgeIds = ids; });
}

void ShareDialogState::setTitle(const QString &title)
{
    update([&](ShareDialogUIModel &next) { next.title = title; });
}

// The three lists are searched in the order given and the first match wins. The test for an empty
// share id keeps a folder without a folder id from matching an empty knowledgeId.
QString ShareDialogState::itemName(const QString &knowledgeId) const
{
    if (!m_knowledge)
        return {};
    const FileListScreenUIModel &lists = m_knowledge->state();
    for (const auto *items : {&lists.fileData, &lists.fileDataInFolder, &lists.fileDataFilter}) {
        for (const models::KnowledgeDataResponse &item : *items) {
            // A folder is shared by its folder id, a file by its document id.
            const QString shareId = item.isFolder() ? item.folderId.value_or(QString()) : item.documentId;
            if (!shareId.isEmpty() && shareId == knowledgeId)
                return item.originalFilename;
        }
    }
    return {};
}

QString ShareDialogState::headerTitle() const
{
    return QStringLiteral("Shared to \"") + state().title + u'"';
}

QAbstractItemModel *ShareDialogState::permissionRows() const
{
    return m_permissionRows.get();
}

QAbstractItemModel *ShareDialogState::resultRows() const
{
    return m_resultRows.get();
}

QAbstractItemModel *ShareDialogState::pickedRows() const
{
    return m_pickedRows.get();
}

QString ShareDialogState::generalAccessLabel() const
{
    return state().isOrganizationAccess ? organizationLabel() : restrictedLabel();
}

QString ShareDialogState::restrictedLabel() const
{
    return QStringLiteral("Only people invited");
}

// The fallback is for a missing container or an absent name; a name that is present but empty is
// returned as it is.
QString ShareDialogState::workspaceName() const
{
    if (m_container) {
        const auto &workspace = m_container->get<CacheAuth>().originalWorkspace();
        if (workspace.name)
            return *workspace.name;
    }
    return QStringLiteral("Organization");
}

QString ShareDialogState::organizationLabel() const
{
    return QStringLiteral("Everyone at ") + workspaceName();
}

QString ShareDialogState::workspaceRoleLabel() const
{
    return roleLabelOf(state().workspaceRole);
}

QString ShareDialogState::viewerLabel() const
{
    return S::current().action_viewer();
}

QString ShareDialogState::editorLabel() const
{
    return S::current().action_editor();
}

QString ShareDialogState::deleteLabel() const
{
    return S::current().action_delete();
}

QString ShareDialogState::addMembersLabel() const
{
    return S::current().addMembersTitle();
}

// The invalid QVariant returned before attach() reaches QML as undefined.
QVariant ShareDialogState::workspace() const
{
    if (!m_container)
        return QVariant();
    return QVariant::fromValue(m_container->get<CacheAuth>().originalWorkspace());
}

// Read from the provider, not from this model, so its change is announced by resultsChanged, which
// refreshResults() emits.
bool ShareDialogState::isSearching() const
{
    return m_knowledge && knowledge().state().isSearchingShare;
}

// Also true before a first search as long as both lists are empty. Whether the results are open at
// all is a separate matter, kept in resultsVisible.
bool ShareDialogState::showsNoResults() const
{
    return m_knowledge && !isSearching() && knowledge().state().searchGroups.isEmpty()
        && knowledge().state().searchMembers.isEmpty();
}

// Builds the permission rows and the picked rows afresh from the state and hands over complete
// lists. It reads the state without changing it, which is what lets it run from stateChanged.
void ShareDialogState::refreshRows()
{
    const ShareDialogUIModel &now = state();
    QList<QVariantMap> rows;
    for (const models::PermissionDetail &entry : now.permissions) {
        const ShareEntityType kind = share_entity_type::fromString(entry.entityType);
        const SharePermissionType role = share_roles::roleOf(entry.permissionType);
        // Compares the service's raw word, apart from the parsed kind. This flag decides on the
        // owner mark, the removing mark and the expansion; kind decides on the subtitle and the
        // avatar.
        const bool groupRow = entry.entityType == u"group";
        QString subtitle = entry.entityEmail;
        if (kind == ShareEntityType::organization)
            subtitle = S::current().entity_organization();
        else if (kind == ShareEntityType::group)
            subtitle = groupText(entry.members.size());
        // Members travel inside their row as plain maps. A missing avatar becomes an empty string
        // with hasAvatar false, so a view can fall back to the initial.
        QVariantList members;
        for (const auto &member : entry.members) {
            members.append(QVariantMap{{QStringLiteral("name"), member.name},
                                       {QStringLiteral("email"), member.email},
                                       {QStringLiteral("avatar"), member.avatar.value_or(QString())},
                                       {QStringLiteral("hasAvatar"), !member.avatar.value_or(QString()).isEmpty()},
                                       {QStringLiteral("initial"), initialOf(member.name)}});
        }
        // The key joins type and id: a user and a group that both have id 7 become "user:7" and
        // "group:7" and stay distinct. Note the two different ids behind the marks: removing holds
        // entity ids, expanded holds permission ids.
        rows.append(QVariantMap{
            {QStringLiteral("key"), entry.entityType + u':' + entry.entityId},
            {QStringLiteral("permissionId"), entry.id},
            {QStringLiteral("entityId"), entry.entityId},
            {QStringLiteral("entityName"), entry.entityName},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("avatar"), entry.entityAvatar.value_or(QString())},
            {QStringLiteral("hasAvatar"), kind != ShareEntityType::organization && !entry.entityAvatar.value_or(QString()).isEmpty()},
            {QStringLiteral("initial"), initialOf(entry.entityName)},
            {QStringLiteral("isGroupRow"), groupRow},
            {QStringLiteral("isGroupKind"), kind == ShareEntityType::group},
            {QStringLiteral("isOrganization"), kind == ShareEntityType::organization},
            {QStringLiteral("isOwner"), !groupRow && role == SharePermissionType::owner},
            {QStringLiteral("isEditor"), role == SharePermissionType::editor},
            {QStringLiteral("roleLabel"), role == SharePermissionType::owner ? S::current().permission_owner()
                                                                             : roleLabelOf(role)},
            {QStringLiteral("isRemoving"), !groupRow && now.removing.contains(entry.entityId)},
            {QStringLiteral("isExpanded"), groupRow && now.expanded.contains(entry.id)},
            {QStringLiteral("members"), members},
        });
    }
    m_permissionRows->show(rows);

    QList<QVariantMap> picked;
    // The bare id is enough as a key here, because pick() refuses an id that addedIds() already
    // lists.
    for (const AddingItem &item : now.addingItems) {
        const bool editor = item.permission == PermissionType::Editor;
        picked.append(QVariantMap{{QStringLiteral("key"), item.id},
                                  {QStringLiteral("entryId"), item.id},
                                  {QStringLiteral("name"), item.name},
                                  {QStringLiteral("subtitle"), item.email},
                                  {QStringLiteral("avatar"), item.avatarText()},
                                  {QStringLiteral("hasAvatar"), !item.avatarText().isEmpty()},
                                  {QStringLiteral("initial"), initialOf(item.name)},
                                  {QStringLiteral("isGroup"), item.isGroup},
                                  {QStringLiteral("isEditor"), editor},
                                  {QStringLiteral("roleLabel"), roleLabelOf(editor ? SharePermissionType::editor
                                                                                   : SharePermissionType::viewer)}});
    }
    m_pickedRows->show(picked);
}

// Joins the entities in the provider's first access record with the picked ones: u1 and u2 with
// access plus a picked g1 give [u1, u2, g1]. It compares bare ids without their kind, and it needs
// attach() to have run.
QStringList ShareDialogState::addedIds() const
{
    QStringList out;
    const auto &access = knowledge().state().accessShareData;
    if (!access.isEmpty()) {
        for (const models::PermissionDetail &entry : access.first().permissions)
            out.append(entry.entityId);
    }
    for (const AddingItem &item : state().addingItems)
        out.append(item.id);
    return out;
}

// Changing m_catalogueTexts rebuilds no rows by itself; rows already shown take the other wording
// at the next refresh.
QString ShareDialogState::groupText(qint64 memberCount) const
{
    return m_catalogueTexts ? S::current().label_group_member_count(memberCount) : groupLine(memberCount);
}

// Lists the groups first, then the members, and marks those in addedIds(). It does nothing before
// attach(), as both lists come from the provider.
void ShareDialogState::refreshResults()
{
    if (!m_knowledge)
        return;
    const QStringList added = addedIds();
    QList<QVariantMap> rows;
    for (const auto &group : knowledge().state().searchGroups) {
        // The prefix keeps a group and a user with equal ids apart as rows, while entryId carries
        // the bare id that pick() looks for.
        rows.append(QVariantMap{{QStringLiteral("key"), QStringLiteral("group:") + group.id},
                                {QStringLiteral("entryId"), group.id},
                                {QStringLiteral("name"), group.name},
                                {QStringLiteral("subtitle"), groupText(group.memberCount)},
                                {QStringLiteral("avatar"), QString()},
                                {QStringLiteral("hasAvatar"), false},
                                {QStringLiteral("initial"), QString()},
                                {QStringLiteral("isGroup"), true},
                                {QStringLiteral("added"), added.contains(group.id)}});
    }
    for (const auto &member : knowledge().state().searchMembers) {
        rows.append(QVariantMap{{QStringLiteral("key"), QStringLiteral("user:") + member.id},
                                {QStringLiteral("entryId"), member.id},
                                {QStringLiteral("name"), member.name},
                                {QStringLiteral("subtitle"), member.email},
                                {QStringLiteral("avatar"), member.avatarText()},
                                {QStringLiteral("hasAvatar"), !member.avatarText().isEmpty()},
                                {QStringLiteral("initial"), initialOf(member.name)},
                                {QStringLiteral("isGroup"), false},
                                {QStringLiteral("added"), added.contains(member.id)}});
    }
    m_resultRows->show(rows);
    // Sent on each rebuild, even when the rows came out equal: isSearching, showsNoResults and
    // canCopyLink hang on this signal and may have changed without them.
    Q_EMIT resultsChanged();
}

// The pointer leads into state().permissions and is good only until the state changes. Callers
// take what they need from it before an update() or a co_await. Null means no entry has that id.
const models::PermissionDetail *ShareDialogState::entryOf(const QString &entityId) const
{
    for (const models::PermissionDetail &entry : state().permissions) {
        if (entry.entityId == entityId)
            return &entry;
    }
    return nullptr;
}

void ShareDialogState::toast(const QString &text, bool success)
{
    if (!m_container)
        return;
    ToastHelper &toasts = m_container->get<ToastHelper>();
    if (success)
        toasts.showSuccess(text, AppAssets::init().checkSuccessIcon().path);
    else
        toasts.showError(text);
}

// accessChanged goes out even without a controller. The controller's signal names all items of the
// dialog, not just the ones a request touched.
void ShareDialogState::told(bool shared)
{
    Q_EMIT accessChanged();
    if (!m_controller)
        return;
    if (shared)
        Q_EMIT m_controller->shared(state().knowledgeIds);
    else
        Q_EMIT m_controller->permissionRemoved(state().knowledgeIds);
}

// --- Loading

QCoro::Task<void> ShareDialogState::loadAccessData()
{
    // Without ids there is nothing to ask for, and the state stays as it is.
    if (!m_knowledge || state().knowledgeIds.isEmpty())
        co_return;
    // The ids go out as one comma-separated string: "a" and "b" become "a,b". Two results are
    // layered here: an empty outer one means this object must not be touched any more, the inner
    // bool tells whether the fetch brought a new list.
    const auto loaded = co_await guarded(knowledge().fetchListAccessShare(state().knowledgeIds.join(u',')));
    if (!loaded)
        co_return;
    const bool fresh = *loaded;
    const QList<models::KnowledgePermissionData> access = knowledge().state().accessShareData;
    update([&](ShareDialogUIModel &next) {
        next.isLoading = false;
        // A failed load keeps what this dialog showed: the shared state may
        // hold another item's list by then.
        if (!fresh)
            return;
        const std::optional<models::OrganizationPermission> grant =
            access.isEmpty() ? std::nullopt : access.first().organizationPermission;
        // The presence of a grant is what makes the access general; no grant, or no record at all,
        // means restricted. Only the first record is shown, even when several items are shared
        // together.
        next.isOrganizationAccess = grant.has_value();
        next.workspaceRole = share_roles::workspaceRoleOf(grant);
        next.permissions = access.isEmpty() ? QList<models::PermissionDetail>() : access.first().permissions;
    });
}

// --- Search

void ShareDialogState::setSearchText(const QString &text)
{
    if (!m_knowledge)
        return;
    // The text shows at once while the request waits for a pause. With the 400 ms default, "a"
    // typed at 0 ms and "an" at 100 ms give one search for "an" at 500 ms.
    if (!text.isEmpty()) {
        update([&](ShareDialogUIModel &next) {
            next.searchText = text;
            next.resultsVisible = true;
        });
        m_searchTimer->start(m_searchDelayMs);
        return;
    }
    // Has to be read before the update below, which sets it to false. The provider's results are
    // cleared just when they were on show.
    const bool wasVisible = state().resultsVisible;
    update([&](ShareDialogUIModel &next) {
        next.searchText.clear();
        next.resultsVisible = false;
    });
    if (wasVisible)
        knowledge().clearSearchShare();
}

// Hides the results but keeps the text and what the provider found, unlike setSearchText() with an
// empty text.
void ShareDialogState::hideResults()
{
    update([](ShareDialogUIModel &next) { next.resultsVisible = false; });
}

void ShareDialogState::pick(const QString &id)
{
    // m_knowledge is tested first because addedIds() relies on it. Choosing an entry that is
    // already added picks nothing new, but it reopens the add-members page when picks are waiting
    // there.
    if (!m_knowledge || addedIds().contains(id)) {
        if (m_knowledge && state().addingItems.size() > 0)
            update([](ShareDialogUIModel &next) { next.isAddingMode = true; });
        return;
    }
    AddingItem item;
    bool found = false;
    // Groups are looked through first, and found then keeps a member with the same id from
    // overwriting the group.
    for (const auto &group : knowledge().state().searchGroups) {
        if (group.id == id) {
            item.id = group.id;
            item.name = group.name;
            // The picked rows show email as their subtitle, so a group puts its member line there.
            item.email = groupText(group.memberCount);
            item.isGroup = true;
            item.memberCount = int(group.memberCount);
            found = true;
        }
    }
    for (const auto &member : knowledge().state().searchMembers) {
        if (!found && member.id == id) {
            item.id = member.id;
            item.name = member.name;
            item.email = member.email;
            item.avatar = member.avatar;
            found = true;
        }
    }
    if (!found)
        return;
    // The new entry goes last, which keeps the pick order, and has AddingItem's default role until
    // setPickedRole() changes it.
    update([&](ShareDialogUIModel &next) {
        next.addingItems.append(item);
        next.isAddingMode = true;
    });
}

// --- General access and the workspace's role

void ShareDialogState::chooseAccessLevel(const QString &level)
{
    // Any word but "organization" counts as restricted. The current workspace role goes along
    // unchanged.
    run(changeAccess(level == u"organization", state().workspaceRole), [] {});
}

// Choosing a role implies general access, hence the fixed true. A word that reads as anything but
// editor, owner included, ends as viewer.
void ShareDialogState::chooseWorkspaceRole(const QString &role)
{
    run(changeAccess(true, share_roles::roleOf(role) == SharePermissionType::editor ? SharePermissionType::editor
                                                                                    : SharePermissionType::viewer),
        [] {});
}

// Shows the new choice at once, then sends one request per item, in turn. When an item did not
// succeed, the former access and role are put back in the dialog.
QCoro::Task<void> ShareDialogState::changeAccess(bool organization, SharePermissionType role)
{
    if (!m_knowledge || state().knowledgeIds.isEmpty())
        co_return;
    // Taken before the update overwrites them; they are the values to return to.
    const bool previousAccess = state().isOrganizationAccess;
    const SharePermissionType previousRole = state().workspaceRole;
    update([&](ShareDialogUIModel &next) {
        next.isOrganizationAccess = organization;
        next.workspaceRole = role;
    });
    const QString level = organization ? QStringLiteral("organization") : QStringLiteral("restricted");
    const QString permission = share_permission_type::value(role);
    // Every item shared together takes the same general access.
    const QStringList ids = state().knowledgeIds;
    bool allTook = true;
    // Runs over a local copy, as the state may change during an await. An item that did not
    // succeed does not stop the loop: if the second of three fails, the third is still asked and
    // allTook ends false.
    for (const QString &id : ids) {
        const auto outcome = co_await guarded(m_container->get<KnowledgeItemActions>().share(id, level, permission));
        if (!outcome || !*outcome)
            co_return;
        allTook = allTook && (*outcome)->succeeded;
    }
    if (!allTook) {
        update([&](ShareDialogUIModel &next) {
            next.isOrganizationAccess = previousAccess;
            next.workspaceRole = previousRole;
        });
        co_return;
    }
    toast(m_catalogueTexts ? S::current().toast_share_link_created()
                           : QStringLiteral("Share link created successfully"),
          true);
    // The reload comes before told(), so whoever hears of the change finds the newly loaded list
    // here.
    if (!co_await guarded(loadAccessData()))
        co_return;
    told(true);
}

// --- One entry's role and its removal

void ShareDialogState::chooseEntryAction(const QString &entityId, const QString &value)
{
    // Every word other than "delete" is taken as a role and passed on to the service as it is.
    if (value == u"delete")
        run(removeEntry(entityId), [] {});
    else
        run(changeEntryRole(entityId, value), [] {});
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references could dangle after the first co_await. The same holds for removeEntry().
QCoro::Task<void> ShareDialogState::changeEntryRole(QString entityId, QString value)
{
    const models::PermissionDetail *entry = entryOf(entityId);
    if (!m_knowledge || !entry || state().knowledgeIds.isEmpty())
        co_return;
    // An entity of a kind we do not know is never changed as if it were a user.
    const std::optional<ShareEntityType> kind = share_entity_type::match(entry->entityType);
    if (!kind) {
        qCWarning(lcState) << "Update failed: unknown entity type";
        co_return;
    }
    // Every item shared together takes the same role.
    const QStringList ids = state().knowledgeIds;
    const QString entityType = share_entity_type::value(*kind);
    // Stops at the first item that fails, unlike changeAccess(). If the second of three fails, the
    // first already has the new role and the third is never asked.
    for (const QString &id : ids) {
        const auto answer = co_await guarded(knowledge().changePermissionDocument(id, entityId, entityType, value));
        if (!answer)
            co_return;
        if (!answer->succeeded()) {
            const std::optional<QString> error = knowledge().state().updateRoleUserShareError;
            if (error)
                qCDebug(lcState).noquote() << "Update failed: " << *error;
            toast(error && !error->isEmpty() ? *error : S::current().error_generic_try_again(), false);
            // Items before the failed one may have changed, so the list is read again. No
            // guarded() is needed, since nothing after this line touches the object.
            co_await loadAccessData();
            co_return;
        }
    }
    toast(m_catalogueTexts ? S::current().toast_permission_updated() : QStringLiteral("Permission has been updated"),
          true);
    if (!co_await guarded(loadAccessData()))
        co_return;
    told(true);
    // Who made themselves a viewer may no longer change the sharing.
    if (value == u"viewer" && m_container && m_container->get<CacheAuth>().userInfo().idText() == entityId)
        Q_EMIT closeRequested();
}

QCoro::Task<void> ShareDialogState::removeEntry(QString entityId)
{
    const models::PermissionDetail *entry = entryOf(entityId);
    if (!m_knowledge || !entry)
        co_return;
    // Copied before the update below, after which entry may no longer point at a live element.
    const QString entityType = entry->entityType;
    // The row stays in place, marked through isRemoving, until the service has answered.
    update([&](ShareDialogUIModel &next) { next.removing.insert(entityId); });
    // One request covers all items, where a role change sends one for each.
    const auto answer = co_await guarded(knowledge().deleteUserShareKnowledge(entityType, state().knowledgeIds, entityId));
    if (!answer)
        co_return;
    // The outer result was checked above. What is left is either no response or one whose status
    // is false, and both count as a failure.
    if (!*answer || !(*answer)->status) {
        // The row comes back as it was.
        update([&](ShareDialogUIModel &next) { next.removing.remove(entityId); });
        // What failed is told as a failure: the entry still has its access.
        const std::optional<QString> error = knowledge().state().deleteUserShareError;
        toast(error && !error->isEmpty() ? *error : S::current().error_generic_try_again(), false);
        co_return;
    }
    // The row is taken out here rather than left to the reload, so it goes at once and stays gone
    // if the reload fails. Its permission id is read before removeAt(), while the index still
    // points at it, to drop the expansion mark as well.
    update([&](ShareDialogUIModel &next) {
        next.removing.remove(entityId);
        for (qsizetype i = 0; i < next.permissions.size(); ++i) {
            if (next.permissions.at(i).entityId == entityId) {
                next.expanded.remove(next.permissions.at(i).id);
                next.permissions.removeAt(i);
                break;
            }
        }
    });
    // The reload tells nothing when the dialog went meanwhile (closed, a
    // sign-out): the removal is then told to no one.
    if (!co_await guarded(loadAccessData()))
        co_return;
    toast(m_catalogueTexts ? S::current().toast_permission_removed_success()
                           : QStringLiteral("Permission removed successfully"),
          true);
    // false selects permissionRemoved on the controller instead of shared.
    told(false);
}

// Both a token and a non-empty address are required, although copyLink() uses just the address.
bool ShareDialogState::canCopyLink() const
{
    if (!m_knowledge || knowledge().state().isLoadingShareInformation)
        return false;
    const auto &information = knowledge().state().shareInformation;
    return information && information->shareToken && information->shareUrl && !information->shareUrl->isEmpty();
}

void ShareDialogState::copyLink()
{
    if (!canCopyLink())
        return;
    // canCopyLink() has just checked both optionals and nothing is awaited in between, so they can
    // be dereferenced here.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(*knowledge().state().shareInformation->shareUrl);
    toast(S::current().toast_link_copied(), true);
}

void ShareDialogState::toggleGroup(const QString &permissionId)
{
    // QSet::remove() tells whether the id was there: an open group is closed by the call itself,
    // and a closed one falls through to insert().
    update([&](ShareDialogUIModel &next) {
        if (!next.expanded.remove(permissionId))
            next.expanded.insert(permissionId);
    });
}

// --- Add-members page

void ShareDialogState::removePicked(const QString &id)
{
    update([&](ShareDialogUIModel &next) {
        next.addingItems.removeIf([&](const AddingItem &item) { return item.id == id; });
        // Removing the last one goes back to the share page.
        if (next.addingItems.isEmpty())
            next.isAddingMode = false;
    });
}

// Only editor and viewer can be picked, so a word that reads as owner becomes viewer. An unknown
// id changes nothing.
void ShareDialogState::setPickedRole(const QString &id, const QString &role)
{
    const PermissionType permission =
        share_roles::roleOf(role) == SharePermissionType::editor ? PermissionType::Editor : PermissionType::Viewer;
    update([&](ShareDialogUIModel &next) {
        for (AddingItem &item : next.addingItems) {
            if (item.id == id) {
                item.permission = permission;
                break;
            }
        }
    });
}

// Drops the picks together with their chosen roles, and empties the search field for the share
// page. The access list is left alone.
void ShareDialogState::back()
{
    update([](ShareDialogUIModel &next) {
        next.addingItems.clear();
        next.isAddingMode = false;
        next.searchText.clear();
        next.resultsVisible = false;
    });
}

void ShareDialogState::share()
{
    run(shareWithPicked(), [] {});
}

QCoro::Task<void> ShareDialogState::shareWithPicked()
{
    // isSharing turns away a second press while a request is on its way; it is set before the
    // first co_await for that reason.
    if (!m_knowledge || state().isSharing || state().addingItems.isEmpty())
        co_return;
    update([](ShareDialogUIModel &next) { next.isSharing = true; });
    // The targets are built completely before the request, so picks changed during the wait do not
    // alter what is sent.
    QList<SharePermissionItem> targets;
    for (const AddingItem &item : state().addingItems) {
        SharePermissionItem target;
        target.entityId = item.id;
        target.entityType = item.isGroup ? QStringLiteral("group") : QStringLiteral("user");
        target.permissionType = item.permission == PermissionType::Viewer ? QStringLiteral("viewer")
                                                                          : QStringLiteral("editor");
        targets.append(target);
    }
    // One request carries all items and all picks: two items and three picks make a single call
    // with three targets.
    const auto answer = co_await guarded(knowledge().sharePermissionsListUser(state().knowledgeIds, targets));
    if (!answer)
        co_return;
    // Cleared before the answer is judged, so that the person can try again after each of the
    // failures below.
    update([](ShareDialogUIModel &next) { next.isSharing = false; });
    if (!*answer || !(*answer)->status) {
        const std::optional<QString> message = *answer ? (*answer)->message : std::nullopt;
        const QString text = message && !message->isEmpty() ? *message : QStringLiteral("Failed to share. Please try again.");
        qCDebug(lcState).noquote() << text;
        toast(text, false);
        co_return;
    }
    // The answer names, item by item, whether it was shared.
    QStringList refused;
    // Counts the results that carry a permission. With items A, B and C where A alone has one,
    // sharedCount is 1 and refused holds B and C.
    qsizetype sharedCount = 0;
    bool refusedUnnamed = false;
    if ((*answer)->data && (*answer)->data->permissions) {
        for (const auto &result : *(*answer)->data->permissions) {
            if (result.permission) {
                ++sharedCount;
                continue;
            }
            // A single item is the one the dialog was opened for, so its title serves. With
            // several, the name is looked up and may come back empty.
            const QString name = state().knowledgeIds.size() == 1 ? state().title : itemName(result.knowledgeId);
            if (name.isEmpty())
                refusedUnnamed = true;
            else if (!refused.contains(name))
                refused.append(name);
        }
    }
    // An item no list holds any more is told by the dialog's own title.
    if (refusedUnnamed && refused.isEmpty())
        refused.append(state().title);
    if (!refused.isEmpty()) {
        // The picks stay and the dialog remains open. The change is announced only when at least
        // one item was shared, since otherwise nobody's access changed.
        toast(S::current().toast_share_refused_items(refused.join(QStringLiteral(", "))), false);
        if (sharedCount > 0)
            told(true);
        co_return;
    }
    // Reached when no result was refused, which includes an answer that brings no list of results.
    toast(S::current().toastSharedMembersUpdated(), true);
    update([](ShareDialogUIModel &next) {
        next.addingItems.clear();
        next.isAddingMode = false;
    });
    // Comes before closeRequested, as it still reads the ids from the state and closing may end
    // this object.
    told(true);
    Q_EMIT closeRequested();
}

} // namespace kestrum
