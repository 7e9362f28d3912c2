#pragma once

#include <QString>

namespace kestrum::platform {

// One service the host gives the App library (secret store, pickers, ...).
// A service this machine cannot provide stays registered and reports that it
// is unavailable; callers show that instead of failing.
class PlatformService {
public:
    virtual ~PlatformService() = default;
    virtual QString name() const = 0;
    virtual bool isAvailable() const = 0;
};

} // namespace kestrum::platform
