#include "app/utils/number_extensions.h"

#include <QLocale>

namespace kestrum {

namespace {
// The default locale without an instruction to drop group separators (the C
// locale carries one).
QLocale groupingLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}
} // namespace

QString DoubleEx::separator(double value)
{
    return groupingLocale().toString(value, 'f', 2);
}

QString IntEx::separatorNoDigit(qint64 value)
{
    return groupingLocale().toString(value);
}

} // namespace kestrum
