#pragma once

// Multi-selection of knowledge items: the set operations they share, the
// handheld list's selection mode (the items and the document and folder
// identifiers that bulk actions send), and the selection that the trash and
// shared-with-me states keep in their own records.

#include "core/container.h"
#include "core/notifier.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// Operations on an insertion-ordered set of identifiers (a QStringList
// without duplicates). None changes the list it is given.
namespace selection_id_set_ops {
// A set holding only `id`.
QStringList enter(const QString &id);
// A copy with `id` removed when present, else added at the end.
QStringList toggle(const QStringList &set, const QString &id);
// `set` itself (the same shared list) when it holds `id`; else a copy with
// `id` added at the end. A caller tells "nothing changed" by the identity of
// the list's data.
QStringList add(const QStringList &set, const QString &id);
} // namespace selection_id_set_ops

struct SelectionModeState {
    bool isSelectionMode = false;
    QStringList selectedIds; // knowledge item identifiers, in selection order
    QStringList selectedItemFiles; // document identifiers of the selected files
    QStringList selectedItemFolders; // folder identifiers of the selected folders
    QStringList viewerOrEditorItems; // items selected with limited access

    static SelectionModeState getDefault() { return {}; }
    bool operator==(const SelectionModeState &) const = default;
};

// One item as the handheld list hands it to the selection.
struct SelectionItem {
    QString id;
    std::optional<QString> documentId;
    std::optional<QString> folderId;
    bool isFolder = false;
    bool limitedAccess = false; // a "viewer" entry among the item's permissions
};

// The handheld knowledge list's selection mode. Workspace state.
class SelectionModeNotifier : public core::Notifier<SelectionModeState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(SelectionModeNotifier)
public:
    explicit SelectionModeNotifier(core::Container &container);

    // A new selection of this one item, selection mode on.
    void enterSelectionMode(const SelectionItem &item);
    // Selects or deselects the item; deselecting the last item leaves
    // selection mode. Toggling never turns selection mode on by itself.
    void toggleSelection(const SelectionItem &item);
    Q_INVOKABLE void exitSelectionMode();
    // A whole selection at once, in selection order (the desktop's ranges
    // and select-all); `selectionMode` may stay on with nothing selected.
    void setSelection(bool selectionMode, const QList<SelectionItem> &items);
};

// The selection a host state keeps in its own record: `selectedItems`
// (identifiers in selection order, without duplicates) and
// `isSelectionMode`. Used by the trash and shared-with-me states.
namespace selection_mixin {

template <class Model>
void enterSelectionMode(core::Notifier<Model> &host, const QString &id)
{
    host.update([&](Model &next) {
        next.selectedItems = QStringList{id};
        next.isSelectionMode = true;
    });
}

template <class Model>
void exitSelectionMode(core::Notifier<Model> &host)
{
    host.update([](Model &next) {
        next.selectedItems.clear();
        next.isSelectionMode = false;
    });
}

template <class Model>
void toggleSelection(core::Notifier<Model> &host, const QString &id)
{
    const QStringList selected = selection_id_set_ops::toggle(host.state().selectedItems, id);
    host.update([&](Model &next) {
        next.selectedItems = selected;
        next.isSelectionMode = !selected.isEmpty();
    });
}

template <class Model>
bool isSelected(const core::Notifier<Model> &host, const QString &id)
{
    return host.state().selectedItems.contains(id);
}

// Adds an item not yet selected (shift-click ranges); nothing, and no new
// state, when it is selected.
template <class Model>
void addToSelection(core::Notifier<Model> &host, const QString &id)
{
    if (host.state().selectedItems.contains(id))
        return;
    host.update([&](Model &next) {
        next.selectedItems = selection_id_set_ops::add(next.selectedItems, id);
        next.isSelectionMode = true;
    });
}

template <class Model>
void selectAll(core::Notifier<Model> &host, const QStringList &ids)
{
    host.update([&](Model &next) {
        next.selectedItems = ids;
        next.isSelectionMode = !ids.isEmpty();
    });
}

} // namespace selection_mixin

} // namespace kestrum
