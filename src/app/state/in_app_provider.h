#pragma once

#include "core/container.h"
#include "core/notifier.h"

#include <QObject>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct InAppState {
    Q_GADGET
    Q_PROPERTY(bool isFirstTimeOpenApp MEMBER isFirstTimeOpenApp)
public:
    bool isFirstTimeOpenApp = true;

    static InAppState getDefault() { return {}; }
    InAppState copyWith(std::optional<bool> firstTime) const
    {
        return InAppState{firstTime.value_or(isFirstTimeOpenApp)};
    }
    bool operator==(const InAppState &) const = default;
};

// Whether the application counts as opened for the first time: true at
// start and again after a sign-out or a new workspace; the handheld home
// screen clears it when its drawer opens.
class InAppProvider : public core::Notifier<InAppState> {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(InAppProvider)
    Q_PROPERTY(kestrum::InAppState state READ state NOTIFY stateChanged)
public:
    explicit InAppProvider(core::Container &)
        : core::Notifier<InAppState>(core::Scope::App)
    {
    }

    Q_INVOKABLE void setIsFirstTimeOpenApp(bool value) { setState(state().copyWith(value)); }
};

} // namespace kestrum
