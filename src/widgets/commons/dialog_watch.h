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
public:
    using QObject::QObject;

    QQuickItem *overlay() const { return m_overlay; }
    void setOverlay(QQuickItem *overlay);
    int hostDialogs() const { return m_hostDialogs; }
    void setHostDialogs(int count);
    bool dialogShown() const { return m_shown; }

    // Whether the overlay `overlay` shows a modal popup.
    static bool showsModalPopup(const QQuickItem *overlay);

Q_SIGNALS:
    void overlayChanged();
    void hostDialogsChanged();
    void dialogShownChanged();

private:
    void watchChildren();
    void refresh();

    QPointer<QQuickItem> m_overlay;
    int m_hostDialogs = 0;
    bool m_shown = false;
};

} // namespace kestrum
