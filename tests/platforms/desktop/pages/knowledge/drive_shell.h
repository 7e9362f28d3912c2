#pragma once

#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"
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
    // Opens the drive from the shell and waits for its first rows.
    bool openDrive()
    {
        if (!openDestination(QStringLiteral("drive")))
            return false;
        return QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return screen() && actions() && !screen()->isLoading() && screen()->rows() && screen()->rows()->count() > 0
                && stack && !stack->property("busy").toBool();
        }, 10000);
    }
    // Minji's view of the stand-in's drive: items of a folder (the top level
    // without one) by id, with their names and tag ids.
    QHash<QString, models::KnowledgeDataResponse> drive(const std::optional<QString> &folder = std::nullopt)
    {
        api::KnowledgeApi api(container());
        models::ListKnowledgeRequest request;
        request.parentFolderId = folder;
        request.take = 500;
        QHash<QString, models::KnowledgeDataResponse> out;
        for (const auto &item : run(api.getListKnowledge(request)).data)
            out.insert(item.id, item);
        return out;
    }
    // The first `count` of Minji's own unshared files the list shows.
    QList<models::KnowledgeDataResponse> ownFiles(int count)
    {
        QList<models::KnowledgeDataResponse> out;
        for (const auto &item : screen()->rows()->rows()) {
            if (out.size() < count && !item.isFolder() && item.owner.id == kMinjiId
                && item.originalFilename.contains(u'.') && !item.isKnowledgeShared)
                out.append(item);
        }
        return out;
    }
    QString lastToast()
    {
        ToastHelper &toasts = container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    QPoint centre(QQuickItem *item)
    {
        (void)window().grabWindow();
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }
};

} // namespace kestrum::testing
