/*
 * Keeps the selection as parallel lists: every selected item in selectedIds, and its document or
 * folder identifier in the list for its kind. Each change must treat these lists alike, or bulk
 * actions would work on other items than those shown as selected. Entering and setting build a
 * fresh state, while toggling edits the present one.
 */
#include "pages/knowledge/selection_mode.h"

namespace kestrum {

namespace selection_id_set_ops {

QStringList enter(const QString &id)
{
    return QStringList{id};
}

QStringList toggle(const QStringList &set, const QString &id)
{
    QStringList next(set.begin(), set.end());
    // removeOne reports whether it found the id, which decides between the two cases. Toggling "a"
    // twice in "a, b" gives "b" and then "b, a": a reselected item moves to the end.
    if (!next.removeOne(id))
        next.append(id);
    return next;
}

QStringList add(const QStringList &set, const QString &id)
{
    if (set.contains(id))
        return set;
    // Built from the iterators, the copy has its own storage, which lets callers tell it from an
    // unchanged set.
    QStringList next(set.begin(), set.end());
    next.append(id);
    return next;
}

} // namespace selection_id_set_ops

SelectionModeNotifier::SelectionModeNotifier(core::Container &)
    : core::Notifier<SelectionModeState>(core::Scope::Workspace)
{
}

void SelectionModeNotifier::enterSelectionMode(const SelectionItem &item)
{
    // Starting from an empty state drops any earlier selection. An item without the identifier for
    // its kind is still selected, but only in selectedIds.
    SelectionModeState next;
    next.isSelectionMode = true;
    next.selectedIds = selection_id_set_ops::enter(item.id);
    if (!item.isFolder && item.documentId)
        next.selectedItemFiles = {*item.documentId};
    if (item.isFolder && item.folderId)
        next.selectedItemFolders = {*item.folderId};
    if (item.limitedAccess)
        next.viewerOrEditorItems = {item.id};
    setState(std::move(next));
}

void SelectionModeNotifier::toggleSelection(const SelectionItem &item)
{
    const SelectionModeState &now = state();
    // Read before the update, so that the lists below move in the same direction as selectedIds.
    const bool wasSelected = now.selectedIds.contains(item.id);
    const QStringList selectedIds = selection_id_set_ops::toggle(now.selectedIds, item.id);
    // With the last item gone the whole state is reset, which also empties the other lists.
    if (selectedIds.isEmpty()) {
        exitSelectionMode();
        return;
    }
    update([&](SelectionModeState &next) {
        next.selectedIds = selectedIds;
        if (wasSelected) {
            if (item.isFolder && item.folderId)
                next.selectedItemFolders.removeOne(*item.folderId);
            else if (!item.isFolder && item.documentId)
                next.selectedItemFiles.removeOne(*item.documentId);
            next.viewerOrEditorItems.removeOne(item.id);
        } else {
            if (item.isFolder && item.folderId)
                next.selectedItemFolders.append(*item.folderId);
            else if (!item.isFolder && item.documentId)
                next.selectedItemFiles.append(*item.documentId);
            if (item.limitedAccess && !next.viewerOrEditorItems.contains(item.id))
                next.viewerOrEditorItems.append(item.id);
        }
    });
}

void SelectionModeNotifier::setSelection(bool selectionMode, const QList<SelectionItem> &items)
{
    SelectionModeState next;
    next.isSelectionMode = selectionMode;
    for (const SelectionItem &item : items) {
        // A repeated item is skipped entirely, so its document or folder identifier is not added
        // twice either: a, b, a gives a, b.
        if (next.selectedIds.contains(item.id))
            continue;
        next.selectedIds.append(item.id);
        if (item.isFolder && item.folderId)
            next.selectedItemFolders.append(*item.folderId);
        else if (!item.isFolder && item.documentId)
            next.selectedItemFiles.append(*item.documentId);
        if (item.limitedAccess)
            next.viewerOrEditorItems.append(item.id);
    }
    setState(std::move(next));
}

void SelectionModeNotifier::exitSelectionMode()
{
    setState(SelectionModeState::getDefault());
}

} // namespace kestrum
