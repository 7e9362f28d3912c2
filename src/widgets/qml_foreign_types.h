/*
 * Binds C++ types to QML through wrapper structs and namespaces that hold nothing but registration
 * macros. In each wrapper the foreign macro names the real C++ type, and the macro after it sets
 * how QML sees that type: as a named element, a singleton, a value type or a type without a name.
 * Qt's build tools read these macros and generate the module's registration from them, so no code
 * has to create a wrapper. The name given in the macro is the one QML code writes, so changing it
 * breaks the QML that uses it, while a wrapper's own name matters only to C++.
 */
#pragma once

// Types of the layers under the App library that QML reaches by name. The
// App library's module registers them here on their behalf; the layers
// themselves stay free of QML registration. (The start module registers
// the few the first frame uses again: start/start_types.h.)

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/assets/tinted_picture.h"
#include "app/routes/app_route.h"
#include "app/routes/web_view_data_model.h"
#include "app/splash/splash_provider.h"
#include "app/splash/splash_screen_ui_model.h"
#include "app/splash/splash_ui_model.h"
#include "app/state/in_app_provider.h"
#include "app/state/locale_provider.h"
#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/state/voice_language_provider.h"
#include "app/state/web_search_enabled_provider.h"
#include "app/state/workspace_epoch_provider.h"
#include "app/storage/cache_auth.h"
#include "app/theme/adding_item.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_custom_color.h"
#include "app/theme/app_durations.h"
#include "app/theme/app_font_sizes.h"
#include "app/theme/app_text_style.h"
#include "app/theme/app_theme.h"
#include "app/theme/tag_color_widget_state.h"
#include "app/theme/text_field_look.h"
#include "app/theme/text_field_state.h"
#include "app/theme/theme.h"
#include "app/utils/app_version.h"
#include "app/utils/formatters.h"
#include "app/utils/source_helpers.h"
#include "app/utils/storage_utils.h"
#include "core/notifier.h"
#include "generated/locale_controller.h"
#include "models/domain/app_asset_builder.h"
#include "os/sound_output.h"
#include "generated/text_formatter.h"
#include "services/analytics/analytics_service.h"
#include "services/rendering/answer_block_model.h"
#include "services/speech/speech_to_text_service.h"

#include <QtQml/qqmlregistration.h>

namespace kestrum::qml {

// A value type: QML holds it by value, not as an object with an identity and a parent. Qt wants
// such names to begin with a small letter, which is why the QML name differs from the C++ one in
// its first letter.
struct AppAssetBuilderForeign {
    // Gives the wrapper the static meta-object that carries the QML macros. Without it moc finds
    // nothing to record and the type stays unknown to QML.
    Q_GADGET
    QML_FOREIGN(kestrum::AppAssetBuilder)
    QML_VALUE_TYPE(appAssetBuilder)
};

// The base of screen state: QML sees its signals on every state.
struct NotifierBaseForeign {
    // Anonymous, so QML can neither declare one nor name the type, but the engine still knows its
    // members when it meets them through a derived state.
    Q_GADGET
    QML_FOREIGN(kestrum::core::NotifierBase)
    QML_ANONYMOUS
};

// A singleton: QML reaches one object per engine under this name and cannot declare its own. The
// wrapper brings no create() function, so how the object comes about is up to the registered type.
struct LocaleControllerForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::LocaleController)
    QML_NAMED_ELEMENT(LocaleController)
    QML_SINGLETON
};

// The QML name is the short "Tr", not the class name, so a search for uses in QML has to look for
// "Tr".
struct TextFormatterForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::TextFormatter)
    QML_NAMED_ELEMENT(Tr)
    QML_SINGLETON
};

struct AnalyticsServiceForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AnalyticsService)
    QML_NAMED_ELEMENT(AnalyticsService)
    QML_SINGLETON
};

// The rows of a rendered answer, which an answer view shows.
struct AnswerBlockModelForeign {
    // QML gets the model from a property or call that hands it over. Having no name here, it
    // cannot be written as an element.
    Q_GADGET
    QML_FOREIGN(kestrum::rendering::AnswerBlockModel)
    QML_ANONYMOUS
};

// A media player's sound output, there while the machine has a sound device.
struct SoundOutputForeign {
    // Named but no singleton, so the one-object-per-engine rule does not hold here and each
    // element declared in QML is an object of its own.
    Q_GADGET
    QML_FOREIGN(kestrum::platform::SoundOutput)
    QML_NAMED_ELEMENT(SoundOutput)
};

namespace SpeechStatusForeign {
// A namespace has no objects, so what QML gets here is its enumerators, written after the
// registered name. The C++ namespace has the plural name and QML the singular one. Q_NAMESPACE
// plays the part that Q_GADGET has in the structs.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kestrum::SpeechStatuses)
QML_NAMED_ELEMENT(SpeechStatus)
} // namespace SpeechStatusForeign

// The app layer's. Its singletons are the container's (their create()).
struct SplashProviderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SplashProvider)
    QML_NAMED_ELEMENT(SplashProvider)
    QML_SINGLETON
};

