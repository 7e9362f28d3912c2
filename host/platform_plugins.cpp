#include "platform_plugins.h"

#include "os/json_lines_analytics_sink.h"
#include "os/audio_session.h"
#include "os/desktop_url_opener.h"
#include "os/device_info.h"
#include "os/drag_and_drop.h"
#include "os/file_manager_reveal.h"
#include "os/quick_file_picker.h"
#include "os/loopback_google_sign_in.h"
#include "os/image_cache_database.h"
#include "os/keyring_module.h"
#include "os/quick_image_picker.h"
#include "os/media_playback.h"
#include "os/multimedia_camera.h"
#include "os/platform_services.h"
#include "os/preference_store.h"
#include "os/secret_store.h"
#include "os/shared_content_intake.h"
#include "os/speech_recognizer.h"
#include "os/standard_dirs.h"
#include "os/url_opener.h"
#include "os/web_content.h"

#include <QByteArray>

using namespace kestrum::platform;

void preferDesktopFileChooser()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORMTHEME"))
        return;
    qputenv("QT_QPA_PLATFORMTHEME", QByteArrayLiteral("xdgdesktopportal"));
}

void registerPlatformPlugins(PlatformServices &services, std::unique_ptr<SharedContentIntake> sharedContent)
{
    services.add(std::make_unique<AudioSession>());
    services.add(std::make_unique<DeviceInfo>());
    // Native file, open and save dialogs are one service here.
    services.add(std::make_unique<QuickFilePicker>());
    // The analytics bridge and its initialisation are one local sink.
    services.add(std::make_unique<JsonLinesAnalyticsSink>());
    // Web views serve both the previews and the web page route.
    services.add(std::make_unique<WebContent>());
    // Google sign-in in the system browser with a loopback redirect. An
    // authorisation that comes back by the application's URL scheme (Slack)
    // is the container's SchemeAuthorization, over the URL opener below.
    services.add<GoogleSignIn>(std::make_unique<LoopbackGoogleSignIn>());
    // Audio and video playback are one service (QtMultimedia).
    services.add(std::make_unique<MediaPlayback>());
    // Opening files with their application and addresses in the browser.
    services.add<UrlOpener>(std::make_unique<DesktopUrlOpener>());
    services.add(std::make_unique<StandardDirs>());
    services.add(std::make_unique<PreferenceStore>());
    services.add(std::make_unique<SpeechRecognizer>());
    services.add(std::make_unique<ImageCacheDatabase>());
    services.add(std::make_unique<DragAndDrop>());
    // Services of the desktop that the macOS list reaches through others.
    // The access token goes to the Secret Service (GNOME Keyring, KWallet),
    // through the keyring module, loaded with the store's first operation.
    services.add<SecretStore>(keyring::secretStore(QStringLiteral("Kestrum")));
    services.add(sharedContent ? std::move(sharedContent) : std::make_unique<SharedContentIntake>());
    services.add(std::make_unique<QuickImagePicker>());
    services.add(std::make_unique<MultimediaCamera>());
    // Downloaded files are shown in the file manager (D-Bus, else their folder).
    services.add<FileManagerReveal>(std::make_unique<DbusFileManagerReveal>());
}
