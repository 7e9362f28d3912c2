// The usage page's figures as tables: how credit texts are read and numbers
// written, the days of a period, the chart's series (five named and
// "Other"), its axes and tooltip, the key figures' changes, the log's
// paging and times, the allocation, and the two popovers' drafts.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/stats_usage/daily_series.h"
#include "pages/stats_usage/stats_usage_period.h"
#include "pages/stats_usage/usage_colors.h"
#include "pages/stats_usage/usage_figures.h"
#include "pages/stats_usage/usage_numbers.h"

#include <QTest>

#include <limits>

using namespace kestrum;
using namespace kestrum::stats_usage;

namespace {

// The breakdown and the day's total are independent: nothing here adds the entries up, and the
// total is set even when left at 0. In the series table the rows with a breakdown leave it at 0,
// so an expected day total such as 15 has to come from 5+4+3+2+1.
models::CustomerUsage row(const QString &date, QList<std::pair<QString, double>> byModel, double total = 0)
{
    models::CustomerUsage out;
    // The date stays text and is not checked, which lets tests pass one with a time attached.
    out.date = date;
    out.usageByModel.entries = std::move(byModel);
    out.totalCreditsUsed = total;
    return out;
}

// Keeps the order of the list, so comparing the result checks the ranking of the series as well as
// which ones are there.
QStringList keysOf(const QList<SeriesInfo> &series)
{
    QStringList out;
    for (const SeriesInfo &info : series)
        out.append(info.key);
    return out;
}

// The same for one day's segments, whose order is also part of what is compared.
QStringList keysOf(const QList<SeriesSegment> &segments)
{
    QStringList out;
    for (const SeriesSegment &segment : segments)
        out.append(segment.key);
    return out;
}

// A fixed day keeps the expected dates independent of the clock. Weeks start on Monday, so "this
// week" begins on the 16th and "last week" runs from the 9th to the 15th.
const QDate kToday(2026, 3, 18); // a Wednesday

} // namespace

