/*
 * Turns raw service values into icons, display texts and yes/no answers. The icon choosers build
 * their result through svgIcon or ownIcon, which both resolve the size token with parseSize;
 * type-based choosers fall back to the type's own icon, the MIME-based one to a plain file icon.
 * Dates are read by parseIso, and sizes are rounded first and then written through
 * groupedNumberLocale. The functions need no call order; what they share is constants and two
 * lookup sets built on first use.
 */
#include "app/utils/source_helpers.h"

#include "app/utils/date_time_extension.h"
#include "app/utils/datetime_ex.h"
#include "core/json_date_time.h"

#include <QLocale>
#include <QSet>

#include <cmath>

namespace kestrum {

namespace {

const QString kSvgFolder = QStringLiteral("assets/app/svg/");
// Laid out as alpha, red, green, blue, so the leading FF makes it opaque. It is applied with
// QColor::fromRgba because the QColor constructor taking a QRgb ignores the alpha.
constexpr QRgb kWebTint = 0xFF32302C;

SourceIcon svgIcon(const QString &file, const QString &sizeToken, QColor tint = QColor())
{
    return SourceIcon{kSvgFolder + file, SourceHelpers::parseSize(sizeToken), tint};
}

SourceIcon ownIcon(models::SourceType type, const QString &sizeToken)
{
    return SourceIcon{models::source_type::getIcon(type), SourceHelpers::parseSize(sizeToken), QColor()};
}

// The date written in an ISO 8601 text, in the fields it was written with
// (an offset moves it to UTC); invalid when the text does not read.
QDateTime parseIso(const QString &text)
{
    const std::optional<json::DateTime> parsed = json::DateTime::parse(text);
    // A failed parse becomes an invalid QDateTime, so callers have a single test to make:
    // isValid().
    return parsed ? parsed->toQDateTime() : QDateTime();
}

// The default locale without an instruction to drop group separators.
QLocale groupedNumberLocale()
{
    QLocale locale;
    // Clears one option bit and keeps the others. This changes a local copy, not the application's
    // default locale.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

const QSet<QString> &previewableExtensions()
{
    // Entries must be lower case and without a dot, because canPreview looks up the extension in
    // that form.
    static const QSet<QString> set{
        u"pdf"_qs, u"docx"_qs, u"doc"_qs, u"odt"_qs, u"rtf"_qs, u"txt"_qs, u"log"_qs, u"text"_qs, u"xlsx"_qs,
        u"xls"_qs, u"xlsm"_qs, u"xlsb"_qs, u"ods"_qs, u"csv"_qs, u"pptx"_qs, u"ppt"_qs, u"odp"_qs, u"md"_qs,
        u"markdown"_qs, u"mdown"_qs, u"mkd"_qs, u"mdx"_qs, u"html"_qs, u"htm"_qs, u"jpg"_qs, u"jpeg"_qs, u"png"_qs,
        u"gif"_qs, u"webp"_qs, u"bmp"_qs, u"svg"_qs, u"ico"_qs, u"tiff"_qs, u"tif"_qs, u"heic"_qs, u"heif"_qs,
        u"avif"_qs, u"mp4"_qs, u"mov"_qs, u"avi"_qs, u"wmv"_qs, u"mkv"_qs, u"webm"_qs, u"ogv"_qs, u"flv"_qs,
        u"m4v"_qs, u"mp3"_qs, u"wav"_qs, u"aac"_qs, u"flac"_qs, u"ogg"_qs, u"m4a"_qs, u"opus"_qs, u"wma"_qs,
        u"aiff"_qs, u"zip"_qs, u"tar"_qs, u"gz"_qs, u"tgz"_qs, u"rar"_qs, u"7z"_qs, u"hwp"_qs, u"eml"_qs,
        u"ics"_qs, u"vcf"_qs, u"vcard"_qs, u"js"_qs, u"jsx"_qs, u"ts"_qs, u"tsx"_qs, u"py"_qs, u"java"_qs,
        u"c"_qs, u"cpp"_qs, u"h"_qs, u"hpp"_qs, u"cs"_qs, u"php"_qs, u"rb"_qs, u"go"_qs, u"rs"_qs, u"kt"_qs,
        u"swift"_qs, u"sql"_qs, u"css"_qs, u"scss"_qs, u"less"_qs, u"json"_qs, u"xml"_qs, u"yaml"_qs, u"yml"_qs,
        u"toml"_qs, u"ini"_qs, u"cfg"_qs, u"conf"_qs, u"sh"_qs, u"bash"_qs, u"zsh"_qs, u"fish"_qs, u"ps1"_qs,
        u"dockerfile"_qs,
    };
    return set;
}

const QSet<QString> &previewableMimeTypes()
{
    // Entries must be lower case, since canPreview lowers the MIME type before the lookup. Image,
    // video, audio and text types are also accepted there by prefix, so a new one needs no entry
    // here.
    static const QSet<QString> set{
        u"application/pdf"_qs,
        u"application/msword"_qs,
        u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_qs,
        u"application/vnd.oasis.opendocument.text"_qs,
        u"application/rtf"_qs,
        u"application/vnd.ms-excel"_qs,
        u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_qs,
        u"application/vnd.oasis.opendocument.spreadsheet"_qs,
        u"application/vnd.ms-powerpoint"_qs,
        u"application/vnd.openxmlformats-officedocument.presentationml.presentation"_qs,
        u"application/vnd.oasis.opendocument.presentation"_qs,
        u"application/x-hwp"_qs,
        u"message/rfc822"_qs,
        u"text/calendar"_qs,
        u"text/vcard"_qs,
        u"text/x-vcard"_qs,
        u"application/zip"_qs,
        u"application/x-zip-compressed"_qs,
        u"application/x-tar"_qs,
        u"application/gzip"_qs,
        u"application/x-gzip"_qs,
        u"application/x-rar-compressed"_qs,
        u"application/x-rar"_qs,
        u"application/x-7z-compressed"_qs,
    };
    return set;
}

// The first `count` UTF-16 units of `text`, one fewer when the cut would
// split a surrogate pair.
QString leftWhole(const QString &text, qsizetype count)
{
    // With count 8 and a high surrogate at index 7, the cut moves to 7 units and the whole pair is
    // dropped. The bounds keep at() inside the text, and a count that covers the full text needs
    // no adjustment.
    if (count > 0 && count < text.size() && text.at(count - 1).isHighSurrogate())
        --count;
    return text.left(count);
}

} // namespace

SourceIcon SourceHelpers::getSourceIconFromSourceType(models::SourceType type, const QString &sizeToken)
{
    // Not interchangeable with getSourceIcon: here an upload gets the folder picture and a canvas
    // the file picture, while there a canvas gets the folder and an upload its type's own icon.
    switch (type) {
    case models::SourceType::upload:
        return svgIcon(QStringLiteral("folder_root_icon.svg"), sizeToken);
    case models::SourceType::web:
        return svgIcon(QStringLiteral("web_icon.svg"), sizeToken, QColor::fromRgba(kWebTint));
    case models::SourceType::canvas:
        return svgIcon(QStringLiteral("file_icon.svg"), sizeToken);
    default:
        return ownIcon(type, sizeToken);
    }
}

SourceIcon SourceHelpers::getSourceIcon(models::SourceType type, const QString &, const QString &sizeToken)
{
    switch (type) {
    case models::SourceType::web:
        return svgIcon(QStringLiteral("web_icon.svg"), sizeToken, QColor::fromRgba(kWebTint));
    case models::SourceType::canvas:
        return svgIcon(QStringLiteral("folder_root_icon.svg"), sizeToken);
    default:
        return ownIcon(type, sizeToken);
    }
}

SourceIcon SourceHelpers::getSourceIconFromMimeType(const QString &mimeType, const QString &sizeToken,
                                                    std::optional<models::SourceType> sourceType)
{
    // Compares the complete text, so a type carrying parameters, such as "text/plain;
    // charset=utf-8", matches no entry and ends at the plain file icon.
    const auto is = [&mimeType](std::initializer_list<const char16_t *> types) {
        for (const char16_t *type : types) {
            if (mimeType == QStringView(type))
                return true;
        }
        return false;
    };
    // Must come before the general markdown test below, which would otherwise give canvases the
    // markdown icon. An absent source type compares unequal and falls through.
    if (sourceType == models::SourceType::canvas && mimeType == u"text/markdown")
        return svgIcon(QStringLiteral("file_icon.svg"), sizeToken);
    if (is({u"application/pdf"}))
        return svgIcon(QStringLiteral("pdf_icon.svg"), sizeToken);
    if (is({u"text/plain"}))
        return svgIcon(QStringLiteral("txt_icon.svg"), sizeToken);
    if (is({u"application/msword", u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"}))
        return svgIcon(QStringLiteral("docx_icon.svg"), sizeToken);
    if (is({u"application/vnd.ms-excel", u"text/csv",
            u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}))
        return svgIcon(QStringLiteral("xlsx_icon.svg"), sizeToken);
    if (is({u"application/vnd.openxmlformats-officedocument.presentationml.presentation",
            u"application/vnd.ms-powerpoint"}))
        return svgIcon(QStringLiteral("ppt_icon.svg"), sizeToken);
    if (is({u"text/markdown"}))
        return svgIcon(QStringLiteral("markdown_icon.svg"), sizeToken);
    if (is({u"image/svg", u"image/webp", u"image/gif", u"image/jpeg", u"image/png"}))
        return svgIcon(QStringLiteral("image_type_icon.svg"), sizeToken);
    return svgIcon(QStringLiteral("file_icon.svg"), sizeToken);
}

QString SourceHelpers::formatDate(const std::optional<QString> &isoDate)
{
    if (!isoDate || isoDate->isEmpty())
        return QString();
    const QDateTime date = parseIso(*isoDate);
    // The day is taken from the parsed value as it stands, with no conversion to local time at
    // this point.
    return date.isValid() ? DateTimeExtension::toMMMdyyyy(date.date()) : QString();
}

bool SourceHelpers::getAccessStatus(const std::optional<QString> &status)
{
    // No status and an empty status differ: the empty text matches none of the three words and
    // gives false.
    if (!status)
        return true;
    const QString lower = status->toLower();
    return lower == u"allowed" || lower == u"active" || lower == u"accessible";
}

bool SourceHelpers::canPreview(const std::optional<QString> &mimeType, const QString &fileName)
{
    // "Report.PDF" gives ".PDF", then ".pdf", then "pdf". A name without a dot, or ending in one,
    // leaves the empty text, and the MIME type decides.
    const QString extension = getFileExtension(fileName).toLower().remove(u'.');
    if (!extension.isEmpty() && previewableExtensions().contains(extension))
        return true;
    // An unlisted extension does not reject the file; it only passes the decision on to the MIME
    // type.
    if (!mimeType || mimeType->isEmpty())
        return false;
    const QString mime = mimeType->toLower();
    return previewableMimeTypes().contains(mime) || mime.startsWith(u"image/") || mime.startsWith(u"video/")
        || mime.startsWith(u"audio/") || mime.startsWith(u"text/");
}

QString SourceHelpers::getFileExtension(const QString &fileName)
{
    // Only the last dot counts: "archive.tar.gz" gives ".gz". A name whose only dot comes first,
    // such as ".profile", is returned whole.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

qreal SourceHelpers::parseSize(const QString &sizeToken)
{
    // The whole token is compared, so a different order or spacing ("h-5 w-5") gets the fallback
    // of 16. Each known size is four times the number in its token: 3.5 gives 14.
    if (sizeToken == u"w-3.5 h-3.5")
        return 14;
    if (sizeToken == u"w-4 h-4")
        return 16;
    if (sizeToken == u"w-5 h-5")
        return 20;
    if (sizeToken == u"w-6 h-6")
        return 24;
    if (sizeToken == u"w-8 h-8")
        return 32;
    return 16;
}

QString formatDateStringToShowTimeSection(const QString &isoDate, const QDateTime &now)
{
    const QDateTime date = parseIso(isoDate);
    // Unlike formatDate, which answers unreadable input with the empty text, this hands the input
    // back so the heading still shows something.
    return date.isValid() ? DatetimeEX::showTimeSection(date, now) : isoDate;
}

QString formatFileSize(std::optional<qint64> bytes)
{
    if (!bytes || *bytes < 0)
        return QStringLiteral("—");
    static const char *const units[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    double value = double(*bytes);
    int index = 0;
    // 1536 bytes take one step to 1.5 with index 1, "KB". The bound of 5 keeps index inside the
    // six units, so larger counts stay in PB: 2^61 bytes are 2048 PB.
    while (value >= 1024 && index < 5) {
        value /= 1024;
        ++index;
    }
    if (index == 0)
        return QStringLiteral("%1 B").arg(qint64(std::llround(value)));
    // Rounded as shown: 1023.96 KB is 1.0 MB, not 1024.0 KB.
    double rounded = QString::number(value, 'f', 1).toDouble();
    // Rounding can lift a value to the next unit after the loop has ended, hence one more step; PB
    // has no next unit and is left alone.
    if (rounded >= 1024 && index < 5) {
        rounded = QString::number(rounded / 1024, 'f', 1).toDouble();
        ++index;
    }
    return groupedNumberLocale().toString(rounded, 'f', 1) + u' ' + QLatin1String(units[index]);
}

QString formatStorageSize(qint64 bytes)
{
    if (bytes < 0)
        return QStringLiteral("—");
    if (bytes == 0)
        return QStringLiteral("0 MB");
    constexpr double MiB = 1048576.0;
    constexpr double GiB = 1073741824.0;
    constexpr double TiB = 1099511627776.0;
    double value;
    QString unit;
    // The MB range ends at 100 MiB, not at 1 GiB: 50 MiB gives "50 MB", while 200 MiB is 0.195 GiB
    // and gives "0.2 GB".
    if (double(bytes) < 100 * MiB) {
        value = double(bytes) / MiB;
        unit = QStringLiteral("MB");
    } else if (double(bytes) >= TiB) {
        value = double(bytes) / TiB;
        unit = QStringLiteral("TB");
    } else {
        value = double(bytes) / GiB;
        unit = QStringLiteral("GB");
    }
    const double rounded = QString::number(value, 'f', 1).toDouble();
    const QLocale locale = groupedNumberLocale();
    // Tests the rounded value, so 49.97 becomes 50.0 and prints as "50". Testing the unrounded
    // value would print "50.0".
    const QString number = rounded == std::floor(rounded) ? locale.toString(qint64(rounded))
                                                           : locale.toString(rounded, 'f', 1);
    return number + u' ' + unit;
}

QString formatOwnerName(const QString &name)
{
    // Lengths here are UTF-16 units, not visible characters; a name of exactly 8 is kept whole.
    if (name.size() <= 8)
        return name;
    return leftWhole(name, 8) + QStringLiteral("...");
}

QString displayFileName(const QString &name, bool, bool isFolder, bool isNotFailed)
{
    if (name.isEmpty())
        return QString();
    // isNotFailed is tested first, so a folder that did not fail gets 15; the folder limit of 16
    // applies only to failed ones.
    const qsizetype limit = isNotFailed ? 15 : isFolder ? 16 : 8;
    if (name.size() <= limit)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return leftWhole(name, limit) + QStringLiteral("...");
    const QString base = name.left(dot);
    // Only the base is measured against the limit, and the extension is never cut.
    // "annual-summary.xlsx" has 19 characters but a base of 14, so with a limit of 15 it comes
    // back unchanged.
    if (base.size() > limit)
        return leftWhole(base, limit) + QStringLiteral("...") + name.mid(dot);
    return name;
}

double parseCredits(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return 0;
    QString digits = *text;
    digits.remove(u',');
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

} // namespace kestrum
