#include "platforms/desktop/pages/knowledge/desktop_trash_screen_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/home/global_loading.h"
#include "pages/knowledge/date_range_filters.h"
#include "pages/knowledge/knowledge_enums.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_trash_rows.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// "1 item", "2 items".
QString countPhrase(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

// A tag name in the Tags button: names of 8 or more characters are cut to 7
// and "...".
QString shortTagName(const QString &name)
{
    return name.size() >= 8 ? name.left(7) + QStringLiteral("...") : name;
}

} // namespace

DesktopTrashScreenState::DesktopTrashScreenState(QObject *parent)
    : core::Notifier<DesktopTrashScreenUIModel>(core::Scope::Workspace, DesktopTrashScreenUIModel::getDefault(), parent)
    , m_rows(std::make_unique<DesktopTrashRowListModel>())
{
}

DesktopTrashScreenState::DesktopTrashScreenState(core::Container &container)
    : core::Notifier<DesktopTrashScreenUIModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<DesktopTrashRowListModel>())
{
    attach(container);
}

DesktopTrashScreenState::~DesktopTrashScreenState() = default;

void DesktopTrashScreenState::attach(core::Container &container)
{
    if (m_trash)
        return;
    m_container = &container;
    m_trash = &container.get<TrashProvider>();
    m_tags = &container.get<TagListNotifier>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] { reloadNow(); });
    connect(m_trash, &core::NotifierBase::stateChanged, this, [this] {
        refreshRows();
        Q_EMIT trashChanged();
    });
    connect(m_tags, &core::NotifierBase::stateChanged, this, &DesktopTrashScreenState::filtersChanged);
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopTrashScreenState::filtersChanged);
    refreshRows();
}

void DesktopTrashScreenState::started()
{
    if (!container())
        return;
    attach(*container());
    Q_EMIT trashChanged();
    Q_EMIT filtersChanged();
    // A selection left from an earlier visit ends; the whole trash loads,
    // and the workspace's tags for the Tags filter.
    trash().exitSelectionMode();
    reloadNow();
    run(m_tags->fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake), [] {});
}

void DesktopTrashScreenState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
    m_loadLane.take();
}

TrashProvider &DesktopTrashScreenState::trash() const
{
    Q_ASSERT(m_trash);
    return *m_trash;
}

QAbstractItemModel *DesktopTrashScreenState::rows() const
{
    return m_rows.get();
}

void DesktopTrashScreenState::refreshRows()
{
    if (!m_trash)
        return;
    const TrashUIModel &now = trash().state();
    const QDateTime time = m_container->clock().now();
    QList<DesktopTrashRow> rows;
    rows.reserve(now.accumulatedTrashItems.size());
    for (const models::TrashItem &item : now.accumulatedTrashItems)
        rows.append(DesktopTrashRow::of(item, now.selectedItems.contains(item.idText()), time));
    m_rows->show(std::move(rows));
}

bool DesktopTrashScreenState::hasItems() const
{
    return m_trash && !trash().state().accumulatedTrashItems.isEmpty();
}

bool DesktopTrashScreenState::showsSpinner() const
{
    return m_trash && trash().state().isLoading && !hasItems();
}

bool DesktopTrashScreenState::showsEmpty() const
{
    return m_trash && !showsSpinner() && !hasItems() && !trash().state().isLoadingMore;
}

bool DesktopTrashScreenState::showsOverlaySpinner() const
{
    return m_trash && trash().state().isLoading && hasItems();
}

bool DesktopTrashScreenState::isSelectionMode() const
{
    return m_trash && trash().state().isSelectionMode;
}

QString DesktopTrashScreenState::selectionLabel() const
{
    return m_trash ? QString::number(trash().state().selectedItems.size()) + QStringLiteral(" selected") : QString();
}

bool DesktopTrashScreenState::canActOnSelected() const
{
    return m_trash && trash().canActOnSelection();
}

QString DesktopTrashScreenState::typeLabel() const
{
    if (!state().selectedType)
        return QStringLiteral("Type");
    const auto type = filter_file_type::fromValue(*state().selectedType);
    return filter_file_type::getLabel(type.value_or(FilterFileType::folder));
}

