#pragma once

// The types the first frame's views reach by name, registered for the start
// module on behalf of the app layer. The App library's own module registers
// them too, with everything else, when the navigator imports it right after
// the first frame; the singletons are the same objects in both (the
// container's).

#include "app/app_library.h"
#include "app/assets/app_assets.h"
#include "app/routes/app_route.h"
#include "app/splash/splash_screen_state.h"
#include "app/storage/cache_auth.h"
#include "app/theme/app_colors.h"
#include "app/theme/theme.h"

#include <QtQml/qqml.h>

namespace kestrum::start {

struct AppRouteForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppRoute)
    QML_NAMED_ELEMENT(AppRoute)
    QML_SINGLETON
};

struct CacheAuthForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::CacheAuth)
    QML_NAMED_ELEMENT(CacheAuth)
    QML_SINGLETON
};

struct ThemeForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
};

struct AppColorsForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppColors)
    QML_VALUE_TYPE(appColors)
};

struct AppAssetsForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppAssets)
    QML_NAMED_ELEMENT(AppAssets)
    QML_SINGLETON
};

// Loads the screens past the splash, before the root view makes them.
struct AppLibraryForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppLibrary)
    QML_NAMED_ELEMENT(AppLibrary)
    QML_SINGLETON
};

// The splash's start routing: only the splash screen makes one.
struct SplashScreenStateForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SplashScreenState)
    QML_NAMED_ELEMENT(SplashScreenState)
};

} // namespace kestrum::start
