#pragma once

#include <QLatin1StringView>

namespace kestrum::startup {

// The steps of start-up, in the order they run. Tests read the order.
inline constexpr QLatin1StringView kInstallProfile{"install-profile"};
inline constexpr QLatin1StringView kLoadTimeZones{"load-time-zones"};
inline constexpr QLatin1StringView kUiBinding{"ui-binding"};
inline constexpr QLatin1StringView kInitAnalytics{"init-analytics"};
inline constexpr QLatin1StringView kDeviceType{"device-type"};
inline constexpr QLatin1StringView kOrientations{"orientations"};
inline constexpr QLatin1StringView kOpenPreferences{"open-preferences"};
inline constexpr QLatin1StringView kLoadSignIn{"load-sign-in"};
inline constexpr QLatin1StringView kApplyConsent{"apply-consent"};
inline constexpr QLatin1StringView kRootView{"root-view"};

} // namespace kestrum::startup
