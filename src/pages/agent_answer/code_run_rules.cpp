/*
 * Maps a code run's two states, its own status and the sandbox's, to header, badge and opening
 * rules. The functions keep no state; a running sandbox outranks the status in both texts, so a
 * run still marked pending reads as executing.
 */
#include "pages/agent_answer/code_run_rules.h"

#include "generated/l10n.h"

namespace kestrum::agentview {

using models::CodeExecutionStatus;
using models::SandboxStatus;

QString codeRunTitle(const models::CodeExecutionBlock &run)
{
    const S &s = S::current();
    if (run.sandboxStatus == SandboxStatus::running)
        return s.code_exec_executing();
    switch (run.status) {
    case CodeExecutionStatus::generating:
        return s.code_exec_generating();
    case CodeExecutionStatus::pending:
        return s.code_exec_pending_header();
    case CodeExecutionStatus::done:
        return s.code_exec_complete_header();
    case CodeExecutionStatus::error:
        // Error leaves the switch and shares the return below, so a value outside the four cases
        // also reads as failed.
        break;
    }
    return s.code_exec_failed_header();
}

bool codeRunTitlePulses(const models::CodeExecutionBlock &run)
{
    // Wider than the badge's pulse: with the status generating and the sandbox running, the header
    // pulses while the badge stays still.
    return run.status == CodeExecutionStatus::generating || run.sandboxStatus == SandboxStatus::running;
}

CodeRunBadge codeRunBadge(const models::CodeExecutionBlock &run)
{
    const S &s = S::current();
    if (run.sandboxStatus == SandboxStatus::running)
        return {s.code_exec_badge_running(), 0xFFB45309, 0xFFFFFBEB, false};
    switch (run.status) {
    case CodeExecutionStatus::generating:
        return {s.code_exec_badge_generating(), 0xFF1570EF, 0xFFEFF8FF, true};
    case CodeExecutionStatus::pending:
        return {s.code_exec_badge_pending(), 0xFF535862, 0xFFF5F5F5, false};
    case CodeExecutionStatus::done:
        return {s.code_exec_badge_done(), 0xFF15803D, 0xFFF0FDF4, false};
    case CodeExecutionStatus::error:
        break;
    }
    return {s.code_exec_badge_error(), 0xFFB91C1C, 0xFFFEF2F2, false};
}

bool codeRunOpensAtStart(models::CodeExecutionStatus status)
{
    return status == CodeExecutionStatus::done || status == CodeExecutionStatus::error;
}

bool codeRunExpandedAfter(models::CodeExecutionStatus before, models::CodeExecutionStatus after, bool expanded)
{
    // Only the step into an ended state opens the body: pending to done does, while done to error
    // leaves a closed body closed.
    if (codeRunOpensAtStart(after) && !codeRunOpensAtStart(before))
        return true;
    return expanded;
}

} // namespace kestrum::agentview
