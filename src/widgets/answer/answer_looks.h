#pragma once

#include "app/theme/app_text_style.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

class QQuickItem;
class QQuickTextDocument;

namespace kestrum {

// The looks of rendered answers: text styles by block kind, the column
// widths of tables, the icons of tips. Pure functions for the views.
class AnswerLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The style sheets: agent answers (each style at its responsive size),
    // and the classic desktop chat (sizes in pixels as they stand, its own
    // colours, light grey emphasis and links, the user's messages in
    // medium weight on 1.5 lines).
    enum Sheet { Agent, Classic };
    Q_ENUM(Sheet)

    // Paragraphs, headings (level 1-6), lists, quotes, table heads and cells.
    Q_INVOKABLE static kestrum::AppTextStyle textStyle(const QString &kind, int level, int sheet = Agent,
                                                       bool userMessage = false);
    // The rich text of a block with its style's line height applied (and the
    // classic sheet's span styles).
    Q_INVOKABLE static QString styledHtml(const QString &html, const QString &kind, int level, int sheet = Agent,
                                          bool userMessage = false);
    // Puts the html of a text block's row, styled as styledHtml does for the
    // block's kind and level and its view's sheet, into the block's text, and
    // names the block for screen readers by its words: read and written
    // here, so that the words of a streaming answer never pass through the
    // script engine (each pass left a copy of them for its collector).
    Q_INVOKABLE static void restyle(QQuickItem *block);
    // Names a text block for screen readers by the words it shows.
    static void name(QQuickItem *block);
    // The words a piece of a long paragraph was given ahead of its own (the
    // last line of the piece before it), kept on its document.
    static constexpr char kPrefixProperty[] = "kestrumPrefix";
    // A text block made: its document readied (prepareDocument) at the
    // block's width, its words and style put in (restyle), and the document
    // given to its view.
    Q_INVOKABLE static void begin(QQuickItem *block);
    // Readies the document of a text block before its words come: an empty
    // document takes the width the block lays its text out at (so a new
    // block's text is laid out once, at its width, not first on one line),
    // and every block of text put in the document keeps the glyphs its
    // layout shaped (drawing it and finding what lies under the pointer
    // shape it no more). `width` is the width of its text. Returns true.
    static bool prepareDocument(QQuickTextDocument *document, qreal width);
    // A block quote's background and the bar on its left.
    Q_INVOKABLE static QColor quoteBackground(int sheet);
    Q_INVOKABLE static QColor quoteBar(int sheet);
    // One width per column: each as wide as its header needs (at least 120);
    // stretched in proportion when the table is narrower than `available`.
    Q_INVOKABLE static QVariantList columnWidths(const QStringList &headers, int columns, qreal available);
    Q_INVOKABLE static QString tipIcon(const QString &icon);
    // Text.AlignLeft, Text.AlignHCenter or Text.AlignRight for a cell's "align".
    Q_INVOKABLE static int cellAlignment(const QString &align);
    static constexpr int kBlockSpacing = 20;
    Q_INVOKABLE static int blockSpacing() { return kBlockSpacing; }
};

} // namespace kestrum
