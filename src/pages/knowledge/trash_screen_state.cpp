#include "pages/knowledge/trash_screen_state.h"

#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_vocabulary.h"
#include "pages/audit_log/date_range_utils.h"
#include "pages/home/global_loading.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

const QByteArrayList kRowRoles{"key", "itemId", "name", "iconPath", "sizeText", "dayText", "isFolder", "isSelected",
                               "canAct"};

// "File" for "file": the toasts of one item start with the kind.
QString capitalised(const QString &word)
{
    return word.left(1).toUpper() + word.mid(1);
}

} // namespace

TrashScreenState::TrashScreenState(QObject *parent)
    : core::Notifier<TrashScreenUIModel>(core::Scope::Workspace, TrashScreenUIModel::getDefault(), parent)
    , m_rows(std::make_unique<KeyedRowListModel>(kRowRoles))
{
    connect(this, &TrashScreenState::stateChanged, this, &TrashScreenState::viewChanged);
}

TrashScreenState::TrashScreenState(core::Container &container)
    : core::Notifier<TrashScreenUIModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<KeyedRowListModel>(kRowRoles))
{
    connect(this, &TrashScreenState::stateChanged, this, &TrashScreenState::viewChanged);
    attach(container);
}

TrashScreenState::~TrashScreenState() = default;

void TrashScreenState::attach(core::Container &container)
{
    if (m_trash)
        return;
    m_container = &container;
    m_trash = &container.get<TrashProvider>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] { run(m_loadLane, loadTrashList(), [] {}); });
    connect(m_trash, &core::NotifierBase::stateChanged, this, [this] {
        refreshRows();
        Q_EMIT viewChanged();
    });
    refreshRows();
}

void TrashScreenState::started()
{
    if (!container())
        return;
    attach(*container());
    if (m_started)
        return;
    m_started = true;
    // A selection left from an earlier visit ends; the list shown before
    // stays until the first page answers.
    trash().exitSelectionMode();
    run(m_loadLane, loadTrashList(), [] {});
}

void TrashScreenState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
    m_loadLane.take();
}

TrashProvider &TrashScreenState::trash() const
{
    Q_ASSERT(m_trash);
    return *m_trash;
}

QAbstractItemModel *TrashScreenState::rows() const
{
    return m_rows.get();
}

void TrashScreenState::refreshRows()
{
    if (!m_trash)
        return;
    const TrashUIModel &now = trash().state();
    const QDateTime time = m_container->clock().now();
    QList<QVariantMap> rows;
    for (const models::TrashItem &item : now.accumulatedTrashItems) {
        if (!item.id)
            continue;
        const QString id = item.idText();
        rows.append(QVariantMap{
            {QStringLiteral("key"), id},
            {QStringLiteral("itemId"), id},
            {QStringLiteral("name"), item.originalFilename ? *item.originalFilename : S::current().label_unnamed_file()},
            {QStringLiteral("iconPath"), trash_items::iconOf(item)},
            {QStringLiteral("sizeText"), AuditLogConstants::formatFileSize(item.fileSize)},
            {QStringLiteral("dayText"), item.deletedAt ? formatDateStringToShowTimeSection(*item.deletedAt, time) : QString()},
            {QStringLiteral("isFolder"), item.folderId.has_value() && !item.documentId.has_value()},
            {QStringLiteral("isSelected"), now.selectedItems.contains(id)},
            {QStringLiteral("canAct"), trash_permissions::canPerformActionsForItem(item)},
        });
    }
    m_rows->show(std::move(rows));
}

bool TrashScreenState::isEmpty() const
{
    return !m_trash || trash().state().accumulatedTrashItems.isEmpty();
}

bool TrashScreenState::isSelectionMode() const
{
    return m_trash && trash().state().isSelectionMode;
}

QDate TrashScreenState::today() const
{
    return m_container ? m_container->clock().now().toLocalTime().date() : QDate::currentDate();
}

QString TrashScreenState::title() const
{
    if (isSelectionMode())
        return S::current().text_selected_count(QString::number(trash().state().selectedItems.size()));
    return S::current().title_trash();
}

bool TrashScreenState::canActOnSelected() const
{
    return m_trash && trash().canActOnSelection();
}

