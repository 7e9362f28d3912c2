#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QTextDocumentFragment>
#include <qqmlintegration.h>

class QQmlComponent;
class QQuickItem;

namespace kestrum::rendering {
class AnswerBlockModel;
struct AnswerBlock;
} // namespace kestrum::rendering

namespace kestrum {

// Lays the blocks of one answer out one under the other and keeps only the
// blocks near what the user can see as rows (so as items): a long finished
// answer makes a screenful of block items, not one per block. The answer
// sits in the chat's message list, which owns the scrolling; the layout
// follows the nearest enclosing Flickable (or the window) to learn which
// part of the answer is on screen.
//
// A block that has never been shown has an estimated height (from its words,
// its kind and the width); a shown block reports its real height, which is
// kept until the block's content changes. When a block above the visible
// part turns out taller or shorter than estimated, the enclosing Flickable
// is moved by the difference so that what the user reads stays in place,
// unless the list view around the answer keeps it in place itself (its
// first row, wholly above the view, keeps its end where it was).
class AnswerBlockLayout : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by AnswerViewState")
    // The height of all blocks with the spaces between them.
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)

public:
    explicit AnswerBlockLayout(rendering::AnswerBlockModel *blocks, QObject *parent = nullptr);
    ~AnswerBlockLayout() override;

    static constexpr qreal kSpacing = 20;

    qreal contentHeight() const;
    // The top of `row` in the answer.
    Q_INVOKABLE qreal top(int row) const;
    qreal height(int row) const;

    // The answer item: its width sets the estimates, its enclosing Flickable
    // (or window) the visible part. Until it is placed in one, a first
    // screenful is shown; with no item at all, every block.
    Q_INVOKABLE void follow(QQuickItem *answer);
    // The item drawing source row `row`: placed at the row's top, its height
    // measured from now on.
    Q_INVOKABLE void track(QQuickItem *item, int row);
    // The html of source row `row` as the model shows it (empty for none).
    QString htmlOf(int row) const;
    // Puts the words and style into the text blocks of every made row again
    // (the view's sheet changed).
    void restyleAll() { restyleRows(0, int(m_items.size()) - 1); }
    // The item drawing source row `row`, when it is made.
    Q_INVOKABLE QQuickItem *itemAt(int row) const;
    // The made items in the order of their rows.
    QList<QQuickItem *> liveItems() const;
    // Whether the item of a row goes on from the row before it (a piece of
    // a long paragraph after its first).
    bool continuesRow(const QQuickItem *item) const;
    // The words a piece of a long paragraph after its first starts with:
    // the last line of the piece before it, which that piece then hides
    // (it draws, reads and selects only what is above that line). The
    // piece's own words run on from that line's end, as in the whole
    // paragraph, and wrap as the whole paragraph's do. Empty for another
    // row, or while the piece before has never been shown.
    QTextDocumentFragment prefixOf(int row) const;

    // The text blocks (paragraphs, headings and lists) of the rows the
    // repeater makes an "answerTextSlot" for: each made from `component`,
    // put into the slot and tracked as its row's item; once its row leaves
    // the screen it is kept, outside the window, for a row that comes on
    // screen next. A long answer streaming
    // in, or scrolled through, moves a screenful of rows on at a time, and
    // making and deleting a text block costs more than putting new words
    // into one.
    Q_INVOKABLE void lendTextBlocks(QQuickItem *repeater, QQmlComponent *component);

    // Keeps the rows first..last as items whatever is on screen (a
    // selection being made across them); -1, -1 keeps none.
    void keepRows(int first, int last);

    // Sets the visible part directly (tests, no enclosing Flickable):
    // [top, bottom) in the answer's coordinates.
    void setVisibleRange(qreal top, qreal bottom);
    void setWidth(qreal width);
    // While the answer grows, rows below the end it had when its end was
    // last on screen are made only once they are on screen, not ahead of
    // it: a list that follows the end moves on past them before the frame.
    // The rows it moved past to its new end are made only once they are on
    // screen too, not kept above what is shown: with short blocks a tick
    // would make as many rows there as on screen, for nobody.
    void setGrowing(bool growing);

    // Applies pending measurements now (normally done from the event loop).
    Q_INVOKABLE void settle();

    // The estimated height of a block laid out `width` wide.
    static qreal estimate(const rendering::AnswerBlock &block, qreal width);

