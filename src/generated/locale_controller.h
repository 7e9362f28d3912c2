#pragma once

#include "core/container.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>

namespace kestrum {

// The interface language of the running application. Switching it loads the
// language's catalogue, makes it the default locale of date and number
// formatting, and re-evaluates every QML binding that reads a text, so the
// open screens change language in place. The app-wide language state calls
// setLocale; QML reads localeName.
class LocaleController : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(LocaleController)
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)
public:
    explicit LocaleController(core::Container &container);

    // The current locale, canonical ("en_US", "ko_KR", "ko").
    QString localeName() const;

    // Start-up: the engine's texts follow the language from now on. Loads the
    // current locale unless a language was loaded already.
    void attachEngine(QQmlEngine *engine);

    // Accepts "ko_KR", "ko-kr", "ko", "en_US" ...; a language without a
    // catalogue shows English.
    Q_INVOKABLE void setLocale(const QString &localeName);
    void setLocale(const QLocale &locale);
    Q_INVOKABLE bool isSupported(const QString &localeName) const;

Q_SIGNALS:
    void localeChanged();

private:
    void retranslate();

    QList<QPointer<QQmlEngine>> m_engines;
};

} // namespace kestrum