bool TrashScreenState::canEmpty() const
{
    // Emptying deletes the whole trash, not only what a search or a filter
    // shows: it is offered only while the list shows the whole trash.
    return !isEmpty() && state().shownQuery == TrashQuery{};
}

bool TrashScreenState::filtersActive() const
{
    return state().selectedType.has_value() || state().rangeStart.has_value();
}

TrashQuery TrashScreenState::query() const
{
    const TrashScreenUIModel &now = state();
    TrashFilter filter{.searchText = now.searchText, .type = now.selectedType};
    if (now.rangeStart && now.rangeEnd) {
        filter.startDate = DateRangeUtils::formatDateForApi(*now.rangeStart);
        filter.endDate = DateRangeUtils::formatDateForApi(*now.rangeEnd);
    }
    return TrashProvider::queryOf(filter);
}

QCoro::Task<void> TrashScreenState::loadTrashList()
{
    if (!m_trash)
        co_return;
    const GlobalLoading overlay(&m_container->get<HomeProvider>());
    const TrashQuery asked = query();
    const auto loaded = co_await guarded(trash().refreshTrashWithReset(asked, kPageSize));
    if (loaded && *loaded)
        update([&](TrashScreenUIModel &next) { next.shownQuery = asked; });
}

void TrashScreenState::refresh()
{
    run(m_loadLane, loadTrashList(), [] {});
}

