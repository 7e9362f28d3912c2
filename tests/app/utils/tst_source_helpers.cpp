/*
 * Checks the texts and choices shown for stored sources: sizes, storage levels, credits, dates,
 * shortened names, access, previews and icons. Most tests pair a table with a short body, where
 * QTEST compares a result with the column it names. Expected texts are written for US English, so
 * init sets that locale before each run and cleanup returns to the system one. Optional strings in
 * the tables come from one small helper that keeps an absent value apart from an empty one.
 */
#include "app/utils/source_helpers.h"
#include "app/utils/storage_utils.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"

#include <QLocale>
#include <QTest>

#include <optional>

using namespace kestrum;
using models::SourceType;


namespace {

// A null pointer gives an empty optional, while "" gives an optional that holds an empty string.
// The access test depends on this: no status is allowed, an empty status is not.
std::optional<QString> text(const char *value)
{
    return value ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
}

} // namespace

class TestSourceHelpers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // This runs before each row as well, so a test that switches the locale cannot affect the rows
    // of another.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // Units step by 1024. Plain bytes have no decimals, and from KB upward there is always one, so
    // 1024 shows as 1.0 KB. Absent and negative sizes both show a dash.
    void fileSizes_data()
    {
        QTest::addColumn<std::optional<qint64>>("bytes");
        QTest::addColumn<QString>("expected");
        const qint64 pb = qint64(1) << 50;
        QTest::newRow("none") << std::optional<qint64>() << u"—"_qs;
        QTest::newRow("negative") << std::optional<qint64>(-1) << u"—"_qs;
        QTest::newRow("zero") << std::optional<qint64>(0) << u"0 B"_qs;
        QTest::newRow("last byte count") << std::optional<qint64>(1023) << u"1023 B"_qs;
        QTest::newRow("one KB") << std::optional<qint64>(1024) << u"1.0 KB"_qs;
        QTest::newRow("one and a half KB") << std::optional<qint64>(1536) << u"1.5 KB"_qs;
        // 1048575 bytes are 1023.999 KB, which would round to 1024.0 KB. The unit has to be chosen
        // with rounding in mind, so the result is 1.0 MB.
        QTest::newRow("rounds up to the next unit") << std::optional<qint64>(1048575) << u"1.0 MB"_qs;
        QTest::newRow("12 MB") << std::optional<qint64>(12 * 1048576) << u"12.0 MB"_qs;
        // PB is the last unit, so larger values grow in PB and get group separators. The product
        // is 2 to the power 61, which still fits qint64.
        QTest::newRow("PB stays PB, grouped") << std::optional<qint64>(2048 * pb) << u"2,048.0 PB"_qs;
    }
    void fileSizes()
    {
        QFETCH(std::optional<qint64>, bytes);
        QFETCH(QString, expected);
        QCOMPARE(formatFileSize(bytes), expected);
    }

    // The decimal sign follows the default locale but the unit does not: 1536 / 1024 is 1,5 KB in
    // German and 1.5 KB in Korean.
    void fileSizesFollowTheLocale()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(formatFileSize(1536), u"1,5 KB"_qs);
        QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
        QCOMPARE(formatFileSize(1536), u"1.5 KB"_qs);
    }

    // Unlike file sizes, these start at MB even for zero and drop a decimal of 0, as in 50 MB and
    // 1 TB.
    void storageSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("negative") << qint64(-5) << u"—"_qs;
        QTest::newRow("zero") << qint64(0) << u"0 MB"_qs;
        QTest::newRow("50 MB") << qint64(50 * 1048576) << u"50 MB"_qs;
        // The unit is chosen from the exact byte count. One byte below 100 * 1048576 is still MB
        // and rounds to 100, while one byte more switches to GB, where 100 / 1024 = 0.098 shows as
        // 0.1.
        QTest::newRow("just under 100 MiB") << qint64(104857599) << u"100 MB"_qs;
        QTest::newRow("100 MiB is GB") << qint64(104857600) << u"0.1 GB"_qs;
        QTest::newRow("500 MiB") << qint64(500 * 1048576) << u"0.5 GB"_qs;
        QTest::newRow("1.5 GiB") << qint64(1610612736) << u"1.5 GB"_qs;
        QTest::newRow("1 TiB") << qint64(1099511627776) << u"1 TB"_qs;
        // TB is the last unit here, so 1500 TB is not carried further, only grouped.
        QTest::newRow("grouped") << qint64(1500) * qint64(1099511627776) << u"1,500 TB"_qs;
    }
    void storageSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, expected);
        QCOMPARE(formatStorageSize(bytes), expected);
    }

    // The limit is given in units of 1024 * 1024 * 1024 bytes: 0.5 shows as 512 MB and 2048 as 2
    // TB. Progress is the used bytes divided by that limit.
    void storageLevels_data()
    {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<double>("limitGB");
        QTest::addColumn<QString>("usedText");
        QTest::addColumn<QString>("limitText");
        QTest::addColumn<QString>("percentageText");
        QTest::addColumn<double>("progress");
        QTest::addColumn<uint>("color");
        const qint64 gib = 1073741824;
        // A share of exactly 0.5 is still blue, 0.501 and 0.75 are orange, and 0.9 is already red.
        const uint blue = StorageUtils::kLowColor, orange = StorageUtils::kMediumColor, red = StorageUtils::kHighColor;
        QTest::newRow("empty") << qint64(0) << 500.0 << u"0 MB"_qs << u"500 GB"_qs << u"< 1%"_qs << 0.0 << blue;
        QTest::newRow("small") << qint64(512) * 1048576 << 500.0 << u"512 MB"_qs << u"500 GB"_qs << u"< 1%"_qs
                               << 0.001 << blue;
        // Percentages below 10 keep one decimal, so 21 / 500 shows as 4.2%. From 10 on they are
        // whole, so 185 / 500 shows as 37%.
        QTest::newRow("one decimal below 10") << qint64(21) * gib << 500.0 << u"21 GB"_qs << u"500 GB"_qs
                                              << u"4.2%"_qs << 0.042 << blue;
        QTest::newRow("whole from 10") << qint64(185) * gib << 500.0 << u"185 GB"_qs << u"500 GB"_qs << u"37%"_qs
                                       << 0.37 << blue;
        QTest::newRow("exactly half is blue") << qint64(50) * gib << 100.0 << u"50 GB"_qs << u"100 GB"_qs
                                              << u"50%"_qs << 0.5 << blue;
        // The colour comes from the unrounded share: 50.1 of 100 shows as 50%, the same text as
        // the row before, yet it is orange.
        QTest::newRow("just over half is orange") << qint64(501) * gib / 10 << 100.0 << u"50.1 GB"_qs
                                                  << u"100 GB"_qs << u"50%"_qs << 0.501 << orange;
        QTest::newRow("90 is red") << qint64(90) * gib << 100.0 << u"90 GB"_qs << u"100 GB"_qs << u"90%"_qs << 0.9
                                   << red;
        // Progress stops at 1.0 although 2048 / 1024 is 2, and the percentage stops at 100% with
        // it. The used text still shows the real amount.
        QTest::newRow("over the limit") << qint64(2048) * gib << 1024.0 << u"2 TB"_qs << u"1 TB"_qs << u"100%"_qs
                                        << 1.0 << red;
        // A limit of 0 gives progress 0 instead of a division by zero, so the bar stays blue
        // whatever is used.
        QTest::newRow("no limit") << qint64(5) * gib << 0.0 << u"5 GB"_qs << u"0 MB"_qs << u"< 1%"_qs << 0.0 << blue;
        QTest::newRow("half a GB limit") << qint64(0) << 0.5 << u"0 MB"_qs << u"512 MB"_qs << u"< 1%"_qs << 0.0
                                         << blue;
        QTest::newRow("TB limit") << qint64(1536) * gib << 2048.0 << u"1.5 TB"_qs << u"2 TB"_qs << u"75%"_qs << 0.75
                                  << orange;
    }
    void storageLevels()
    {
        QFETCH(qint64, used);
        QFETCH(double, limitGB);
        const StorageDisplayInfo info = StorageUtils::formatStorageDisplay(used, limitGB);
        QTEST(info.usedText, "usedText");
        QTEST(info.limitText, "limitText");
        QTEST(info.percentageText, "percentageText");
        QFETCH(double, progress);
        // The fixed tolerance is needed because 501 * gib / 10 is an integer division. It drops
        // 0.4 of a byte, which moves the share by about 4e-12.
        QVERIFY2(qAbs(info.progress - progress) < 1e-9, qPrintable(QString::number(info.progress)));
        // The percentage is derived from progress, so it has the same upper stop of 100.
        QCOMPARE(info.percentage, info.progress * 100);
        QFETCH(uint, color);
        QCOMPARE(info.color, QColor::fromRgba(color));
    }

    // Group commas are dropped before reading, so 1,250.5 gives 1250.5. Absent, empty and
    // unreadable text all give 0.
    void credits_data()
    {
        QTest::addColumn<std::optional<QString>>("input");
        QTest::addColumn<double>("expected");
        QTest::newRow("none") << text(nullptr) << 0.0;
        QTest::newRow("empty") << text("") << 0.0;
        QTest::newRow("grouped") << text("1,250.5") << 1250.5;
        QTest::newRow("plain") << text("42") << 42.0;
        QTest::newRow("negative") << text("-3.5") << -3.5;
        QTest::newRow("words") << text("lots") << 0.0;
        // Text that would read as nan or infinity also gives 0, so later sums and comparisons get
        // a finite value.
        QTest::newRow("not a number") << text("nan") << 0.0;
        QTest::newRow("infinite") << text("1e999") << 0.0;
    }
    void credits()
    {
        QFETCH(std::optional<QString>, input);
        QTEST(parseCredits(input), "expected");
    }

    void calendarDates_data()
    {
        QTest::addColumn<std::optional<QString>>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("utc") << text("2024-03-05T07:08:09Z") << u"Mar 5, 2024"_qs;
        // Without an offset the written date is kept, whatever time zone the machine is in.
        QTest::newRow("local wall clock, no conversion") << text("2024-12-31T23:59:59") << u"Dec 31, 2024"_qs;
        // 01:00 on March 6 at +09:00 is 16:00 UTC on March 5, so the shown day is one earlier than
        // the written one.
        QTest::newRow("offset moves the instant to UTC") << text("2024-03-06T01:00:00+09:00") << u"Mar 5, 2024"_qs;
        QTest::newRow("date only") << text("2023-01-15") << u"Jan 15, 2023"_qs;
        // No date is ever made up.
        QTest::newRow("none") << text(nullptr) << QString();
        QTest::newRow("empty") << text("") << QString();
        QTest::newRow("unreadable") << text("yesterday") << QString();
        // February 30 does not exist, and it gives empty text instead of rolling over into March.
        QTest::newRow("out of range") << text("2024-02-30T00:00:00Z") << QString();
    }
    void calendarDates()
    {
        QFETCH(std::optional<QString>, input);
        QTEST(SourceHelpers::formatDate(input), "expected");
    }

    void timeSections_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("today") << u"2026-12-16T08:00:00Z"_qs << u"Today"_qs;
        // Sections go by calendar day, not by 24 hours. Midnight is 19 hours before the fixed time
        // used below and is Today; one second earlier is Yesterday.
        QTest::newRow("start of today") << u"2026-12-16T00:00:00Z"_qs << u"Today"_qs;
        QTest::newRow("yesterday") << u"2026-12-15T23:59:59Z"_qs << u"Yesterday"_qs;
        QTest::newRow("two days ago") << u"2026-12-14T12:00:00Z"_qs << u"Dec 14, 2026"_qs;
        QTest::newRow("another year") << u"2025-01-02T12:00:00Z"_qs << u"Jan 2, 2025"_qs;
        // Text that is no date comes back unchanged, whereas formatDate gives empty text for the
        // same word.
        QTest::newRow("not a date stays") << u"yesterday"_qs << u"yesterday"_qs;
        QTest::newRow("empty stays") << QString() << QString();
    }
    void timeSections()
    {
        QFETCH(QString, input);
        // The current time is passed in, so the expected sections do not depend on the day the
        // test runs.
        const QDateTime now(QDate(2026, 12, 16), QTime(19, 0), Qt::UTC);
        QTEST(formatDateStringToShowTimeSection(input, now), "expected");
    }

    // Names longer than 8 UTF-16 units are cut and get three dots, so a 9-letter name ends up 11
    // long. In the emoji row the pair fills units 8 and 9; cutting after 8 would leave half of it,
    // so the cut moves back to 7.
    void ownerNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << u"Kim"_qs << u"Kim"_qs;
        QTest::newRow("exactly 8") << u"Jonathan"_qs << u"Jonathan"_qs;
        QTest::newRow("9") << u"Alexandra"_qs << u"Alexandr..."_qs;
        QTest::newRow("Korean") << u"김철수영희민수지훈"_qs << u"김철수영희민수지..."_qs;
        // A cut never splits a character written as a surrogate pair.
        QTest::newRow("emoji at the cut") << u"abcdefg😀xyz"_qs << u"abcdefg..."_qs;
    }
    void ownerNames()
    {
        QFETCH(QString, name);
        QTEST(formatOwnerName(name), "expected");
    }

    // Only the part before the extension is measured, against 15 characters, or 8 for a failed
    // file. When it is too long, the cut base, three dots and the full extension are joined, which
    // is why four dots appear in a row before pdf.
    void displayFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isFolder");
        QTest::addColumn<bool>("isNotFailed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << false << true << QString();
        QTest::newRow("fits 15") << u"short-name.pdf"_qs << false << true << u"short-name.pdf"_qs;
        QTest::newRow("long base keeps extension") << u"quarterly-report-final.pdf"_qs << false << true
                                                   << u"quarterly-repor....pdf"_qs;
        // With no extension there is nothing to keep after the dots. This row keeps the first 16
        // characters, one more than the base in the row above.
        QTest::newRow("no extension is cut") << u"a-very-long-folder-name"_qs << true << false
                                             << u"a-very-long-fold..."_qs;
        QTest::newRow("failed file limit 8") << u"document.docx"_qs << false << false << u"document.docx"_qs;
        QTest::newRow("failed file long base") << u"financials.docx"_qs << false << false << u"financia....docx"_qs;
        // The base is just the 5 letters of notes, so the name stays whole although it has 21
        // characters.
        QTest::newRow("base fits, extension makes it long") << u"notes.markdown-export"_qs << false << true
                                                            << u"notes.markdown-export"_qs;
        // With its only dot at the start, the name has an empty base, so nothing is cut.
        QTest::newRow("leading dot only") << u".gitignore-of-the-project"_qs << false << true
                                          << u".gitignore-of-the-project"_qs;
    }
    void displayFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, isFolder);
        QFETCH(bool, isNotFailed);
        QTEST(displayFileName(name, true, isFolder, isNotFailed), "expected");
        // The first flag changes nothing.
        QTEST(displayFileName(name, false, isFolder, isNotFailed), "expected");
    }

    // Only an absent status counts as access by default. A present one has to match a known word,
    // in any letter case but without trimming, so a leading space is enough to refuse it.
    void accessStatus_data()
    {
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<bool>("expected");
        QTest::newRow("none") << text(nullptr) << true;
        QTest::newRow("ALLOWED") << text("ALLOWED") << true;
        QTest::newRow("active") << text("active") << true;
        QTest::newRow("Accessible") << text("Accessible") << true;
        QTest::newRow("denied") << text("denied") << false;
        QTest::newRow("empty") << text("") << false;
        QTest::newRow("padded") << text(" allowed") << false;
    }
    void accessStatus()
    {
        QFETCH(std::optional<QString>, status);
        QTEST(SourceHelpers::getAccessStatus(status), "expected");
    }

    // Either the MIME type or the extension is enough. README passes through the text/ prefix
    // alone, and Report.PDF passes with no MIME type at all.
    void previewability_data()
    {
        QTest::addColumn<std::optional<QString>>("mime");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        QTest::newRow("upper-case extension") << text(nullptr) << u"Report.PDF"_qs << true;
        QTest::newRow("text by prefix") << text("text/x-whatever") << u"README"_qs << true;
        QTest::newRow("octet stream") << text("application/octet-stream") << u"archive.bin"_qs << false;
        QTest::newRow("nothing known") << text("") << u"README"_qs << false;
        // MIME types are compared without regard to case here, unlike in the icon lookup tested
        // further down.
        QTest::newRow("listed MIME type") << text("Application/ZIP") << u"download"_qs << true;
        QTest::newRow("video prefix") << text("video/x-unknown") << u"clip.xyz"_qs << true;
        QTest::newRow("dockerfile extension") << text(nullptr) << u"build.Dockerfile"_qs << true;
        QTest::newRow("trailing dot") << text(nullptr) << u"file."_qs << false;
    }
    void previewability()
    {
        QFETCH(std::optional<QString>, mime);
        QFETCH(QString, name);
        QTEST(SourceHelpers::canPreview(mime, name), "expected");
    }

    // The listed tokens give four times their number, so 3.5 is 14 and 8 is 32. It is not computed
    // for others: w-10 h-10 falls back to 16, not 40.
    void sizeTokens_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<qreal>("size");
        QTest::newRow("3.5") << u"w-3.5 h-3.5"_qs << qreal(14);
        QTest::newRow("4") << u"w-4 h-4"_qs << qreal(16);
        QTest::newRow("5") << u"w-5 h-5"_qs << qreal(20);
        QTest::newRow("6") << u"w-6 h-6"_qs << qreal(24);
        QTest::newRow("8") << u"w-8 h-8"_qs << qreal(32);
        QTest::newRow("unknown") << u"w-10 h-10"_qs << qreal(16);
    }
    void sizeTokens()
    {
        QFETCH(QString, token);
        QTEST(SourceHelpers::parseSize(token), "size");
        // The icon lookup has to use the same token sizes, so each row is checked through it as
        // well.
        QTEST(SourceHelpers::getSourceIconFromMimeType(u"application/pdf"_qs, token).size, "size");
    }

    void mimeIcons_data()
    {
        QTest::addColumn<QString>("mime");
        QTest::addColumn<bool>("canvas");
        QTest::addColumn<QString>("file");
        QTest::newRow("pdf") << u"application/pdf"_qs << false << u"pdf_icon.svg"_qs;
        // The icon lookup matches MIME types exactly, so another letter case ends at the general
        // file icon.
        QTest::newRow("case matters") << u"Application/PDF"_qs << false << u"file_icon.svg"_qs;
        QTest::newRow("text") << u"text/plain"_qs << false << u"txt_icon.svg"_qs;
        QTest::newRow("doc") << u"application/msword"_qs << false << u"docx_icon.svg"_qs;
        QTest::newRow("csv") << u"text/csv"_qs << false << u"xlsx_icon.svg"_qs;
        QTest::newRow("ppt") << u"application/vnd.ms-powerpoint"_qs << false << u"ppt_icon.svg"_qs;
        QTest::newRow("markdown") << u"text/markdown"_qs << false << u"markdown_icon.svg"_qs;
        // The canvas type changes the icon for markdown, but a PDF keeps its own icon even with
        // that type.
        QTest::newRow("markdown canvas") << u"text/markdown"_qs << true << u"file_icon.svg"_qs;
        QTest::newRow("canvas pdf") << u"application/pdf"_qs << true << u"pdf_icon.svg"_qs;
        QTest::newRow("png") << u"image/png"_qs << false << u"image_type_icon.svg"_qs;
        QTest::newRow("svg+xml") << u"image/svg+xml"_qs << false << u"file_icon.svg"_qs;
        QTest::newRow("empty") << QString() << false << u"file_icon.svg"_qs;
    }
    void mimeIcons()
    {
        QFETCH(QString, mime);
        QFETCH(bool, canvas);
        QFETCH(QString, file);
        const auto type = canvas ? std::optional<SourceType>(SourceType::canvas) : std::nullopt;
        const SourceIcon icon = SourceHelpers::getSourceIconFromMimeType(mime, u"w-4 h-4"_qs, type);
        QCOMPARE(icon.path, u"assets/app/svg/"_qs + file);
        // A default QColor is invalid, so this checks that no tint was set.
        QVERIFY(!icon.tint.isValid());
    }

    // The two lookups differ on purpose in these checks: for canvas, the one by type gives the
    // file icon and the one by source gives the root folder. Merging them would change what one of
    // them returns.
    void sourceTypeIcons()
    {
        const QString token = u"w-6 h-6"_qs;
        const auto byType = [&](SourceType type) { return SourceHelpers::getSourceIconFromSourceType(type, token); };
        const auto bySource = [&](SourceType type) { return SourceHelpers::getSourceIcon(type, u"text/plain"_qs, token); };
        QCOMPARE(byType(SourceType::upload).path, u"assets/app/svg/folder_root_icon.svg"_qs);
        QCOMPARE(byType(SourceType::canvas).path, u"assets/app/svg/file_icon.svg"_qs);
        QCOMPARE(bySource(SourceType::canvas).path, u"assets/app/svg/folder_root_icon.svg"_qs);
        QCOMPARE(bySource(SourceType::upload).path, models::source_type::getIcon(SourceType::upload));
        // Web is the one type checked here that carries a tint, and both lookups must give the
        // same path and colour. The value is read as ARGB, so its leading FF means fully opaque.
        for (const SourceIcon &web : {byType(SourceType::web), bySource(SourceType::web)}) {
            QCOMPARE(web.path, u"assets/app/svg/web_icon.svg"_qs);
            QCOMPARE(web.tint, QColor::fromRgba(0xFF32302C));
        }
        QCOMPARE(byType(SourceType::gmail).path, models::source_type::getIcon(SourceType::gmail));
        QCOMPARE(bySource(SourceType::slack).path, models::source_type::getIcon(SourceType::slack));
        QCOMPARE(byType(SourceType::gmail).size, 24.0);
        QVERIFY(!byType(SourceType::gmail).tint.isValid());
    }
};

KESTRUM_REGISTER_TEST(TestSourceHelpers)
#include "tst_source_helpers.moc"
