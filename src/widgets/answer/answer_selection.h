#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <qqmlintegration.h>

class QQuickItem;

namespace kestrum {

class AnswerBlockLayout;

// A mouse selection across the text blocks of one message. Each text block
// selects within itself; when a drag that began in one block reaches
// another, the blocks between are selected whole and the block under the
// pointer up to the pointer (from the end when dragging up). Copying then
// gives the text of every selected block, badges as "[N]", blocks apart by
// a blank line. A new press clears what an earlier drag selected.
class AnswerSelection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by AnswerViewState")

public:
    explicit AnswerSelection(AnswerBlockLayout *layout, QObject *parent = nullptr);

    // Positions in the answer's coordinates. A mouse drag that begins in a
    // text block selects text: the list around the answer does not take it
    // for a flick (a touch drag still scrolls).
    // `device` is the pressing QPointingDevice (none counts as a mouse).
    Q_INVOKABLE void begin(const QPointF &press, QObject *device = nullptr);
    // The drag has ended.
    Q_INVOKABLE void end();
    Q_INVOKABLE void drag(const QPointF &press, const QPointF &point);
    // While a drag rests near the top or bottom edge of the list that
    // scrolls the answer (or beyond it), scrolls that list a step towards
    // it, faster the nearer the pointer is to the edge. `scenePoint` is the
    // pointer in window coordinates. True when the list moved.
    Q_INVOKABLE bool scrollTowards(QQuickItem *answer, const QPointF &scenePoint);

    // The selected text of every text block shown, in order; empty when
    // nothing is selected.
    QString selectedText() const;
    bool spansBlocks() const { return !m_extended.isEmpty(); }
    void clear();

    // The text item of a shown block (a paragraph, or the text in a quote).
    static QQuickItem *textItemOf(QQuickItem *block);

private:
    int rowAt(qreal y) const;
    void apply();

    AnswerBlockLayout *m_layout = nullptr;
    // Text items this selection selected in (beyond the pressed one).
    QList<QPointer<QQuickItem>> m_extended;
    // The text block the mouse pressed, kept from the list's flicking.
    QPointer<QQuickItem> m_held;
    QPointF m_press;
    QPointF m_point;
    bool m_queued = false;

public:
    // The band along each edge where a resting drag scrolls, and the most
    // it scrolls in one step.
    static constexpr qreal kEdgeBand = 40;
    static constexpr qreal kMostStep = 24;
};

} // namespace kestrum
