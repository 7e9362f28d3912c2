#pragma once

// Whether newly added knowledge files have their AI processing started at
// once (after an upload, or when an exported file is added to the drive).
// One flag kept on the device across restarts ("auto_build_knowledge"),
// false until the stored value is read and when none is stored.

#include "core/container.h"
#include "core/notifier.h"

#include <QObject>
#include <qqmlintegration.h>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

struct AutoBuildKnowledgeState {
    bool enabled = false;

    static AutoBuildKnowledgeState getDefault() { return {}; }
    bool operator==(const AutoBuildKnowledgeState &) const = default;
};

class AutoBuildKnowledgeNotifier : public core::Notifier<AutoBuildKnowledgeState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(AutoBuildKnowledgeNotifier)
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)
public:
    // Starts reading the stored value.
    explicit AutoBuildKnowledgeNotifier(core::Container &container);

    bool enabled() const { return state().enabled; }

    // Sets the flag to `value` at once (it does not invert it), then stores
    // it; a failed write keeps the new value for this run.
    QCoro::Task<void> toggle(bool value);
    // The same for a view: returns at once.
    Q_INVOKABLE void setEnabled(bool value);

private:
    QCoro::Task<void> loadFromStorage();

    core::Container &m_container;
};

} // namespace kestrum
