#pragma once

#include "app/state/voice_language.h"
#include "core/container.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The dictation language, stored by id; `system` follows the platform.
class VoiceLanguageProvider : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(VoiceLanguageProvider)
    Q_PROPERTY(int voiceLanguage READ voiceLanguageValue NOTIFY voiceLanguageChanged)
    Q_PROPERTY(QString resolvedSpeechLocaleId READ resolvedSpeechLocaleId NOTIFY voiceLanguageChanged)

public:
    explicit VoiceLanguageProvider(core::Container &container);

    VoiceLanguage voiceLanguage() const { return m_voiceLanguage; }
    int voiceLanguageValue() const { return m_voiceLanguage.value(); }

    void change(VoiceLanguage language);
    Q_INVOKABLE void change(int value);

    // The locale id for speech recognition, with the platform's language
    // deciding for `system`.
    QString resolvedSpeechLocaleId() const;
    // `language`'s locale id; for `system`, that of the first language whose
    // code is `platformLanguage` (deprecated codes such as "in" and "iw" read
    // as their current ones), else English.
    static QString resolveSpeechLocaleId(VoiceLanguage language, const QString &platformLanguage);

Q_SIGNALS:
    void voiceLanguageChanged();

private:
    core::Container &m_container;
    VoiceLanguage m_voiceLanguage = VoiceLanguage::system;
};

} // namespace kestrum
