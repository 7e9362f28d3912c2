#pragma once

// Keeps a message list at its end while an answer grows in it, as long as
// the person has not scrolled away from the end. follow() asks for it (a
// prompt was sent, a conversation shown): the list goes to its end and
// stays there as its content or its own height changes. A move of the
// list that this object did not make (a drag, the wheel, the scroll bar,
// the keys, a jump elsewhere) decides anew: the list keeps following only
// when that move left it at its end.

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

namespace kestrum {

class StreamFollower : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list (a Flickable or a ListView) to keep at its end.
    Q_PROPERTY(QObject *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool following READ following NOTIFY followingChanged)
    // The list's end lies more than kAwayDistance below what it shows (the
    // button that jumps to the end shows then); never for a list that fits.
    Q_PROPERTY(bool awayFromEnd READ awayFromEnd NOTIFY awayFromEndChanged)
public:
    // How close to the end still counts as at the end.
    static constexpr qreal kEndSlack = 48;
    static constexpr qreal kAwayDistance = 200;

    explicit StreamFollower(QObject *parent = nullptr);

    QObject *target() const { return m_target; }
    void setTarget(QObject *target);
    bool following() const { return m_following; }
    bool awayFromEnd() const { return m_away; }

    // Goes to the end and follows from there.
    Q_INVOKABLE void follow();
    // Whether the list shows its end.
    Q_INVOKABLE bool atEnd() const;

Q_SIGNALS:
    void targetChanged();
    void followingChanged();
    void awayFromEndChanged();

private Q_SLOTS:
    void pin();
    void onOriginMoved();
    void onContentMoved();
    void onMovementEnded();
    void measure();

private:
    qreal number(const char *name) const;
    qreal endY() const;
    bool movedByPerson() const;
    void setFollowing(bool following);

    QPointer<QObject> m_target;
    QList<QMetaObject::Connection> m_links;
    bool m_following = false;
    bool m_away = false;
    bool m_moving = false; // a move of this object's own is under way
    bool m_checkQueued = false;
    bool m_originQueued = false;
};

} // namespace kestrum
