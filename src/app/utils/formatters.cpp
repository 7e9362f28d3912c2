/*
 * Adapts loosely typed values from QML to the typed formatting functions, which do the actual
 * work. Values that may be missing pass through optionalText() or a similar test first, so
 * undefined and null arrive there as nullopt instead of as an empty text or zero.
 */
#include "app/utils/formatters.h"

#include <QDateTime>

namespace kestrum {

namespace {

std::optional<QString> optionalText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return std::nullopt;
    return value.toString();
}

} // namespace

QString Formatters::fileSize(const QVariant &bytes)
{
    bool ok = false;
    const qint64 count = bytes.toLongLong(&ok);
    // A real 0 stays a size, while null or unreadable input becomes no value: "2048" gives 2048,
    // "abc" gives nullopt.
    return formatFileSize(bytes.isNull() || !ok ? std::nullopt : std::optional<qint64>(count));
}

QString Formatters::storageSize(double bytes)
{
    // The cast drops the fraction, so 1536.9 becomes 1536; the value must fit in a qint64.
    return formatStorageSize(qint64(bytes));
}

StorageDisplayInfo Formatters::storageDisplay(double usedBytes, double limitGB)
{
    return StorageUtils::formatStorageDisplay(qint64(usedBytes), limitGB);
}

QString Formatters::date(const QVariant &isoDate)
{
    return SourceHelpers::formatDate(optionalText(isoDate));
}

QString Formatters::timeSection(const QString &isoDate)
{
    // The current time is taken on each call, so a heading can change when the UTC day does.
    return formatDateStringToShowTimeSection(isoDate, QDateTime::currentDateTimeUtc());
}

QString Formatters::ownerName(const QString &name)
{
    return formatOwnerName(name);
}

QString Formatters::fileName(const QString &name, bool isFolder, bool isNotFailed)
{
    return displayFileName(name, false, isFolder, isNotFailed);
}

double Formatters::credits(const QVariant &text)
{
    return parseCredits(optionalText(text));
}

bool Formatters::accessible(const QVariant &status)
{
    return SourceHelpers::getAccessStatus(optionalText(status));
}

bool Formatters::canPreview(const QVariant &mimeType, const QString &fileName)
{
    return SourceHelpers::canPreview(optionalText(mimeType), fileName);
}

SourceIcon Formatters::mimeIcon(const QString &mimeType, const QString &sizeToken)
{
    return SourceHelpers::getSourceIconFromMimeType(mimeType, sizeToken);
}

} // namespace kestrum
