// The desktop usage page's two popovers as they edit their drafts: the
// multi-select filter and the period picker.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "platforms/desktop/pages/setting/stats_usage/stats_multi_select_state.h"
#include "platforms/desktop/pages/setting/stats_usage/stats_period_picker_state.h"

#include <QTest>

using namespace kestrum;

namespace {

// A fixed date keeps the picker's results off the machine's clock. Its day comes back below as the
// end of the current month, and its month as the latest one that can be chosen.
const QDate kToday(2026, 3, 18); // a Wednesday

} // namespace

class TestUsagePopovers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected labels are English, so the strings are loaded once, before the first test slot
    // runs.
    void initTestCase() { S::load(QStringLiteral("en_US")); }

    // The popover edits a draft: the last option stays, "Select all" clears.
    void multiSelect()
    {
        StatsMultiSelectState filter;
        filter.setCountLabel(QStringLiteral("MODELS"));
        QVERIFY(!filter.enabled());
        filter.setLoading(true);
        QVERIFY(filter.enabled());
        filter.setLoading(false);
        QVariantList options;
        // Values are lower case and labels upper case, so a button that reads "C" further down
        // must be showing the label.
        for (const char *id : {"a", "b", "c"})
            options.append(QVariantMap{{"value", id}, {"label", QString::fromLatin1(id).toUpper()}, {"sublabel", QString()}});
        filter.setOptions(options);
        QCOMPARE(filter.buttonText(), QStringLiteral("All"));
        QCOMPARE(filter.countText(), QStringLiteral("3 MODELS"));
        filter.open();
        QCOMPARE(filter.footerText(), QStringLiteral("All selected"));
        // An empty draft stands for all options, so the first toggle picks "b" alone instead of
        // taking it out of the three.
        filter.toggle(QStringLiteral("b"));
        QCOMPARE(filter.draft(), QStringList{"b"});
        QVERIFY(filter.showsHint());
        QVERIFY(filter.showsSelectAll());
        filter.toggle(QStringLiteral("b")); // the last one stays
        QCOMPARE(filter.draft(), QStringList{"b"});
        QVERIFY(filter.rows()[1].toMap().value("locked").toBool());
        filter.toggle(QStringLiteral("a"));
        filter.toggle(QStringLiteral("c"));
        // Three options picked by hand stay a list of three; it is selectAll() below that empties
        // the draft again.
        QCOMPARE(filter.footerText(), QStringLiteral("3 of 3 selected"));
        QVERIFY(!filter.showsSelectAll());
        filter.selectAll();
        QVERIFY(filter.draft().isEmpty());
        filter.setQuery(QStringLiteral("b"));
        QCOMPARE(filter.rows().size(), 1);
        // The button shows the applied selection, never the draft.
        filter.setSelected({QStringLiteral("c")});
        QCOMPARE(filter.buttonText(), QStringLiteral("C"));
        // A selected value that matches no option has no label to show, so the button falls back
        // to the count.
        filter.setSelected({QStringLiteral("gone")});
        QCOMPARE(filter.buttonText(), QStringLiteral("1 selected"));
        filter.setSelected({QStringLiteral("a"), QStringLiteral("b")});
        QCOMPARE(filter.buttonText(), QStringLiteral("2 selected"));
    }

    // The picker's draft never names a month after today.
    void periodPicker()
    {
        StatsPeriodPickerState picker;
        picker.setToday(kToday);
        picker.setTimeRange(QStringLiteral("custom"));
        picker.setStartDate(QStringLiteral("2025-07-01"));
        QCOMPARE(picker.buttonText(), QStringLiteral("Jul 2025"));
        picker.open();
        QCOMPARE(picker.year(), 2025);
        QCOMPARE(picker.footerText(), QStringLiteral("Jul 2025"));
        QVERIFY(picker.canGoForward());
        picker.nextYear(); // July 2026 lies ahead: today's month instead
        QCOMPARE(picker.year(), 2026);
        QVERIFY(!picker.canGoForward());
        QCOMPARE(picker.footerText(), QStringLiteral("Mar 2026"));
        const QVariantMap resolved = picker.resolved();
        QCOMPARE(resolved.value("startDate").toString(), QStringLiteral("2026-03-01"));
        // The current month stops at today, the 18th, not at the 31st.
        QCOMPARE(resolved.value("endDate").toString(), QStringLiteral("2026-03-18"));
        // selectMonth() counts months from 1 while months() is indexed from 0: August is 8 here
        // and 7 two lines down.
        picker.selectMonth(8); // ahead: refused
        QCOMPARE(picker.footerText(), QStringLiteral("Mar 2026"));
        QVERIFY(!picker.months()[7].toMap().value("enabled").toBool());
        // From March 2026 this steps back to 2025, whose February ends on the 28th.
        picker.previousYear();
        picker.selectMonth(2);
        QCOMPARE(picker.resolved().value("endDate").toString(), QStringLiteral("2025-02-28"));
        picker.selectPreset(QStringLiteral("last_90_days"));
        QCOMPARE(picker.resolved().value("timeRange").toString(), QStringLiteral("last_90_days"));
        // Choosing a preset leaves the year on show where the month choice had put it.
        QCOMPARE(picker.year(), 2025);
        QVERIFY(picker.presets()[2].toMap().value("checked").toBool());
        // The short periods of the bar show their names without a checked row.
        picker.setTimeRange(QStringLiteral("last_7_days"));
        // The draft still held last_90_days from above; after the new range and this second open()
        // it follows the range.
        picker.open();
        QCOMPARE(picker.buttonText(), QStringLiteral("Last 7 days"));
        QCOMPARE(picker.footerText(), QStringLiteral("Last 7 days"));
        QCOMPARE(picker.resolved().value("timeRange").toString(), QStringLiteral("last_7_days"));
    }
};

KESTRUM_REGISTER_TEST(TestUsagePopovers)
#include "tst_usage_popovers.moc"
