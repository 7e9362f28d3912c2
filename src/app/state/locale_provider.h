#pragma once

#include "app/state/app_locale.h"
#include "core/container.h"

#include <QLocale>
#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The interface language. Created after start-up has loaded the sign-in
// store, it starts on the stored language (English when none or an unknown
// one is stored) and drives the text catalogues through LocaleController.
class LocaleProvider : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(LocaleProvider)
    // The id of the language: 1 English, 2 Korean.
    Q_PROPERTY(int appLocale READ appLocaleValue NOTIFY localeChanged)
    Q_PROPERTY(QString appLocaleName READ appLocaleName NOTIFY localeChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY localeChanged)

public:
    explicit LocaleProvider(core::Container &container);

    AppLocaLe appLocale() const { return m_appLocale; }
    int appLocaleValue() const { return m_appLocale.value(); }
    QString appLocaleName() const { return m_appLocale.name(); }
    // English (United States) or Korean (Korea).
    QLocale locale() const { return m_appLocale.locale(); }
    QString localeName() const { return locale().name(); }

    // Switches the language, stores its id and tells the listeners, also
    // when it was the language already.
    void changeLocale(AppLocaLe appLocale);
    Q_INVOKABLE void changeLocale(int value);

Q_SIGNALS:
    void localeChanged();

private:
    core::Container &m_container;
    AppLocaLe m_appLocale = AppLocaLe::en;
};

} // namespace kestrum
