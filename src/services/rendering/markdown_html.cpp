#include "services/rendering/markdown_html.h"

#include "services/rendering/answer_block_builder.h"

#include <md4c-html.h>

#include <QRegularExpression>

#include <vector>

namespace kestrum::rendering {

namespace {

void collect(const MD_CHAR *text, MD_SIZE size, void *userdata)
{
    static_cast<QByteArray *>(userdata)->append(text, qsizetype(size));
}

// md4c writes every link as `<a href="…"( title="…")?>`, and the words of a
// link may hold another one (an address written in them): each "</a>"
// closes the innermost link still open. A refused link keeps its words,
// without its tags.
QString keepSafeLinks(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral(R"re(<a href="([^"]*)"(?: title="[^"]*")?>|</a>)re"));
    QString out;
    out.reserve(html.size());
    // Whether each link still open is kept, the innermost last.
    std::vector<bool> kept;
    qsizetype from = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(html).mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        if (match.capturedView(0).startsWith(u"<a ")) {
            kept.push_back(isOpenableLink(match.capturedView(1)));
            if (kept.back())
                out += match.capturedView(0);
        } else if (kept.empty() || kept.back()) {
            out += match.capturedView(0);
            if (!kept.empty())
                kept.pop_back();
        } else {
            kept.pop_back();
        }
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