QString DesktopTrashScreenState::periodLabel() const
{
    if (!state().selectedPeriod)
        return QStringLiteral("Deleted date");
    const auto period = update_period::fromValue(*state().selectedPeriod);
    return update_period::getLabel(period.value_or(UpdatePeriod::today));
}

QString DesktopTrashScreenState::tagsLabel() const
{
    QStringList names;
    if (m_tags) {
        for (const QString &id : state().selectedTagIds) {
            for (const models::TagData &tag : m_tags->state().tags) {
                if (tag.id == id) {
                    names.append(shortTagName(tag.name));
                    break;
                }
            }
        }
    }
    if (names.isEmpty())
        return QStringLiteral("Tags");
    if (names.size() <= 3)
        return QStringLiteral("Tags: ") + names.join(QStringLiteral(", "));
    return QStringLiteral("Tags: ") + names.mid(0, 3).join(QStringLiteral(", ")) + QStringLiteral(" +")
        + QString::number(names.size() - 3);
}

QVariantList DesktopTrashScreenState::typeOptions() const
{
    QVariantList out;
    for (const FilterFileType type : filter_file_type::all) {
        out.append(QVariantMap{{QStringLiteral("value"), filter_file_type::value(type)},
                               {QStringLiteral("label"), filter_file_type::getLabel(type)},
                               {QStringLiteral("icon"), filter_file_type::icon(type).path}});
    }
    return out;
}

QVariantList DesktopTrashScreenState::periodOptions() const
{
    QVariantList out;
    for (const UpdatePeriod period : update_period::all) {
        out.append(QVariantMap{{QStringLiteral("value"), update_period::value(period)},
                               {QStringLiteral("label"), update_period::getLabel(period)}});
    }
    return out;
}

QVariantList DesktopTrashScreenState::tagOptions() const
{
    QVariantList out;
    if (!m_tags)
        return out;
    for (const models::TagData &tag : m_tags->state().tags) {
        out.append(QVariantMap{{QStringLiteral("value"), tag.id},
                               {QStringLiteral("label"), tag.name},
                               {QStringLiteral("checked"), state().selectedTagIds.contains(tag.id)}});
    }
    return out;
}

bool DesktopTrashScreenState::tagsLoading() const
{
    return m_tags && m_tags->state().isLoading;
}

bool DesktopTrashScreenState::tagsEmpty() const
{
    return m_tags && !m_tags->state().isLoading && m_tags->state().tags.isEmpty();
}

TrashQuery DesktopTrashScreenState::query() const
{
    const DesktopTrashScreenUIModel &now = state();
    TrashFilter filter{.searchText = now.searchText, .type = now.selectedType, .tagIds = now.selectedTagIds};
    const QDateTime time = m_container ? m_container->clock().now() : QDateTime::currentDateTime();
    if (const auto range = date_range_filters::getDateRangeFromPeriod(now.selectedPeriod, time)) {
        filter.startDate = range->start;
        filter.endDate = range->end;
    }
    return TrashProvider::queryOf(filter);
}

void DesktopTrashScreenState::reloadNow()
{
    if (m_trash)
        run(loadTrashList(), [] {});
}

QCoro::Task<void> DesktopTrashScreenState::loadTrashList()
{
    const TrashQuery current = query();
    // A newer reload (another search or filter) takes over: this one stops
    // asking for further pages of its older query.
    const auto first = co_await guarded(m_loadLane, trash().refreshTrashWithReset(current, kPageSize));
    if (!first)
        co_return;
    for (int further = 0; further < kMaxFurtherPages; ++further) {
        if (!trash().hasMoreData())
            co_return;
        const auto more = co_await guarded(m_loadLane, trash().loadMoreTrash(current, kPageSize));
        if (!more || !*more)
            co_return;
    }
}

void DesktopTrashScreenState::setSearchText(const QString &text)
{
    update([&](DesktopTrashScreenUIModel &next) { next.searchText = text; });
    if (m_searchTimer)
        m_searchTimer->start(kSearchDebounceMs);
}

