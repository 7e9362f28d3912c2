#pragma once

#include "platform/platform_service.h"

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
// (`itemsShared`). This base class is the intake of a machine without one:
// nothing is ever shared.
class SharedContentIntake : public QObject, public PlatformService {
    Q_OBJECT
public:
    using QObject::QObject;

    QString name() const override { return QStringLiteral("shared content"); }
    bool isAvailable() const override { return false; }

    // The items shared at launch.
    virtual QList<SharedItem> initialItems() const { return {}; }

Q_SIGNALS:
    // Items shared while the application runs, one delivery at a time.
    void itemsShared(const QList<kestrum::platform::SharedItem> &items);
    // A delivery that could not be read.
    void intakeError(const QString &message);
    // Another launch asked this instance to come to the front.
    void activationRequested();
};

} // namespace kestrum::platform
