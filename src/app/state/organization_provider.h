#pragma once

#include "core/container.h"

#include <QObject>

namespace kestrum {

// The organisation actions used from flows outside any screen (leaving a
// workspace, handing one over). Its actions forward to the organisation API
// and arrive with it; until then it holds nothing.
class OrganizationProvider : public QObject {
    Q_OBJECT
public:
    explicit OrganizationProvider(core::Container &) {}
};

} // namespace kestrum