Q_SIGNALS:
    void contentHeightChanged();
    // A text block left the screen, to be lent to another row.
    void textBlockReturned(QQuickItem *block);

private Q_SLOTS:
    void updateVisibleRange();
    void followWidth();
    void attachViewportLater();
    void slotAdded(int index, QQuickItem *slot);
    void slotRemoved(int index, QQuickItem *slot);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    struct Row {
        size_t hash = 0;
        qreal estimate = -1; // for `hash` at m_width
        qreal measured = -1; // for `hash`
        // Moved past unseen while the answer grew: made only on screen.
        bool passed = false;
        // Its height as the layout counts it: measured once it is.
        qreal height() const { return measured >= 0 ? measured : estimate; }
        // A piece of a long paragraph: the last line of the piece before,
        // as it was last shown, and of which state of that piece's document
        // (taken again only once the document or its width changed).
        QTextDocumentFragment prefix;
        QString prefixText;
        const void *prefixFrom = nullptr;
        int prefixRevision = -1;
        qreal prefixWidth = -1;
    };

    // The last line of a text block's words: where it starts in the
    // document and how far down, and its words with their formats.
    struct LastLine {
        int start = -1;
        qreal top = 0;
        QTextDocumentFragment words;
    };
    static LastLine lastLineOf(QQuickItem *text, bool withWords = true);
    // The prefix of `row` brought up to date with the row before; its words.
    const QString &updatePrefix(int row) const;
    // Gives each shown piece of a long paragraph the last line of the shown
    // piece before it, and that one hides it.
    void joinPieces();

    // The rows from `row` on changed: their tops are worked out again.
    void blocksChanged(qsizetype row);
    bool measure(int row);
    void scheduleSettle();
    void refreshGeometry() const;
    void refilter();
    // Marks the rows from `from` down to `to` that have no item as passed.
    void markPassed(qreal from, qreal to);
    void place();
    void notifyHeight();
    // Whether the list view the answer is a row of keeps what is shown in
    // place by itself as the answer's height changes.
    bool listKeepsEnd() const;
    // Puts the changed words into the text blocks of the rows' items.
    void restyleRows(int first, int last);
    void attachViewport();
    void returnTextBlock(QQuickItem *block);

    rendering::AnswerBlockModel *m_blocks = nullptr;
    mutable QList<Row> m_rows;
    mutable QList<qreal> m_tops; // one more than rows: the last is the end
    mutable bool m_dirty = true;
    // The first row whose top or height may have changed since the tops
    // were last worked out: a tick of a streaming answer changes its last
    // rows, and the rows above them keep their tops.
    mutable qsizetype m_dirtyFrom = 0;
    qreal m_width = 800;
    qreal m_visibleTop = 0;
    qreal m_visibleBottom = 1e12;
    qreal m_margin = 400;
    bool m_growing = false;
    // The answer's height when its end was last on screen.
    qreal m_shownEnd = 1e12;
    int m_keptFirst = -1;
    int m_keptLast = -1;
    // The rows shown when the filter last ran.
    int m_firstShown = 0;
    int m_lastShown = -1;
    qreal m_lastHeight = -1;
    qreal m_pendingShift = 0;
    bool m_settleQueued = false;
    // A change of the rows is under way (refilter waits for its end), and
    // a refilter waited.
    bool m_holdFilter = false;
    bool m_filterHeld = false;
    QPointer<QQmlComponent> m_textBlock;
    QPointer<QQuickItem> m_repeater;
    QHash<QQuickItem *, QPointer<QQuickItem>> m_lent; // slot -> its text block
    QList<QPointer<QQuickItem>> m_spareBlocks;
    // Enough for the rows a screen of short paragraphs has.
    static constexpr int kSpareBlocks = 32;

    QPointer<QQuickItem> m_answer;
    QPointer<QQuickItem> m_viewport;
    QList<QMetaObject::Connection> m_viewportConnections;
    mutable QList<QPointer<QQuickItem>> m_items; // by source row
};

} // namespace kestrum
