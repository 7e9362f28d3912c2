#pragma once

#include "os/platform_service.h"

#include <QList>
#include <QObject>
#include <QString>

namespace kestrum::platform {

// One item another program shares into this one: a local file path or a web
// address, with its kind as the sharing side saw it.
struct SharedItem {
    enum class Kind { File, Url, Text };
    QString value;
    Kind kind = Kind::File;

    bool operator==(const SharedItem &) const = default;
};

// Files and addresses shared into the application by other programs: those
// given at launch (`initialItems`) and those that arrive while it runs
// (`itemsShared`). Deliveries that arrive before anyone takes them (while
// the application still starts) are held: the first listener connects to
// `itemsShared`, then calls `takePending` once; from then on every delivery
// is emitted at once. This base class is the intake of a machine without
// one: nothing is ever shared.
class SharedContentIntake : public QObject, public PlatformService {
    Q_OBJECT
public:
    using QObject::QObject;

    QString name() const override { return QStringLiteral("shared content"); }
    bool isAvailable() const override { return false; }

    // The items shared at launch.
    virtual QList<SharedItem> initialItems() const { return {}; }

    // The deliveries held so far, oldest first; later deliveries are emitted
    // as `itemsShared` instead of being held.
    QList<QList<SharedItem>> takePending();
    // Whether deliveries are still held for a first listener.
    bool isHolding() const { return m_holding; }

Q_SIGNALS:
    // Items shared while the application runs, one delivery at a time.
    void itemsShared(const QList<kestrum::platform::SharedItem> &items);
    // A delivery that could not be read.
    void intakeError(const QString &message);
    // Another launch asked this instance to come to the front.
    void activationRequested();

protected:
    // Hands one delivery on: held until `takePending`, emitted after it.
    void deliver(const QList<SharedItem> &items);

private:
    QList<QList<SharedItem>> m_pending;
    bool m_holding = true;
};

} // namespace kestrum::platform
