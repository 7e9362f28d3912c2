#pragma once

// What the knowledge, drive-connector and agent-sharing walks open, shared
// by the walk and the dialogs-by-keys tests: the steps from the sidebar's
// destination to each dialog, and the stand-in's Google Drive connected.

#include "desktop_walk.h"

#include <QStringList>

namespace kestrum::testing::walk {

// The agent's details, its Share tab, and "Add people" there.
inline const QStringList kAgentShare{QStringLiteral("agentCardTap"), QStringLiteral("agentDetailTab1"),
                                     QStringLiteral("agentShareAddPeople")};
// The drive's "Analyze", then its report of the whole drive.
inline const QStringList kAnalyzeScope{QStringLiteral("desktopAnalyzeDatasetButton")};
inline const QStringList kAnalyzeReport{QStringLiteral("desktopAnalyzeDatasetButton"),
                                        QStringLiteral("analyzeScopeConfirmButton")};
// The scope dialog's folder mode, its first folder (the launch plans, whose
// alike files make groups), then that folder's report.
inline const QStringList kAnalyzeFolderReport{QStringLiteral("desktopAnalyzeDatasetButton"),
                                              QStringLiteral("analyzeScopeFolderCard"),
                                              QStringLiteral("analyzeScopeFolderRow"),
                                              QStringLiteral("analyzeScopeConfirmButton")};
// A connected Google Drive's settings menu, then its "Manage drives".
inline const QStringList kManageDrives{QStringLiteral("settingMenuItem_2"), QStringLiteral("connectorSettings_google_drive"),
                                       QStringLiteral("connectorMenu_manage_drives")};
// A canvas, then its "Build AI Knowledge".
inline const QStringList kAddToKnowledge{QStringLiteral("canvasListItemArea"),
                                         QStringLiteral("canvasAddToKnowledgeButton")};

// The stand-in as these walks need it: the workspace's Google Drive
// connector, disconnected in the demo, connected again and logged in, so
// its settings offer Manage drives; an analysis done at its first status
// read, as the app's own clock (which the test holds) never lets its wait
// between reads run out.
inline void prepareKnowledgeWalks(SignedInApp &app)
{
    auto &data = app.standin().data();
    for (auto &connector : data[QStringLiteral("connector")]["byWorkspace"]["org_01HX40A1KL"]) {
        if (connector["name"] == "google_drive") {
            connector["isConnected"] = true;
            connector["isLoggedIn"] = true;
            connector["status"] = "active";
        }
    }
    data[QStringLiteral("connector")]["syncedDrives"]["org_01HX40A1KL"] = {"drv-engineering"};
    data[QStringLiteral("analyze")]["pollsUntilDone"] = 1;
}

// What takes the pointer in `dialog` (a TapHandler's or a MouseArea's
// item, shown and enabled) with no Tab stop at it or around it: what a
// keyboard cannot press. Each as its place in the tree. pointerOnly():
// in the dialog the keyboard is in.
inline QStringList pointerOnlyIn(QQuickItem *dialog)
{
    const auto reachable = [dialog](QQuickItem *item) {
        for (QQuickItem *up = item; up; up = up->parentItem()) {
            if (up->activeFocusOnTab() && up->isEnabled())
                return true;
            if (up == dialog)
                break;
        }
        return false;
    };
    QStringList found;
    QList<QQuickItem *> todo{dialog};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (!shown(item) || !item->isEnabled())
            continue;
        todo += item->childItems();
        bool takesPointer = item->inherits("QQuickMouseArea");
        for (QObject *part : item->children()) {
            if (part->inherits("QQuickTapHandler") && part->property("enabled").toBool())
                takesPointer = true;
        }
        if (takesPointer && !reachable(item))
            found << describe(item);
    }
    return found;
}

inline QStringList pointerOnly(QQuickWindow &window)
{
    QQuickItem *dialog = dialogOf(window.activeFocusItem());
    if (!dialog)
        return {QStringLiteral("no dialog holds the keyboard")};
    return pointerOnlyIn(dialog);
}

} // namespace kestrum::testing::walk
