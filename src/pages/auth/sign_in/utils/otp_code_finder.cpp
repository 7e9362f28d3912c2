#include "pages/auth/sign_in/utils/otp_code_finder.h"

#include <QRegularExpression>

#include <array>

namespace kestrum {

QString OtpCodeFinder::extract(const QString &text)
{
    // In order; the first that matches decides. [0-9] rather than \d: only
    // ASCII digits are a code.
    static const std::array<QRegularExpression, 8> patterns = [] {
        const auto options = QRegularExpression::CaseInsensitiveOption;
        return std::array<QRegularExpression, 8>{
            QRegularExpression(QStringLiteral("^([0-9]{6})$"), options),
            QRegularExpression(QStringLiteral("^([0-9]{4})$"), options),
            QRegularExpression(QStringLiteral("^([0-9]{8})$"), options),
            QRegularExpression(QStringLiteral("code[:\\s]*([0-9]{6})"), options),
            QRegularExpression(QStringLiteral("verification[:\\s]*([0-9]{6})"), options),
            QRegularExpression(QStringLiteral("otp[:\\s]*([0-9]{6})"), options),
            QRegularExpression(QStringLiteral("([0-9]{6})[^0-9]*$"), options),
            QRegularExpression(QStringLiteral("^[^0-9]*([0-9]{6})"), options),
        };
    }();
    // Any space is a space: a no-break or ideographic space between "code:"
    // and the digits is as good as a blank (the patterns' \s is ASCII only).
    QString blanked = text;
    for (QChar &c : blanked) {
        if (c.isSpace())
            c = u' ';
    }
    // "$" must mean the end of the text, not before a final line break.
    const QString trimmed = blanked.trimmed();
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(trimmed);
        if (!match.hasMatch())
            continue;
        const QString code = match.captured(1);
        if (code.size() >= 4 && code.size() <= 8)
            return code;
    }
    return QString();
}

} // namespace kestrum
