#pragma once

// The rename dialog's checks of a new canvas title, for any host.

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

class CanvasRenameRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // "This is required field", "Up to 100 characters", or nothing.
    Q_INVOKABLE static QString renameError(const QString &text);
    // A valid title that differs from `current`.
    Q_INVOKABLE static bool renameValid(const QString &text, const QString &current);
};

} // namespace kestrum
