#pragma once

#include "core/device_type.h"

#include <QPointer>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

namespace kestrum {

namespace core {
class Container;
}

// Decides once, at start-up, which layout the run uses: the handheld one on
// a phone (the chassis systemd's hostname service reports is "handset", as
// on Plasma Mobile and Phosh), the desktop one otherwise.
// KESTRUM_DEVICE_TYPE=mobile or =desktop overrides what the machine says.
//
// The device type itself lives in the application's root container (the
// services read it there). While a root container is attached, the detector
// is a thin forward to it: what it decides is set there and what it reports
// is read from there. The app shell's layout helpers that have no container
// at hand ask the detector.
class DeviceTypeDetector {
public:
    static DeviceTypeDetector &instance();

    DeviceType deviceType() const;
    bool isInitialized() const { return m_initialized; }
    bool isDesktop() const { return deviceType() == DeviceType::Desktop; }

    // Reads the machine's chassis ("handset", "laptop", ...; empty: unknown).
    using ChassisReader = std::function<QString()>;
    static ChassisReader systemChassis();

    // Decides the device type on the first call; later calls change nothing.
    // The chassis is asked only when the environment does not decide.
    void init(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
              const ChassisReader &chassis = systemChassis());

    static DeviceType detect(const QProcessEnvironment &environment, const ChassisReader &chassis = {});

    // The application's root container; null detaches. A type decided
    // already is set there at once.
    void attach(core::Container *root);

    // Tests only: back to the state before start-up.
    void resetForTesting();

private:
    DeviceTypeDetector() = default;
    void set(DeviceType type);

    DeviceType m_deviceType = DeviceType::Mobile;
    bool m_initialized = false;
    QPointer<core::Container> m_root;
};

} // namespace kestrum
