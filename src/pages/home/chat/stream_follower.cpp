#include "pages/home/chat/stream_follower.h"

#include <QMetaMethod>
#include <QVariant>

#include <algorithm>

namespace kestrum {

StreamFollower::StreamFollower(QObject *parent)
    : QObject(parent)
{
}

void StreamFollower::setTarget(QObject *target)
{
    if (m_target == target)
        return;
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    m_target = target;
    if (target) {
        // The list's size and content: stay at the end while following.
        for (const char *grows : {SIGNAL(contentHeightChanged()), SIGNAL(heightChanged())})
            m_links << connect(target, grows, this, SLOT(pin()));
        m_links << connect(target, SIGNAL(originYChanged()), this, SLOT(onOriginMoved()));
        m_links << connect(target, SIGNAL(contentYChanged()), this, SLOT(onContentMoved()));
        m_links << connect(target, SIGNAL(movementEnded()), this, SLOT(onMovementEnded()));
        // How far the end is, measured anew whenever any of its parts moves:
        // a list emptied in place (a new conversation) is at its end.
        for (const char *part : {SIGNAL(contentYChanged()), SIGNAL(contentHeightChanged()), SIGNAL(heightChanged()),
                                 SIGNAL(originYChanged())})
            m_links << connect(target, part, this, SLOT(measure()));
    }
    measure();
    Q_EMIT targetChanged();
}

qreal StreamFollower::number(const char *name) const
{
    return m_target ? m_target->property(name).toReal() : 0;
}

qreal StreamFollower::endY() const
{
    const qreal top = number("originY") - number("topMargin");
    const qreal end = number("originY") + number("contentHeight") + number("bottomMargin") - number("height");
    return std::max(top, end);
}

bool StreamFollower::atEnd() const
{
    return m_target && number("contentY") >= endY() - kEndSlack;
}

void StreamFollower::follow()
{
    setFollowing(true);
    pin();
}

bool StreamFollower::movedByPerson() const
{
    return m_target && m_target->property("moving").toBool();
}

void StreamFollower::pin()
{
    // A wheel turn or a drag under way is the person's: the list is not
    // pulled back under it (its first steps may still be near the end).
    if (!m_following || !m_target || movedByPerson())
        return;
    const qreal end = endY();
    if (qFuzzyCompare(number("contentY") + 1, end + 1))
        return;
    m_moving = true;
    m_target->setProperty("contentY", end);
    m_moving = false;
}

void StreamFollower::onOriginMoved()
{
    if (!m_following || m_originQueued)
        return;
    // A list moves its origin while it lays its rows out and sets the
    // content height it laid them out with only after that: pinned on the
    // origin alone, it would go to an end it does not have and make the rows
    // there for nothing. The origin's move pins once the list is done, when
    // the content height has not pinned it meanwhile; a move of the person's
    // under way since is decided first.
    m_originQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_originQueued = false;
            if (!m_checkQueued)
                pin();
        },
        Qt::QueuedConnection);
}

void StreamFollower::onContentMoved()
{
    if (m_moving || m_checkQueued)
        return;
    // Moved by someone else: follow on only from the end. Decided once the
    // list has laid the move out: a list moves its content on its own while
    // it places rows whose heights it had only estimated.
    m_checkQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_checkQueued = false;
            if (m_following && !atEnd())
                setFollowing(false);
            else if (!m_following && atEnd())
                setFollowing(true);
            pin();
        },
        Qt::QueuedConnection);
}

void StreamFollower::onMovementEnded()
{
    setFollowing(atEnd());
    pin();
}

void StreamFollower::measure()
{
    const bool away = m_target && number("contentY") < endY() - kAwayDistance;
    if (away == m_away)
        return;
    m_away = away;
    Q_EMIT awayFromEndChanged();
}

void StreamFollower::setFollowing(bool following)
{
    if (m_following == following)
        return;
    m_following = following;
    Q_EMIT followingChanged();
}

} // namespace kestrum
