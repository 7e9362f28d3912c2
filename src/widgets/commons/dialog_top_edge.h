#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace kestrum {

// Keeps a modal dialog that is centred in its parent (a popup whose anchors
// centre it) where it stands once its opening has ended: content that grows
// or shrinks while it is open moves only what lies below, and the dialog's
// top edge stays. As it closes it takes the centre again, where it opens the
// next time. Owned by the popup.
class DialogTopEdge : public QObject {
    Q_OBJECT
public:
    // Starts holding `popup`, whose item is `item`, when it is centred by its
    // anchors; nothing otherwise.
    static void hold(QObject *popup, QQuickItem *item);

private Q_SLOTS:
    void opened();
    void closed();

private:
    DialogTopEdge(QObject *popup, QQuickItem *item, QQuickItem *centre);

    QObject *m_popup;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_centre;
};

} // namespace kestrum
