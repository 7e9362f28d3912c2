#include "pages/profile/profile_screen_state.h"

#include "app/assets/app_assets.h"
#include "app/routes/app_route.h"
#include "app/routes/web_view_data_model.h"
#include "app/state/locale_provider.h"
#include "app/state/voice_language_provider.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/profile/profile_identity.h"
#include "pages/profile/providers/profile_provider.h"
#include "services/image/workspace_image_service.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/commons/url_launcher_utils.h"

#include <QUrl>

namespace kestrum {

namespace {

const QString kSupportAddress = QStringLiteral("support@kestrum.example");

QString voiceLanguageName(VoiceLanguage language)
{
    switch (language.member()) {
    case VoiceLanguage::system:
        return S::current().voice_language_system_default();
    case VoiceLanguage::english:
        return QStringLiteral("English");
    case VoiceLanguage::korean:
        return QStringLiteral("한국어");
    case VoiceLanguage::vietnamese:
        return QStringLiteral("Tiếng Việt");
    case VoiceLanguage::japanese:
        return QStringLiteral("日本語");
    case VoiceLanguage::chinese:
        return QStringLiteral("中文");
    case VoiceLanguage::spanish:
        return QStringLiteral("Español");
    case VoiceLanguage::french:
        return QStringLiteral("Français");
    case VoiceLanguage::german:
        return QStringLiteral("Deutsch");
    case VoiceLanguage::portuguese:
        return QStringLiteral("Português");
    case VoiceLanguage::hindi:
        return QStringLiteral("हिन्दी");
    case VoiceLanguage::indonesian:
        return QStringLiteral("Bahasa Indonesia");
    }
    return QString();
}

QVariantMap option(int value, const QString &label, const QString &icon = QString())
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}, {QStringLiteral("icon"), icon}};
}

// The label of the first option holding `value`, else the first option's.
QString labelOf(const QVariantList &options, int value)
{
    for (const QVariant &entry : options) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("value")).toInt() == value)
            return map.value(QStringLiteral("label")).toString();
    }
    return options.isEmpty() ? QString() : options.constFirst().toMap().value(QStringLiteral("label")).toString();
}

} // namespace

ProfileScreenState::ProfileScreenState(QObject *parent)
    : core::Notifier<ProfileScreenUIModel>(core::Scope::User, ProfileScreenUIModel::getDefault(), parent)
{
}

ProfileScreenState::ProfileScreenState(core::Container &container)
    : core::Notifier<ProfileScreenUIModel>(container, core::Scope::User)
{
    started();
}

void ProfileScreenState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    connect(&c->get<CacheAuth>(), &CacheAuth::authChanged, this, &ProfileScreenState::identityChanged);
    connect(&c->get<CacheAuth>(), &CacheAuth::userInfoChanged, this, &ProfileScreenState::identityChanged);
    connect(&c->get<ProfileProvider>(), &core::NotifierBase::stateChanged, this, &ProfileScreenState::identityChanged);
    connect(&c->get<LocaleProvider>(), &LocaleProvider::localeChanged, this, &ProfileScreenState::languageChanged);
    connect(&c->get<VoiceLanguageProvider>(), &VoiceLanguageProvider::voiceLanguageChanged, this,
            &ProfileScreenState::languageChanged);
    update([&](ProfileScreenUIModel &next) { next.nameText = userName(); });
    Q_EMIT identityChanged();
    Q_EMIT languageChanged();
}

std::optional<QString> ProfileScreenState::validateName(const QString &text)
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return S::current().profile_validation_name_empty();
    if (name.size() > kNameMax)
        return S::current().profile_validation_name_length();
    return std::nullopt;
}

QString ProfileScreenState::userName() const
{
    return profile_identity::userName(container());
}

QString ProfileScreenState::email() const
{
    return profile_identity::email(container());
}

QString ProfileScreenState::avatar() const
{
    return container() ? container()->get<ProfileProvider>().state().userAvatar.trimmed() : QString();
}