void DesktopTrashScreenState::chooseType(const QString &value)
{
    update([&](DesktopTrashScreenUIModel &next) {
        next.selectedType = value.isEmpty() ? std::nullopt : std::optional(value);
    });
    reloadNow();
}

void DesktopTrashScreenState::toggleTag(const QString &tagId)
{
    update([&](DesktopTrashScreenUIModel &next) {
        if (!next.selectedTagIds.removeOne(tagId))
            next.selectedTagIds.append(tagId);
    });
    reloadNow();
}

void DesktopTrashScreenState::clearTags()
{
    update([](DesktopTrashScreenUIModel &next) { next.selectedTagIds.clear(); });
    reloadNow();
}

void DesktopTrashScreenState::choosePeriod(const QString &key)
{
    update([&](DesktopTrashScreenUIModel &next) {
        next.selectedPeriod = key.isEmpty() ? std::nullopt : std::optional(key);
    });
    reloadNow();
}

void DesktopTrashScreenState::tapRow(const QString &id, int modifiers)
{
    if (!m_trash)
        return;
    const bool multiSelect = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    const TrashUIModel &now = trash().state();
    if (state().isShiftPressed && now.isSelectionMode) {
        handleShiftClick(id);
    } else if (multiSelect && now.isSelectionMode) {
        trash().toggleSelection(id);
    } else if (now.isSelectionMode && now.selectedItems.size() == 1 && now.selectedItems.first() == id) {
        trash().exitSelectionMode();
        update([](DesktopTrashScreenUIModel &next) { next.lastSelectedIndex.reset(); });
        return;
    } else {
        trash().enterSelectionMode(id);
    }
    const std::optional<int> index = trash().indexOf(id);
    update([&](DesktopTrashScreenUIModel &next) { next.lastSelectedIndex = index; });
}

void DesktopTrashScreenState::handleShiftClick(const QString &id)
{
    const std::optional<int> index = trash().indexOf(id);
    if (!index || !state().lastSelectedIndex) {
        trash().toggleSelection(id);
        return;
    }
    const std::optional<QStringList> range = getShiftClickIds(*index, trash().loadedIds(), *state().lastSelectedIndex);
    if (!range)
        return;
    for (const QString &each : *range)
        trash().addToSelection(each);
}

void DesktopTrashScreenState::longPressRow(const QString &id)
{
    if (!m_trash || trash().state().isSelectionMode)
        return;
    trash().enterSelectionMode(id);
    const std::optional<int> index = trash().indexOf(id);
    update([&](DesktopTrashScreenUIModel &next) { next.lastSelectedIndex = index; });
}

void DesktopTrashScreenState::menuButtonPressed(const QString &id)
{
    if (m_trash && trash().state().isSelectionMode)
        tapRow(id);
}

void DesktopTrashScreenState::setShiftPressed(bool pressed)
{
    update([&](DesktopTrashScreenUIModel &next) { next.isShiftPressed = pressed; });
}

void DesktopTrashScreenState::selectAll()
{
    if (!m_trash)
        return;
    QStringList ids;
    for (const models::TrashItem &item : trash().state().accumulatedTrashItems)
        ids.append(item.idText());
    trash().selectAll(ids);
}

void DesktopTrashScreenState::endSelection()
{
    if (!m_trash || !trash().state().isSelectionMode)
        return;
    trash().exitSelectionMode();
    update([](DesktopTrashScreenUIModel &next) { next.lastSelectedIndex.reset(); });
}

void DesktopTrashScreenState::listScrolled(qreal visibleBottom, qreal contentHeight)
{
    if (!m_trash || visibleBottom < contentHeight - 100 || !trash().hasMoreData())
        return;
    run(trash().loadMoreTrash(query(), kPageSize), [](bool) {});
}

QPointF DesktopTrashScreenState::menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                              qreal windowHeight)
{
    return anchored_menu::place(QRectF(x, y, width, height), QSizeF(windowWidth, windowHeight), kMenuWidth);
}

void DesktopTrashScreenState::restoreItem(const QString &id, const QString &name)
{
    confirm(TrashAction::restoreOne, {id}, name);
}

