#pragma once

#include "services/markup/styled_citations.h"
#include "services/rendering/answer_block_model.h"
#include "services/rendering/answer_renderer.h"

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QPointF>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <QString>
#include <qqmlintegration.h>

#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>

namespace kestrum {

class AnswerBlockLayout;
class AnswerSelection;
class CitationSentenceHighlighter;

// The state of one rendered message: its text (re-rendered into the block
// rows on every change, diffed, never rebuilt), the selected citation badge,
// links, and copying. A view makes one per message; it holds nothing of a
// session beyond the message it shows.
class AnswerViewState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool streaming READ streaming WRITE setStreaming NOTIFY streamingChanged)
    // The user's own message: single line breaks are kept.
    Q_PROPERTY(bool userMessage READ userMessage WRITE setUserMessage NOTIFY userMessageChanged)
    // The style sheet the blocks draw with (AnswerLooks::Sheet).
    Q_PROPERTY(int sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    // An agent answer's citations: only a bracketed number that names one
    // of `citationLabels` (number -> label, from the answer's sources
    // section) is a citation, shown as a chip with that label; emphasis
    // right after punctuation is repaired.
    Q_PROPERTY(bool labelledCitations READ labelledCitations WRITE setLabelledCitations NOTIFY citationLabelsChanged)
    Q_PROPERTY(QVariantMap citationLabels READ citationLabels WRITE setCitationLabels NOTIFY citationLabelsChanged)
    Q_PROPERTY(kestrum::rendering::AnswerBlockModel *blocks READ blocks CONSTANT)
    // The blocks near what is on screen, placed one under the other.
    Q_PROPERTY(kestrum::AnswerBlockLayout *layout READ layout CONSTANT)
    // A mouse selection across the text blocks.
    Q_PROPERTY(kestrum::AnswerSelection *selection READ selection CONSTANT)
    // As on a phone: a drag over the text, by finger or mouse, scrolls what
    // holds it, and a long press selects the word under it.
    Q_PROPERTY(bool selectsByLongPress READ selectsByLongPress WRITE setSelectsByLongPress NOTIFY selectsByLongPressChanged)
    Q_PROPERTY(QString selectedCitationKey READ selectedCitationKey NOTIFY selectedCitationChanged)
    // The copy action under a finished assistant answer.
    Q_PROPERTY(bool showsActions READ showsActions NOTIFY actionsChanged)
    // The text block with a badge under the pointer (its paragraph is
    // tinted), or null.
    Q_PROPERTY(QQuickItem *tintedBlock READ tintedBlock NOTIFY tintedBlockChanged)

public:
    explicit AnswerViewState(QObject *parent = nullptr);
    ~AnswerViewState() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool streaming() const { return m_streaming; }
    void setStreaming(bool streaming);
    bool userMessage() const { return m_userMessage; }
    void setUserMessage(bool userMessage);
    int sheet() const { return m_sheet; }
    void setSheet(int sheet);
    bool labelledCitations() const { return m_labelledCitations; }
    void setLabelledCitations(bool labelled);
    QVariantMap citationLabels() const { return m_citationLabels; }
    void setCitationLabels(const QVariantMap &labels);
    rendering::AnswerBlockModel *blocks() { return &m_blocks; }
    AnswerBlockLayout *layout() const { return m_layout; }
    AnswerSelection *selection() const { return m_selection; }
    bool selectsByLongPress() const { return m_selectsByLongPress; }
    void setSelectsByLongPress(bool byLongPress);
    QString selectedCitationKey() const { return m_selectedKey; }
    bool showsActions() const { return !m_streaming && !m_userMessage && !m_text.trimmed().isEmpty(); }

    // A link of the rendered text was activated: a badge selects (or, when
    // selected, deselects) its citation and reports it; an http, https or
    // mailto address opens in the browser; anything else is refused.
    // Returns whether something happened.
    Q_INVOKABLE bool activateLink(const QString &link);
    Q_INVOKABLE void clearCitation();
    // The pointer moved onto `link` (empty: off every link) at `point`, in
    // the coordinates of the view that reports it, over text block `block`:
    // a badge reports its citation, leaving it reports that too.
    Q_INVOKABLE void hoverLink(const QString &link, const QPointF &point, QQuickItem *block = nullptr);
    QQuickItem *tintedBlock() const { return m_tintedBlock; }
    Q_INVOKABLE bool isCitationLink(const QString &link) const { return link.startsWith(u"citation:"); }

    // The selected part of a text block with its badges as "[N]"; when a
    // drag selected across blocks, the text of all of them.
    Q_INVOKABLE QString selectedText(QQuickTextDocument *document, int start, int end) const;
    Q_INVOKABLE void copySelection(QQuickTextDocument *document, int start, int end);
    // The whole message as plain text: canvases dropped, tags removed,
    // non-empty lines separated by a blank line.
    Q_INVOKABLE QString copyText() const;
    // What a screen reader reads of a text block: each paragraph of its
    // document (a list's items, one by one) as {text, start}, the badges
    // in it as "[N]".
    Q_INVOKABLE QVariantList readingOf(QQuickTextDocument *document) const;
    // The same paragraphs as one name, a line each: what a screen reader
    // reads of a paragraph or heading block, made here so that the block's
    // words go to the engine once.
    // Only the words before `end` when it is not -1 (a piece of a long
    // paragraph that hands its last line to the next piece).
    Q_INVOKABLE QString readingNameOf(QQuickTextDocument *document, int end = -1) const;
    // The badges of a text block as {link, name, start}: the link a press
    // activates and the name a screen reader says (the chip's label, else
    // the citation's number); those before `end` when it is not -1.
    Q_INVOKABLE QVariantList badgesOf(QQuickTextDocument *document, int end = -1) const;
    Q_INVOKABLE void copyAll();
    Q_INVOKABLE void copyPlain(const QString &text);

    // Highlights, in a text block, the sentence that the selected badge
    // closes. The block's items register their documents once.
    Q_INVOKABLE void attachDocument(QQuickTextDocument *document);

    // Opens links through the platform (tests replace it).
    std::function<bool(const QUrl &)> linkOpener;

Q_SIGNALS:
    void textChanged();
    void streamingChanged();
    void userMessageChanged();
    void sheetChanged();
    void citationLabelsChanged();
    void selectedCitationChanged();
    void actionsChanged();
    void selectsByLongPressChanged();
    // A badge was selected: its number, document and title.
    void citationActivated(const QString &number, const QString &docId, const QString &title);
    // The pointer rests on a badge, or left it.
    void citationHovered(const QString &number, const QString &docId, const QString &title, const QPointF &point);
    void citationUnhovered();
    void tintedBlockChanged();
    // Something was put on the clipboard.
    void copied();

private:
    void render();
    bool openExternal(const QUrl &url);
    // Draws the badge of `link` in `block` dark while the pointer is on it,
    // else as its selection has it; in place, so the words keep their
    // selection.
    void shadeBadge(QQuickItem *block, const QString &link, bool pointed);

    QString m_text;
    bool m_streaming = false;
    bool m_userMessage = false;
    int m_sheet = 0;
    bool m_labelledCitations = false;
    bool m_selectsByLongPress = false;
    QVariantMap m_citationLabels;
    QString m_selectedKey;
    QString m_hoveredKey;
    // The block of the badge the pointer is on.
    QPointer<QQuickItem> m_hoveredBlock;
    QPointer<QQuickItem> m_tintedBlock;
    QMetaObject::Connection m_tintedBlockGone;
    rendering::AnswerBlockModel m_blocks;
    // The pieces of the last rendering: a growing answer re-parses its end.
    rendering::RenderCache m_cache;
    // The citation passes over the text so far, likewise.
    markup::StyledCitationsCache m_styled;
    AnswerBlockLayout *m_layout = nullptr;
    AnswerSelection *m_selection = nullptr;
    void highlightSentences();

    // The text blocks' documents; a highlighter is laid on them only once a
    // badge is selected (one on every document would lay them all out twice).
    QList<QPointer<QTextDocument>> m_documents;
    QList<QPointer<CitationSentenceHighlighter>> m_highlighters;
};

} // namespace kestrum
