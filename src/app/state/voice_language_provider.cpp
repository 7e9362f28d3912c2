#include "app/state/voice_language_provider.h"

#include "app/storage/cache_auth.h"

#include <QHash>
#include <QLocale>

namespace kestrum {

namespace {

// Language subtags that were replaced by newer codes.
QString currentLanguageCode(QString code)
{
    code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    static const QHash<QString, QString> replaced{
        {QStringLiteral("in"), QStringLiteral("id")}, {QStringLiteral("iw"), QStringLiteral("he")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")},
    };
    return replaced.value(code, code);
}

} // namespace

VoiceLanguageProvider::VoiceLanguageProvider(core::Container &container)
    : m_container(container)
    , m_voiceLanguage(VoiceLanguage::fromValue(container.get<CacheAuth>().voiceLanguageId().value_or(0)))
{
}

void VoiceLanguageProvider::change(VoiceLanguage language)
{
    m_voiceLanguage = language;
    m_container.get<CacheAuth>().saveVoiceLanguageId(language.value());
    Q_EMIT voiceLanguageChanged();
}

void VoiceLanguageProvider::change(int value)
{
    change(VoiceLanguage::fromValue(value));
}

QString VoiceLanguageProvider::resolvedSpeechLocaleId() const
{
    return resolveSpeechLocaleId(m_voiceLanguage, QLocale::system().name());
}

QString VoiceLanguageProvider::resolveSpeechLocaleId(VoiceLanguage language, const QString &platformLanguage)
{
    if (language.member() != VoiceLanguage::system)
        return language.localeId();
    const QString code = currentLanguageCode(platformLanguage);
    for (const VoiceLanguage candidate : VoiceLanguage::values()) {
        if (candidate.member() != VoiceLanguage::system && candidate.languageCode() == code)
            return candidate.localeId();
    }
    return VoiceLanguage(VoiceLanguage::english).localeId();
}

} // namespace kestrum
