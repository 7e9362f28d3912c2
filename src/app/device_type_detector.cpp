#include "app/device_type_detector.h"

namespace kestrum {

DeviceTypeDetector &DeviceTypeDetector::instance()
{
    static DeviceTypeDetector detector;
    return detector;
}

void DeviceTypeDetector::init(const QProcessEnvironment &environment)
{
    if (m_initialized)
        return;
    m_deviceType = detect(environment);
    m_initialized = true;
}

DeviceType DeviceTypeDetector::detect(const QProcessEnvironment &environment)
{
    const QString requested = environment.value(QStringLiteral("KESTRUM_DEVICE_TYPE")).trimmed().toLower();
    if (requested == QLatin1String("mobile"))
        return DeviceType::Mobile;
    return DeviceType::Desktop;
}

void DeviceTypeDetector::resetForTesting()
{
    m_deviceType = DeviceType::Mobile;
    m_initialized = false;
}

} // namespace kestrum
