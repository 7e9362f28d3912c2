/*
 * Maps the two interface languages to their names, locales and stored ids, and falls back to
 * English.
 */
#include "app/state/app_locale.h"

namespace kestrum {

QString AppLocaLe::name() const
{
    return m_member == kr ? QStringLiteral("Korean") : QStringLiteral("English");
}

QLocale AppLocaLe::locale() const
{
    return m_member == kr ? QLocale(QLocale::Korean, QLocale::SouthKorea)
                          : QLocale(QLocale::English, QLocale::UnitedStates);
}

AppLocaLe AppLocaLe::fromValue(int value)
{
    for (const AppLocaLe member : values()) {
        if (member.value() == value)
            return member;
    }
    return en;
}

QList<AppLocaLe> AppLocaLe::values()
{
    // fromValue searches this list, so a member left out of it would be read back as en.
    return {en, kr};
}

} // namespace kestrum
