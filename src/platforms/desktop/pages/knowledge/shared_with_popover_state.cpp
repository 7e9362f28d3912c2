/*
 * Loads the people, groups and organizations an item is shared with and turns them into rows for a
 * popover. open() raises the open flag and starts load(), which asks KnowledgeListState for the
 * sharing; the answer lands in the provider's shared state, where show() reads it and fills the
 * row model. The rows live outside the notifier's model, so they are changed before the flags
 * whose signal makes the view look at them again.
 */
#include "platforms/desktop/pages/knowledge/shared_with_popover_state.h"

#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/domain/share_entity_type.h"
#include "pages/knowledge/knowledge_list_state.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/share_dialog_state.h"
#include "pages/knowledge/share_roles.h"
#include "pages/knowledge/share_row_model.h"

#include <QCoro/QCoroTask>
#include <QPointF>

namespace kestrum {

namespace {

// These names match the keys of the maps built in show(), so a field added in one place is needed
// in the other as well.
const QList<QByteArray> kRoles{"key", "title", "subtitle", "badge", "avatar", "hasAvatar", "initial", "isGroup",
                               "isOrganization"};

QString badgeOf(SharePermissionType role)
{
    switch (role) {
    case SharePermissionType::owner:
        return QStringLiteral("Owner");
    case SharePermissionType::editor:
        return QStringLiteral("Editor");
    case SharePermissionType::viewer:
        break;
    }
    // Viewer leaves the switch and ends here, so a value outside the three cases would also get
    // the lowest role's badge.
    return QStringLiteral("Viewer");
}

} // namespace

SharedWithPopoverState::SharedWithPopoverState(QObject *parent)
    : core::Notifier<SharedWithPopoverUIModel>(core::Scope::Workspace, SharedWithPopoverUIModel::getDefault(), parent)
    , m_rows(std::make_unique<ShareRowModel>(kRoles))
{
}

SharedWithPopoverState::SharedWithPopoverState(core::Container &container)
    : core::Notifier<SharedWithPopoverUIModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<ShareRowModel>(kRoles))
{
}

SharedWithPopoverState::~SharedWithPopoverState() = default;

void SharedWithPopoverState::setKnowledgeIds(const QStringList &ids)
{
    update([&](SharedWithPopoverUIModel &next) { next.knowledgeIds = ids; });
}

bool SharedWithPopoverState::showsEmpty() const
{
    // Nothing here signals a change of the row count itself; the view re-reads this on
    // stateChanged, which show() and close() cause after changing the rows.
    return !state().isLoading && m_rows->rowCount() == 0;
}

QAbstractItemModel *SharedWithPopoverState::rows() const
{
    return m_rows.get();
}

void SharedWithPopoverState::open()
{
    if (state().isOpen)
        return;
    update([](SharedWithPopoverUIModel &next) { next.isOpen = true; });
    load();
}

void SharedWithPopoverState::close()
{
    m_rows->show({});
    update([](SharedWithPopoverUIModel &next) {
        next.isOpen = false;
        next.isLoading = false;
    });
}

void SharedWithPopoverState::load()
{
    // With no ids nothing is requested and the open popover counts as empty; while a load is
    // running a further call is ignored.
    if (!container() || state().isLoading || state().knowledgeIds.isEmpty())
        return;
    update([](SharedWithPopoverUIModel &next) { next.isLoading = true; });
    // Made on the first load and kept for later ones, so the failed signal is connected once.
    // Being a child of this object, it is deleted with it.
    if (!m_list) {
        m_list = new KnowledgeListState(*container(), this);
        connect(m_list, &core::NotifierBase::failed, this, &core::NotifierBase::failed);
    }
    // The ids go out as one comma-joined string, "a" and "b" as "a,b". whileAlive keeps an answer
    // from reaching this object after its destruction.
    m_list->loadSharing(state().knowledgeIds.join(u','), whileAlive([this](bool loaded) { show(loaded); }));
}

void SharedWithPopoverState::show(bool loaded)
{
    QList<QVariantMap> rows;
    const auto &lists = KnowledgeProvider::fileList(*container()).state().shareKnowledgePermissionsData;
    if (loaded && !lists.isEmpty()) {
        // May be empty; the check on the title below then keeps an entry with an empty id from
        // being marked "(You)".
        const QString me = container()->get<CacheAuth>().userInfo().idText();
        for (const models::PermissionDetail &entry : lists.first().permissions) {
            const ShareEntityType kind = share_entity_type::fromString(entry.entityType);
            // People keep their email as the second line; a group shows its member count and an
            // organization a fixed text instead.
            QString subtitle = entry.entityEmail;
            if (kind == ShareEntityType::group)
                subtitle = share_dialog::groupLine(entry.members.size());
            else if (kind == ShareEntityType::organization)
                subtitle = S::current().entity_organization();
            // An organization's avatar is left out even if one was sent, so hasAvatar is false for
            // it.
            const QString avatar = kind == ShareEntityType::organization ? QString() : entry.entityAvatar.value_or(QString());
            // The key joins type and id, so a person and a group with the same id remain separate
            // rows.
            rows.append(QVariantMap{
                {QStringLiteral("key"), entry.entityType + u':' + entry.entityId},
                {QStringLiteral("title"), entry.entityName + (!me.isEmpty() && me == entry.entityId ? QStringLiteral(" (You)")
                                                                                                     : QString())},
                {QStringLiteral("subtitle"), subtitle},
                {QStringLiteral("badge"), badgeOf(share_roles::roleOf(entry.permissionType))},
                {QStringLiteral("avatar"), avatar},
                {QStringLiteral("hasAvatar"), !avatar.isEmpty()},
                {QStringLiteral("initial"), share_dialog::initialOf(entry.entityName)},
                {QStringLiteral("isGroup"), kind == ShareEntityType::group},
                {QStringLiteral("isOrganization"), kind == ShareEntityType::organization},
            });
        }
    }
    // Rows first, then the flag: in the other order showsEmpty() would be true for a moment before
    // the entries appear.
    m_rows->show(rows);
    update([](SharedWithPopoverUIModel &next) { next.isLoading = false; });
}

QPointF SharedWithPopoverState::placeFor(qreal x, qreal y, qreal height)
{
    // For an icon 24 high at (100, 200) this gives (130, 232); at (100, 20) the sum is 52, so y is
    // raised to 80.
    return QPointF(x + 30, std::max<qreal>(80, y + height + 8));
}

} // namespace kestrum
