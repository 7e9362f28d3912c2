#include "widgets/answer/citation_sentence_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace kestrum {

CitationSentenceHighlighter::CitationSentenceHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void CitationSentenceHighlighter::setSelectedKey(const QString &key)
{
    if (key == m_key)
        return;
    m_key = key;
    rehighlight();
}

void CitationSentenceHighlighter::highlightBlock(const QString &text)
{
    if (m_key.isEmpty())
        return;
    const QString href = QStringLiteral("citation:") + m_key;
    const QTextBlock block = currentBlock();
    int badge = -1;
    QList<int> badges;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (!format.isImageFormat() || !format.anchorHref().startsWith(u"citation:"))
            continue;
        const int at = fragment.position() - block.position();
        if (format.anchorHref() == href)
            badge = at;
        else if (badge < 0)
            badges << at;
    }
    if (badge < 0)
        return;
    // Back from the badge to the end of the sentence before, a badge before
    // it, or the start of the paragraph.
    int start = 0;
    for (const int at : std::as_const(badges)) {
        if (at < badge)
            start = qMax(start, at + 1);
    }
    for (int i = badge - 1; i > start; --i) {
        const QChar c = text.at(i - 1);
        const bool ends = c == u'.' || c == u'!' || c == u'?' || c == u'\u3002';
        // "rose [1]. Next" : the full stop right before the badge belongs to
        // the sentence the badge closes.
        if (ends && i < badge - 1 && text.at(i).isSpace() && !text.mid(i, badge - i).trimmed().isEmpty()) {
            start = i;
            break;
        }
    }
    while (start < badge && text.at(start).isSpace())
        ++start;
    QTextCharFormat format;
    format.setBackground(QColor(0xDB, 0xEA, 0xFE));
    setFormat(start, badge - start, format);
}

} // namespace kestrum
