#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <qqmlintegration.h>

class QQuickItem;
class QQuickWindow;

namespace kestrum {

// A step back that the item it is declared in can take: a page stack pops
// its top page, a drive folder goes up to the folder it lies in, the file
// chooser's folder to the one above it, a pushed page leaves the way its
// own back arrow does. `taken` says the step is to be taken now; while
// `enabled` is false the step is passed over for the one around it.
//
// The steps are heard through HandheldBackKeys, never through the keys
// themselves: a back key goes to the innermost step that shows, wherever
// the keyboard happens to be.
class BackStep : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit BackStep(QObject *parent = nullptr);
    ~BackStep() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // The item the step belongs to: the nearest item it is declared in.
    QQuickItem *item() const;

    void classBegin() override {}
    void componentComplete() override;

    // The steps made so far that still live, oldest first.
    static QList<BackStep *> steps();

Q_SIGNALS:
    void enabledChanged();
    void taken();

private:
    bool m_enabled = true;
};

// The phone's one rule for going back: Escape, the system back key and
// Alt+Left go back one step on every page, sheet and chooser. A back key
// goes first to the control that has the keyboard, and up from it, as any
// key does (a text field or an editor may have a use of its own for it).
// What none of them takes comes here, and goes one step back on what lies
// on top:
// - in a popup on top (the one with the keyboard, else the highest modal
//   one that shows): its innermost step, or else it closes when Escape may
//   close it; the pages under it are left as they are;
// - otherwise the innermost enabled step that shows.
// The desktop layout is left to its own keys.
class HandheldBackKeys : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The window's overlay, where the popups stand.
    Q_PROPERTY(QQuickItem *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
public:
    using QObject::QObject;

    QQuickItem *overlay() const { return m_overlay; }
    void setOverlay(QQuickItem *overlay);

    // One step back; whether there was one to take.
    bool goBack();

Q_SIGNALS:
    void overlayChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QQuickItem *topPopupItem() const;

    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickWindow> m_window;
    bool m_delivering = false;
    // While a back key is delivered: the popup on top, and whether the key
    // reached it untaken.
    QPointer<QQuickItem> m_popupItem;
    bool m_reachedPopup = false;
};

} // namespace kestrum
