/*
 * Adds localized texts and the owner's leave conditions to the shared danger zone. The getters
 * derive their answers from the base's state and candidate list and store nothing themselves.
 * handOverAndLeave() goes to the base only when canLeaveAsOwner() holds, and failureText()
 * supplies the wording the base shows when a step fails.
 */
#include "pages/setting/general/danger_zone_section_state.h"

#include "app/utils/source_helpers.h"
#include "generated/l10n.h"
#include "pages/setting/general/owner_candidate_list_model.h"

namespace kestrum {

DangerZoneSectionState::DangerZoneSectionState(QObject *parent)
    : DangerZoneState(parent)
{
}

DangerZoneSectionState::DangerZoneSectionState(core::Container &container)
    : DangerZoneState(container)
{
    // The base constructor does not call started(), so it is called here to create the APIs and
    // follow the workspace.
    started();
}

QString DangerZoneSectionState::flowName() const
{
    switch (flow()) {
    case danger_zone::Flow::Leave:
        return QStringLiteral("leave");
    case danger_zone::Flow::Delete:
        return QStringLiteral("delete");
    case danger_zone::Flow::LeaveOrDelete:
        break;
    }
    return QStringLiteral("leaveOrDelete");
}

QString DangerZoneSectionState::actionLabel() const
{
    const S &s = S::current();
    switch (flow()) {
    case danger_zone::Flow::Leave:
        return s.workspace_action_type_leave();
    case danger_zone::Flow::Delete:
        return s.workspace_action_type_delete();
    case danger_zone::Flow::LeaveOrDelete:
        break;
    }
    return s.workspace_action_type_leave_or_delete();
}

bool DangerZoneSectionState::showsPicker() const
{
    // A failed load hides the picker too, since loadCandidates() empties the list before asking.
    return !state().loadingCandidates && candidates()->count() > 0;
}

QString DangerZoneSectionState::pickedName() const
{
    const auto member = candidates()->find(state().pickedId);
    return member ? formatOwnerName(member->name.value_or(QString())) : QString();
}

bool DangerZoneSectionState::canLeaveAsOwner() const
{
    // The picked id must be found in the list, so an empty or outdated pick gives false.
    return !state().busy && !state().loadingCandidates && !state().candidatesFailed
           && candidates()->find(state().pickedId).has_value();
}

QString DangerZoneSectionState::leaveSheetProblem() const
{
    // Loading is tested first, because the list is empty then and would otherwise read as having
    // no candidates.
    if (state().loadingCandidates)
        return QString();
    if (state().candidatesFailed)
        return S::current().setting_leave_error_candidates();
    return candidates()->count() == 0 ? S::current().setting_leave_no_candidates() : QString();
}

void DangerZoneSectionState::handOverAndLeave()
{
    if (!canLeaveAsOwner() || selfId().isEmpty())
        return;
    const auto member = candidates()->find(state().pickedId);
    // A member without an id gives an empty string, which the base refuses.
    DangerZoneState::handOverAndLeave(member ? member->id.value_or(QString()) : QString());
}

QString DangerZoneSectionState::failureText(danger_zone::Step step, const QString &message) const
{
    // The raw message is left out of the text; showFailure() still writes it to the log.
    Q_UNUSED(message)
    const S &s = S::current();
    switch (step) {
    case danger_zone::Step::Candidates:
        return s.setting_leave_error_candidates();
    case danger_zone::Step::HandOver:
        return s.setting_leave_error_hand_over();
    case danger_zone::Step::Leave:
        return s.setting_leave_error_leave();
    case danger_zone::Step::Delete:
        break;
    }
    return s.setting_delete_workspace_error();
}

} // namespace kestrum
