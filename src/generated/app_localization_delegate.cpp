/*
 * Answers which interface languages exist from the catalogue list and passes loading on to S,
 * keeping no state of its own.
 */
#include "generated/app_localization_delegate.h"

#include "generated/l10n.h"
#include "generated/message_catalogues.h"

namespace kestrum {

const QStringList &AppLocalizationDelegate::supportedLocales()
{
    return MessageCatalogues::availableLocales();
}

bool AppLocalizationDelegate::isSupported(const QString &localeName)
{
    // Both sides are cut to their language: "KO-kr" becomes "ko" and matches, while an empty name
    // matches nothing.
    const QString language = MessageCatalogues::languageOf(localeName);
    for (const QString &supported : supportedLocales()) {
        if (MessageCatalogues::languageOf(supported) == language)
            return true;
    }
    return false;
}

bool AppLocalizationDelegate::isSupported(const QLocale &locale)
{
    return isSupported(locale.name());
}

const S &AppLocalizationDelegate::load(const QString &localeName)
{
    return S::load(localeName);
}

} // namespace kestrum
