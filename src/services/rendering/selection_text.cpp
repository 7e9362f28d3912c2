/*
 * Rebuilds the plain text of a document range by walking its blocks and, within each, the
 * fragments that overlap the range. Citation images are written back as bracketed numbers through
 * citationNumberOfKey, and special separators become ordinary characters.
 */
#include "services/rendering/selection_text.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

namespace kestrum::rendering {

// A key without "_" is returned whole.
QString citationNumberOfKey(const QString &key)
{
    return key.section(u'_', 0, 0);
}

QString selectionText(const QTextDocument &document, int start, int end)
{
    if (start > end)
        std::swap(start, end);
    QString out;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        // The block where the selection starts adds no break, and neither do blocks before the
        // first output.
        if (block.position() > start && !out.isEmpty())
            out += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the selection, whose end is exclusive: for a fragment at 10 of
            // length 5 and a selection of 12 to 20, characters 12 to 14 are taken.
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            const QTextCharFormat format = fragment.charFormat();
            const QString text = fragment.text().mid(from - fragment.position(), to - from);
            if (format.isImageFormat()) {
                const QString href = format.anchorHref();
                if (href.startsWith(u"citation:")) {
                    // Nine is the length of "citation:", so "citation:3_0" leaves "3_0" and gives
                    // "[3]".
                    const QString number = citationNumberOfKey(href.mid(9));
                    // Adjacent images with the same format can share one fragment, one character
                    // each, so a number is written per character.
                    for (qsizetype i = 0; i < text.size(); ++i)
                        out += u'[' + number + u']';
                }
                continue;
            }
            for (const QChar c : text) {
                if (c == QChar::ObjectReplacementCharacter)
                    continue;
                if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                    out += u'\n';
                else if (c == QChar::Nbsp)
                    out += u' ';
                else
                    out += c;
            }
        }
    }
    return out;
}

} // namespace kestrum::rendering
