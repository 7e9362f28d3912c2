#pragma once

// Keeps the reader's place in a message list while older messages are
// asked for and go in above. Scrolled within 100 pixels of the top of a
// list that does not fit (no answer on its way, no older page asked for
// already), it remembers the first message that shows at the top (its row)
// and its distance from the list's top, and asks for the older page
// (`olderWanted`). Just before rows go in at the top, the distance is read
// again (the list may have settled since); once the list has placed them,
// that message is put back exactly where it was, also when the list let
// its view go meanwhile (a list at its very top shows the rows that came),
// and it stays there while the rows around it settle their heights, until
// the reader moves the list.
// Rows added at the end, the message's own row taken out, a reset of the
// rows or a change of conversation (`forget`) keep nothing.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <qqmlintegration.h>

namespace kestrum {

class OlderPagePlace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list shown (a ListView); its model's insertions are watched.
    Q_PROPERTY(QQuickItem *list READ list WRITE setList NOTIFY listChanged)
    // Older messages are being asked for.
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY loadingChanged)
    // An answer is on its way: no older page is asked for.
    Q_PROPERTY(bool busy MEMBER m_busy NOTIFY busyChanged)
public:
    // How near the top asks for the older page.
    static constexpr qreal kNearTop = 100;
    // The step of the search for the message at the top.
    static constexpr qreal kProbeStep = 8;
    // Rounds of placing: moving the view makes the rows above it, which
    // settle their heights and may move the message again.
    static constexpr int kRounds = 4;
    // ListView.Beginning.
    static constexpr int kBeginning = 0;

    explicit OlderPagePlace(QObject *parent = nullptr);

    QQuickItem *list() const { return m_list; }
    void setList(QQuickItem *list);

    // `moved` scrolled: near its top, the place is remembered and the
    // older page asked for.
    Q_INVOKABLE void listMoved(QQuickItem *moved);
    // The count of `counted` changed: older rows that came go back under
    // the remembered message. False when nothing was kept: the rows came at
    // the end.
    Q_INVOKABLE bool countChanged(QQuickItem *counted);
    // Another conversation shows: nothing is kept.
    Q_INVOKABLE void forget();

Q_SIGNALS:
    void listChanged();
    void loadingChanged();
    void busyChanged();
    void olderWanted();

private Q_SLOTS:
    // The rows of the list's model, as it is now.
    void watchModel();
    // The list laid rows out anew: a message put back stays in its place.
    void originMoved();

private:
    void remember(QQuickItem *list);
    void rowsAboutToBeInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void restore();
    static qreal number(const QObject *item, const char *name);
    static QQuickItem *viewOf(QQuickItem *list, int row);
    // Moves the list itself.
    void place(qreal contentY);

    QPointer<QQuickItem> m_list;
    QList<QMetaObject::Connection> m_modelLinks;
    QMetaObject::Connection m_modelChanged;
    QMetaObject::Connection m_originChanged;
    // The row of the message at the top (-1: none kept) and its distance
    // from the list's top.
    int m_row = -1;
    qreal m_offset = 0;
    bool m_rowsComing = false;
    // The message put back, until the reader moves the list: its row, its
    // distance from the top and the list's origin when it was placed.
    int m_settleRow = -1;
    qreal m_settleOffset = 0;
    qreal m_settleOrigin = 0;
    bool m_settleQueued = false;
    bool m_placing = false;
    bool m_loading = false;
    bool m_busy = false;
    QTimer m_restore;
};

} // namespace kestrum
