/*
 * Shows the trash as a list model and words the questions and toasts around its actions. When the
 * base signals trashChanged, the rows are rebuilt from the provider's state, so they hold no state
 * of their own. Row taps and holds go to the provider's selection. An action passes through here
 * twice: confirm puts the question and hands on the step that carries it out, and tell turns the
 * outcome from actionEnded into a toast. Both take their word for the entries from one helper, so
 * question and toast agree.
 */
#include "pages/knowledge/trash_screen_state.h"

#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/audit_log/audit_log_vocabulary.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace {

// These are the same strings as the map keys in refreshRows; a new column has to be added in both
// places.
const QByteArrayList kRowRoles{"key", "itemId", "name", "iconPath", "sizeText", "dayText", "isFolder", "isSelected",
                               "canAct"};

// "File" for "file": the toasts of one item start with the kind.
QString capitalised(const QString &word)
{
    // An empty word stays empty, as left and mid both return an empty string then.
    return word.left(1).toUpper() + word.mid(1);
}

const TrashPageState::Look kLook{.pageSize = TrashScreenState::kPageSize,
                                 .searchPauseMs = TrashScreenState::kSearchDebounceMs,
                                 .overlayWhileLoading = true,
                                 .emptiesOnlyWholeTrash = true,
                                 .refreshesDriveBeneath = true};

// The word for what an action names, in English in every language: "file"
// or "folder" for one entry, "file" or "files" for a selection.
QString kindOf(TrashAction action, const QStringList &ids, bool folder)
{
    // Only the single actions look at `folder`. A selection counts as files whatever it holds: one
    // selected folder gives "file", three entries give "files".
    if (action == TrashAction::restoreOne || action == TrashAction::deleteOne)
        return folder ? QStringLiteral("folder") : QStringLiteral("file");
    return ids.size() == 1 ? QStringLiteral("file") : QStringLiteral("files");
}

} // namespace

// Starts with an empty model; the rows come with the first trashChanged that finds a provider.
TrashScreenState::TrashScreenState(QObject *parent)
    : TrashPageState(kLook, parent)
    , m_rows(std::make_unique<KeyedRowListModel>(kRowRoles))
{
    connect(this, &TrashPageState::trashChanged, this, &TrashScreenState::refreshRows);
    connect(this, &TrashPageState::actionEnded, this, &TrashScreenState::tell);
}

// The provider is shared by the app and may already hold entries, which no signal would announce
// to this new object, so the rows are filled once here.
TrashScreenState::TrashScreenState(core::Container &container)
    : TrashPageState(kLook, container)
    , m_rows(std::make_unique<KeyedRowListModel>(kRowRoles))
{
    connect(this, &TrashPageState::trashChanged, this, &TrashScreenState::refreshRows);
    connect(this, &TrashPageState::actionEnded, this, &TrashScreenState::tell);
    refreshRows();
}

// Defined here because the header only forward-declares KeyedRowListModel, and the unique_ptr
// needs the complete type to delete it.
TrashScreenState::~TrashScreenState() = default;

QAbstractItemModel *TrashScreenState::rows() const
{
    // The pointer stays owned by this object and is the same for its whole life, as the CONSTANT
    // property promises.
    return m_rows.get();
}

void TrashScreenState::refreshRows()
{
    if (!trash())
        return;
    const TrashUIModel &now = trash()->state();
    // Read once, so that every row's day text is reckoned from the same moment.
    const QDateTime time = container()->clock().now();
    QList<QVariantMap> rows;
    for (const models::TrashItem &item : now.accumulatedTrashItems) {
        // An entry without an id could be neither keyed nor selected, so it gets no row.
        if (!item.id)
            continue;
        const QString id = item.idText();
        // The unnamed label stands in only for a missing filename; an empty one is shown as it is.
        // An entry is a folder only with a folder id and no document id, the same split the owner
        // check uses.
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

QDate TrashScreenState::today() const
{
    // The day is taken in local time: if the clock gives 23:30 UTC and the device is at UTC+2,
    // today is already the next date. Without a container the system date serves.
    return container() ? container()->clock().now().toLocalTime().date() : QDate::currentDate();
}

QString TrashScreenState::title() const
{
    // In selection mode the title is the number of selected ids, which may differ from the number
    // of rows.
    if (isSelectionMode())
        return S::current().text_selected_count(QString::number(trash()->state().selectedItems.size()));
    return S::current().title_trash();
}

bool TrashScreenState::filtersActive() const
{
    // A date range counts through its start alone, and search text does not count as a filter.
    return state().selectedType.has_value() || state().rangeStart.has_value();
}

void TrashScreenState::toggleSearch()
{
    // Flipped before the search is dropped and announced last, so a binding that reads `searching`
    // on viewChanged gets the new value.
    m_searching = !m_searching;
    // Closed, the list keeps the last search's answer until the next load.
    if (!m_searching)
        dropSearch();
    Q_EMIT viewChanged();
}

// Outside selection mode a tap does nothing; holdRow is what begins a selection.
void TrashScreenState::tapRow(const QString &id)
{
    if (isSelectionMode())
        trash()->toggleSelection(id);
}

void TrashScreenState::holdRow(const QString &id)
{
    if (trash())
        trash()->enterSelectionMode(id);
}

void TrashScreenState::exitSelection()
{
    if (trash())
        trash()->exitSelectionMode();
}

// Only puts the question: `proceed` is moved into the dialog and not called here, and the cancel
// callback does nothing.
void TrashScreenState::confirm(TrashAction action, const QStringList &ids, std::function<void()> proceed)
{
    const S &texts = S::current();
    // The size test comes first because emptying the trash passes no ids, and constFirst must not
    // be called on an empty list.
    const QString kind = kindOf(action, ids, ids.size() == 1 && trash()->isFolderEntry(ids.constFirst()));
    const QString count = QString::number(ids.size());
    QString title;
    QString message;
    // The defaults suit the deletions: a delete label and no colour given. The restore cases
    // replace both, and emptying the trash replaces only the label.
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
    container()->get<DialogHost>().showDeleteConfirmation(title, message, button, std::move(proceed), [] {}, colour);
}

void TrashScreenState::tell(const TrashOutcome &outcome)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    // The folder flag comes from the outcome, as noted when the action started, because a restored
    // or deleted entry may no longer be in the list to look up.
    const QString kind = kindOf(outcome.action, outcome.ids, outcome.folder);
    const S &texts = S::current();
    const QString count = QString::number(outcome.ids.size());
    // Each failure case returns, so the switch below handles successes only. Deletions that fail
    // have fixed texts.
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
    // A single folder restored is told with "Folder", while three deleted entries are told with
    // "3" and "files".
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

} // namespace kestrum
