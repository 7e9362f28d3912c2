#pragma once

#include <QObject>

namespace kestrum {

namespace core {
class Container;
}

// The consent holder for crash reports. This build collects none: it keeps
// the consent and does nothing else.
class CrashReportingService : public QObject {
    Q_OBJECT
public:
    explicit CrashReportingService(core::Container &container);

    void setConsent(bool consent) { m_consent = consent; }
    bool consent() const { return m_consent; }

private:
    bool m_consent = false;
};

} // namespace kestrum