QString ProfileScreenState::initial() const
{
    const QString name = userName();
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

QVariantList ProfileScreenState::languageOptions() const
{
    const S &s = S::current();
    const AppAssets &assets = AppAssets::init();
    return {option(int(AppLocaLe::en), s.profile_language_english(), assets.enLanguageIcon().path),
            option(int(AppLocaLe::kr), s.profile_language_korean(), assets.koLanguageIcon().path)};
}

int ProfileScreenState::languageValue() const
{
    return container() ? container()->get<LocaleProvider>().appLocaleValue() : int(AppLocaLe::en);
}

QString ProfileScreenState::languageLabel() const
{
    return labelOf(languageOptions(), languageValue());
}

QVariantList ProfileScreenState::voiceLanguageOptions() const
{
    QVariantList options;
    for (const VoiceLanguage &language : VoiceLanguage::values())
        options.append(option(language.value(), voiceLanguageName(language)));
    return options;
}

int ProfileScreenState::voiceLanguageValue() const
{
    return container() ? container()->get<VoiceLanguageProvider>().voiceLanguageValue() : 0;
}

QString ProfileScreenState::voiceLanguageLabel() const
{
    return labelOf(voiceLanguageOptions(), voiceLanguageValue());
}

void ProfileScreenState::setNameText(const QString &text)
{
    update([&](ProfileScreenUIModel &next) {
        next.nameText = text;
        next.nameError = validateName(text);
    });
}

void ProfileScreenState::startEdit()
{
    update([&](ProfileScreenUIModel &next) {
        next.nameText = userName();
        next.nameError.reset();
        next.editing = true;
    });
}

bool ProfileScreenState::saveEdit()
{
    const QString name = state().nameText.trimmed();
    if (const auto error = validateName(name)) {
        update([&](ProfileScreenUIModel &next) { next.nameError = error; });
        return false;
    }
    update([](ProfileScreenUIModel &next) {
        next.editing = false;
        next.nameError.reset();
    });
    // On success the stored name, and with it the one shown, is the new one.
    if (container())
        run(container()->get<ProfileProvider>().editProfile(name), [](bool) {});
    return true;
}

void ProfileScreenState::cancelEdit()
{
    update([&](ProfileScreenUIModel &next) {
        next.editing = false;
        next.nameText = userName();
        next.nameError.reset();
    });
}

void ProfileScreenState::uploadImage()
{
    if (!container())
        return;
    run(container()->get<WorkspaceImageService>().pickFromGallery(), [this](const std::optional<QFileInfo> &picked) {
        if (!picked)
            return; // cancelled
        run(container()->get<ProfileProvider>().uploadImageUser(picked->absoluteFilePath()), [this](bool uploaded) {
            if (uploaded)
                return;
            const S &s = S::current();
            run(container()->get<DialogHost>().showError(s.error_upload_image_failed(), s.dialog_error_title()), [] {});
        });
    });
}

void ProfileScreenState::removeImage()
{
    if (!container() || !hasAvatar())
        return;
    // The picture stays until the service has let it go.
    run(container()->get<ProfileProvider>().clearProfileImage(), [this](bool removed) {
        if (!removed)
            container()->get<ToastHelper>().showError(S::current().error_remove_image_failed());
    });
}

void ProfileScreenState::chooseLanguage(int value)
{
    if (container())
        container()->get<LocaleProvider>().changeLocale(value);
}

void ProfileScreenState::chooseVoiceLanguage(int value)
{
    if (container())
        container()->get<VoiceLanguageProvider>().change(value);
}

void ProfileScreenState::openPage(const QString &path, const QString &title)
{
    if (container())
        container()->get<AppRoute>().pushNamed(
            AppRoute::kWebview, QVariant::fromValue(WebViewDataModel{container()->env().webBaseUrl + path, title}));
}

void ProfileScreenState::openTerms()
{
    openPage(QStringLiteral("/terms-of-service/1"), S::current().profile_terms_of_use());
}

void ProfileScreenState::openPrivacy()
{
    openPage(QStringLiteral("/privacy-policy/2"), S::current().profile_privacy_policy());
}

void ProfileScreenState::reportProblem()
{
    if (!container())
        return;
    const QString subject = QString::fromUtf8(QUrl::toPercentEncoding(S::current().profile_report_problem()));
    const QString link = QStringLiteral("mailto:") + kSupportAddress + QStringLiteral("?subject=") + subject;
    if (container()->get<UrlLauncherUtils>().launchURL(link))
        qCInfo(lcState) << "Launched email successfully";
}

} // namespace kestrum
