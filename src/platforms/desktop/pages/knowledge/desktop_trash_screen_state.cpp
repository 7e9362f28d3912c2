/*
 * Drives the desktop trash screen on top of the shared trash page. A change in the trash rebuilds
 * the rows from the provider's state, and a change in the page's state or the tag list announces
 * the filter texts anew. Clicks are translated into selection calls on the provider, with the last
 * clicked index kept here as the anchor for Shift ranges. Actions pass through confirm() before
 * they run and through tell() when they end. The provider and tag list may be absent until the
 * page has started, so the readers check for them.
 */
#include "platforms/desktop/pages/knowledge/desktop_trash_screen_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/knowledge_enums.h"
#include "pages/knowledge/rag_eligibility.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_trash_rows.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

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
    // "Invoices" has 8 characters and becomes "Invoice...", while "Reports" with 7 stays whole.
    return name.size() >= 8 ? name.left(7) + QStringLiteral("...") : name;
}

const TrashPageState::Look kLook{.pageSize = DesktopTrashScreenState::kPageSize,
                                 .searchPauseMs = DesktopTrashScreenState::kSearchDebounceMs,
                                 .loadsWholeTrash = true,
                                 .filtersByTag = true};

} // namespace

DesktopTrashScreenState::DesktopTrashScreenState(QObject *parent)
    : TrashPageState(kLook, parent)
    , m_rows(std::make_unique<DesktopTrashRowListModel>())
{
    follow();
}

// With a container at hand the tags can be followed at once, and the rows are filled from whatever
// the trash already holds. The other constructor leaves the tags to started().
DesktopTrashScreenState::DesktopTrashScreenState(core::Container &container)
    : TrashPageState(kLook, container)
    , m_rows(std::make_unique<DesktopTrashRowListModel>())
{
    follow();
    followTags(container);
    refreshRows();
}

// Defined here because the header only declares the row model, and unique_ptr needs the complete
// type to delete it.
DesktopTrashScreenState::~DesktopTrashScreenState() = default;

void DesktopTrashScreenState::follow()
{
    connect(this, &TrashPageState::trashChanged, this, &DesktopTrashScreenState::refreshRows);
    connect(this, &TrashPageState::actionEnded, this, &DesktopTrashScreenState::tell);
    // The tag label and options depend on both the selected ids and the tag list, but a property
    // has one notify signal, so both sources are joined into filtersChanged.
    connect(this, &core::NotifierBase::stateChanged, this, &DesktopTrashScreenState::filtersChanged);
}

void DesktopTrashScreenState::followTags(core::Container &container)
{
    // The container constructor and started() can both come here. A second connection would send
    // filtersChanged twice for each change.
    if (m_tags)
        return;
    m_tags = &container.get<TagListNotifier>();
    connect(m_tags, &core::NotifierBase::stateChanged, this, &DesktopTrashScreenState::filtersChanged);
}

void DesktopTrashScreenState::started()
{
    if (container())
        followTags(*container());
    TrashPageState::started();
    // Bindings read before the tag list was known got "Tags" and no options, so they are told to
    // read again.
    Q_EMIT filtersChanged();
}

QAbstractItemModel *DesktopTrashScreenState::rows() const
{
    return m_rows.get();
}

// Rebuilds the whole list, selection marks included, and leaves it to the model to apply the
// result.
void DesktopTrashScreenState::refreshRows()
{
    if (!trash())
        return;
    const TrashUIModel &now = trash()->state();
    const QDateTime time = container()->clock().now();
    QList<DesktopTrashRow> rows;
    rows.reserve(now.accumulatedTrashItems.size());
    for (const models::TrashItem &item : now.accumulatedTrashItems)
        rows.append(DesktopTrashRow::of(item, now.selectedItems.contains(item.idText()), time));
    m_rows->show(std::move(rows));
}

bool DesktopTrashScreenState::showsSpinner() const
{
    // This spinner stands for a load with nothing to show yet. Once there are items, the overlay
    // spinner takes over, so the two are never on together.
    return trash() && trash()->state().isLoading && !hasItems();
}

bool DesktopTrashScreenState::showsEmpty() const
{
    // Loading more also rules out the empty text, since items may still arrive.
    return trash() && !showsSpinner() && !hasItems() && !trash()->state().isLoadingMore;
}

bool DesktopTrashScreenState::showsOverlaySpinner() const
{
    return trash() && trash()->state().isLoading && hasItems();
}

QString DesktopTrashScreenState::selectionLabel() const
{
    return trash() ? QString::number(trash()->state().selectedItems.size()) + QStringLiteral(" selected") : QString();
}

QString DesktopTrashScreenState::typeLabel() const
{
    if (!state().selectedType)
        return QStringLiteral("Type");
    const auto type = filter_file_type::fromValue(*state().selectedType);
    // A stored value that matches no known type is labelled as a folder, so the button has a text
    // in any case.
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
    // Names follow the order in which the ids are held, not the order of the tag list. An id not
    // found in the list is skipped and is not counted in the "+" number either.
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
    // Also reached when ids are selected but none has a name yet. tagsActive() looks at the ids,
    // so it is still true then.
    if (names.isEmpty())
        return QStringLiteral("Tags");
    if (names.size() <= 3)
        return QStringLiteral("Tags: ") + names.join(QStringLiteral(", "));
    // Five names a to e give "Tags: a, b, c +2".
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
    // False while loading, so an unfinished list is not taken for an empty one.
    return m_tags && !m_tags->state().isLoading && m_tags->state().tags.isEmpty();
}

