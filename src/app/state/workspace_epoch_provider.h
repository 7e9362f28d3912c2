#pragma once

#include "core/container.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// Counts the workspace switches of this run (0 at start). Screens watch it to
// rebuild for the new workspace; work started in one workspace compares it to
// drop an outcome that arrives after a switch.
class WorkspaceEpochProvider : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(WorkspaceEpochProvider)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
public:
    explicit WorkspaceEpochProvider(core::Container &) {}

    int state() const { return m_state; }
    void increment();

Q_SIGNALS:
    void stateChanged();

private:
    int m_state = 0;
};

} // namespace kestrum
