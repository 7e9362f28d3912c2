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

    // Positions in the answer's coordinates.
    Q_INVOKABLE void begin(const QPointF &press);
    Q_INVOKABLE void drag(const QPointF &press, const QPointF &point);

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
    QPointF m_press;
    QPointF m_point;
    bool m_queued = false;
};

} // namespace kestrum
