#include "services/markup/styled_citations.h"

#include <QRegularExpression>
#include <QStringList>

namespace kestrum::markup {

QString fixCjkEmphasis(const QString &text)
{
    static const QRegularExpression emphasis(
        QStringLiteral(R"((```[\s\S]*?```|`[^`\n]*`)|((?![*_~`\\])[\p{P}\p{S}])(\*+)(?=[^\s\p{P}\p{S}]))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    out.reserve(text.size() + 8);
    qsizetype at = 0;
    for (auto it = emphasis.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(text).mid(at, match.capturedStart() - at);
        if (match.hasCaptured(1))
            out += match.captured(1);
        else
            out += match.captured(2) + QChar(0x200B) + match.captured(3);
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

QString transformCitations(const QString &text, const QMap<QString, QString> &labels, int citationCount)
{
    static const QRegularExpression group(QStringLiteral(R"(\[(\d+(?:\s*,\s*\d+)*)\](?!\(citation:))"));
    QString out;
    out.reserve(text.size() + 16);
    qsizetype at = 0;
    for (auto it = group.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QStringList chips;
        for (const QString &part : match.captured(1).split(QLatin1Char(','))) {
            const QString number = part.trimmed();
            if (number.isEmpty())
                continue;
            bool isNumber = false;
            const int value = number.toInt(&isNumber);
            if (labels.contains(number) || (isNumber && value >= 1 && value <= citationCount))
                chips << QStringLiteral("[%1](%2%1)").arg(number, QStringView(kChipTargetPrefix));
        }
        out += QStringView(text).mid(at, match.capturedStart() - at);
        out += chips.isEmpty() ? match.captured(0) : chips.join(QLatin1Char(' '));
        at = match.capturedEnd();
    }
    out += QStringView(text).mid(at);
    return out;
}

} // namespace kestrum::markup
