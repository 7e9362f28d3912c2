/*
 * Derives the guide's done and total counts from the items themselves, not from the progress
 * counters stored beside them.
 */
#include "pages/tutorial/tutorial_state.h"

namespace kestrum {

bool TutorialState::isDone(models::TutorialStatus status)
{
    return status == models::TutorialStatus::completed || status == models::TutorialStatus::skipped;
}

int TutorialState::completedTasks() const
{
    if (!data)
        return 0;
    int done = 0;
    for (const models::TutorialItem &item : data->tutorials) {
        if (isDone(item.status))
            ++done;
    }
    return done;
}

int TutorialState::totalTasks() const
{
    // A received but empty list gives 0; the fallback of 6 is for missing data.
    return data ? int(data->tutorials.size()) : kFallbackTaskCount;
}

} // namespace kestrum