void DesktopTrashScreenState::deleteItem(const QString &id)
{
    confirm(TrashAction::deleteOne, {id});
}

void DesktopTrashScreenState::restoreSelected()
{
    if (canActOnSelected())
        confirm(TrashAction::restoreSelection, trash().state().selectedItems);
}

void DesktopTrashScreenState::deleteSelected()
{
    if (canActOnSelected())
        confirm(TrashAction::deleteSelection, trash().state().selectedItems);
}

void DesktopTrashScreenState::emptyTrash()
{
    if (hasItems())
        confirm(TrashAction::emptyTrash, {});
}

void DesktopTrashScreenState::confirm(TrashAction action, QStringList ids, const QString &name)
{
    if (!m_container)
        return;
    const QString phrase = countPhrase(ids.size());
    QString title = QStringLiteral("Delete permanently?");
    QString message = QStringLiteral("Once deleted, it cannot be restored.");
    QString button = QStringLiteral("Delete");
    std::optional<QColor> colour;
    switch (action) {
    case TrashAction::restoreSelection:
        title = QStringLiteral("Restore ") + phrase + u'?';
        message = QStringLiteral("Are you sure you want to restore ") + phrase
            + QStringLiteral("? They will be moved back to their original locations.");
        button = QStringLiteral("Restore");
        colour = QColor::fromRgba(DialogHost::kConfirmDefaultColor);
        break;
    case TrashAction::restoreOne:
        title = QStringLiteral("Restore \"") + name + QStringLiteral("\"?");
        message = QStringLiteral("This item will be restored to its original location.");
        button = QStringLiteral("Restore");
        colour = QColor::fromRgba(DialogHost::kConfirmDefaultColor);
        break;
    case TrashAction::emptyTrash:
        title = QStringLiteral("Empty trash?");
        message = QStringLiteral("Are you sure you want to permanently delete all items in trash? This action cannot "
                                 "be undone and will remove all items.");
        button = QStringLiteral("Empty Trash");
        break;
    case TrashAction::deleteSelection:
    case TrashAction::deleteOne:
        break;
    }
    m_container->get<DialogHost>().showDeleteConfirmation(
        title, message, button, whileAlive([this, action, ids] { run(perform(action, ids), [] {}); }), [] {}, colour);
}

QCoro::Task<void> DesktopTrashScreenState::perform(TrashAction action, QStringList ids)
{
    // The overlay stays until the list has been loaded again.
    const GlobalLoading overlay(&m_container->get<HomeProvider>());
    const auto outcome = co_await guarded(trash().perform(action, ids));
    if (!outcome)
        co_return; // the screen is gone
    // Every toast of the screen is the plain one, failures too.
    m_container->get<ToastHelper>().showSuccess(toastOf(*outcome));
    if (!outcome->succeeded)
        co_return;
    if (outcome->ofSelection())
        update([](DesktopTrashScreenUIModel &next) { next.lastSelectedIndex.reset(); });
    const bool reloaded = co_await guarded(loadTrashList());
    if (!reloaded)
        co_return;
    if (outcome->restores())
        Q_EMIT itemsRestored();
}

QString DesktopTrashScreenState::toastOf(const TrashOutcome &outcome)
{
    const QString phrase = countPhrase(outcome.ids.size());
    switch (outcome.action) {
    case TrashAction::restoreSelection:
        return outcome.succeeded ? phrase + QStringLiteral(" restored successfully") : QStringLiteral("Failed to restore items");
    case TrashAction::deleteSelection:
        return outcome.succeeded ? phrase + QStringLiteral(" deleted permanently") : QStringLiteral("Failed to delete items");
    case TrashAction::restoreOne:
        return outcome.succeeded ? QStringLiteral("Item restored successfully") : QStringLiteral("Failed to restore item");
    case TrashAction::deleteOne:
        return outcome.succeeded ? QStringLiteral("Item deleted permanently") : QStringLiteral("Failed to delete item");
    case TrashAction::emptyTrash:
        return outcome.succeeded ? QStringLiteral("Trash emptied successfully") : QStringLiteral("Failed to empty trash");
    }
    return QString();
}

} // namespace kestrum
