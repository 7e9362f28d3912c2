#include "widgets/answer/answer_selection.h"

#include "services/rendering/selection_text.h"
#include "widgets/answer/answer_block_layout.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace kestrum {

namespace {

int positionAt(QQuickItem *text, const QPointF &inText)
{
    int position = 0;
    QMetaObject::invokeMethod(text, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, inText.x()),
                              Q_ARG(qreal, inText.y()));
    return position;
}

void select(QQuickItem *text, int start, int end, bool keep = true)
{
    // A block without the focus keeps its selection only when told to.
    if (keep)
        text->setProperty("persistentSelection", true);
    QMetaObject::invokeMethod(text, "select", Q_ARG(int, start), Q_ARG(int, end));
}

void deselect(QQuickItem *text)
{
    QMetaObject::invokeMethod(text, "deselect");
    text->setProperty("persistentSelection", false);
}

int textLength(QQuickItem *text)
{
    return text->property("length").toInt();
}

// The length of what a block shows: a piece of a long paragraph that hands
// its last line to the next piece (which selects it) ends before it.
int shownLength(QQuickItem *text)
{
    const int shown = text->property("shownLength").toInt();
    return shown >= 0 ? std::min(shown, textLength(text)) : textLength(text);
}

} // namespace

AnswerSelection::AnswerSelection(AnswerBlockLayout *layout, QObject *parent) : QObject(parent), m_layout(layout) {}

QQuickItem *AnswerSelection::textItemOf(QQuickItem *block)
{
    if (!block)
        return nullptr;
    if (block->objectName() == u"answerText")
        return block;
    for (QQuickItem *child : block->childItems()) {
        if (child->objectName() == u"answerText")
            return child;
    }
    return nullptr;
}

int AnswerSelection::rowAt(qreal y) const
{
    const int rows = m_layout->sourceModel()->rowCount();
    int found = -1;
    for (int row = 0; row < rows; ++row) {
        if (m_layout->top(row) <= y)
            found = row;
        else
            break;
    }
    return found;
}

void AnswerSelection::clear()
{
    for (const auto &text : std::as_const(m_extended)) {
        if (text)
            deselect(text);
    }
    m_extended.clear();
    m_layout->keepRows(-1, -1);
}

void AnswerSelection::begin(const QPointF &press, QObject *device)
{
    clear();
    end();
    const auto *pointing = qobject_cast<QPointingDevice *>(device);
    if (pointing && pointing->type() != QInputDevice::DeviceType::Mouse
        && pointing->type() != QInputDevice::DeviceType::TouchPad)
        return;
    m_held = textItemOf(m_layout->itemAt(rowAt(press.y())));
    if (m_held)
        m_held->setKeepMouseGrab(true);
}

void AnswerSelection::end()
{
    if (m_held)
        m_held->setKeepMouseGrab(false);
    m_held.clear();
}

void AnswerSelection::drag(const QPointF &press, const QPointF &point)
{
    // Applied after the pressed block has handled the same move (it sets
    // its own selection from the pointer).
    m_press = press;
    m_point = point;
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(this, &AnswerSelection::apply, Qt::QueuedConnection);
}

void AnswerSelection::apply()
{
    m_queued = false;
    const QPointF press = m_press;
    const QPointF point = m_point;
    const int from = rowAt(press.y());
    // Above the answer's first block: from its start.
    const int to = point.y() < 0 && m_layout->sourceModel()->rowCount() > 0 ? 0 : rowAt(point.y());
    // The rows between stay made while the selection spans them, also
    // when the list scrolls them far off screen.
    if (from >= 0 && to >= 0)
        m_layout->keepRows(qMin(from, to), qMax(from, to));
    QQuickItem *pressed = textItemOf(m_layout->itemAt(from));
    if (from < 0 || to < 0 || !pressed) {
        return;
    }
    QList<QPointer<QQuickItem>> now;
    const int low = qMin(from, to);
    const int high = qMax(from, to);
    for (int row = low; row <= high && from != to; ++row) {
        QQuickItem *text = textItemOf(m_layout->itemAt(row));
        if (!text || text == pressed)
            continue;
        const int length = shownLength(text);
        if (row != to) {
            select(text, 0, length);
        } else {
            const int at = positionAt(text, text->mapFromItem(m_layout->itemAt(row)->parentItem(), point));
            if (to > from)
                select(text, 0, at);
            else
                select(text, std::min(at, length), length);
        }
        now << text;
    }
    for (const auto &text : std::as_const(m_extended)) {
        if (text && !now.contains(text))
            deselect(text);
    }
    m_extended = now;
    if (from != to) {
        // The pressed block: from where the press was to its end (or start).
        const int anchor = positionAt(pressed, pressed->mapFromItem(m_layout->itemAt(from)->parentItem(), press));
        if (to > from)
            select(pressed, std::min(anchor, shownLength(pressed)), shownLength(pressed), false);
        else
            select(pressed, 0, anchor, false);
    }
}

bool AnswerSelection::scrollTowards(QQuickItem *answer, const QPointF &scenePoint)
{
    QQuickItem *list = answer ? answer->parentItem() : nullptr;
    while (list && !list->inherits("QQuickFlickable"))
        list = list->parentItem();
    if (!list)
        return false;
    const qreal y = list->mapFromScene(scenePoint).y();
    qreal depth = 0;
    if (y < kEdgeBand)
        depth = -(kEdgeBand - y);
    else if (y > list->height() - kEdgeBand)
        depth = y - (list->height() - kEdgeBand);
    if (depth == 0)
        return false;
    const qreal step = std::copysign(qBound<qreal>(2, std::abs(depth) / kEdgeBand * kMostStep, kMostStep), depth);
    const qreal top = list->property("originY").toReal();
    const qreal bottom = top + qMax<qreal>(0, list->property("contentHeight").toReal() - list->height());
    const qreal now = list->property("contentY").toReal();
    const qreal next = qBound(top, now + step, bottom);
    if (qFuzzyCompare(next + 1, now + 1))
        return false;
    list->setProperty("contentY", next);
    return true;
}

QString AnswerSelection::selectedText() const
{
    QString out;
    for (QQuickItem *block : m_layout->liveItems()) {
        QQuickItem *text = textItemOf(block);
        if (!text)
            continue;
        const int start = text->property("selectionStart").toInt();
        const int end = text->property("selectionEnd").toInt();
        auto *document = text->property("textDocument").value<QQuickTextDocument *>();
        if (start == end || !document || !document->textDocument())
            continue;
        // The pieces of one long paragraph join as the paragraph.
        if (!out.isEmpty() && !m_layout->continuesRow(block))
            out += QStringLiteral("\n\n");
        out += rendering::selectionText(*document->textDocument(), start, end);
    }
    return out;
}

} // namespace kestrum
