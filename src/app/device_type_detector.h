#pragma once

#include <QObject>
#include <QProcessEnvironment>

namespace kestrum {

namespace DeviceTypes {
Q_NAMESPACE
enum class Value { Mobile, Desktop };
Q_ENUM_NS(Value)
} // namespace DeviceTypes
using DeviceType = DeviceTypes::Value;

// Decides once, at start-up, which layout the run uses. The Linux host is a
// desktop; KESTRUM_DEVICE_TYPE=mobile selects the handheld layout so that it
// can be run and tested here.
class DeviceTypeDetector {
public:
    static DeviceTypeDetector &instance();

    DeviceType deviceType() const { return m_deviceType; }
    bool isInitialized() const { return m_initialized; }
    bool isDesktop() const { return m_deviceType == DeviceType::Desktop; }

    // Decides the device type on the first call; later calls change nothing.
    void init(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    static DeviceType detect(const QProcessEnvironment &environment);

    // Tests only: back to the state before start-up.
    void resetForTesting();

private:
    DeviceTypeDetector() = default;
    DeviceType m_deviceType = DeviceType::Mobile;
    bool m_initialized = false;
};

} // namespace kestrum
