#include "app/window_frame.h"

#include "app/device_type_detector.h"

#include <QWindow>

namespace kestrum {

WindowFrame WindowFrame::of(DeviceType type)
{
    if (type == DeviceType::Desktop)
        return {QSize(1366, 768), QSize(1366, 768)};
    // 320 x 568 is the smallest phone screen still in use (logical points);
    // Linux phones are 360 wide.
    return {QSize(390, 844), QSize(320, 568)};
}

void WindowFrame::applyTo(QWindow &window) const
{
    window.setMinimumSize(minimumSize);
    window.resize(size);
}

DeviceType decideDeviceType()
{
    DeviceTypeDetector::instance().init();
    return DeviceTypeDetector::instance().deviceType();
}

} // namespace kestrum
