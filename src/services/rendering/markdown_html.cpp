#include "services/rendering/markdown_html.h"

#include "services/rendering/answer_block_builder.h"

#include <md4c-html.h>

#include <QRegularExpression>

namespace kestrum::rendering {

namespace {

void collect(const MD_CHAR *text, MD_SIZE size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(text, qsizetype(size));
}

// md4c writes every link as `<a href="…"( title="…")?>` and never nests
// links, so the next "</a>" closes the one opened.
QString keepSafeLinks(const QString &html)
{
    static const QRegularExpression opening(QStringLiteral(R"re(<a href="([^"]*)"(?: title="[^"]*")?>)re"));
    QString out;
    out.reserve(html.size());
    qsizetype from = 0;
    for (auto it = opening.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.capturedStart() < from)
            continue;
        if (isOpenableLink(match.capturedView(1))) {
            out += QStringView(html).mid(from, match.capturedEnd() - from);
            from = match.capturedEnd();
            continue;
        }
        out += QStringView(html).mid(from, match.capturedStart() - from);
        const qsizetype closing = html.indexOf(QLatin1String("</a>"), match.capturedEnd());
        if (closing < 0) {
            out += QStringView(html).mid(match.capturedEnd());
            return out;
        }
        out += QStringView(html).mid(match.capturedEnd(), closing - match.capturedEnd());
        from = closing + 4;
    }
    out += QStringView(html).mid(from);
    return out;
}

QString keepSafePictures(QString html)
{
    static const QRegularExpression picture(
        QStringLiteral(R"re(<img src="([^"]*)" alt="([^"]*)"(?: title="[^"]*")?>)re"));
    QString out;
    out.reserve(html.size());
    qsizetype from = 0;
    for (auto it = picture.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (isLoadablePicture(match.capturedView(1)))
            continue;
        out += QStringView(html).mid(from, match.capturedStart() - from);
        out += match.capturedView(2);
        from = match.capturedEnd();
    }
    if (from == 0)
        return html;
    out += QStringView(html).mid(from);
    return out;
}

} // namespace

QString markdownToHtml(QStringView markdown)
{
    if (markdown.trimmed().isEmpty())
        return {};
    const QByteArray input = markdown.toUtf8();
    QByteArray html;
    html.reserve(input.size() * 2);
    const int failed = md_html(input.constData(), MD_SIZE(input.size()), &collect, &html,
                               MD_DIALECT_GITHUB | MD_FLAG_NOHTML, 0);
    if (failed != 0)
        return {};
    return keepSafePictures(keepSafeLinks(QString::fromUtf8(html)));
}

} // namespace kestrum::rendering
