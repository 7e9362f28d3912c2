#include "platforms/desktop/pages/chat/older_page_place.h"

#include <QAbstractItemModel>
#include <QVariant>

#include <cmath>

namespace kestrum {

OlderPagePlace::OlderPagePlace(QObject *parent)
    : QObject(parent)
{
    // Once the list has placed the new rows.
    m_restore.setSingleShot(true);
    m_restore.setInterval(0);
    connect(&m_restore, &QTimer::timeout, this, &OlderPagePlace::restore);
}

qreal OlderPagePlace::number(const QObject *item, const char *name)
{
    return item ? item->property(name).toReal() : 0;
}

void OlderPagePlace::setList(QQuickItem *list)
{
    if (m_list == list)
        return;
    disconnect(m_modelChanged);
    disconnect(m_originChanged);
    m_list = list;
    m_settleRow = -1;
    if (list) {
        m_modelChanged = connect(list, SIGNAL(modelChanged()), this, SLOT(watchModel()));
        m_originChanged = connect(list, SIGNAL(originYChanged()), this, SLOT(originMoved()));
    }
    watchModel();
    Q_EMIT listChanged();
}

void OlderPagePlace::watchModel()
{
    for (const QMetaObject::Connection &link : std::as_const(m_modelLinks))
        disconnect(link);
    m_modelLinks.clear();
    auto *rows = qobject_cast<QAbstractItemModel *>(m_list ? m_list->property("model").value<QObject *>() : nullptr);
    if (!rows)
        return;
    // Just before the rows go in, the list shows what the reader sees: the
    // remembered message's place is read then.
    m_modelLinks << connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this,
                            [this](const QModelIndex &, int first, int last) { rowsAboutToBeInserted(first, last); });
    m_modelLinks << connect(rows, &QAbstractItemModel::rowsRemoved, this,
                            [this](const QModelIndex &, int first, int last) { rowsRemoved(first, last); });
    m_modelLinks << connect(rows, &QAbstractItemModel::modelReset, this, &OlderPagePlace::forget);
}

QQuickItem *OlderPagePlace::viewOf(QQuickItem *list, int row)
{
    QQuickItem *view = nullptr;
    if (list && row >= 0)
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, view), Q_ARG(int, row));
    return view;
}

void OlderPagePlace::rowsAboutToBeInserted(int first, int last)
{
    m_settleRow = -1;
    if (m_row < 0 || !m_list)
        return;
    QQuickItem *view = viewOf(m_list, m_row);
    if (first == 0 && m_list->property("count").toInt() > 0 && view) {
        m_offset = view->y() - number(m_list, "contentY");
        // The message's row once the page is in.
        m_row += last - first + 1;
        m_rowsComing = true;
    } else {
        // Rows added at the end (a new message): nothing to keep.
        m_row = -1;
    }
}

namespace {

// Rows taken out above the remembered message move it up; taken out, it
// keeps nothing.
int rowAfterRemoval(int row, int first, int last)
{
    if (row < first)
        return row;
    return row > last ? row - (last - first + 1) : -1;
}

} // namespace

void OlderPagePlace::rowsRemoved(int first, int last)
{
    if (m_row >= 0)
        m_row = rowAfterRemoval(m_row, first, last);
    if (m_row < 0)
        m_rowsComing = false;
    if (m_settleRow >= 0)
        m_settleRow = rowAfterRemoval(m_settleRow, first, last);
}

void OlderPagePlace::listMoved(QQuickItem *moved)
{
    if (!moved)
        return;
    // A move the list made while laying its rows out comes with a new
    // origin; any other is the reader's, who has the list from then on.
    if (!m_placing && moved == m_list && m_settleRow >= 0
        && (number(moved, "originY") == m_settleOrigin || moved->property("moving").toBool()))
        m_settleRow = -1;
    const bool nearTop = number(moved, "contentY") - number(moved, "originY") <= kNearTop;
    if (nearTop && !m_busy && moved->property("count").toInt() > 0 && !m_loading
        && number(moved, "contentHeight") > moved->height()) {
        remember(moved);
        Q_EMIT olderWanted();
        // Nothing was asked for (none is left): nothing to keep.
        if (!m_loading)
            m_row = -1;
    }
}

void OlderPagePlace::remember(QQuickItem *list)
{
    m_row = -1;
    m_settleRow = -1;
    m_rowsComing = false;
    // The first message that shows at the top (past the list's margin).
    const qreal contentY = number(list, "contentY");
    for (qreal dy = 0; dy < list->height() && m_row < 0; dy += kProbeStep) {
        int row = -1;
        QMetaObject::invokeMethod(list, "indexAt", Q_RETURN_ARG(int, row), Q_ARG(qreal, list->width() / 2),
                                  Q_ARG(qreal, contentY + dy));
        m_row = row;
    }
    if (QQuickItem *view = viewOf(list, m_row))
        m_offset = view->y() - contentY;
    else
        m_row = -1;
}

bool OlderPagePlace::countChanged(QQuickItem *counted)
{
    const bool kept = m_rowsComing || m_row >= 0;
    if (m_rowsComing && counted == m_list) {
        m_rowsComing = false;
        if (m_row >= 0)
            m_restore.start();
    }
    return kept;
}

void OlderPagePlace::restore()
{
    if (!m_list || m_row < 0)
        return;
    // Moving the view makes the rows above it, which settle their heights
    // and may move the message again: a few rounds place it. A message
    // whose view went with the rows' coming is brought into sight first.
    for (int round = 0; round < kRounds && m_row >= 0 && m_list; ++round) {
        QMetaObject::invokeMethod(m_list, "forceLayout");
        QQuickItem *view = viewOf(m_list, m_row);
        if (!view) {
            QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, m_row), Q_ARG(int, kBeginning));
            QMetaObject::invokeMethod(m_list, "forceLayout");
            view = viewOf(m_list, m_row);
            if (!view)
                break;
        }
        const qreal wanted = view->y() - m_offset;
        if (std::abs(number(m_list, "contentY") - wanted) < 0.5)
            break;
        place(wanted);
    }
    // The rows around it may still settle their heights: the message stays
    // where it is until the reader moves the list.
    if (m_list && m_row >= 0) {
        m_settleRow = m_row;
        m_settleOffset = m_offset;
        m_settleOrigin = number(m_list, "originY");
    }
    m_row = -1;
}

void OlderPagePlace::place(qreal contentY)
{
    m_placing = true;
    m_list->setProperty("contentY", contentY);
    m_placing = false;
}

void OlderPagePlace::originMoved()
{
    if (m_settleRow < 0 || m_settleQueued)
        return;
    // Once the list is done laying its rows out.
    m_settleQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_settleQueued = false;
            QQuickItem *view = m_settleRow >= 0 ? viewOf(m_list, m_settleRow) : nullptr;
            if (!view) {
                m_settleRow = -1;
                return;
            }
            const qreal wanted = view->y() - m_settleOffset;
            if (std::abs(number(m_list, "contentY") - wanted) >= 0.5)
                place(wanted);
            m_settleOrigin = number(m_list, "originY");
        },
        Qt::QueuedConnection);
}

void OlderPagePlace::forget()
{
    m_row = -1;
    m_settleRow = -1;
    m_rowsComing = false;
}

} // namespace kestrum