void DesktopTrashScreenState::tapRow(const QString &id, int modifiers)
{
    TrashProvider *list = trash();
    if (!list)
        return;
    // On macOS Qt reports Command as ControlModifier and Control as MetaModifier, so both are
    // tested.
    const bool multiSelect = (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    const TrashUIModel &now = list->state();
    // The order of the cases matters: Shift wins over Control, and both need selection mode.
    // Outside it, a click with either key starts a selection like a plain click.
    if (m_shiftPressed && now.isSelectionMode) {
        handleShiftClick(id);
    } else if (multiSelect && now.isSelectionMode) {
        list->toggleSelection(id);
    } else if (now.isSelectionMode && now.selectedItems.size() == 1 && now.selectedItems.first() == id) {
        list->exitSelectionMode();
        m_lastSelectedIndex.reset();
        return;
    } else {
        list->enterSelectionMode(id);
    }
    // The anchor moves to the clicked row after a Shift click too, so the next range starts where
    // the last one ended.
    m_lastSelectedIndex = list->indexOf(id);
}

// Needs trash() to be present, which tapRow() has checked. Without an anchor, or for a row that is
// not found, the click toggles just that row.
void DesktopTrashScreenState::handleShiftClick(const QString &id)
{
    TrashProvider &list = *trash();
    const std::optional<int> index = list.indexOf(id);
    if (!index || !m_lastSelectedIndex) {
        list.toggleSelection(id);
        return;
    }
    const std::optional<QStringList> range = getShiftClickIds(*index, list.loadedIds(), *m_lastSelectedIndex);
    if (!range)
        return;
    // Rows are added and not toggled, so one that was already selected does not drop out of the
    // range.
    for (const QString &each : *range)
        list.addToSelection(each);
}

void DesktopTrashScreenState::longPressRow(const QString &id)
{
    // A long press during a selection is ignored, so it cannot start the selection over.
    if (!trash() || isSelectionMode())
        return;
    trash()->enterSelectionMode(id);
    m_lastSelectedIndex = trash()->indexOf(id);
}

void DesktopTrashScreenState::menuButtonPressed(const QString &id)
{
    if (isSelectionMode())
        tapRow(id);
}

void DesktopTrashScreenState::setShiftPressed(bool pressed)
{
    // Kept until the next call, so the screen has to report the release as well as the press.
    m_shiftPressed = pressed;
}

void DesktopTrashScreenState::selectAll()
{
    if (!trash())
        return;
    // Takes in the items loaded so far.
    QStringList ids;
    for (const models::TrashItem &item : trash()->state().accumulatedTrashItems)
        ids.append(item.idText());
    trash()->selectAll(ids);
}

void DesktopTrashScreenState::endSelection()
{
    if (!isSelectionMode())
        return;
    trash()->exitSelectionMode();
    // Without this, a later Shift click would stretch from a row of the selection that has ended.
    m_lastSelectedIndex.reset();
}

void DesktopTrashScreenState::listScrolled(qreal visibleBottom, qreal contentHeight)
{
    // With a content height of 3000 this holds from 2900 on. It also holds for a list shorter than
    // its view, so a short first page asks for more at the first report.
    if (visibleBottom >= contentHeight - 100)
        nearEnd();
}

QPointF DesktopTrashScreenState::menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                              qreal windowHeight)
{
    return anchored_menu::place(QRectF(x, y, width, height), QSizeF(windowWidth, windowHeight), kMenuWidth);
}

void DesktopTrashScreenState::confirm(TrashAction action, const QStringList &ids, std::function<void()> proceed)
{
    const QString phrase = countPhrase(ids.size());
    // The texts start out as those of a deletion, so both delete actions leave the switch
    // unchanged. Only the restore actions set a button colour.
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
    case TrashAction::restoreOne: {
        // Expects at least one id for this action. An item that is not found leaves the quotes in
        // the title empty.
        const models::TrashItem *item = trash()->itemOf(ids.constFirst());
        title = QStringLiteral("Restore \"") + (item ? item->originalFilenameText() : QString()) + QStringLiteral("\"?");
        message = QStringLiteral("This item will be restored to its original location.");
        button = QStringLiteral("Restore");
        colour = QColor::fromRgba(DialogHost::kConfirmDefaultColor);
        break;
    }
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
    // `proceed` is handed to the dialog and not called here, and cancelling does nothing.
    container()->get<DialogHost>().showDeleteConfirmation(title, message, button, std::move(proceed), [] {}, colour);
}

void DesktopTrashScreenState::tell(const TrashOutcome &outcome)
{
    container()->get<ToastHelper>().showSuccess(toastOf(outcome));
    // After a successful action on the selection the old index may point at another row. A failed
    // one keeps the anchor.
    if (outcome.succeeded && outcome.ofSelection())
        m_lastSelectedIndex.reset();
}

QString DesktopTrashScreenState::toastOf(const TrashOutcome &outcome)
{
    // Only the two selection actions use the count, as in "3 items restored successfully".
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
