/*
 * Declares the static, stateless calls through which QML views format sizes, dates, names and
 * source details.
 */
#pragma once

#include "app/utils/source_helpers.h"
#include "app/utils/storage_utils.h"

#include <QObject>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

namespace core {
class Container;
}

// The formatting helpers for views: `Formatters.fileSize(bytes)`. A
// missing value comes as undefined or null.
class Formatters : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Taken as a QVariant so that a missing size stays distinct from a size of zero.
    Q_INVOKABLE static QString fileSize(const QVariant &bytes);
    // Byte counts arrive as double, the type of a JavaScript number, and are cut to whole bytes
    // before formatting.
    Q_INVOKABLE static QString storageSize(double bytes);
    // The return type is fully qualified because moc records type names as they are written.
    Q_INVOKABLE static kestrum::StorageDisplayInfo storageDisplay(double usedBytes, double limitGB);
    Q_INVOKABLE static QString date(const QVariant &isoDate);
    // Against the current time.
    Q_INVOKABLE static QString timeSection(const QString &isoDate);
    Q_INVOKABLE static QString ownerName(const QString &name);
    Q_INVOKABLE static QString fileName(const QString &name, bool isFolder, bool isNotFailed);
    Q_INVOKABLE static double credits(const QVariant &text);
    Q_INVOKABLE static bool accessible(const QVariant &status);
    Q_INVOKABLE static bool canPreview(const QVariant &mimeType, const QString &fileName);
    Q_INVOKABLE static kestrum::SourceIcon mimeIcon(const QString &mimeType, const QString &sizeToken);
};

} // namespace kestrum
