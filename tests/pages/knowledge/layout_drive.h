#pragma once

// The drive of the design studio's workspace in either layout, for the
// tests that run one flow through both faces.

#include "pages/knowledge/knowledge_tab.h"
#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"

namespace kestrum::testing {

class LayoutDrive : public KnowledgeTab {
public:
    explicit LayoutDrive(DeviceType device)
        : KnowledgeTab({}, kStudioWorkspace, QStringLiteral("Studio"), device)
    {
    }
    bool phone() { return container().deviceType() == DeviceType::Mobile; }
    DesktopKnowledgeScreenState *desk()
    {
        QQuickItem *content = find(QStringLiteral("desktopKnowledgeContent"));
        return content ? content->findChild<DesktopKnowledgeScreenState *>() : nullptr;
    }
    // The drive's tab or destination shown, its first rows made.
    bool openDrive()
    {
        if (phone())
            return open() && waitUntilStill(window());
        return openDestination(QStringLiteral("drive"), QStringLiteral("desktopKnowledgeContent"))
            && QTest::qWaitFor([this] { return desk() && !desk()->isLoading() && desk()->rows()->count() > 0; }, 10000)
            && waitUntilStill(window());
    }
    // The row of the item `id` in the layout's list, once made.
    QQuickItem *rowOf(const QString &id)
    {
        if (phone())
            return row(id);
        for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("desktopKnowledgeFileRow"))) {
            if (item->isVisible() && item->property("itemId").toString() == id)
                return item;
        }
        return nullptr;
    }
};

} // namespace kestrum::testing
