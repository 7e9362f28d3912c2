#pragma once

#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"
#include "platforms/desktop/pages/knowledge/drive_item_actions.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace kestrum::testing {

// The whole app on the drive's screens: its state, its item actions, the
// file list and the row shown for an item.
class DriveShell : public SignedInApp {
public:
    using SignedInApp::SignedInApp;

    DesktopKnowledgeScreenState *screen()
    {
        QQuickItem *content = find(QStringLiteral("desktopKnowledgeContent"));
        return content ? content->findChild<DesktopKnowledgeScreenState *>() : nullptr;
    }
    DriveItemActions *actions()
    {
        QQuickItem *layer = find(QStringLiteral("desktopDriveActionsLayer"));
        return layer ? layer->property("actions").value<DriveItemActions *>() : nullptr;
    }
    QQuickItem *list() { return find(QStringLiteral("desktopKnowledgeList")); }
    // The row the list shows for the item `id`, when it shows one.
    QQuickItem *row(const QString &id)
    {
        const auto index = screen()->getFileIndexById(id);
        if (!index)
            return nullptr;
        for (QQuickItem *item : itemsNamed(list(), QStringLiteral("desktopKnowledgeFileRow"))) {
            if (item->isVisible() && item->property("index").toInt() == *index)
                return item;
        }
        return nullptr;
    }
    QPoint centre(QQuickItem *item)
    {
        (void)window().grabWindow();
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
};

} // namespace kestrum::testing
