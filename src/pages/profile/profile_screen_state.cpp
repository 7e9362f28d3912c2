/*
 * Completes the account page with its translated texts, the two language lists, the web pages and
 * the problem report. A change of interface or voice language arrives as languageChanged, which
 * rebuilds both lists, since their labels may depend on the language. Failed picture changes come
 * back from the base class through pictureChanged and are shown to the person here. The
 * constructors connect these signals before started() runs, because started() emits
 * languageChanged itself.
 */
#include "pages/profile/profile_screen_state.h"

#include "app/assets/app_assets.h"
#include "app/routes/app_route.h"
#include "app/routes/web_view_data_model.h"
#include "app/state/locale_provider.h"
#include "app/state/voice_language_provider.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/profile/providers/profile_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/commons/url_launcher_utils.h"

#include <QUrl>

namespace kestrum {

namespace {

const QString kSupportAddress = QStringLiteral("support@kestrum.example");

// Languages are named in their own script whatever the interface language, so people can find
// theirs; only the system default is translated. A member without a case gives an empty label.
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
    // The key is the value as text, so value 1 gets key "1"; rows in one list therefore need
    // different values. Voice languages pass no icon and get an empty one.
    return {{QStringLiteral("key"), QString::number(value)},
            {QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon}};
}

QList<QVariantMap> languageRows()
{
    // The rows are built anew on each call, so their labels are in the language current at that
    // moment.
    const S &s = S::current();
    const AppAssets &assets = AppAssets::init();
    return {option(int(AppLocaLe::en), s.profile_language_english(), assets.enLanguageIcon().path),
            option(int(AppLocaLe::kr), s.profile_language_korean(), assets.koLanguageIcon().path)};
}

QList<QVariantMap> voiceLanguageRows()
{
    QList<QVariantMap> rows;
    for (const VoiceLanguage &language : VoiceLanguage::values())
        rows.append(option(language.value(), voiceLanguageName(language)));
    return rows;
}

// The label of the first option holding `value`, else the first option's.
QString labelOf(const QList<QVariantMap> &options, int value)
{
    // For options holding 0 and 1, value 1 gives the second label, while 7 matches neither and
    // gives the first. An empty list gives an empty text.
    for (const QVariantMap &entry : options) {
        if (entry.value(QStringLiteral("value")).toInt() == value)
            return entry.value(QStringLiteral("label")).toString();
    }
    return options.isEmpty() ? QString() : options.constFirst().value(QStringLiteral("label")).toString();
}

// These names have to match the keys that option() writes, as they are the roles both list models
// are made with.
const QByteArrayList kOptionRoles{"key", "value", "label", "icon"};

} // namespace

ProfileScreenState::ProfileScreenState(QObject *parent)
    : ProfilePageState({.nameMax = kNameMax, .pictureOfProfile = true}, parent)
    , m_languages(std::make_unique<KeyedRowListModel>(kOptionRoles))
    , m_voiceLanguages(std::make_unique<KeyedRowListModel>(kOptionRoles))
{
    connect(this, &ProfilePageState::pictureChanged, this, &ProfileScreenState::tell);
    connect(this, &ProfilePageState::languageChanged, this, &ProfileScreenState::refreshOptions);
    // Fills the lists at once, so they have rows even before started() announces a language.
    refreshOptions();
}

ProfileScreenState::ProfileScreenState(core::Container &container)
    : ProfilePageState({.nameMax = kNameMax, .pictureOfProfile = true}, container)
    , m_languages(std::make_unique<KeyedRowListModel>(kOptionRoles))
    , m_voiceLanguages(std::make_unique<KeyedRowListModel>(kOptionRoles))
{
    connect(this, &ProfilePageState::pictureChanged, this, &ProfileScreenState::tell);
    connect(this, &ProfilePageState::languageChanged, this, &ProfileScreenState::refreshOptions);
    refreshOptions();
    // Called from this constructor and not left to the base one: while a base constructor runs, a
    // virtual call does not reach this class's override, and the voice language connection would
    // be missed.
    started();
}

ProfileScreenState::~ProfileScreenState() = default;

void ProfileScreenState::started()
{
    // The voice language signal is forwarded to languageChanged, so one signal covers both
    // settings and refreshOptions() needs no second connection.
    if (core::Container *c = container())
        connect(&c->get<VoiceLanguageProvider>(), &VoiceLanguageProvider::voiceLanguageChanged, this,
                &ProfileScreenState::languageChanged);
    // The base version comes last because it ends by emitting the first languageChanged, when the
    // connections here are already in place.
    ProfilePageState::started();
}

QString ProfileScreenState::nameProblemText(NameProblem problem) const
{
    const S &s = S::current();
    // Anything but Empty is told as a length problem, so a new NameProblem needs its own text
    // here.
    return problem == NameProblem::Empty ? s.profile_validation_name_empty() : s.profile_validation_name_length();
}

QString ProfileScreenState::nameRefusedText() const
{
    return S::current().profile_error_update_name();
}

void ProfileScreenState::tell(const PictureChange &change)
{
    // Success is not announced here; the new picture is shown through avatar() once
    // identityChanged is emitted.
    if (!container() || change.succeeded)
        return;
    const S &s = S::current();
    // A failed upload opens a dialog, run as a task with an empty callback because nothing follows
    // its closing; a failed removal shows just a toast.
    if (change.kind == PictureChange::Kind::Upload)
        run(container()->get<DialogHost>().showError(s.error_upload_image_failed(), s.dialog_error_title()), [] {});
    else
        container()->get<ToastHelper>().showError(s.error_remove_image_failed());
}

void ProfileScreenState::refreshOptions()
{
    m_languages->show(languageRows());
    m_voiceLanguages->show(voiceLanguageRows());
}

QAbstractItemModel *ProfileScreenState::languageOptions() const
{
    return m_languages.get();
}

int ProfileScreenState::languageValue() const
{
    // Without a container English stands in, which is also the first row of languageRows().
    return container() ? container()->get<LocaleProvider>().appLocaleValue() : int(AppLocaLe::en);
}

QString ProfileScreenState::languageLabel() const
{
    // Looked up in fresh rows and not in the list model, so the label does not depend on
    // refreshOptions() having run first.
    return labelOf(languageRows(), languageValue());
}

QAbstractItemModel *ProfileScreenState::voiceLanguageOptions() const
{
    return m_voiceLanguages.get();
}

int ProfileScreenState::voiceLanguageValue() const
{
    return container() ? container()->get<VoiceLanguageProvider>().voiceLanguageValue() : 0;
}

QString ProfileScreenState::voiceLanguageLabel() const
{
    // A stored value that no row holds shows the first voice language's label, by the fallback in
    // labelOf().
    return labelOf(voiceLanguageRows(), voiceLanguageValue());
}

void ProfileScreenState::chooseVoiceLanguage(int value)
{
    if (container())
        container()->get<VoiceLanguageProvider>().change(value);
}

void ProfileScreenState::openPage(const QString &path, const QString &title)
{
    // The path is appended to the base address as it is, with no separator added, so callers pass
    // it with a leading slash.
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
    // The translated subject is percent-encoded so that spaces and characters such as & or ?
    // cannot break up the link: "Report a problem" becomes "Report%20a%20problem".
    const QString subject = QString::fromUtf8(QUrl::toPercentEncoding(S::current().profile_report_problem()));
    const QString link = QStringLiteral("mailto:") + kSupportAddress + QStringLiteral("?subject=") + subject;
    if (container()->get<UrlLauncherUtils>().launchURL(link))
        qCInfo(lcState) << "Launched email successfully";
}

} // namespace kestrum
