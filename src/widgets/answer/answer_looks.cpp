#include "widgets/answer/answer_looks.h"

#include "app/theme/responsive_utils.h"
#include "widgets/answer/answer_block_layout.h"
#include "widgets/answer/answer_text_metrics.h"
#include "widgets/answer/answer_view_state.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextDocument>
#include <QTextLayout>

namespace kestrum {

namespace {

AppTextStyle style(qreal size, int weight, qreal lineHeight, QColor color)
{
    AppTextStyle s;
    s.fontFamily = QStringLiteral("Pretendard");
    s.fontSize = size;
    s.fontWeight = weight;
    s.lineHeight = lineHeight;
    s.color = color;
    return s;
}

} // namespace

AppTextStyle AnswerLooks::textStyle(const QString &kind, int level, int sheet, bool userMessage)
{
    const bool classic = sheet == Classic;
    const QColor dark = classic ? QColor(0x25, 0x2B, 0x37) : QColor(0x37, 0x41, 0x51);
    const QColor nearBlack = classic ? QColor(0x10, 0x18, 0x28) : QColor(0x11, 0x18, 0x27);
    AppTextStyle base;
    if (kind == u"heading") {
        static constexpr qreal kSizes[] = {24, 20, 18, 16, 14, 12};
        const int index = qBound(1, level, 6) - 1;
        // The first level stands on a 32 px line.
        base = style(kSizes[index], 600, index == 0 ? (classic ? 32.0 / 24.0 : 1.33) : 1.4, nearBlack);
    } else if (kind == u"tableHead") {
        base = style(14, 600, 0, nearBlack);
    } else if (kind == u"tableCell") {
        base = style(14, 400, 0, dark);
    } else if (kind == u"tip") {
        base = style(14, 400, 1.43, QColor(0x6B, 0x72, 0x80));
    } else if (classic && userMessage) {
        base = style(16, 500, 1.5, dark);
    } else {
        base = style(16, 400, 1.75, dark);
    }
    // The classic sheet is in pixels as it stands; the agent sheet takes the
    // responsive size of each style.
    if (classic)
        return base;
    const AppTextStyle converted = ResponsiveUtils::convertTextResponsive(base);
    AppTextStyle out = converted;
    out.fontFamily = base.fontFamily;
    out.fontWeight = base.fontWeight;
    out.lineHeight = base.lineHeight;
    out.color = base.color;
    return out;
}

void AnswerLooks::restyle(QQuickItem *block)
{
    if (!block)
        return;
    const auto *view = qobject_cast<const AnswerViewState *>(block->property("viewState").value<QObject *>());
    if (!view)
        return;
    const QString kind = block->property("kind").toString();
    const int level = block->property("level").toInt();
    const AppTextStyle style = textStyle(kind, level, view->sheet(), view->userMessage());
    block->setProperty("font", style.font());
    block->setProperty("color", style.color);
    block->setProperty("selectedTextColor", style.color);
    const int row = block->property("row").toInt();
    AnswerBlockLayout *layout = view->layout();
    const QString html = layout ? layout->htmlOf(row) : QString();
    const QString styled = styledHtml(html, kind, level, view->sheet(), view->userMessage());
    auto *document = block->property("textDocument").value<QQuickTextDocument *>();
    // Into the document itself: the block's text setter would first write
    // out the whole document as html, to compare it with the new words.
    if (QTextDocument *text = document ? document->textDocument() : nullptr) {
        text->setHtml(styled);
        // A piece of a long paragraph starts with the last line of the piece
        // before it, so its words run on from that line's end and wrap as
        // the whole paragraph's do.
        const QTextDocumentFragment prefix = layout ? layout->prefixOf(row) : QTextDocumentFragment();
        const QString prefixText = prefix.toPlainText();
        if (!prefixText.isEmpty()) {
            // (Put at a block's start, the words would take the format of
            // the block they were cut from: the block keeps its own.)
            QTextCursor cursor(text);
            const QTextBlockFormat format = cursor.blockFormat();
            cursor.beginEditBlock();
            cursor.insertFragment(prefix);
            cursor.setPosition(0);
            cursor.setBlockFormat(format);
            cursor.endEditBlock();
        }
        text->setProperty(kPrefixProperty, prefixText);
    } else {
        block->setProperty("text", styled);
    }
    name(block);
}

void AnswerLooks::name(QQuickItem *block)
{
    const auto *view = qobject_cast<const AnswerViewState *>(block ? block->property("viewState").value<QObject *>() : nullptr);
    auto *document = block ? block->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    if (!view || !document)
        return;
    // A list's items are read one by one, so the list itself has no name.
    const bool named = block->property("kind").toString() != u"list" && document->textDocument()
        && !document->textDocument()->isEmpty();
    const QVariant shown = block->property("shownLength");
    // The block's Accessible attached object (its role is set in QML, so it
    // is there), a child of the block.
    for (QObject *child : block->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            child->setProperty("name", named ? view->readingNameOf(document, shown.isValid() ? shown.toInt() : -1) : QString());
            break;
        }
    }
}

void AnswerLooks::begin(QQuickItem *block)
{
    if (!block)
        return;
    auto *document = block->property("textDocument").value<QQuickTextDocument *>();
    prepareDocument(document, block->width() - block->property("leftPadding").toReal()
                                  - block->property("rightPadding").toReal());
    block->setProperty("styled", true);
    restyle(block);
    if (auto *view = qobject_cast<AnswerViewState *>(block->property("viewState").value<QObject *>()))
        view->attachDocument(document);
}

