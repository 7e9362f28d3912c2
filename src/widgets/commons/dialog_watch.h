#pragma once

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class QQuickItem;

namespace kestrum {

// Whether a dialog is up in a window: a modal popup shown in the window's
// popup overlay (a dialog, or a menu that holds the pointer until it
// closes), or one of the app-wide dialogs, whose number the view passes
// (`hostDialogs: DialogHost.count`). A dropdown that opens by itself (the
// drive's quick search) asks it so as not to open over a dialog.
class DialogWatch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
    Q_PROPERTY(int hostDialogs READ hostDialogs WRITE setHostDialogs NOTIFY hostDialogsChanged)
    Q_PROPERTY(bool dialogShown READ dialogShown NOTIFY dialogShownChanged)
    // The lowest bottom edge, in the overlay's coordinates, of the modal
    // popups shown that leave the window's bottom free (a dialog in the
    // window's middle; not a layer that covers the whole window); 0 when
    // none shows. The toasts stand below it.
    Q_PROPERTY(qreal dialogBottom READ dialogBottom NOTIFY dialogBottomChanged)
public:
    using QObject::QObject;

    QQuickItem *overlay() const { return m_overlay; }
    void setOverlay(QQuickItem *overlay);
    int hostDialogs() const { return m_hostDialogs; }
    void setHostDialogs(int count);
    bool dialogShown() const { return m_shown; }
    qreal dialogBottom() const { return m_bottom; }

    // Whether the overlay `overlay` shows a modal popup.
    static bool showsModalPopup(const QQuickItem *overlay);

Q_SIGNALS:
    void overlayChanged();
    void hostDialogsChanged();
    void dialogShownChanged();
    void dialogBottomChanged();

private:
    void watchChildren();
    void refresh();

    QPointer<QQuickItem> m_overlay;
    int m_hostDialogs = 0;
    bool m_shown = false;
    qreal m_bottom = 0;
};

} // namespace kestrum