struct AppAssetsForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppAssets)
    QML_NAMED_ELEMENT(AppAssets)
    QML_SINGLETON
};

// The singleton is "Theme"; the value type "appThemeData" is registered separately further down,
// and the two names are not interchangeable in QML.
struct ThemeForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::Theme)
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
};

struct CacheAuthForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::CacheAuth)
    QML_NAMED_ELEMENT(CacheAuth)
    QML_SINGLETON
};

struct SharedFilesNotifierForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SharedFilesNotifier)
    QML_NAMED_ELEMENT(SharedFilesNotifier)
    QML_SINGLETON
};

struct LocaleProviderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::LocaleProvider)
    QML_NAMED_ELEMENT(LocaleProvider)
    QML_SINGLETON
};

// Goes with the value type "inAppState" below: this one is the shared object, that one a plain
// value.
struct InAppProviderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::InAppProvider)
    QML_NAMED_ELEMENT(InAppProvider)
    QML_SINGLETON
};

struct WebSearchEnabledProviderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::WebSearchEnabledProvider)
    QML_NAMED_ELEMENT(WebSearchEnabledProvider)
    QML_SINGLETON
};

struct VoiceLanguageProviderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::VoiceLanguageProvider)
    QML_NAMED_ELEMENT(VoiceLanguageProvider)
    QML_SINGLETON
};

struct WorkspaceEpochProviderForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::WorkspaceEpochProvider)
    QML_NAMED_ELEMENT(WorkspaceEpochProvider)
    QML_SINGLETON
};

struct SharedTextNotifierForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SharedTextNotifier)
    QML_NAMED_ELEMENT(SharedTextNotifier)
    QML_SINGLETON
};

struct AppVersionForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppVersion)
    QML_NAMED_ELEMENT(AppVersion)
    QML_SINGLETON
};

struct AppRouteForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppRoute)
    QML_NAMED_ELEMENT(AppRoute)
    QML_SINGLETON
};

// The plural name is the singleton, while "fileTypeIcon" below is a value type. The names differ
// by one letter and the case of the first, so they are easily confused.
struct FileTypeIconsForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::FileTypeIcons)
    QML_NAMED_ELEMENT(FileTypeIcons)
    QML_SINGLETON
};

struct FormattersForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::Formatters)
    QML_NAMED_ELEMENT(Formatters)
    QML_SINGLETON
};

struct TintedPictureForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::TintedPicture)
    QML_NAMED_ELEMENT(TintedPicture)
};

// Not a singleton, so two widgets that each declare one do not share its state.
struct TagColorWidgetStateForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::TagColorWidgetState)
    QML_NAMED_ELEMENT(TagColorWidgetState)
};

struct TextFieldLookForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::TextFieldLook)
    QML_NAMED_ELEMENT(TextFieldLook)
};

struct SplashScreenUIModelForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SplashScreenUIModel)
    QML_VALUE_TYPE(splashScreenUIModel)
};

// A type apart from "splashScreenUIModel" above, with a name that is close to it; both are
// registered as values.
struct SplashUIModelForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SplashUIModel)
    QML_VALUE_TYPE(splashUIModel)
};

struct FileTypeIconForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::FileTypeIcon)
    QML_VALUE_TYPE(fileTypeIcon)
};

struct AppTextStyleForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppTextStyle)
    QML_VALUE_TYPE(appTextStyle)
};

struct AppDurationsForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppDurations)
    QML_VALUE_TYPE(appDurations)
};

struct AppFontSizesForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppFontSizes)
    QML_VALUE_TYPE(appFontSizes)
};

struct AddingItemForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AddingItem)
    QML_VALUE_TYPE(addingItem)
};

struct AppCustomColorForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppCustomColor)
    QML_VALUE_TYPE(appCustomColor)
};

struct AppColorsForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppColors)
    QML_VALUE_TYPE(appColors)
};

// Registered as a value, so a change in QML to a copy held in a variable does not by itself reach
// the object it was read from.
struct AppThemeDataForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::AppThemeData)
    QML_VALUE_TYPE(appThemeData)
};

struct InAppStateForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::InAppState)
    QML_VALUE_TYPE(inAppState)
};

struct StorageDisplayInfoForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::StorageDisplayInfo)
    QML_VALUE_TYPE(storageDisplayInfo)
};

struct SourceIconForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::SourceIcon)
    QML_VALUE_TYPE(sourceIcon)
};

struct WebViewDataModelForeign {
    Q_GADGET
    QML_FOREIGN(kestrum::WebViewDataModel)
    QML_VALUE_TYPE(webViewDataModel)
};

namespace PermissionTypeForeign {
// Enumerators only, as with SpeechStatus above: plural namespace in C++, singular name in QML.
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kestrum::PermissionTypes)
QML_NAMED_ELEMENT(PermissionType)
} // namespace PermissionTypeForeign

namespace TextFieldStateForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(kestrum::TextFieldStates)
QML_NAMED_ELEMENT(TextFieldState)
} // namespace TextFieldStateForeign

} // namespace kestrum::qml
