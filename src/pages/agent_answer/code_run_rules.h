#pragma once

// What a code run of an agent answer shows: its header, its status badge,
// which of them pulse, and when its body opens by itself.

#include "models/remote/agent_response/code_execution_block.h"

#include <QRgb>
#include <QString>

namespace kestrum::agentview {

// "Executing code…" while the sandbox runs, else the header of the status.
QString codeRunTitle(const models::CodeExecutionBlock &run);
// The header pulses while the code is generated or the sandbox runs.
bool codeRunTitlePulses(const models::CodeExecutionBlock &run);

struct CodeRunBadge {
    QString text;
    QRgb textColor = 0;
    QRgb fill = 0;
    bool pulses = false; // only the generating badge, and only while the sandbox is not running
};
CodeRunBadge codeRunBadge(const models::CodeExecutionBlock &run);

// A run opens at once when it is already over (done or error).
bool codeRunOpensAtStart(models::CodeExecutionStatus status);
// Whether the body is open after the run moved from `before` to `after`: a
// run that reaches done or error from any other status opens by itself, so
// a run inside a tool call (which has no header to open it) never stays
// closed once it is over; other moves keep `expanded`.
bool codeRunExpandedAfter(models::CodeExecutionStatus before, models::CodeExecutionStatus after, bool expanded);

} // namespace kestrum::agentview