// QtTest runs each private slot as a test. A slot with the suffix _data is not a test itself: it
// fills the table first, and the slot of the same name then runs once per row and fetches its
// columns by name, so names and types must agree in both.
class TestUsageFigures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls the slot of this name once, before the other slots. The texts expected below
    // are written for en_US, with a point before decimals and commas between groups.
    void initTestCase() { S::load(QStringLiteral("en_US")); }

    // One reader for every credit text: "1,000" is a thousand.
    void creditFigures_data()
    {
        QTest::addColumn<QString>("text");
        // An invalid QVariant stands for "no figure is read", which a plain double column could
        // not tell apart from a figure of 0.
        QTest::addColumn<QVariant>("value");
        QTest::newRow("plain") << "1000" << QVariant(1000.0);
        QTest::newRow("decimal") << "12875.5" << QVariant(12875.5);
        QTest::newRow("thousands") << "1,000" << QVariant(1000.0);
        QTest::newRow("millions with decimals") << "1,234,567.25" << QVariant(1234567.25);
        QTest::newRow("blanks around") << "  42 " << QVariant(42.0);
        QTest::newRow("negative") << "-3.5" << QVariant(-3.5);
        QTest::newRow("fraction only") << ".5" << QVariant(0.5);
        // Commas count only between full groups of three digits. Dropping them blindly would turn
        // "1,00" into 100.
        QTest::newRow("group of two") << "1,00" << QVariant();
        QTest::newRow("group of four") << "1,0000" << QVariant();
        QTest::newRow("leading comma") << ",100" << QVariant();
        // The first group may have one to three digits, so "1000,000" is refused although its last
        // group is complete.
        QTest::newRow("four digits before a comma") << "1000,000" << QVariant();
        QTest::newRow("comma in the fraction") << "1.000,5" << QVariant();
        QTest::newRow("word") << "lots" << QVariant();
        QTest::newRow("empty") << "" << QVariant();
        // The value is beyond the range of a double, and no infinity may reach the figures.
        QTest::newRow("infinite") << "1e999" << QVariant();
        // 1e3 would be a finite 1000, so this row shows that the notation itself is refused,
        // whatever its size.
        QTest::newRow("exponent") << "1e3" << QVariant();
    }
    void creditFigures()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        const std::optional<double> read = parseCreditFigure(text);
        // Compares presence first: a text that is wrongly read and one that is wrongly refused
        // both fail here, before the value is looked at.
        QCOMPARE(read.has_value(), value.isValid());
        if (read)
            QCOMPARE(*read, value.toDouble());
    }

    // The unit follows the rounded figure: 999,999 is "1.0M", never "1000.0K".
    void compactNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("small") << 12.5 << "12.50";
        QTest::newRow("just below a thousand") << 999.5 << "999.50";
        // Two decimals would make 999.999 into "1000.00", so the figure moves up to K. 999.5 stays
        // "999.50" and keeps its place below.
        QTest::newRow("rounds to a thousand") << 999.999 << "1.0K";
        QTest::newRow("thousand") << 1000.0 << "1.0K";
        QTest::newRow("K") << 12345.0 << "12.3K";
        // 999,999 / 1000 is 999.999, which one decimal rounds to 1000.0, so M takes over.
        QTest::newRow("rounds to a million") << 999999.0 << "1.0M";
        // The other side of that limit: 999.949 rounds to 999.9 and stays in K. The switch lies at
        // about 999,950, not at a million.
        QTest::newRow("just below the M rounding") << 999949.0 << "999.9K";
        QTest::newRow("M") << 2500000.0 << "2.5M";
        QTest::newRow("negative") << -4.0 << "-4.00";
        // NaN compares false with everything and would slip past range checks, so it has to end as
        // a plain zero.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0.00";
    }
    void compactNumbers()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(compactCredits(value), text);
    }

    void axisLabels_data()
    {
        QTest::addColumn<double>("yMax");
        QTest::addColumn<QStringList>("labels");
        // The ticks are 11200, 8400, 5600, 2800 and 0. In K they lose their decimals: 5.6 becomes
        // "6K" and 2.8 becomes "3K". Zero is written "0.0" on every scale.
        QTest::newRow("thousands") << 11200.0 << QStringList{"11K", "8K", "6K", "3K", "0.0"};
        // Small ticks keep one decimal, since 1.12, 0.84, 0.56 and 0.28 as whole numbers would
        // read 1, 1, 1 and 0.
        QTest::newRow("small") << 1.12 << QStringList{"1.1", "0.8", "0.6", "0.3", "0.0"};
        QTest::newRow("tens") << 112.0 << QStringList{"112", "84", "56", "28", "0.0"};
        // Only the top tick changes its unit: 999.8 rounds to 1000 and becomes "1K", while 749.85
        // rounds to 750 and stays without one.
        QTest::newRow("rounds up to K") << 999.8 << QStringList{"1K", "750", "500", "250", "0.0"};
        // The same one unit higher: 999.9K would round to 1000K and becomes "1M", and 749,925 is
        // "750K".
        QTest::newRow("rounds up to M") << 999900.0 << QStringList{"1M", "750K", "500K", "250K", "0.0"};
    }
    void axisLabels()
    {
        QFETCH(double, yMax);
        QFETCH(QStringList, labels);
        QStringList shown;
        // Five ticks from the top down, at 4/4, 3/4, 2/4, 1/4 and 0 of yMax.
        for (int i = 0; i <= 4; ++i)
            shown.append(axisLabel(yMax * (4 - i) / 4.0));
        QCOMPARE(shown, labels);
    }

    void counts_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("hundreds") << qint64(999) << "999";
        QTest::newRow("millions") << qint64(1234567) << "1,234,567";
        QTest::newRow("negative") << qint64(-1234) << "-1,234";
        // The smallest qint64 has no positive counterpart, so a grouping that first negates the
        // value would overflow here.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9,223,372,036,854,775,808";
    }
    void counts()
    {
        QFETCH(qint64, value);
        QFETCH(QString, text);
        QCOMPARE(groupedCount(value), text);
    }

    // A period never starts after it ends.
    void periodRanges_data()
    {
        QTest::addColumn<QString>("timeRange");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::newRow("this month") << "this_month" << "" << "" << kToday << QDate(2026, 3, 1) << kToday;
        // Today is one of the seven days: the 12th to the 18th, so the start is six days back.
        QTest::newRow("last 7 days") << "last_7_days" << "" << "" << kToday << QDate(2026, 3, 12) << kToday;
        // Counted the same way: 13 days of December, 31 of January, 28 of February and 18 of March
        // make 90.
        QTest::newRow("last 90 days") << "last_90_days" << "" << "" << kToday << QDate(2025, 12, 19) << kToday;
        QTest::newRow("last month on 1 March") << "last_month" << "" << "" << QDate(2026, 3, 1) << QDate(2026, 2, 1)
                                               << QDate(2026, 2, 28);
        QTest::newRow("last month in a leap year") << "last_month" << "" << "" << QDate(2028, 3, 1)
                                                   << QDate(2028, 2, 1) << QDate(2028, 2, 29);
        // Going back one month from January must also go back one year.
        QTest::newRow("last month in January") << "last_month" << "" << "" << QDate(2026, 1, 15)
                                               << QDate(2025, 12, 1) << QDate(2025, 12, 31);
        QTest::newRow("this week") << "this_week" << "" << "" << kToday << QDate(2026, 3, 16) << kToday;
        QTest::newRow("last week") << "last_week" << "" << "" << kToday << QDate(2026, 3, 9) << QDate(2026, 3, 15);
        QTest::newRow("year to date") << "this_year" << "" << "" << kToday << QDate(2026, 1, 1) << kToday;
        QTest::newRow("custom month") << "custom" << "2025-03-01" << "2025-03-31" << kToday << QDate(2025, 3, 1)
                                      << QDate(2025, 3, 31);
        // Days that have not come yet are cut off, so the end moves back to today.
        QTest::newRow("custom end after today") << "custom" << "2026-03-01" << "2026-03-31" << kToday
                                                << QDate(2026, 3, 1) << kToday;
        // The two dates are not swapped: the start is pulled back to the end, which leaves the
        // single day 1 March.
        QTest::newRow("custom start after end") << "custom" << "2025-03-10" << "2025-03-01" << kToday
                                                << QDate(2025, 3, 1) << QDate(2025, 3, 1);
        // The end is first held at today, and the start then follows it, leaving today alone.
        QTest::newRow("custom start in the future") << "custom" << "2026-05-01" << "2026-05-31" << kToday << kToday
                                                    << kToday;
        QTest::newRow("custom without dates") << "custom" << "" << "" << kToday << kToday << kToday;
        // An unknown key gives the same days as "this_month" and not an empty range.
        QTest::newRow("unknown key") << "someday" << "" << "" << kToday << QDate(2026, 3, 1) << kToday;
    }
    void periodRanges()
    {
        QFETCH(QString, timeRange);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        // The table uses an empty text for a missing date. It becomes nullopt here, so the code
        // under test sees a period without that date and not one with an empty text.
        const StatsUsagePeriod period{timeRange, start.isEmpty() ? std::nullopt : std::optional<QString>(start),
                                      end.isEmpty() ? std::nullopt : std::optional<QString>(end)};
        const PeriodRange range = computePeriodRange(period, today);
        QCOMPARE(range.first, first);
        QCOMPARE(range.last, last);
        // Holds the rule by itself, so a new row whose expected dates are entered the wrong way
        // round fails too.
        QVERIFY(range.first <= range.last);
    }

    void monthPeriods_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("past month") << 2025 << 3 << "2025-03-01" << "2025-03-31";
        QTest::newRow("leap February") << 2024 << 2 << "2024-02-01" << "2024-02-29";
        QTest::newRow("current month ends today") << 2026 << 3 << "2026-03-01" << "2026-03-18";
        // July 2026 is still to come on kToday, so the month falls back to March 2026 and ends on
        // the 18th like the current one.
        QTest::newRow("a future month is this month") << 2026 << 7 << "2026-03-01" << "2026-03-18";
    }
    void monthPeriods()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // The result is an ordinary custom period with ISO dates, so computePeriodRange can read
        // it like one picked by hand.
        QCOMPARE(monthPeriod(year, month, kToday), StatsUsagePeriod::custom(start, end));
    }

    // At most five named series by falling total, the rest in "Other".
    void series_data()
    {
        QTest::addColumn<QList<models::CustomerUsage>>("rows");
        QTest::addColumn<QStringList>("series");
        // One inner list for each of the three days, empty for a day without usage. Segments
        // follow the order of the series, not that of the row's entries.
        QTest::addColumn<QList<QStringList>>("segments"); // per day
        QTest::addColumn<QList<double>>("totals");
        QTest::addColumn<double>("yMax");
        const QString d1 = QStringLiteral("2026-03-16"), d2 = QStringLiteral("2026-03-17"), d3 = QStringLiteral("2026-03-18");
        // The axis leaves 12 % above the highest day: 15 * 1.12 = 16.8.
        QTest::newRow("five keys: no Other")
            << QList<models::CustomerUsage>{row(d1, {{"a", 5}, {"b", 4}, {"c", 3}, {"d", 2}, {"e", 1}})}
            << QStringList{"a", "b", "c", "d", "e"} << QList<QStringList>{{"a", "b", "c", "d", "e"}, {}, {}}
            << QList<double>{15, 0, 0} << 15 * 1.12;
        // Ranking uses the sum over all days: a has 6 + 1 = 7, then b 5, c 4, d 3, e 2 and f 1.
        // Though f comes first in the data, it is sixth and goes into "__other__". Its credit
        // still counts in the first day's total, 1 + 6 + 5 = 12.
        QTest::newRow("six keys: the smallest is Other")
            << QList<models::CustomerUsage>{row(d1, {{"f", 1}, {"a", 6}, {"b", 5}}),
                                            row(d2, {{"c", 4}, {"d", 3}, {"e", 2}}), row(d3, {{"a", 1}})}
            << QStringList{"a", "b", "c", "d", "e", "__other__"}
            << QList<QStringList>{{"a", "b", "__other__"}, {"c", "d", "e"}, {"a"}} << QList<double>{12, 9, 1} << 12 * 1.12;
        // All three sum to 2, so the sort has to be stable or break ties by first appearance.
        // Otherwise the order, and with it the colours, could change between runs.
        QTest::newRow("equal totals keep their first appearance")
            << QList<models::CustomerUsage>{row(d1, {{"x", 2}, {"y", 2}}), row(d2, {{"z", 2}})}
            << QStringList{"x", "y", "z"} << QList<QStringList>{{"x", "y"}, {"z"}, {}} << QList<double>{4, 2, 0}
            << 4 * 1.12;
        // Only c is left, and -3 does not lower the day's total of 0.5. The axis would end at
        // 0.56, but with any usage it reaches at least 1.0.
        QTest::newRow("zero and negative values do not count")
            << QList<models::CustomerUsage>{row(d1, {{"a", 0}, {"b", -3}, {"c", 0.5}})} << QStringList{"c"}
            << QList<QStringList>{{"c"}, {}, {}} << QList<double>{0.5, 0, 0} << 1.0;
        // With no breakdown to split, the rows' own totals form one series. The January row lies
        // outside the range, so its 5 credits appear nowhere.
        QTest::newRow("totals without breakdown: one Credits series")
            << QList<models::CustomerUsage>{row(d2, {}, 10), row(QStringLiteral("2026-01-01"), {}, 5)}
            << QStringList{"__total__"} << QList<QStringList>{{}, {"__total__"}, {}} << QList<double>{0, 10, 0}
            << 10 * 1.12;
        // Days are matched by the whole date text here, so the 5 credits are dropped and the
        // result is empty. The sparkline's densify differs: it accepts a date with a time.
        QTest::newRow("a date with a time matches no day")
            << QList<models::CustomerUsage>{row(d1 + QStringLiteral("T00:00:00Z"), {{"a", 5}})} << QStringList{}
            << QList<QStringList>{{}, {}, {}} << QList<double>{0, 0, 0} << 0.0;
    }
    void series()
    {
        QFETCH(QList<models::CustomerUsage>, rows);
        QFETCH(QStringList, series);
        QFETCH(QList<QStringList>, segments);
        QFETCH(QList<double>, totals);
        QFETCH(double, yMax);
        const DailySeriesResult result = computeDailySeriesResult(
            QStringLiteral("model"), rows, {QDate(2026, 3, 16), QDate(2026, 3, 18)});
        QCOMPARE(keysOf(result.series), series);
        // A failed QCOMPARE leaves the test at once, so the loop below cannot index past a list
        // that is too short.
        QCOMPARE(result.days.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(keysOf(result.days[i].segments), segments[i]);
            QCOMPARE(result.days[i].total, totals[i]);
        }
        QCOMPARE(result.yMax, yMax);
        // Because of the minimum of 1.0, a yMax of exactly 0 occurs only without usage, which
        // makes the exact comparison sound.
        QCOMPARE(result.isEmpty, yMax == 0.0);
    }

    void seriesLabelsAndColours()
    {
        // One row carries two breakdowns, by activity and by user. The first argument of each call
        // below chooses which of them is read.
        models::CustomerUsage day = row(QStringLiteral("2026-03-18"), {});
        day.usageByActivity.entries = {{"chat_completion", 3}, {"rag_v2_processing", 1}};
        models::UserCreditEntry some;
        some.credits = 2.0;
        models::UserCreditEntry none;
        // Only transactions are set, so credits stay unset. The entry must be left out and not
        // become a series of 0.
        none.transactions = 1;
        day.usageByUser.entries = {{QStringLiteral("usr_1"), some}, {QStringLiteral("usr_2"), none}};
        const PeriodRange range{QDate(2026, 3, 18), QDate(2026, 3, 18)};
        const DailySeriesResult activity = computeDailySeriesResult(QStringLiteral("activity"), {day}, range);
        QCOMPARE(activity.series[0].label, QStringLiteral("Chat Completion"));
        QCOMPARE(activity.series[1].label, QStringLiteral("Rag V2 Processing"));
        // Activities are coloured by their rank, so the second series gets palette colour 1.
        // Models, further down, are coloured by provider instead.
        QCOMPARE(activity.series[1].color, seriesPaletteColor(1));
        // Grouped by member, the labels are the user identifiers; an entry
        // without credits counts as none.
        const DailySeriesResult user = computeDailySeriesResult(QStringLiteral("user"), {day}, range);
        QCOMPARE(keysOf(user.series), QStringList{"usr_1"});
        // Two models of one provider share its colour.
        const DailySeriesResult model = computeDailySeriesResult(
            QStringLiteral("model"), {row(QStringLiteral("2026-03-18"), {{"gpt-4.1", 2}, {"gpt-4o", 1}})}, range);
        QCOMPARE(model.series[0].color, model.series[1].color);
        QCOMPARE(model.series[0].color, QColor::fromRgba(0xFF10B981));
    }

    void providers_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("provider");
        QTest::newRow("embedding") << "text-embedding-3-small" << "openai";
        QTest::newRow("gpt") << "gpt-4o" << "openai";
        QTest::newRow("o3 at the start") << "o3-mini" << "openai";
        // "o3" counts only at the start of the name; a search anywhere in it would wrongly claim
        // this one.
        QTest::newRow("o3 inside") << "foo-o3" << "other";
        QTest::newRow("claude") << "claude-3-5-sonnet" << "anthropic";
        QTest::newRow("sonnet alone") << "sonnet" << "other";
        // Upper and lower case make no difference.
        QTest::newRow("gemini") << "Gemini-2.5-pro" << "google";
        QTest::newRow("google prefix") << "google/flan" << "google";
        QTest::newRow("llama") << "llama-3.1-70b" << "meta";
        QTest::newRow("mixtral") << "mixtral-8x7b" << "mistral";
        QTest::newRow("empty") << "" << "other";
    }
    void providers()
    {
        QFETCH(QString, model);
        QFETCH(QString, provider);
        QCOMPARE(detectModelProvider(model), provider);
    }

    void axisSteps_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<int>>("labelled");
        QTest::newRow("one day") << 1 << QList<int>{0};
        QTest::newRow("a week") << 7 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        // Up to 7 days every day is labelled, from 8 to 31 every fifth, and from 32 on every
        // fifteenth. A row on each side of both limits keeps them in place.
        QTest::newRow("8 days") << 8 << QList<int>{0, 5};
        QTest::newRow("31 days") << 31 << QList<int>{0, 5, 10, 15, 20, 25, 30};
        QTest::newRow("32 days") << 32 << QList<int>{0, 15, 30};
    }
    void axisSteps()
    {
        QFETCH(int, days);
        QFETCH(QList<int>, labelled);
        QList<int> shown;
        // The step must be at least 1, or this loop would never end.
        for (int i = 0; i < days; i += axisLabelStep(days))
            shown.append(i);
        QCOMPARE(shown, labelled);
    }

    // The tooltip follows its bar in the middle and stops at both ends.
    void tooltipPlacement_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("count");
        // The bar's centre is held between 14 % and 86 % of the width, then 96, half the tooltip,
        // is taken off. The first bar's centre of 49.1 is raised to 140, which gives 44.
        QTest::addColumn<double>("left");
        // 10 bars in 1000: each 98.2 wide, 2 apart.
        QTest::newRow("first bar: held at 14 %") << 0 << 10 << 140.0 - 96;
        // The centre is 5 * 100.2 + 49.1 = 550.1, inside the limits, so left is 454.1.
        QTest::newRow("middle bar: centred") << 5 << 10 << 5 * 100.2 + 49.1 - 96;
        QTest::newRow("last bar: held at 86 %") << 9 << 10 << 860.0 - 96;
        // In a width of 150 the centre is 75, and 75 - 96 would be negative. The tooltip is wider
        // than the area, so it starts at 0.
        QTest::newRow("narrow area: never past the right edge") << 0 << 1 << 0.0;
    }
    void tooltipPlacement()
    {
        QFETCH(int, index);
        QFETCH(int, count);
        QFETCH(double, left);
        const double width = count == 1 ? 150 : 1000;
        // An absolute tolerance, because the relative one of QCOMPARE is of no use where 0 is
        // expected and rounding leaves a tiny rest.
        QVERIFY(qAbs(tooltipLeft(index, count, width) - left) < 1e-9);
    }

    void barsUnderThePointer()
    {
        // 10 bars in 1000: bar 3 spans 300.6 to 398.8.
        QCOMPARE(barAt(301, 10, 1000), 3);
        // Bar 4 starts at 400.8, so 399.5 belongs to neither neighbour.
        QCOMPARE(barAt(399.5, 10, 1000), -1); // the gap
        QCOMPARE(barAt(-1, 10, 1000), -1);
        // The right edge is already outside: valid positions run from 0 to just below the width.
        QCOMPARE(barAt(1000, 10, 1000), -1);
        QCOMPARE(barAt(10, 0, 1000), -1);
    }

    void changes_data()
    {
        QTest::addColumn<QVariant>("transactions");
        QTest::addColumn<QVariant>("transactionsChange");
        QTest::addColumn<QVariant>("activities");
        QTest::addColumn<QString>("chip");
        // The change sent is a difference in runs, not a percentage: 40 now and 10 more than
        // before means 30 before, and 10 / 30 is 33.3 %.
        QTest::newRow("rise") << QVariant(40) << QVariant(10.0) << QVariant(33.333333333333336) << "↑ 33.3%";
        // 40 - 50 gives -10 before, and 50 / -10 is -500 %. The sign of the divisor is kept, so
        // the arrow points down although the count rose.
        QTest::newRow("negative previous count") << QVariant(40) << QVariant(50.0) << QVariant(-500.0) << "↓ 500.0%";
        // 40 - 40 leaves 0 to divide by, so there is no percentage at all, and the chip text is
        // not checked.
        QTest::newRow("previous count 0") << QVariant(40) << QVariant(40.0) << QVariant() << "";
        QTest::newRow("no change sent") << QVariant(40) << QVariant() << QVariant() << "";
        QTest::newRow("no count sent") << QVariant() << QVariant(10.0) << QVariant() << "";
    }
    void changes()
    {
        QFETCH(QVariant, transactions);
        QFETCH(QVariant, transactionsChange);
        QFETCH(QVariant, activities);
        QFETCH(QString, chip);
        models::UsageStats stats;
        if (transactions.isValid())
            stats.totalTransactions = transactions.toLongLong();
        // The comparison must exist before a field is written through it. It is there even when no
        // change is sent, so that row tests a missing field and not a missing comparison.
        stats.comparisonWithPreviousPeriod = models::UsageComparison{};
        if (transactionsChange.isValid())
            stats.comparisonWithPreviousPeriod->transactionsChange = transactionsChange.toDouble();
        const std::optional<double> change = activitiesChange(stats);
        QCOMPARE(change.has_value(), activities.isValid());
        if (change) {
            QCOMPARE(*change, activities.toDouble());
            QCOMPARE(trendOf(*change).text, chip);
        }
    }

    void averages()
    {
        models::UsageStats stats;
        stats.totalTransactions = 0;
        stats.avgCreditsPerTransaction = 1.25;
        // Without runs there is nothing to divide by, so the average that was sent is used.
        QCOMPARE(averageCredits(stats), 1.25);
        QCOMPARE(averageCredits(std::nullopt), 0.0);
        // 100 credits in 10 runs now, 60 in 10 before: 10 against 6.
        stats.totalCreditsUsed = 100;
        stats.totalTransactions = 10;
        models::UsageComparison comparison;
        comparison.creditsChange = 40.0;
        comparison.transactionsChange = 0.0;
        stats.comparisonWithPreviousPeriod = comparison;
        // The sent average is still 1.25, but with runs the quotient 100 / 10 takes precedence.
        QCOMPARE(averageCredits(stats), 10.0);
        // Before, it was (100 - 40) / (10 - 0) = 6, and (10 - 6) / 6 is 66.67 %.
        QVERIFY(qAbs(*averageChange(stats) - 66.66666666666667) < 1e-9);
        // No change has no arrow and no decimals, unlike "↑ 33.3%".
        QCOMPARE(trendOf(0).text, QStringLiteral("0%"));
        QCOMPARE(trendOf(-2.25).direction, -1);
    }

    void sparklines()
    {
        // 30 days with usage on three: 22 bars, most at 0.
        models::CustomerUsage a = row(QStringLiteral("2026-03-01"), {}, 4);
        models::CustomerUsage b = row(QStringLiteral("2026-03-15T08:00:00Z"), {}, 2);
        models::CustomerUsage late = row(QStringLiteral("2026-03-15"), {}, 6); // the later row of a day wins
        // The lambda picks the figure to spread over the days. It may dereference the total
        // because row() always sets it.
        const QList<double> perDay = densify({QDate(2026, 3, 1), QDate(2026, 3, 30)}, {a, b, late},
                                             [](const models::CustomerUsage &r) { return *r.totalCreditsUsed; });
        QCOMPARE(perDay.size(), 30);
        QCOMPARE(perDay[0], 4.0);
        // Index 14 is 15 March. The later row replaces the 2 of the earlier one; adding them would
        // give 8.
        QCOMPARE(perDay[14], 6.0);
        const QList<double> bars = sparklineBars(perDay);
        QCOMPARE(bars.size(), 22);
        // The 1st and the 15th fall into different bars, so two bars stand out and the quiet days
        // between them are kept as zeros.
        QCOMPARE(std::count_if(bars.begin(), bars.end(), [](double v) { return v > 0; }), 2);
        // Fewer days than 22 are shown as they are, neither stretched nor padded.
        QCOMPARE(sparklineBars({1, 2}), (QList<double>{1, 2}));
    }

    void pageWindows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("12 pages, page 1") << 1 << 12 << QList<int>{1, 2, 3, 4, 5};
        // Two pages on each side of the current one. At either end the window shifts instead of
        // shrinking, so pages 1 and 12 still show five numbers.
        QTest::newRow("12 pages, page 6") << 6 << 12 << QList<int>{4, 5, 6, 7, 8};
        QTest::newRow("12 pages, page 12") << 12 << 12 << QList<int>{8, 9, 10, 11, 12};
        QTest::newRow("60 pages, page 30") << 30 << 60 << QList<int>{28, 29, 30, 31, 32};
        QTest::newRow("3 pages") << 2 << 3 << QList<int>{1, 2, 3};
        QTest::newRow("no pages") << 1 << 0 << QList<int>{};
    }
    void pageWindows()
    {
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(QList<int>, shown);
        QCOMPARE(pageWindow(page, pages), shown);
    }

    void relativeTimes_data()
    {
        QTest::addColumn<qint64>("secondsAgo");
        QTest::addColumn<QString>("text");
        QTest::newRow("45 s") << qint64(45) << "just now";
        // Clocks can differ, so a time ten minutes ahead must not give a negative age.
        QTest::newRow("future") << qint64(-600) << "just now";
        QTest::newRow("5 min") << qint64(300) << "5m ago";
        QTest::newRow("3 h") << qint64(3 * 3600) << "3h ago";
        QTest::newRow("2 d") << qint64(2 * 86400) << "2d ago";
        // Units are cut off, not rounded: 10 days are one whole week.
        QTest::newRow("10 d") << qint64(10 * 86400) << "1w ago";
        QTest::newRow("45 d") << qint64(45 * 86400) << "1mo ago";
        QTest::newRow("400 d") << qint64(400 * 86400) << "1y ago";
    }
    void relativeTimes()
    {
        QFETCH(qint64, secondsAgo);
        QFETCH(QString, text);
        const QDateTime now(QDate(2026, 3, 18), QTime(12, 0), Qt::UTC);
        // The time goes through its ISO text, as the function takes a string. A negative
        // secondsAgo lands after now.
        QCOMPARE(relativeTime(now.addSecs(-secondsAgo).toString(Qt::ISODateWithMs), now), text);
        // A text that is no date gives an empty string, so nothing false is shown.
        QCOMPARE(relativeTime(QStringLiteral("yesterday"), now), QString());
        QCOMPARE(relativeTime(std::nullopt, now), QString());
    }

    void allocations_data()
    {
        QTest::addColumn<QString>("allocation");
        QTest::addColumn<QString>("used");
        QTest::addColumn<double>("cloud");
        QTest::addColumn<qint64>("storage");
        QTest::addColumn<double>("creditsPercent");
        QTest::addColumn<double>("remaining");
        QTest::addColumn<double>("storagePercent");
        QTest::newRow("80 %") << "1000" << "800" << 10.0 << qint64(0) << 80.0 << 200.0 << 0.0;
        // Percentage and rest are both held at their limits: 120 % becomes 100 and -200 becomes 0.
        // With an allowance of 0 the storage share is 0, without a division.
        QTest::newRow("over the allocation") << "1000" << "1200" << 0.0 << qint64(5) << 100.0 << 0.0 << 0.0;
        // The same reader as everywhere: a thousands separator is read.
        QTest::newRow("written with a comma") << "1,000" << "250.5" << 2.0 << qint64(1610612736) << 25.05 << 749.5 << 75.0;
        // Texts that cannot be read count as 0, and 0 of 0 must give 0 and not NaN.
        QTest::newRow("not a number") << "plenty" << "" << 0.0 << qint64(0) << 0.0 << 0.0 << 0.0;
    }
    void allocations()
    {
        QFETCH(QString, allocation);
        QFETCH(QString, used);
        QFETCH(double, cloud);
        QFETCH(qint64, storage);
        QFETCH(double, creditsPercent);
        QFETCH(double, remaining);
        QFETCH(double, storagePercent);
        const Allocation figures = computeAllocation(allocation, used, cloud, storage);
        // A percentage such as 25.05 has no exact binary form, so a small difference is allowed.
        QVERIFY(qAbs(figures.creditsPercent - creditsPercent) < 1e-9);
        QCOMPARE(figures.remaining, remaining);
        QCOMPARE(figures.storagePercent, storagePercent);
    }

    void bytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 B";
        // The units step by 1024, not 1000: 1536 / 1024 = 1.5. The storage share above counts
        // alike, where 1610612736 bytes are 1.5 of 2 GB, or 75 %.
        QTest::newRow("KB") << qint64(1536) << "1.5 KB";
        QTest::newRow("MB") << qint64(1572864) << "1.5 MB";
        QTest::newRow("GB") << qint64(1610612736) << "1.5 GB";
    }
    void bytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(formatBytes(bytes), text);
    }
};

// Hands the class to the harness. The .moc include after it has to stay, because a Q_OBJECT class
// declared in a .cpp file gets its meta-object code from there.
KESTRUM_REGISTER_TEST(TestUsageFigures)
#include "tst_usage_figures.moc"
