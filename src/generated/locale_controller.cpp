/*
 * Turns a change of the current locale into a refresh of the QML texts. setLocale only calls
 * S::load, which makes the catalogues emit their own localeChanged; the constructor's connection
 * brings that to retranslate, so a load started elsewhere refreshes the engines too.
 */
#include "generated/locale_controller.h"

#include "generated/app_localization_delegate.h"
#include "generated/l10n.h"
#include "generated/message_catalogues.h"

namespace kestrum {

LocaleController::LocaleController(core::Container &)
{
    connect(&MessageCatalogues::instance(), &MessageCatalogues::localeChanged, this, &LocaleController::retranslate);
}

QString LocaleController::localeName() const
{
    return MessageCatalogues::instance().defaultLocaleName();
}

void LocaleController::attachEngine(QQmlEngine *engine)
{
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
    // The engine is already in the list here, so the signal of this load reaches it as well.
    if (!S::maybeOf(nullptr))
        S::load(localeName());
}

void LocaleController::setLocale(const QString &localeName)
{
    S::load(localeName);
}

void LocaleController::setLocale(const QLocale &locale)
{
    S::load(locale);
}

bool LocaleController::isSupported(const QString &localeName) const
{
    return AppLocalizationDelegate::isSupported(localeName);
}

void LocaleController::retranslate()
{
    // A QPointer turns null when its engine is destroyed; such entries must go before the loop
    // dereferences them.
    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines))
        engine->retranslate();
    Q_EMIT localeChanged();
}

} // namespace kestrum
