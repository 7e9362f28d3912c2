/*
 * Finds tip markers in text and reads the first complete one into a TipData. hasTips is a cheap
 * test for the opening alone, so parseTip may still return none after it said yes.
 */
#include "services/rendering/tip_data.h"

#include <QRegularExpression>

namespace kestrum::rendering {

bool VarnTipsParser::hasTips(QStringView text)
{
    // By its "[", which the library finds many at a time: a search for the
    // whole marker costs more than the paragraphs it is asked about.
    for (qsizetype at = text.indexOf(u'['); at >= 0; at = text.indexOf(u'[', at + 1)) {
        if (text.sliced(at).startsWith(u"[VARN_TIP:"))
            return true;
    }
    return false;
}

std::optional<TipData> VarnTipsParser::parseTip(QStringView text)
{
    // The body match is lazy and crosses line breaks, so it ends at the first closing marker.
    static const QRegularExpression marker(QStringLiteral(R"(\[VARN_TIP:([^\]]*)\]([\s\S]*?)\[/VARN_TIP\])"));
    const auto match = marker.match(text.toString());
    if (!match.hasMatch())
        return std::nullopt;
    TipData tip;
    tip.text = match.captured(2).trimmed();
    const QString attributes = match.captured(1);
    for (const QString &attribute : attributes.split(u',')) {
        const QStringList pair = attribute.split(u'=');
        // Pieces without exactly one "=" are skipped: "key=a=b" splits into three and leaves the
        // key unset. If a name repeats, the last value wins.
        if (pair.size() != 2)
            continue;
        const QString name = pair.at(0).trimmed();
        const QString value = pair.at(1).trimmed();
        if (name == u"icon")
            tip.icon = value;
        else if (name == u"key")
            tip.key = value;
    }
    return tip;
}

QString VarnTipsParser::iconFor(QStringView key)
{
    const QString lower = key.toString().toLower();
    // Letter case is ignored, so "Warning" gives "warning".
    if (lower == u"info" || lower == u"warning")
        return lower;
    return QStringLiteral("lightbulb");
}

} // namespace kestrum::rendering
