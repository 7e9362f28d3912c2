#pragma once

// Display texts and icons for service values: date sections, calendar
// dates, file sizes, credits, shortened names, source icons, the access
// status of a cited source and whether a file can be previewed. Nothing here
// keeps state, calls the service or throws: every bad input has a defined
// result. Texts are fixed English or numbers in the default locale.

#include "models/remote/source_type.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// An icon as an AssetBuilder draws it: the asset path, a square box and an
// optional tint (invalid: the picture's own colours).
struct SourceIcon {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(qreal size MEMBER size CONSTANT)
    Q_PROPERTY(QColor tint MEMBER tint CONSTANT)
public:
    QString path;
    qreal size = 16;
    QColor tint;

    bool operator==(const SourceIcon &) const = default;
};

struct SourceHelpers {
    // The icon of a source by its type; `sizeToken` is a size class such as
    // "w-4 h-4" (see parseSize).
    static SourceIcon getSourceIconFromSourceType(models::SourceType type, const QString &sizeToken);
    // As above with another choice for canvases; the MIME type is not used.
    static SourceIcon getSourceIcon(models::SourceType type, const QString &mimeType, const QString &sizeToken);
    // The icon of a file by its exact MIME type (case matters).
    static SourceIcon getSourceIconFromMimeType(const QString &mimeType, const QString &sizeToken,
                                                std::optional<models::SourceType> sourceType = std::nullopt);

    // "Mar 5, 2024" for an ISO 8601 date-time, in its own calendar fields;
    // the empty text when there is no date or it does not read: a date is
    // never made up.
    static QString formatDate(const std::optional<QString> &isoDate);
    // No status means accessible; otherwise "allowed", "active" or
    // "accessible" in any case.
    static bool getAccessStatus(const std::optional<QString> &status);
    // By the extension first, then by the MIME type.
    static bool canPreview(const std::optional<QString> &mimeType, const QString &fileName);
    // From the last "." to the end, dot included; empty without a ".".
    static QString getFileExtension(const QString &fileName);
    // "w-3.5 h-3.5" 14, "w-4 h-4" 16, "w-5 h-5" 20, "w-6 h-6" 24,
    // "w-8 h-8" 32; anything else 16.
    static qreal parseSize(const QString &sizeToken);
};

// The section heading of a date-grouped list: "Today", "Yesterday" or the
// date as "Mar 5, 2024", against `now`. A text that is not an ISO 8601
// date-time comes back unchanged.
QString formatDateStringToShowTimeSection(const QString &isoDate, const QDateTime &now);

// "—" for no count or a negative one; "0 B" .. "1023 B"; otherwise one
// decimal in binary steps up to PB, grouped ("1.5 KB", "2,048.0 PB").
QString formatFileSize(std::optional<qint64> bytes);

// Usage statistics: "—" below 0, "0 MB", below 100 MiB in MB, from 1 TiB in
// TB, otherwise in GB; at most one decimal ("50 MB", "0.5 GB", "2 TB").
QString formatStorageSize(qint64 bytes);

// Names over 8 characters: the first 8 followed by "...".
QString formatOwnerName(const QString &name);

// A file or folder name shortened for a list row: 15 characters when the
// item did not fail, else 16 for a folder, else 8. A long base keeps its
// extension ("quarterly-repor....pdf"). `unused` has no effect.
QString displayFileName(const QString &name, bool unused, bool isFolder, bool isNotFailed);

// "1,250.5" gives 1250.5; no text, the empty text and anything that does
// not read as a finite number give 0.
double parseCredits(const std::optional<QString> &text);

} // namespace kestrum
