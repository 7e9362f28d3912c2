#pragma once

#include "os/platform_service.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace kestrum::platform {

// The platform services registered by the host, in registration order.
// Tests register doubles in their place.
class PlatformServices {
public:
    PlatformServices() = default;
    PlatformServices(const PlatformServices &) = delete;
    PlatformServices &operator=(const PlatformServices &) = delete;

    // Registers `service`. A later service of the same interface replaces
    // the earlier one in lookups; the order of registration is kept.
    template <class T>
    T &add(std::unique_ptr<T> service)
    {
        T &ref = *service;
        m_services.push_back(std::move(service));
        return ref;
    }

    // The latest registered service implementing T, or nullptr.
    template <class T>
    T *find() const
    {
        for (auto it = m_services.rbegin(); it != m_services.rend(); ++it) {
            if (auto *service = dynamic_cast<T *>(it->get()))
                return service;
        }
        return nullptr;
    }

    QStringList registrationOrder() const;

private:
    std::vector<std::unique_ptr<PlatformService>> m_services;
};

} // namespace kestrum::platform
