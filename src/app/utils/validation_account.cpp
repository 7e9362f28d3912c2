#include "app/utils/validation_account.h"

namespace kestrum {

const QRegularExpression &ValidationAccount::emailRegex()
{
    // Anchored to the whole text (a trailing line break does not count as the
    // end); white space is Unicode white space; a quoted local part stops at
    // any line terminator.
    static const QRegularExpression regex(
        QRegularExpression::anchoredPattern(QStringLiteral(
            R"((([^<>()[\]\\.,;:\s@"!#$%^&*]+(\.[^<>()[\]\\.,;:\s@"]+)*)|("[^\n\r\x{2028}\x{2029}]+"))@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\])|(([a-zA-Z\-0-9]+\.)+[a-zA-Z]{2,})))")),
        QRegularExpression::UseUnicodePropertiesOption);
    return regex;
}

QString ValidationAccount::emailValidation(const QString &text)
{
    if (!text.isEmpty() && !emailRegex().match(text).hasMatch())
        return QStringLiteral("Please enter a valid email address");
    return QString();
}

bool ValidationAccount::isEmailValidated(const QString &text)
{
    return !text.isEmpty() && emailRegex().match(text).hasMatch();
}

} // namespace kestrum
