#pragma once

#include <QString>
#include <QStringView>

namespace kestrum::office {

// Text placed into a preview page: "&", "<", ">", the double quote and the
// apostrophe replaced, in that order. Appended to `out`.
inline void appendEscapedHtml(QString &out, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
}

// The same, as a text of its own.
inline QString escapeHtml(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    appendEscapedHtml(out, text);
    return out;
}

// The font families of preview pages: the app's own family first, which
// covers Latin and Korean wherever the system has no Korean font (the app
// shares it with the web views), then the system's sans-serif stack.
inline QString pageFontStack()
{
    return QStringLiteral("Pretendard, -apple-system, BlinkMacSystemFont, 'Segoe UI', Roboto, Helvetica, Arial, sans-serif");
}
// Code in preview pages: the system's monospace fonts, the app's family for
// the letters they lack.
inline QString pageCodeFontStack()
{
    return QStringLiteral("ui-monospace, SFMono-Regular, Menlo, Consolas, 'Liberation Mono', Pretendard, monospace");
}

// A byte budget for pictures embedded into one page: a total equal to the
// limit is accepted; a refused offer changes nothing.
struct ImageBudget {
    qint64 limit = 0;
    qint64 used = 0;

    qint64 remaining() const { return limit - used; }
    bool tryConsume(qint64 bytes)
    {
        if (used + bytes > limit)
            return false;
        used += bytes;
        return true;
    }
};

// The MIME type of a picture from its path alone.
inline QString guessImageMime(QStringView path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString ext = (dot < 0 ? path : path.mid(dot + 1)).toString().toLower();
    if (ext == u"png")
        return QStringLiteral("image/png");
    if (ext == u"jpg" || ext == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (ext == u"gif")
        return QStringLiteral("image/gif");
    if (ext == u"bmp")
        return QStringLiteral("image/bmp");
    if (ext == u"webp")
        return QStringLiteral("image/webp");
    return QStringLiteral("application/octet-stream");
}

} // namespace kestrum::office
