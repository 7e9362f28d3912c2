#include "app/state/workspace_epoch_provider.h"

namespace kestrum {

void WorkspaceEpochProvider::increment()
{
    ++m_state;
    Q_EMIT stateChanged();
}

} // namespace kestrum
