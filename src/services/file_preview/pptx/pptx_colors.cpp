/*
 * Resolves a deck's colour markup to six-digit hex strings. Loading fills two maps, one from a
 * theme part and one from a slide master part; resolving takes a base colour from the element
 * itself or through those maps, changes its three channels by the element's modifier children and
 * writes hex again. Shade and tint act as they are met, while lumMod and lumOff wait until the end
 * and act together in HSL. A colour that can't be resolved gives no value rather than an error.
 */
#include "services/file_preview/pptx/pptx_colors.h"

#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

#include <QRegularExpression>

#include <cmath>

namespace kestrum::pptx {

using office::OfficeError;
using office::XmlDocument;
using office::XmlElement;

namespace {

// Channels run from 0 to 255 but may leave that range while modifiers act; rgbToHex brings them
// back.
struct Rgb {
    double r = 0;
    double g = 0;
    double b = 0;
};

// The part at `preferred`, else the first entry (in archive order) whose name
// matches `pattern`; parsed with malformed UTF-8 replaced.
std::optional<XmlDocument> readPart(office::OfficeArchive &archive, const QString &preferred, const QRegularExpression &pattern)
{
    QString path = preferred;
    // Without the preferred part, the first match in archive order is taken, which need not be the
    // lowest number.
    if (!archive.contains(path)) {
        path.clear();
        for (const QString &entry : archive.entries())
            if (pattern.match(entry).hasMatch()) {
                path = entry;
                break;
            }
    }
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = archive.read(path);
    if (!bytes)
        return std::nullopt;
    // Markup that is not well-formed still throws OfficeError from here; load catches it.
    return XmlDocument::parse(office::utf8Part(*bytes, true));
}

std::optional<Rgb> hexToRgb(const QString &hex)
{
    if (hex.size() != 6)
        return std::nullopt;
    // toUInt alone would also take a sign, as in "+12345", so each character is checked. The ASCII
    // test comes first because isxdigit is undefined for a negative char.
    for (const QChar c : hex)
        if (c.unicode() > 127 || !std::isxdigit(c.toLatin1()))
            return std::nullopt;
    // "FF8000" reads as 0xFF8000 and splits into 255, 128 and 0.
    const uint v = hex.toUInt(nullptr, 16);
    return Rgb{double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

QString rgbToHex(const Rgb &rgb)
{
    // Two upper-case digits a channel, written straight into the result.
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    QString hex(6, Qt::Uninitialized);
    QChar *out = hex.data();
    for (const double c : {rgb.r, rgb.g, rgb.b}) {
        // The clamp keeps both digit indexes within 0 to 15: 300 becomes 255 and "FF", 200 gives
        // 12 and 8, so "C8". A fraction is cut off, not rounded.
        const int v = int(qBound(0.0, c, 255.0));
        *out++ = QChar(kDigits[v >> 4]);
        *out++ = QChar(kDigits[v & 15]);
    }
    return hex;
}

// Gives the hue in degrees and saturation and lightness from 0 to 1, for channels within 0 to 255.
void rgbToHsl(const Rgb &rgb, double &h, double &s, double &l)
{
    const double r = rgb.r / 255;
    const double g = rgb.g / 255;
    const double b = rgb.b / 255;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    l = (max + min) / 2;
    // A grey has no hue, and the divisions by `d` below would divide by zero.
    if (max == min) {
        h = s = 0;
        return;
    }
    const double d = max - min;
    s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
    double t;
    // The largest channel picks the part of the colour circle. With red largest and green below
    // blue the quotient is negative, so 6 is added: (255, 0, 128) gives about 5.5, a hue near 330
    // instead of -30.
    if (max == r)
        t = (g - b) / d + (g < b ? 6 : 0);
    else if (max == g)
        t = (b - r) / d + 2;
    else
        t = (r - g) / d + 4;
    h = 60 * t;
}

Rgb hslToRgb(double h, double s, double l)
{
    // fmod keeps the sign, so a negative hue is moved up a turn; 360 itself becomes 0.
    h = std::fmod(h, 360);
    if (h < 0)
        h += 360;
    // `c` is the spread between the largest and smallest channel, `x` the middle one and `m` the
    // amount added to all three. Hue 30 with s 1 and l 0.5 gives c 1, x 0.5, m 0, so 255, 128, 0.
    const double c = (1 - std::fabs(2 * l - 1)) * s;
    const double x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
    const double m = l - c / 2;
    double r, g, b;
    if (h < 60)
        r = c, g = x, b = 0;
    else if (h < 120)
        r = x, g = c, b = 0;
    else if (h < 180)
        r = 0, g = c, b = x;
    else if (h < 240)
        r = 0, g = x, b = c;
    else if (h < 300)
        r = x, g = 0, b = c;
    else
        r = c, g = 0, b = x;
    return Rgb{std::round((r + m) * 255), std::round((g + m) * 255), std::round((b + m) * 255)};
}

} // namespace

std::optional<double> deckNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    // Up to fifteen digits, with a minus or none, are exact as a double and
    // read as toDouble reads them; anything else goes to it.
    const qsizetype first = trimmed.startsWith(u'-') ? 1 : 0;
    if (trimmed.size() > first && trimmed.size() - first <= 15) {
        qint64 whole = 0;
        qsizetype i = first;
        for (; i < trimmed.size(); ++i) {
            const char16_t c = trimmed[i].unicode();
            if (c < u'0' || c > u'9')
                break;
            whole = whole * 10 + (c - u'0');
        }
        if (i == trimmed.size())
            return first ? -double(whole) : double(whole);
    }
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

PptxTheme PptxTheme::load(office::OfficeArchive &archive)
{
    PptxTheme theme;
    // Each part has its own try, so a broken theme doesn't keep the colour map from being read.
    // Limit errors are absorbed here too.
    try {
        static const QRegularExpression themes(QStringLiteral("^ppt/theme/theme\\d+\\.xml$"));
        if (const std::optional<XmlDocument> doc = readPart(archive, QStringLiteral("ppt/theme/theme1.xml"), themes)) {
            const XmlElement root = doc->root();
            // findFirst looks at descendants only, so the root is tested by itself.
            const XmlElement scheme = root.is(u"clrScheme") ? root : root.findFirst(u"clrScheme");
            scheme.forEachChild([&](const XmlElement &entry) {
                const XmlElement color = entry.firstChild();
                QString value;
                if (color.is(u"srgbClr"))
                    value = color.attribute(u"val");
                else if (color.is(u"sysClr"))
                    value = color.hasAttribute(u"lastClr") ? color.attribute(u"lastClr") : color.attribute(u"val");
                if (value.size() == 6)
                    theme.colors.insert(entry.localName().toString(), value.toUpper());
            });
        }
    } catch (const OfficeError &) {
    }
    try {
        static const QRegularExpression masters(QStringLiteral("^ppt/slideMasters/slideMaster\\d+\\.xml$"));
        if (const std::optional<XmlDocument> doc
            = readPart(archive, QStringLiteral("ppt/slideMasters/slideMaster1.xml"), masters)) {
            const XmlElement root = doc->root();
            const XmlElement map = root.is(u"clrMap") ? root : root.findFirst(u"clrMap");
            map.forEachAttribute([&](QStringView name, QStringView value) {
                theme.colorMap.insert(name.toString(), value.toString());
            });
        }
    } catch (const OfficeError &) {
    }
    return theme;
}

std::optional<QString> PptxTheme::scheme(const QString &name) const
{
    // resolveColor passes a null name for a missing `val`; phClr stands for a colour given
    // elsewhere, so it has no value here.
    if (name.isNull() || name == u"phClr")
        return std::nullopt;
    QString key = name;
    static const QHash<QString, QString> defaults{{"bg1", "lt1"}, {"tx1", "dk1"}, {"bg2", "lt2"}, {"tx2", "dk2"}};
    const auto fallback = defaults.constFind(name);
    // Only these four names are mapped. With bg1 mapped to dk1, "bg1" reads the dk1 colour;
    // without an entry it reads lt1; "accent1" is looked up as it stands.
    if (fallback != defaults.constEnd())
        key = colorMap.value(name, *fallback);
    const auto found = colors.constFind(key);
    if (found == colors.constEnd())
        return std::nullopt;
    return *found;
}

// Other kinds of child are passed over, and the result is a null element when none fits.
XmlElement firstColor(const XmlElement &element)
{
    for (XmlElement child = element.firstChild(); child; child = child.nextSibling())
        if (child.is(u"srgbClr") || child.is(u"schemeClr") || child.is(u"sysClr"))
            return child;
    return {};
}

std::optional<QString> resolveColor(const XmlElement &color, const PptxTheme &theme)
{
    std::optional<QString> base;
    if (color.is(u"srgbClr"))
        base = color.attribute(u"val");
    else if (color.is(u"schemeClr"))
        base = theme.scheme(color.hasAttribute(u"val") ? color.attribute(u"val") : QString());
    else if (color.is(u"sysClr"))
        base = color.hasAttribute(u"lastClr") ? color.attribute(u"lastClr") : color.attribute(u"val");
    if (!base)
        return std::nullopt;
    std::optional<Rgb> rgb = hexToRgb(*base);
    if (!rgb)
        return std::nullopt;
    // Held back until all modifiers are read, so their place among shade and tint doesn't matter;
    // of a repeated one the last counts.
    std::optional<double> lumMod;
    std::optional<double> lumOff;
    color.forEachChild([&](const XmlElement &modifier) {
        const std::optional<double> v = deckNumber(modifier.attributeView(u"val"));
        // Leaves only the lambda: a modifier without a readable value is skipped and the rest
        // still apply.
        if (!v)
            return;
        if (modifier.is(u"lumMod")) {
            // Values are thousandths of a percent: 75000 is 0.75.
            lumMod = *v / 100000;
        } else if (modifier.is(u"lumOff")) {
            lumOff = *v / 100000;
        } else if (modifier.is(u"shade")) {
            rgb->r = std::round(rgb->r * *v / 100000);
            rgb->g = std::round(rgb->g * *v / 100000);
            rgb->b = std::round(rgb->b * *v / 100000);
        } else if (modifier.is(u"tint")) {
            // Mixes with white: a tint of 40000 turns 100 into 40 + 153 = 193.
            const double t = *v / 100000;
            rgb->r = std::round(rgb->r * t + (1 - t) * 255);
            rgb->g = std::round(rgb->g * t + (1 - t) * 255);
            rgb->b = std::round(rgb->b * t + (1 - t) * 255);
        }
    });
    if (lumMod || lumOff) {
        double h, s, l;
        rgbToHsl(*rgb, h, s, l);
        // An absent factor counts as 1 and an absent offset as 0. Lightness 0.4 with lumMod 75000
        // and lumOff 25000 becomes 0.3 + 0.25 = 0.55. The bound keeps the result a valid
        // lightness.
        l = qBound(0.0, l * lumMod.value_or(1) + lumOff.value_or(0), 1.0);
        rgb = hslToRgb(h, s, l);
    }
    return rgbToHex(*rgb);
}

} // namespace kestrum::pptx
