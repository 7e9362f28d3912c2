#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// How full the workspace's storage is, as the storage bar shows it.
struct StorageDisplayInfo {
    Q_GADGET
    Q_PROPERTY(QString usedText MEMBER usedText CONSTANT)
    Q_PROPERTY(QString limitText MEMBER limitText CONSTANT)
    Q_PROPERTY(double percentage MEMBER percentage CONSTANT)
    Q_PROPERTY(QString percentageText MEMBER percentageText CONSTANT)
    Q_PROPERTY(QColor color MEMBER color CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
public:
    QString usedText;       // "512 MB", "1.5 GB"
    QString limitText;      // "500 GB", "1 TB"
    double percentage = 0;  // 0 .. 100
    QString percentageText; // "< 1%", "4.2%", "37%", "100%"
    QColor color;           // blue up to 50 %, orange above, red from 90 %
    double progress = 0;    // 0 .. 1

    bool operator==(const StorageDisplayInfo &) const = default;
};

struct StorageUtils {
    static constexpr QRgb kLowColor = 0xFF1570EF;
    static constexpr QRgb kMediumColor = 0xFFDC6803;
    static constexpr QRgb kHighColor = 0xFFD92D20;

    // `usedBytes` of a limit of `limitGB` gibibytes.
    static StorageDisplayInfo formatStorageDisplay(qint64 usedBytes, double limitGB);
    // Below 1 GiB in MB, from 1 TiB in TB, otherwise in GB.
    static QString formatBytes(qint64 bytes);
    // From 1024 in TB, from 1 in GB, below 1 in MB.
    static QString formatLimitGB(double limitGB);
    // One decimal, a trailing ".0" dropped, then the unit: "1.5 GB", "1 TB".
    static QString formatSize(double value, const QString &unit);
};

} // namespace kestrum
