#pragma once

#include "core/container.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// Whether web search is switched on for the next prompt of the handheld home
// and chat screens. Off at start.
class WebSearchEnabledProvider : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(WebSearchEnabledProvider)
    Q_PROPERTY(bool state READ state WRITE setState NOTIFY stateChanged)
public:
    explicit WebSearchEnabledProvider(core::Container &) {}

    bool state() const { return m_state; }
    void setState(bool enabled)
    {
        if (m_state == enabled)
            return;
        m_state = enabled;
        Q_EMIT stateChanged();
    }

Q_SIGNALS:
    void stateChanged();

private:
    bool m_state = false;
};

} // namespace kestrum
