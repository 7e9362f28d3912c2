/*
 * Swaps a popup's centring anchor for a plain x and y once the popup is open, and puts the anchor
 * back when it has closed. hold() makes a helper only for a popup that has a centerIn item. The
 * helper is the popup's child, so it goes with it.
 */
#include "widgets/commons/dialog_top_edge.h"

#include <QPointF>
#include <QQuickItem>
#include <QVariant>

namespace kestrum {

namespace {

// The popup's anchors (Qt's popup anchors), when it has them.
QObject *anchorsOf(QObject *popup)
{
    return popup->property("anchors").value<QObject *>();
}

} // namespace

void DialogTopEdge::hold(QObject *popup, QQuickItem *item)
{
    QObject *anchors = popup && item ? anchorsOf(popup) : nullptr;
    auto *centre = anchors ? anchors->property("centerIn").value<QQuickItem *>() : nullptr;
    if (centre)
        new DialogTopEdge(popup, item, centre);
}

DialogTopEdge::DialogTopEdge(QObject *popup, QQuickItem *item, QQuickItem *centre)
    : QObject(popup)
    , m_popup(popup)
    , m_item(item)
    , m_centre(centre)
{
    connect(popup, SIGNAL(opened()), this, SLOT(opened()));
    connect(popup, SIGNAL(closed()), this, SLOT(closed()));
    // A popup already open sent its signal before the connection above existed, so it is pinned
    // here at once.
    if (popup->property("opened").toBool())
        opened();
}

void DialogTopEdge::opened()
{
    QObject *anchors = anchorsOf(m_popup);
    auto *parent = m_popup->property("parent").value<QQuickItem *>();
    if (!anchors || !m_item || !m_item->parentItem() || !parent || !m_centre)
        return;
    // Where it stands now, in its parent's terms, before the centre goes.
    const QPointF at = parent->mapFromItem(m_item->parentItem(), m_item->position());
    // The anchor goes first: while centerIn is set it decides the position, whatever x and y say.
    anchors->setProperty("centerIn", QVariant::fromValue<QQuickItem *>(nullptr));
    m_popup->setProperty("x", at.x());
    m_popup->setProperty("y", at.y());
}

void DialogTopEdge::closed()
{
    if (QObject *anchors = anchorsOf(m_popup); anchors && m_centre)
        anchors->setProperty("centerIn", QVariant::fromValue<QQuickItem *>(m_centre));
}

} // namespace kestrum
