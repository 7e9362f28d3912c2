/*
 * Picks the device type from the environment, then the chassis, and keeps it in one process-wide
 * object. Every change goes through set(), which stores the value locally and copies it to the
 * attached container, so init() and attach() may come in either order.
 */
#include "app/device_type_detector.h"

#include "core/container.h"
#include "os/machine_chassis.h"

namespace kestrum {

DeviceTypeDetector &DeviceTypeDetector::instance()
{
    static DeviceTypeDetector detector;
    return detector;
}

DeviceType DeviceTypeDetector::deviceType() const
{
    // Once the container is destroyed the QPointer is null and the local copy answers again.
    return m_root ? m_root->deviceType() : m_deviceType;
}

DeviceTypeDetector::ChassisReader DeviceTypeDetector::systemChassis()
{
    return &platform::machineChassis;
}

void DeviceTypeDetector::init(const QProcessEnvironment &environment, const ChassisReader &chassis)
{
    if (m_initialized)
        return;
    set(detect(environment, chassis));
    m_initialized = true;
}

DeviceType DeviceTypeDetector::detect(const QProcessEnvironment &environment, const ChassisReader &chassis)
{
    const QString requested = environment.value(QStringLiteral("KESTRUM_DEVICE_TYPE")).trimmed().toLower();
    if (requested == QLatin1String("mobile"))
        return DeviceType::Mobile;
    if (requested == QLatin1String("desktop"))
        return DeviceType::Desktop;
    // Reached for an unset or unrecognised value: " Mobile " has already matched above, while
    // "tablet" falls through to here. An empty reader means desktop.
    if (chassis && chassis() == QLatin1String("handset"))
        return DeviceType::Mobile;
    return DeviceType::Desktop;
}

void DeviceTypeDetector::attach(core::Container *root)
{
    m_root = root;
    if (m_root && m_initialized)
        m_root->setDeviceType(m_deviceType);
}

void DeviceTypeDetector::resetForTesting()
{
    set(DeviceType::Mobile);
    m_initialized = false;
}

void DeviceTypeDetector::set(DeviceType type)
{
    m_deviceType = type;
    if (m_root)
        m_root->setDeviceType(type);
}

} // namespace kestrum
