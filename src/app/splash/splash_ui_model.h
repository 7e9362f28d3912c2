#pragma once

#include <QObject>

#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

// The state of the splash screen's profile refresh.
struct SplashUIModel {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
public:
    bool isLoading = false; // the profile request runs

    static SplashUIModel getDefault() { return {}; }
    SplashUIModel copyWith(std::optional<bool> loading) const { return SplashUIModel{loading.value_or(isLoading)}; }
    bool operator==(const SplashUIModel &) const = default;
};

} // namespace kestrum
