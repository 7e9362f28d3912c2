#pragma once

// The handheld knowledge tab on a phone over the stand-in's Studio drive (or another workspace's),
// driven as a person does, for the screen tests of the tab and the pages it
// pushes.

#include "harness/api_test_env.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "app/splash/splash_provider.h"
#include "app/storage/cache_auth.h"
#include "pages/knowledge/knowledge_browser_rows.h"
#include "pages/knowledge/knowledge_screen_state.h"
#include "routes/drive_data.h"
#include "services/apis/knowledge/knowledge_api.h"
#include "widgets/commons/toast_helper.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace kestrum::testing {

// Moves `count` of Minji's own files of the workspace's top level to the
// trash, as the drive does; their names.
inline QStringList trashOwnFiles(core::Container &container, int count)
{
    api::KnowledgeApi api(container);
    models::ListKnowledgeRequest request;
    request.take = 100;
    models::DeleteFileRequest deleting;
    QStringList names;
    for (const models::KnowledgeDataResponse &item : run(api.getListKnowledge(request)).data) {
        if (item.mimeType != u"folder" && item.ownerId == kMinjiId && item.canDelete && names.size() < count) {
            deleting.documentIds << item.documentId;
            names << item.originalFilename;
        }
    }
    run(api.deleteFileKnowledge(deleting));
    return names;
}

class KnowledgeTab : public SignedInApp {
public:
    explicit KnowledgeTab(const QString &locale = {}, const QString &workspace = kStudioWorkspace,
                          const QString &workspaceName = QStringLiteral("Workspace"),
                          DeviceType device = DeviceType::Mobile)
        : SignedInApp({.deviceType = device, .workspace = workspace, .workspaceName = workspaceName, .locale = locale})
    {
    }

    // Opens the tab as a person does, and waits for its first rows. The
    // profile is asked for first, as the splash screen does before home.
    bool open()
    {
        run(container().get<SplashProvider>().getMe());
        if (container().get<CacheAuth>().userInfo().idText() != kMinjiId) {
            qWarning() << "knowledge tab: no profile";
            return false;
        }
        if (!waitFor(QStringLiteral("homeScreen"))) {
            qWarning() << "knowledge tab: no home";
            return false;
        }
        if (!waitFor(QStringLiteral("chatPage")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        const auto tabs = itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        if (tabs.size() < 2 || !click(tabs.at(1))) {
            qWarning() << "knowledge tab: no tab" << tabs.size();
            return false;
        }
        if (!waitFor(QStringLiteral("knowledgeScreen"))) {
            qWarning() << "knowledge tab: no screen";
            for (QQuickItem *page : itemsNamed(window().contentItem(), QStringLiteral("homeTabPage1")))
                qWarning() << page << page->property("status") << page->property("item") << page->isVisible()
                           << page->property("source");
            return false;
        }
        const bool loaded = QTest::qWaitFor(
            [this] { return screen() && screen()->rows()->count() > 0 && !screen()->listLoading(); }, 10000);
        if (!loaded)
            qWarning() << "knowledge tab:" << bool(screen()) << (screen() ? screen()->rows()->count() : -1);
        return loaded;
    }
    KnowledgeScreenState *screen()
    {
        QQuickItem *root = find(QStringLiteral("knowledgeScreen"));
        return root ? root->property("screenState").value<KnowledgeScreenState *>() : nullptr;
    }
    const QList<KnowledgeBrowserRow> &rows() { return screen()->rows()->rows(); }
    // The row the list shows for `id`, scrolled to when it is made.
    QQuickItem *row(const QString &id)
    {
        for (QQuickItem *item : itemsNamed(window().contentItem(), QStringLiteral("knowledgeItemRow"))) {
            if (item->isVisible() && item->property("itemId").toString() == id)
                return item;
        }
        return nullptr;
    }
    bool shows(const QString &id)
    {
        for (const auto &entry : rows()) {
            if (entry.id == id)
                return true;
        }
        return false;
    }
    // The first rows the list has made, files or folders (only those Minji
    // owns when `owned`).
    QStringList madeRows(bool folders, int count, bool owned = false)
    {
        QStringList out;
        for (const auto &entry : rows()) {
            if (out.size() < count && entry.isFolder == folders && (!owned || ownsItem(entry.id)) && row(entry.id))
                out.append(entry.id);
        }
        return out;
    }
    // Whether the stand-in's drive names Minji as the owner of `id`.
    bool ownsItem(const QString &id)
    {
        for (const standin::Json &item : standin::drive::items(standin())) {
            if (item.value("id", "") == id.toStdString())
                return item.value("ownerId", "") == kMinjiId.toStdString();
        }
        return false;
    }
    // Turns the mouse wheel over the list, as a person scrolls down to what
    // they look for, until `found` holds (at most `turns` notches).
    bool scrollUntil(const std::function<bool()> &found, int turns = 40)
    {
        QQuickItem *list = find(QStringLiteral("knowledgeList"));
        if (!list)
            return false;
        for (int i = 0; i < turns && !found(); ++i) {
            (void)window().grabWindow();
            const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
            QWheelEvent wheel(at, window().mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&window(), &wheel);
            // The next page the list asked for at its end comes before the next notch.
            (void)QTest::qWaitFor(
                [this, list] {
                    return !list->property("moving").toBool() && allMade(list) && !(screen() && screen()->isLoadingMore());
                },
                10000);
        }
        return found();
    }
    // A press held until the row answers with a selection.
    // Opens the filter sheet's tag dropdown, once the sheet shows.
    bool openTagFilter()
    {
        return waitFor(QStringLiteral("knowledgeFilterDropdown_tags")) && testing::waitUntilStill(window())
            && click(QStringLiteral("knowledgeFilterDropdown_tags"))
            && QTest::qWaitFor([this] { return find(QStringLiteral("knowledgeFilterDropdown_tags"))->property("checked").toBool(); }, 5000)
            && testing::waitUntilStill(window());
    }
    bool holdRow(const QString &id)
    {
        QQuickItem *item = row(id);
        return item && testing::holdItem(window(), item, [this] { return screen()->isSelectionMode(); });
    }
    QString lastToasts()
    {
        ToastHelper &toasts = container().get<ToastHelper>();
        QStringList out;
        for (int i = 0; i < toasts.count(); ++i)
            out.append(toasts.messageAt(i));
        return out.join(u'\n');
    }
    // Minji's view of a folder of the stand-in's drive (the top level without one).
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
};

} // namespace kestrum::testing