void TrashScreenState::nearEnd()
{
    if (!m_trash || state().loadingMore || !trash().hasMoreData())
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> TrashScreenState::loadMore()
{
    update([](TrashScreenUIModel &next) { next.loadingMore = true; });
    // Further pages follow the list shown, not what was typed since.
    co_await guarded(trash().loadMoreTrash(state().shownQuery, kPageSize));
    update([](TrashScreenUIModel &next) { next.loadingMore = false; });
}

void TrashScreenState::toggleSearch()
{
    if (!state().searching) {
        update([](TrashScreenUIModel &next) { next.searching = true; });
        return;
    }
    // The list keeps the last search's answer until the next load.
    m_searchTimer->stop();
    update([](TrashScreenUIModel &next) {
        next.searching = false;
        next.searchText.clear();
    });
}

void TrashScreenState::setSearchText(const QString &text)
{
    if (!m_trash || text == state().searchText)
        return;
    update([&](TrashScreenUIModel &next) { next.searchText = text; });
    m_searchTimer->start(kSearchDebounceMs);
}

void TrashScreenState::applyFilter(const QString &type, const QDateTime &start, const QDateTime &end)
{
    const bool ranged = start.isValid() && end.isValid();
    update([&](TrashScreenUIModel &next) {
        next.selectedType = type.isEmpty() ? std::nullopt : std::optional(type);
        next.rangeStart = ranged ? std::optional(start) : std::nullopt;
        next.rangeEnd = ranged ? std::optional(end) : std::nullopt;
    });
    run(m_loadLane, loadTrashList(), [] {});
}

void TrashScreenState::tapRow(const QString &id)
{
    if (m_trash && isSelectionMode())
        trash().toggleSelection(id);
}

void TrashScreenState::holdRow(const QString &id)
{
    if (m_trash)
        trash().enterSelectionMode(id);
}

void TrashScreenState::exitSelection()
{
    if (m_trash)
        trash().exitSelectionMode();
}

void TrashScreenState::restoreItem(const QString &id)
{
    confirm(TrashAction::restoreOne, {id});
}

void TrashScreenState::deleteItem(const QString &id)
{
    confirm(TrashAction::deleteOne, {id});
}

void TrashScreenState::restoreSelected()
{
    if (m_trash && canActOnSelected())
        confirm(TrashAction::restoreSelection, trash().state().selectedItems);
}

void TrashScreenState::deleteSelected()
{
    if (m_trash && canActOnSelected())
        confirm(TrashAction::deleteSelection, trash().state().selectedItems);
}

void TrashScreenState::emptyTrash()
{
    if (canEmpty())
        confirm(TrashAction::emptyTrash, {});
}

void TrashScreenState::confirm(TrashAction action, QStringList ids)
{
    if (!m_container || (action != TrashAction::emptyTrash && ids.isEmpty()))
        return;
    const S &texts = S::current();
    const bool one = action == TrashAction::restoreOne || action == TrashAction::deleteOne;
    // The kind word stays English in every language.
    const QString kind = one ? (trash().isFolderEntry(ids.constFirst()) ? QStringLiteral("folder") : QStringLiteral("file"))
                             : (ids.size() == 1 ? QStringLiteral("file") : QStringLiteral("files"));
    const QString count = QString::number(ids.size());
    QString title;
    QString message;
    QString button = texts.btn_delete();
    std::optional<QColor> colour;
    switch (action) {
    case TrashAction::restoreOne:
        title = texts.dialog_restore_item_title(kind);
        message = texts.dialog_restore_item_message(kind);
        button = texts.btn_restore();
        colour = QColor::fromRgba(DialogHost::kConfirmDefaultColor);
        break;
    case TrashAction::deleteOne:
        title = texts.dialog_delete_item_title(kind);
        message = texts.dialog_delete_item_message(kind);
        break;
    case TrashAction::restoreSelection:
        title = texts.dialog_restore_selected_title();
        message = texts.dialog_restore_selected_message(count, kind);
        button = texts.btn_restore();
        colour = QColor::fromRgba(DialogHost::kConfirmDefaultColor);
        break;
    case TrashAction::deleteSelection:
        title = texts.dialog_delete_selected_title();
        message = texts.dialog_delete_selected_message(count, kind);
        break;
    case TrashAction::emptyTrash:
        title = texts.dialog_empty_trash_title();
        message = texts.dialog_empty_trash_message();
        button = texts.btn_empty_trash();
        break;
    }
    m_container->get<DialogHost>().showDeleteConfirmation(
        title, message, button, whileAlive([this, action, ids, kind] { run(perform(action, ids, kind), [] {}); }),
        [] {}, colour);
}

QCoro::Task<void> TrashScreenState::perform(TrashAction action, QStringList ids, QString kind)
{
    core::Container &c = *m_container;
    std::optional<TrashOutcome> outcome;
    {
        const GlobalLoading overlay(&c.get<HomeProvider>());
        outcome = co_await guarded(trash().perform(action, ids));
    }
    if (!outcome)
        co_return;
    showOutcome(*outcome, kind);
    if (!outcome->succeeded)
        co_return;
    if (outcome->restores())
        refreshDriveIfShowing(outcome->parents);
    co_await guarded(m_loadLane, loadTrashList());
}

void TrashScreenState::showOutcome(const TrashOutcome &outcome, const QString &kind)
{
    ToastHelper &toasts = m_container->get<ToastHelper>();
    const S &texts = S::current();
    const QString count = QString::number(outcome.ids.size());
    if (!outcome.succeeded) {
        switch (outcome.action) {
        case TrashAction::restoreOne:
        case TrashAction::restoreSelection:
            // A restore that did not go through is told, with the service's words.
            toasts.showError(outcome.reason.isEmpty() ? texts.error_generic_try_again() : outcome.reason);
            return;
        case TrashAction::deleteOne:
            toasts.showError(texts.toast_item_delete_failed(kind));
            return;
        case TrashAction::deleteSelection:
            toasts.showError(texts.toast_items_delete_failed());
            return;
        case TrashAction::emptyTrash:
            toasts.showError(texts.toast_trash_empty_failed());
            return;
        }
    }
    switch (outcome.action) {
    case TrashAction::restoreOne:
        toasts.showSuccess(texts.toast_item_restored(capitalised(kind)));
        return;
    case TrashAction::deleteOne:
        toasts.showSuccess(texts.toast_item_deleted(capitalised(kind)));
        return;
    case TrashAction::restoreSelection:
        toasts.showSuccess(texts.toast_items_restored(count, kind));
        return;
    case TrashAction::deleteSelection:
        toasts.showSuccess(texts.toast_items_deleted(count, kind));
        return;
    case TrashAction::emptyTrash:
        toasts.showSuccess(texts.toast_trash_emptied());
        return;
    }
}

void TrashScreenState::refreshDriveIfShowing(const QList<std::optional<QString>> &parents)
{
    // The browser beneath shows the restored items when it shows their folder.
    const std::optional<QString> shown = m_container->get<FolderNavigationNotifier>().state().currentFolderId();
    if (!parents.contains(shown))
        return;
    run(KnowledgeProvider::fileList(*m_container).refreshCurrentView(shown), [] {});
}

} // namespace kestrum
