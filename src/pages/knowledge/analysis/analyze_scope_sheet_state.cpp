/*
 * Holds the choice between three scopes and turns it into one signal. Opening the sheet replaces
 * the whole state; after that the mode is changed directly or by a folder coming back from the
 * picker. Confirming reads the id and name belonging to the chosen mode, and from then on the
 * submitting flag blocks further changes until the sheet is opened again.
 */
#include "pages/knowledge/analysis/analyze_scope_sheet_state.h"

#include "generated/l10n.h"

namespace kestrum {

using ScopeSheetModel = AnalyzeScopeSheetUIModel;

AnalyzeScopeSheetState::AnalyzeScopeSheetState(QObject *parent)
    : core::Notifier<ScopeSheetModel>(core::Scope::Workspace, ScopeSheetModel::getDefault(), parent)
{
}

AnalyzeScopeSheetState::AnalyzeScopeSheetState(core::Container &container, QObject *parent)
    : core::Notifier<ScopeSheetModel>(container, core::Scope::Workspace, ScopeSheetModel::getDefault(), parent)
{
}

QString AnalyzeScopeSheetState::specificSubtitle() const
{
    return state().pickedId.isEmpty() ? S::current().analyze_scope_folder_description() : state().pickedName;
}

QString AnalyzeScopeSheetState::hint() const
{
    switch (state().mode) {
    case ScopeSheetModel::CurrentFolder:
        return S::current().analyze_scope_hint_current_folder();
    case ScopeSheetModel::SpecificFolder:
        return S::current().analyze_scope_hint_selected(state().pickedName);
    default:
        return S::current().analyze_scope_hint_drive();
    }
}

void AnalyzeScopeSheetState::begin(const QString &currentFolderId, const QString &currentFolderName)
{
    ScopeSheetModel fresh;
    fresh.currentFolderId = currentFolderId;
    fresh.currentFolderName = currentFolderName;
    // An empty id means the drive's root is shown, where there is no current folder to offer, so
    // the drive is preselected.
    fresh.mode = currentFolderId.isEmpty() ? ScopeSheetModel::Drive : ScopeSheetModel::CurrentFolder;
    setState(fresh);
}

void AnalyzeScopeSheetState::selectMode(int mode)
{
    // Values outside the enum are ignored, and so is the current folder while the root is shown.
    // The specific folder may be selected before one is picked; confirm then waits for the pick.
    if (state().isSubmitting || mode == state().mode || mode < ScopeSheetModel::Drive || mode > ScopeSheetModel::SpecificFolder
        || (mode == ScopeSheetModel::CurrentFolder && !hasCurrentFolder()))
        return;
    update([&](ScopeSheetModel &next) {
        next.mode = mode;
    });
}

void AnalyzeScopeSheetState::folderPicked(const QString &id, const QString &name)
{
    if (state().isSubmitting || id.isEmpty())
        return;
    // Picking a folder also selects its mode, in one update. The pick stays stored when another
    // mode is selected later, so coming back to this mode finds it again.
    update([&](ScopeSheetModel &next) {
        next.mode = ScopeSheetModel::SpecificFolder;
        next.pickedId = id;
        next.pickedName = name;
    });
}

void AnalyzeScopeSheetState::confirm()
{
    if (state().isSubmitting)
        return;
    QString type = QStringLiteral("folder");
    QString id;
    QString name;
    switch (state().mode) {
    case ScopeSheetModel::SpecificFolder:
        id = state().pickedId;
        name = state().pickedName;
        break;
    case ScopeSheetModel::CurrentFolder:
        id = state().currentFolderId;
        name = state().currentFolderName;
        break;
    default:
        type = QStringLiteral("drive");
        break;
    }
    // A folder scope needs an id. With the specific mode chosen and nothing picked yet, the call
    // ends here and the sheet stays open to changes.
    if (type == u"folder" && id.isEmpty())
        return;
    // The flag goes up before the signal, so a repeated tap or a slot calling back in cannot send
    // a second answer.
    update([](ScopeSheetModel &next) { next.isSubmitting = true; });
    Q_EMIT confirmed(type, id, name);
}

} // namespace kestrum
