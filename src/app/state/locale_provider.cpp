#include "app/state/locale_provider.h"

#include "app/storage/cache_auth.h"
#include "generated/locale_controller.h"

namespace kestrum {

LocaleProvider::LocaleProvider(core::Container &container)
    : m_container(container)
    , m_appLocale(AppLocaLe::fromValue(container.get<CacheAuth>().appLocaleId().value_or(AppLocaLe::en)))
{
    m_container.get<LocaleController>().setLocale(locale());
}

void LocaleProvider::changeLocale(AppLocaLe appLocale)
{
    m_appLocale = appLocale;
    m_container.get<CacheAuth>().saveCurentLanguageId(appLocale.value());
    m_container.get<LocaleController>().setLocale(locale());
    Q_EMIT localeChanged();
}

void LocaleProvider::changeLocale(int value)
{
    changeLocale(AppLocaLe::fromValue(value));
}

} // namespace kestrum
