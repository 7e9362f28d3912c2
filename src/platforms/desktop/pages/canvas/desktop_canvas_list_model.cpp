/*
 * Serves canvas rows to QML: show() takes a complete new list, and roleData() answers each named
 * role with one field of a row.
 */
#include "platforms/desktop/pages/canvas/desktop_canvas_list_model.h"

namespace kestrum {

DesktopCanvasListModel::DesktopCanvasListModel(QObject *parent)
    : core::ListModel<DesktopCanvasListRow>(core::Scope::App, parent)
{
}

void DesktopCanvasListModel::show(QList<DesktopCanvasListRow> rows)
{
    // The key names a row across two lists, so it must stay the same when the title, its markup or
    // the draft flag changes.
    applyRows(std::move(rows), [](const DesktopCanvasListRow &row) { return row.key; });
}

QHash<int, QByteArray> DesktopCanvasListModel::roleNames() const
{
    return {{CanvasIdRole, "canvasId"}, {TitleRole, "title"}, {TitleMarkupRole, "titleMarkup"}, {DraftRole, "draft"}};
}

QVariant DesktopCanvasListModel::roleData(const DesktopCanvasListRow &row, int role) const
{
    switch (role) {
    case CanvasIdRole:
        return row.canvasId;
    case TitleRole:
        return row.title;
    case TitleMarkupRole:
        return row.titleMarkup;
    case DraftRole:
        return row.draft;
    default:
        return QVariant();
    }
}

} // namespace kestrum
