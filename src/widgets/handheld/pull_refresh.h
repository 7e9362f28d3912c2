#pragma once

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

// The pull-to-refresh rule over a list: a list dragged down past its top
// (a negative vertical overshoot) further than the threshold is armed, and
// let go armed it asks for a refresh, unless one is already running. The
// spinner shows while armed and while the owner's `refreshing` is true.
class PullRefresh : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The list's Flickable.verticalOvershoot and Flickable.dragging.
    Q_PROPERTY(qreal overshoot READ overshoot WRITE setOvershoot NOTIFY changed)
    Q_PROPERTY(bool dragging READ dragging WRITE setDragging NOTIFY changed)
    // One design height unit in pixels.
    Q_PROPERTY(qreal unit READ unit WRITE setUnit NOTIFY changed)
    Q_PROPERTY(bool refreshing READ refreshing WRITE setRefreshing NOTIFY changed)
    // How far the list is pulled down past its top, and that against the
    // threshold (0 to 1).
    Q_PROPERTY(qreal distance READ distance NOTIFY changed)
    Q_PROPERTY(qreal threshold READ threshold NOTIFY changed)
    Q_PROPERTY(qreal progress READ progress NOTIFY changed)
    Q_PROPERTY(bool armed READ armed NOTIFY changed)
    Q_PROPERTY(bool spinnerShown READ spinnerShown NOTIFY changed)
public:
    using QObject::QObject;

    qreal overshoot() const { return m_overshoot; }
    void setOvershoot(qreal overshoot);
    bool dragging() const { return m_dragging; }
    void setDragging(bool dragging);
    qreal unit() const { return m_unit; }
    void setUnit(qreal unit);
    bool refreshing() const { return m_refreshing; }
    void setRefreshing(bool refreshing);

    qreal distance() const;
    qreal threshold() const;
    qreal progress() const;
    bool armed() const { return m_armed; }
    bool spinnerShown() const { return m_armed || m_refreshing; }

Q_SIGNALS:
    void changed();
    void refresh();

private:
    void updateArmed();

    qreal m_overshoot = 0;
    bool m_dragging = false;
    qreal m_unit = 1;
    bool m_refreshing = false;
    bool m_armed = false;
};

} // namespace kestrum