bool AnswerLooks::prepareDocument(QQuickTextDocument *document, qreal width)
{
    QTextDocument *text = document ? document->textDocument() : nullptr;
    if (!text)
        return true;
    if (width > 0 && text->isEmpty() && text->textWidth() != width)
        text->setTextWidth(width);
    static constexpr char kKeepsGlyphs[] = "kestrumKeepsGlyphs";
    if (text->property(kKeepsGlyphs).toBool())
        return true;
    text->setProperty(kKeepsGlyphs, true);
    // Told of new text before the document lays it out.
    QObject::connect(text, &QTextDocument::contentsChange, text, [text](int from, int, int added) {
        for (QTextBlock block = text->findBlock(from); block.isValid() && block.position() <= from + added;
             block = block.next())
            block.layout()->setCacheEnabled(true);
    });
    return true;
}

namespace {

// The classic sheet's spans, written on the tags themselves (a style element
// in every block would double the time a block takes to lay out): emphasis
// and links in light grey, bold in semi-bold, paragraphs and list items of
// nested blocks on lines of `lineHeight`. Maths (italic inside a serif span)
// keeps the text colour. Links keep their underline: the scene graph draws
// no dotted one (it would draw none at all).
QString classicSpans(const QString &html, const QString &lineHeight)
{
    static const QString kMaths = QStringLiteral("<span style=\"font-family: serif;\"><i>");
    const QString lines = lineHeight.isEmpty() ? QString()
                                               : QStringLiteral(" style=\"line-height: %1px\"").arg(lineHeight);
    QString out;
    out.reserve(html.size() + html.size() / 4);
    qsizetype from = 0;
    for (qsizetype at = html.indexOf(u'<'); at >= 0; at = html.indexOf(u'<', at + 1)) {
        const QStringView rest = QStringView(html).mid(at);
        QString tag;
        qsizetype length = 0;
        if (rest.startsWith(u"<i>")) {
            const bool maths = at >= kMaths.size() - 3 && QStringView(html).mid(at - (kMaths.size() - 3), kMaths.size()) == kMaths;
            if (!maths) {
                tag = QStringLiteral("<i style=\"color: #A4A7AE\">");
                length = 3;
            }
        } else if (rest.startsWith(u"<b>")) {
            tag = QStringLiteral("<b style=\"font-weight: 600\">");
            length = 3;
        } else if (rest.startsWith(u"<a href=\"") && !rest.startsWith(u"<a href=\"citation:")) {
            tag = QStringLiteral("<a style=\"color: #A4A7AE\" href=\"");
            length = 9;
        } else if (!lines.isEmpty() && (rest.startsWith(u"<p>") || rest.startsWith(u"<li>"))) {
            length = rest.startsWith(u"<p>") ? 3 : 4;
            tag = rest.first(length - 1).toString() + lines + u'>';
        }
        if (length == 0)
            continue;
        out += QStringView(html).mid(from, at - from);
        out += tag;
        from = at + length;
    }
    if (from == 0)
        return html;
    out += QStringView(html).mid(from);
    return out;
}

} // namespace

QString AnswerLooks::styledHtml(const QString &html, const QString &kind, int level, int sheet, bool userMessage)
{
    const AppTextStyle s = textStyle(kind, level, sheet, userMessage);
    if (sheet == Classic) {
        // Lines as tall as the size times the line height (a percentage
        // would scale the font's own line spacing).
        const QString lineHeight = s.lineHeight > 0 ? QString::number(s.lineHeight * s.fontSize, 'f', 1) : QString();
        const QString styled = classicSpans(html, lineHeight);
        if (lineHeight.isEmpty())
            return styled;
        return QStringLiteral("<div style=\"line-height: %1px\">").arg(lineHeight) + styled + QStringLiteral("</div>");
    }
    if (s.lineHeight <= 0)
        return html;
    return QStringLiteral("<div style=\"line-height: %1%\">").arg(qRound(s.lineHeight * 100)) + html
        + QStringLiteral("</div>");
}

AnswerTextMetrics answerTextMetrics(const QString &kind, int level)
{
    const AppTextStyle style = AnswerLooks::textStyle(kind, level);
    return {style.fontSize, style.lineHeight};
}

QColor AnswerLooks::quoteBackground(int sheet)
{
    return sheet == Classic ? QColor(0xFA, 0xFA, 0xFA) : QColor(0xF9, 0xFA, 0xFB);
}

QColor AnswerLooks::quoteBar(int sheet)
{
    return sheet == Classic ? QColor(0xD5, 0xD7, 0xDA) : QColor(0xD1, 0xD5, 0xDB);
}

QVariantList AnswerLooks::columnWidths(const QStringList &headers, int columns, qreal available)
{
    QVariantList widths;
    if (columns <= 0)
        return widths;
    const QFontMetricsF metrics(textStyle(QStringLiteral("tableHead"), 0).font());
    QList<qreal> natural;
    qreal total = 0;
    for (int i = 0; i < columns; ++i) {
        const QString text = i < headers.size() ? headers.at(i) : QString();
        const qreal width = qMax<qreal>(120, metrics.horizontalAdvance(text) + 48);
        natural << width;
        total += width;
    }
    const qreal scale = available > total ? available / total : 1.0;
    for (const qreal width : std::as_const(natural))
        widths << qFloor(width * scale);
    return widths;
}

QString AnswerLooks::tipIcon(const QString &icon)
{
    if (icon == u"info")
        return QStringLiteral("qrc:/assets/app/svg/infor_icon.svg");
    if (icon == u"warning")
        return QStringLiteral("qrc:/assets/app/svg/warning_icon.svg");
    return QStringLiteral("qrc:/assets/app/svg/lightbulb_icon.svg");
}

int AnswerLooks::cellAlignment(const QString &align)
{
    if (align == u"right")
        return Qt::AlignRight;
    if (align == u"center")
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

} // namespace kestrum
