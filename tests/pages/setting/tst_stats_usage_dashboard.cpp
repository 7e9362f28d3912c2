// The handheld usage statistics through the real shell on a phone over the
// stand-in: December 2025 for one member and one model, a workspace switch
// while a filter sheet is open, a failed next page of the log and its
// retry, and the requests that wait for a workspace before they leave.
// Every step looked at in both languages.

#include "app/storage/cache_auth.h"
#include "generated/l10n.h"
#include "harness/accessible_tree.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/sign_in_fixtures.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/home/home_screen_state.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/home/providers/pending_conversation_open_provider.h"
#include "pages/stats_usage/stats_usage_dashboard_state.h"
#include "pages/stats_usage/usage_labels.h"
#include "pages/stats_usage/usage_log_navigation.h"

#include <QColor>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::platform;

namespace usage_dashboard {

// Compared as a whole path in requestsOf, so longer paths under it, such as
// /v1/billing/credits/summary/stats, don't count as daily requests.
const QString kDaily = QStringLiteral("/v1/billing/credits/summary");
const QString kLog = QStringLiteral("/v1/billing/credits/usage");

class PhoneUsage : public testing::SignedInApp {
public:
    // The whole locale goes to the app, while its first two letters go into the screenshot names:
    // "en_US" gives "en".
    explicit PhoneUsage(const QString &locale)
        : SignedInApp({.deviceType = DeviceType::Mobile, .locale = locale})
        , m_lang(locale.left(2))
    {
        // The stand-in's usage ends on the fake clock's day.
        standin().data()[QStringLiteral("billing")]["today"] = clock().now().date().toString(Qt::ISODate).toStdString();
    }

    // The settings tab, then "Stats & Usage" from its menu.
    bool openUsage()
    {
        // The click on a tab comes after the navigator has settled, for which it waits up to 10
        // seconds; a false from here means a step didn't happen in time or an item wasn't there.
        if (!waitFor(QStringLiteral("homeScreen")) || !QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000))
            return false;
        // The tabs share one object name, so they are told apart by position. The size check comes
        // before at(2), which must not be called past the end of the list.
        const auto tabs = testing::itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
        return tabs.size() == 5 && click(tabs.at(2)) && openUsageFromMenu();
    }
    // Kept apart from openUsage so that a test which has gone back to the settings menu can open
    // the page a second time. The steps are joined by &&, so the first that fails ends the rest.
    bool openUsageFromMenu()
    {
        return waitFor(QStringLiteral("settingMenuItem_statsUsage")) && click(QStringLiteral("settingMenuItem_statsUsage"))
            && waitFor(QStringLiteral("statsUsageDashboardPage")) && testing::waitUntilStill(window());
    }
    // The log's row `index`, scrolled into view.
    QQuickItem *logRow(int index)
    {
        // Counts the row items that exist in the window now. Tests pass an index taken from
        // logRows(), which relies on the items coming in the same order as that list; an index
        // past the items gives null.
        const auto rows = testing::itemsNamed(window().contentItem(), QStringLiteral("statsUsageLogRow"));
        if (index >= rows.size())
            return nullptr;
        // Scrolling moves the row, so it is handed out after the window has come to rest. A click
        // aimed while it still moved could land on a neighbour.
        testing::scrollIntoView(find(QStringLiteral("statsUsageScroll")), rows.at(index));
        return testing::waitUntilStill(window()) ? rows.at(index) : nullptr;
    }
    // Looked up anew on each call and not kept, because the page can be closed or replaced during
    // a test. It gives null while no page is there, so callers that use the result directly need
    // the page open.
    StatsUsageDashboardState *usage()
    {
        QQuickItem *page = find(QStringLiteral("statsUsageDashboardPage"));
        return page ? page->findChild<StatsUsageDashboardState *>() : nullptr;
    }
    // True once the page has finished loading. The chart merely has to be past "loading", while
    // the key figures, plan and top list must be "ready" and the log must show rows or be empty. A
    // log in "error" therefore runs into the 10 second limit, which is why the tests with log
    // faults poll for their own condition after setting the fault.
    bool settled()
    {
        const bool done = QTest::qWaitFor([this] {
            StatsUsageDashboardState *state = usage();
            return state && !state->isLoadingOptions() && state->chartStatus() != u"loading" && state->kpiStatus() == u"ready"
                && state->allocationStatus() == u"ready" && state->topStatus() == u"ready"
                && (state->logStatus() == u"rows" || state->logStatus() == u"empty");
        }, 10000);
        // A bare false would not tell which part hung, so the five statuses are printed. The
        // second usage() check covers a page that never opened.
        if (!done && usage())
            qWarning() << "the dashboard shows" << usage()->chartStatus() << usage()->kpiStatus() << usage()->allocationStatus()
                       << usage()->topStatus() << usage()->logStatus();
        return done;
    }
    // Finds visible items, whereas find() is also used here for items scrolled out of view or to
    // see whether a page still exists. Tests read a null from here as "not on screen".
    QQuickItem *shown(const QString &name) { return testing::firstVisible(window().contentItem(), name); }
    bool clickShown(const QString &name)
    {
        // Goes by name through the whole window, so where sheets share option names the earlier
        // sheet has to be gone first.
        return testing::clickNamed(window(), window().contentItem(), name);
    }
    // The requests of `path` the stand-in got since `from`.
    QList<standin::Request> requestsOf(const QString &path, qsizetype from = 0)
    {
        // `from` is the request count noted before an action. With 12 requests noted, the search
        // starts at index 12, the first one sent afterwards; if nothing has been sent since, the
        // result is empty.
        QList<standin::Request> out;
        const auto &all = standin().requests();
        for (qsizetype i = from; i < all.size(); ++i) {
            if (all[i].path == path)
                out.append(all[i]);
        }
        return out;
    }
    // Waits for the window to be still before grabbing, so the picture doesn't catch a transition.
    // "log" in English gives "stats-usage-log-handheld-en". A QVERIFY that fails here leaves this
    // helper alone: the failure is recorded, but the calling test runs on.
    void look(const QString &what)
    {
        QVERIFY(testing::waitUntilStill(window()));
        QVERIFY(!testing::grabScreenshot(window(), QStringLiteral("stats-usage-%1-handheld-%2").arg(what, m_lang)).isEmpty());
    }
    // Leaves checked in an open multi-select sheet only `keep`: from "all",
    // every other option is unticked.
    bool keepOnly(const QVariantList &options, const QString &keep)
    {
        // Each click flips an option, so this works from a sheet where everything is ticked. With
        // a, b, c and `keep` a, it unticks b, then c, and a stays. From a partial selection the
        // same clicks would tick some options again.
        for (const QVariant &option : options) {
            const QString id = option.toMap().value(QStringLiteral("id")).toString();
            if (id != keep && !clickShown(QStringLiteral("multiSelectOption_") + id))
                return false;
        }
        return true;
    }

private:
    QString m_lang;
};

void addLocales()
{
    // Supplies the `locale` column that the tests fetch, so each of them runs once per row added
    // here.
    kestrum::testing::addLocaleRows();
}

} // namespace usage_dashboard



// Qt Test runs the private slots in order and feeds a slot named x with the rows of x_data. The
// first group calls the dashboard's plain functions with fixed input and needs no app. The later
// tests each build their own signed-in app as a local object, so faults, clock changes and chosen
// filters end with the test that made them; the last one works on the state object without a
// window.
class TestStatsUsageDashboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // `days` counts both the first day and the last. `today` is a column of its own, so no row
    // depends on the real date.
    void periods_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        const QDate jan15(2026, 1, 15);
        QTest::newRow("last month in January") << "last_month" << "" << "" << jan15 << QDate(2025, 12, 1) << 31;
        // Today is one of the seven: 9 to 15 January, not 8 to 14.
        QTest::newRow("last 7 days") << "last_7_days" << "" << "" << jan15 << QDate(2026, 1, 9) << 7;
        // 14 days of October from the 18th, 30 of November, 31 of December and 15 of January make
        // 90.
        QTest::newRow("last 90 days") << "last_90_days" << "" << "" << jan15 << QDate(2025, 10, 18) << 90;
        // Weeks start on Monday and the current one runs up to today, so on Monday 12 January it
        // is one day long.
        QTest::newRow("this week on a Monday") << "this_week" << "" << "" << QDate(2026, 1, 12) << QDate(2026, 1, 12) << 1;
        // Sunday the 18th is the seventh day of the week that began on the 12th, not the first of
        // a new one.
        QTest::newRow("this week on a Sunday") << "this_week" << "" << "" << QDate(2026, 1, 18) << QDate(2026, 1, 12) << 7;
        // The 14th is a Wednesday in the week of the 12th, so the week before runs from the 5th to
        // the 11th, and it is whole.
        QTest::newRow("last week ends on a Sunday") << "last_week" << "" << "" << QDate(2026, 1, 14) << QDate(2026, 1, 5) << 7;
        // An end before the start doesn't give a negative or swapped range: the range shrinks to
        // the start day.
        QTest::newRow("custom ending before it starts") << "custom" << "2025-03-10" << "2025-03-01" << jan15
                                                        << QDate(2025, 3, 10) << 1;
        // A start that can't be read drops the custom range altogether, even though the end is a
        // valid date. What remains is this month up to today, 1 to 15 January.
        QTest::newRow("custom without a date") << "custom" << "soon" << "2025-03-01" << jan15 << QDate(2026, 1, 1) << 15;
        // A preset that isn't known falls back to the same month-to-date range as an unreadable
        // custom date.
        QTest::newRow("unknown key") << "fortnight" << "" << "" << jan15 << QDate(2026, 1, 1) << 15;
    }
    void periods()
    {
        QFETCH(QString, preset);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDate, today);
        QFETCH(QDate, first);
        QFETCH(int, days);
        // The columns are plain strings, so an empty one is turned into an absent date here. That
        // keeps "no date given" apart from a text that can't be read, such as "soon".
        const stats_usage::StatsUsagePeriod period{preset, start.isEmpty() ? std::nullopt : std::optional(start),
                                                   end.isEmpty() ? std::nullopt : std::optional(end)};
        const auto range = stats_usage::computePeriodRange(period, today, stats_usage::kPhonePeriods);
        QCOMPARE(range.first, first);
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(int(range.dayCount()), days);
    }

    void monthsAndLabels()
    {
        const QDate today(2026, 1, 15);
        // Months are counted from 1 here, from 0 in the sheet's grid.
        const auto month = [&today](int year, int monthIndex) {
            // The sheet's index 11 becomes month 12, December. Without the + 1 each expected range
            // below would be a month early.
            const auto period = stats_usage::monthPeriod(year, monthIndex + 1, today, stats_usage::kPhonePeriods);
            // An absent date turns into an empty string, so it shows up as a mismatch in the
            // comparison.
            return std::pair(period.startDate.value_or(QString()), period.endDate.value_or(QString()));
        };
        const auto label = [](const QString &preset, const std::optional<QString> &start) {
            return stats_usage::periodLabel({preset, start, std::nullopt}, stats_usage::kPhonePeriods);
        };
        // A month that is over is taken whole, from the 1st to the 31st.
        QCOMPARE(month(2025, 11), std::pair(QStringLiteral("2025-12-01"), QStringLiteral("2025-12-31")));
        // The current month stops at today, the 15th, so no days to come are asked for.
        QCOMPARE(month(2026, 0), std::pair(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-15")));
        // 2024 is a leap year, so February ends on the 29th.
        QCOMPARE(month(2024, 1), std::pair(QStringLiteral("2024-02-01"), QStringLiteral("2024-02-29")));
        // A custom period is named after the month of its start date; no end date is needed for
        // that.
        QCOMPARE(label(QStringLiteral("custom"), QStringLiteral("2025-12-01")), QStringLiteral("Dec 2025"));
        // The label falls back to this month just as computePeriodRange does for an unreadable
        // start, so the two agree on what is shown.
        QCOMPARE(label(QStringLiteral("custom"), QStringLiteral("later")), QStringLiteral("This month"));
        QCOMPARE(label(QStringLiteral("this_year"), std::nullopt), QStringLiteral("Year to date"));
    }

    // An empty selection stands for "all options", both in `pending` and in `result`. The rows
    // check the ways into and out of that special case.
    void toggling_data()
    {
        QTest::addColumn<QStringList>("pending");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("result");
        // Empty means a, b and c are all on, so switching b off has to spell out the two that
        // remain.
        QTest::newRow("from all, one off") << QStringList() << "b" << QStringList{"a", "c"};
        // Adding b completes the set, which is then stored as the empty list and not as a, b, c.
        QTest::newRow("back to all") << QStringList{"a", "c"} << "b" << QStringList();
        QTest::newRow("one less") << QStringList{"a", "c"} << "a" << QStringList{"c"};
        // Nothing selected can't be expressed, since the empty list already means all. Switching
        // off the last option therefore selects everything again.
        QTest::newRow("the only one off is all") << QStringList{"c"} << "c" << QStringList();
    }
    void toggling()
    {
        QFETCH(QStringList, pending);
        QFETCH(QString, id);
        QFETCH(QStringList, result);
        QCOMPARE(stats_usage::toggleFilterOption(pending, {"a", "b", "c"}, id), result);
    }

    // One value goes through three formatters. Credits have two decimals below 1,000 and grouped
    // digits from there on; numbers keep up to three decimals and then shorten to K and M; counts
    // are rounded to whole numbers.
    void numbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("credits");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("count");
        QTest::newRow("zero") << 0.0 << "0.00" << "0" << "0";
        // The count rounds the half up, 12.5 to 13, while the number drops the trailing zero that
        // credits keep.
        QTest::newRow("small") << 12.5 << "12.50" << "12.5" << "13";
        // The credits format is chosen by the value before rounding. 999.999 is below 1,000, so it
        // gets two decimals and no separator, although it rounds to 1000.00.
        QTest::newRow("just below a thousand") << 999.999 << "1000.00" << "999.999" << "1,000";
        QTest::newRow("a thousand") << 1000.0 << "1,000" << "1.0K" << "1,000";
        // From 1,000 on credits show at most one decimal: 1234.56 becomes 1,234.6, and the whole
        // 12345 below has none.
        QTest::newRow("grouped") << 1234.56 << "1,234.6" << "1.2K" << "1,235";
        QTest::newRow("thousands") << 12345.0 << "12,345" << "12.3K" << "12,345";
        // The unit is also chosen before rounding: 999999 is under a million, so it is divided by
        // 1,000, and 999.999 rounds to 1000.0 with a K.
        QTest::newRow("just below a million") << 999999.0 << "999,999" << "1000.0K" << "999,999";
        QTest::newRow("a million and a half") << 1500000.0 << "1,500,000" << "1.5M" << "1,500,000";
        QTest::newRow("fine decimals") << 12.3456 << "12.35" << "12.346" << "12";
        // Infinity gives a plain "0" in all three, so for credits it differs from a real zero,
        // which is "0.00".
        QTest::newRow("not finite") << qInf() << "0" << "0" << "0";
    }
    void numbers()
    {
        QFETCH(double, value);
        QFETCH(QString, credits);
        QFETCH(QString, number);
        QFETCH(QString, count);
        QCOMPARE(stats_usage::formatCredits(value), credits);
        QCOMPARE(stats_usage::formatNumber(value), number);
        QCOMPARE(stats_usage::formatCount(value), count);
    }

    void names_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("name");
        // The hyphen between GPT and its version stays, while the later ones turn into spaces.
        QTest::newRow("gpt mini") << "gpt-4o-mini" << "openai" << "GPT-4o Mini";
        // The provider is recognised without a "gpt" prefix as well.
        QTest::newRow("o3") << "o3-mini" << "openai" << "O3 Mini";
        QTest::newRow("gpt dotted") << "gpt-4.1" << "openai" << "GPT-4.1";
        // Hyphens between version digits become spaces too, so 3-5 reads "3 5" and not "3.5".
        QTest::newRow("claude") << "claude-3-5-sonnet" << "anthropic" << "Claude 3 5 Sonnet";
        QTest::newRow("gemini") << "gemini-2.5-pro" << "google" << "Gemini 2.5 Pro";
        // An embedding model isn't matched to a provider and counts as "other", but its name is
        // still put into words.
        QTest::newRow("embedding") << "text-embedding-3-small" << "other" << "Text Embedding 3 Small";
        // "70b" starts with a digit, so capitalising the words leaves it as it is.
        QTest::newRow("llama") << "llama-3.1-70b" << "meta" << "Llama 3.1 70b";
        QTest::newRow("empty") << "" << "other" << "";
    }
    void names()
    {
        QFETCH(QString, model);
        QFETCH(QString, provider);
        QFETCH(QString, name);
        QCOMPARE(stats_usage::modelProviderOf(model), provider);
        QCOMPARE(stats_usage::formatModelName(model), name);
    }

    void labelsAndInitials()
    {
        // The general rule: underscores become spaces and each word gets a capital.
        QCOMPARE(stats_usage::formatActivityLabel(QStringLiteral("file_upload")), QStringLiteral("File Upload"));
        // This type and the next have wording of their own. The general rule would give "Rag V2
        // Processing" and "Chat Completion".
        QCOMPARE(stats_usage::formatActivityLabel(QStringLiteral("rag_v2_processing")), QStringLiteral("Build Ai Knowledge"));
        QCOMPARE(stats_usage::formatActivityLabel(QStringLiteral("chat_completion")), QStringLiteral("AI Chat Completion"));
        // The first two words count, the third is dropped, and extra spaces before, between and
        // after them yield no empty initials.
        QCOMPARE(stats_usage::toInitials(QStringLiteral("  ada   byron lovelace ")), QStringLiteral("AB"));
        // A name of nothing but spaces still gives a sign to draw.
        QCOMPARE(stats_usage::toInitials(QStringLiteral("   ")), QStringLiteral("?"));
        QCOMPARE(stats_usage::toInitials(QStringLiteral("sora")), QStringLiteral("S"));
        // fromRgba takes the alpha byte as well, so the FF in front asks for a fully opaque
        // colour.
        QCOMPARE(stats_usage::modelProviderShade(QStringLiteral("gpt-4.1"), 1), QColor::fromRgba(0xFF4ADE80));
    }

    // December 2025 from the period sheet, then one model and one member:
    // the requests name them, and the figures are theirs.
    void decemberForOneMemberAndModel_data() { usage_dashboard::addLocales(); }
    // The three filters are set one after another and stay in force together, so the requests
    // after the last Apply have to carry all of them. Request counts are noted right before an
    // Apply, so that what is found afterwards belongs to it.
    void decemberForOneMemberAndModel()
    {
        QFETCH(QString, locale);
        usage_dashboard::PhoneUsage f(locale);
        QVERIFY(f.openUsage());
        QVERIFY(f.settled());
        QCOMPARE(f.usage()->preset(), QStringLiteral("last_90_days"));
        f.look(QStringLiteral("dashboard"));
        // The chip says what it does, not the period it shows.
        QCOMPARE(testing::accessibleNameOf(f.shown(QStringLiteral("statsUsagePeriodChip"))),
                 S::current().stats_usage_filter_period_chip_calendar_label());

        QVERIFY(f.clickShown(QStringLiteral("statsUsagePeriodChip")));
        QVERIFY(f.waitFor(QStringLiteral("periodSheet")));
        f.look(QStringLiteral("period-sheet"));
        // The sheet opens on the year of the app's fake clock, which stands in January 2026.
        QCOMPARE(f.shown(QStringLiteral("periodYear"))->property("text").toString(), QStringLiteral("2026"));
        // In January, February of this year is still to come.
        QVERIFY(!f.shown(QStringLiteral("periodMonth_1"))->isEnabled());
        // There is no way forward from the current year, so December 2025 has to be reached by
        // going back.
        QVERIFY(!f.shown(QStringLiteral("periodYearNext"))->isEnabled());
        QVERIFY(f.clickShown(QStringLiteral("periodYearPrevious")));
        QTRY_COMPARE(f.shown(QStringLiteral("periodYear"))->property("text").toString(), QStringLiteral("2025"));
        // Month items are counted from 0, so 11 is December, just as periodMonth_1 above is
        // February.
        QVERIFY(f.clickShown(QStringLiteral("periodMonth_11")));
        QTRY_COMPARE(f.shown(QStringLiteral("periodSheetSummary"))->property("text").toString(), QStringLiteral("Dec 2025"));
        // Noted after the month was picked but before Apply. The 90 day requests from opening the
        // page stay out of the search.
        const qsizetype before = f.standin().requests().size();
        QVERIFY(f.clickShown(QStringLiteral("periodSheetApply")));
        QTRY_COMPARE(f.usage()->startDate(), QStringLiteral("2025-12-01"));
        QTRY_VERIFY(!f.shown(QStringLiteral("periodSheet")));
        QTRY_VERIFY(!f.requestsOf(usage_dashboard::kDaily, before).isEmpty());
        // Copied on purpose: requestsOf returns a temporary list, and a reference into it would
        // dangle after this line.
        const standin::Request daily = f.requestsOf(usage_dashboard::kDaily, before).constFirst();
        QCOMPARE(daily.queryValue(QStringLiteral("timeRange")), QStringLiteral("custom"));
        QCOMPARE(daily.queryValue(QStringLiteral("startDate")), QStringLiteral("2025-12-01"));
        QCOMPARE(daily.queryValue(QStringLiteral("endDate")), QStringLiteral("2025-12-31"));
        QVERIFY(f.settled());
        // One entry per day from the 1st to the 31st. The position in this list is also the day's
        // number in the chart, as used further down.
        QCOMPARE(f.usage()->days().size(), 31);
        QCOMPARE(f.usage()->periodLabel(), QStringLiteral("Dec 2025"));

        // One model: every other one unticked, then Apply.
        const QVariantList models = f.usage()->modelOptions();
        // With a single model keepOnly would click nothing, the selection would stay "all", and
        // the requests would name no model.
        QVERIFY2(models.size() >= 2, "December has several models");
        const QString model = models.constFirst().toMap().value(QStringLiteral("id")).toString();
        QVERIFY(f.clickShown(QStringLiteral("statsUsageModelChip")));
        QVERIFY(f.waitFor(QStringLiteral("multiSelectSheet")));
        // Everything is still selected at this point, so there is nothing for "select all" to do
        // and it isn't shown.
        QVERIFY(!f.shown(QStringLiteral("multiSelectSelectAll")));
        QVERIFY(f.keepOnly(models, model));
        // The hint comes with the last ticked option, the one left after keepOnly.
        QTRY_VERIFY(f.shown(QStringLiteral("multiSelectLockHint")));
        f.look(QStringLiteral("model-sheet"));
        QVERIFY(f.clickShown(QStringLiteral("multiSelectApply")));
        QTRY_COMPARE(f.usage()->selectedModels(), QStringList{model});
        // The member sheet uses the same object name. If the model sheet were still there, the
        // wait for the next one would find the old sheet and click in it.
        QTRY_VERIFY(!f.shown(QStringLiteral("multiSelectSheet")));

        // One member the same way.
        const QVariantList members = f.usage()->memberOptions();
        QVERIFY2(members.size() >= 2, "December has several members");
        const QString member = members.constFirst().toMap().value(QStringLiteral("id")).toString();
        QVERIFY(f.clickShown(QStringLiteral("statsUsageMemberChip")));
        QVERIFY(f.waitFor(QStringLiteral("multiSelectSheet")));
        QVERIFY(f.keepOnly(members, member));
        f.look(QStringLiteral("member-sheet"));
        // Noted after the model was applied, so requests with a model but no member yet come
        // before this mark.
        const qsizetype chosen = f.standin().requests().size();
        QVERIFY(f.clickShown(QStringLiteral("multiSelectApply")));
        QTRY_COMPARE(f.usage()->selectedMembers(), QStringList{member});

        // The figures are asked for December, that model and that member.
        QTRY_VERIFY(!f.requestsOf(usage_dashboard::kDaily, chosen).isEmpty());
        for (const QString &path : {usage_dashboard::kDaily, usage_dashboard::kLog, QStringLiteral("/v1/billing/credits/summary/stats")}) {
            // The three requests may leave at different times, so each path is waited for on its
            // own, and a timeout names the one that didn't come.
            QTRY_VERIFY2(!f.requestsOf(path, chosen).isEmpty(), qPrintable(path));
            const standin::Request request = f.requestsOf(path, chosen).constLast();
            // The full list of values is compared, so a second model in the query would fail here
            // as well as a missing one.
            QCOMPARE(request.queryValues(QStringLiteral("model")), QStringList{model});
            QCOMPARE(request.queryValues(QStringLiteral("userId")), QStringList{member});
            QCOMPARE(request.queryValue(QStringLiteral("startDate")), QStringLiteral("2025-12-01"));
        }
        QVERIFY(f.settled());
        // One model gives one series at most. None is allowed too, because this member may not
        // have used this model in December.
        QVERIFY(f.usage()->series().size() <= 1);
        const QString chipText = f.shown(QStringLiteral("statsUsageModelChip"))->property("accessibleName").toString();
        // The label comes from the option list read before filtering. Just the end of the text is
        // compared, so words in front of the label don't matter.
        QVERIFY2(chipText.endsWith(models.constFirst().toMap().value(QStringLiteral("label")).toString()), qPrintable(chipText));
        f.look(QStringLiteral("december-one-member-model"));

        // A day with usage: its breakdown over the chart.
        const QVariantList days = f.usage()->days();
        // The latest day with usage: the plot opens at the latest days.
        int used = -1;
        // Runs backwards and stops at the first hit: with usage on days 3 and 20 it gives 20.
        // Without usage `used` stays -1 and the tooltip steps are skipped.
        for (int i = int(days.size()) - 1; i >= 0 && used < 0; --i) {
            if (days[i].toMap().value(QStringLiteral("total")).toDouble() > 0)
                used = i;
        }
        if (used >= 0) {
            QQuickItem *bar = f.find(QStringLiteral("statsUsageChartDay_%1").arg(used));
            QVERIFY(bar);
            // The plot has come to rest at its latest days before the tap.
            testing::scrollIntoView(f.find(QStringLiteral("statsUsageScroll")), f.find(QStringLiteral("statsUsageChart")));
            // The bar moves with the page, so the tap waits until scrolling has ended; otherwise
            // it could select another day.
            QVERIFY(testing::waitUntilStill(f.window()));
            QVERIFY(f.click(bar));
            QTRY_COMPARE(f.usage()->selectedDay(), used);
            QTRY_VERIFY(f.shown(QStringLiteral("statsUsageChartTooltip")));
            f.look(QStringLiteral("chart-tooltip"));
            // A tap on a plain part of the page puts the day away.
            QVERIFY(f.click(f.find(QStringLiteral("statsUsageChartSubtitle"))));
            // -1 is the state's value for "no day selected".
            QTRY_COMPARE(f.usage()->selectedDay(), -1);
            QVERIFY(!f.shown(QStringLiteral("statsUsageChartTooltip")));
        }

        // The log at the end of the page.
        QVERIFY(f.find(QStringLiteral("statsUsageLog")));
        testing::scrollIntoView(f.find(QStringLiteral("statsUsageScroll")), f.find(QStringLiteral("statsUsageLog")));
        f.look(QStringLiteral("log"));
    }

    // A switch of workspace while a filter sheet is open: the sheet goes,
    // the filters and figures start again for the new workspace.
    void workspaceSwitchWithSheetOpen()
    {
        // The period is first moved away from its default, because a reset to 90 days could not be
        // told from a period that never changed.
        usage_dashboard::PhoneUsage f(QStringLiteral("en_US"));
        QVERIFY(f.openUsage());
        QVERIFY(f.settled());
        QVERIFY(f.clickShown(QStringLiteral("statsUsagePeriodChip")));
        QVERIFY(f.waitFor(QStringLiteral("periodSheet")));
        QVERIFY(f.clickShown(QStringLiteral("periodPreset_last_7_days")));
        QVERIFY(f.clickShown(QStringLiteral("periodSheetApply")));
        QTRY_COMPARE(f.usage()->preset(), QStringLiteral("last_7_days"));
        QTRY_VERIFY(!f.shown(QStringLiteral("periodSheet")));
        QVERIFY(f.settled());
        QCOMPARE(f.usage()->days().size(), 7);

        QVERIFY(f.clickShown(QStringLiteral("statsUsageModelChip")));
        QVERIFY(f.waitFor(QStringLiteral("multiSelectSheet")));
        const qsizetype before = f.standin().requests().size();
        // The new workspace is written to the app's own auth cache instead of being picked on
        // screen, so the open sheet isn't closed by a click of the test.
        f.container().get<CacheAuth>().saveOriginalWorkspace(testing::workspaceRecord(testing::kStudioWorkspace, QStringLiteral("Studio")));

        QTRY_VERIFY(!f.shown(QStringLiteral("multiSelectSheet")));
        // Waits for a state object before the next line uses it, since the page may have none for
        // a moment during the switch.
        QTRY_VERIFY(f.usage());
        QTRY_COMPARE(f.usage()->preset(), QStringLiteral("last_90_days"));
        QVERIFY(f.usage()->selectedModels().isEmpty());
        QTRY_VERIFY(!f.requestsOf(usage_dashboard::kDaily, before).isEmpty());
        // Checks every daily request since the switch, not just the latest. One that still carried
        // the old workspace or the 7 day period would fail here.
        for (const standin::Request &request : f.requestsOf(usage_dashboard::kDaily, before)) {
            QCOMPARE(request.header("X-Org-Id"), testing::kStudioWorkspace.toUtf8());
            QCOMPARE(request.queryValue(QStringLiteral("timeRange")), QStringLiteral("last_90_days"));
        }
        QVERIFY(f.settled());
        QCOMPARE(f.usage()->days().size(), 90);
        f.look(QStringLiteral("after-switch"));
    }

    // A next page of the log that failed shows its error and a Retry, which
    // asks for the same page again.
    void failedNextPageRetries()
    {
        usage_dashboard::PhoneUsage f(QStringLiteral("en_US"));
        QVERIFY(f.openUsage());
        QVERIFY(f.settled());
        // A precondition of the test: with a single page of events, scrolling to the end would ask
        // for nothing.
        QVERIFY2(f.usage()->canLoadMore(), "90 days hold more than one page of events");
        const qsizetype before = f.standin().requests().size();
        // Set after the first page has loaded, so it meets the request for the next one. Nothing
        // is reset before the retry, which is expected to succeed.
        f.standin().faults().failWith("GET", usage_dashboard::kLog, 500);
        QQuickItem *scroll = f.find(QStringLiteral("statsUsageScroll"));
        QVERIFY(scroll);
        // A person scrolls down to the last row.
        const auto rows = testing::itemsNamed(f.window().contentItem(), QStringLiteral("statsUsageLogRow"));
        // One page is 50 rows; the checks below compare against this number.
        QCOMPARE(rows.size(), 50);
        // Reaching the end of the list is what asks for the next page; no button is pressed.
        testing::scrollIntoView(scroll, rows.constLast());
        QTRY_VERIFY(!f.requestsOf(usage_dashboard::kLog, before).isEmpty());
        QCOMPARE(f.requestsOf(usage_dashboard::kLog, before).constFirst().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        QTRY_VERIFY(f.shown(QStringLiteral("statsUsageLogMoreError")));
        // The failed page takes nothing away: the 50 rows already loaded stay in the list.
        QCOMPARE(f.usage()->logRows().size(), 50);
        testing::scrollIntoView(scroll, f.find(QStringLiteral("statsUsageLogMoreRetry")));
        f.look(QStringLiteral("log-next-page-failed"));

        QVERIFY(f.clickShown(QStringLiteral("statsUsageLogMoreRetry")));
        // Exactly two, the failed request and the retry. A third would mean the log had also asked
        // again by itself.
        QTRY_COMPARE(f.requestsOf(usage_dashboard::kLog, before).size(), 2);
        QCOMPARE(f.requestsOf(usage_dashboard::kLog, before).constLast().queryValue(QStringLiteral("page")), QStringLiteral("2"));
        // More than 50 and not exactly 100, because the second page may be the last and shorter.
        QTRY_VERIFY(f.usage()->logRows().size() > 50);
        QVERIFY(!f.shown(QStringLiteral("statsUsageLogMoreError")));
    }

    // A first page of the log that takes long says so, with a Retry that
    // asks again.
    void slowFirstPageOffersRetry()
    {
        usage_dashboard::PhoneUsage f(QStringLiteral("en_US"));
        // Set before the page opens, so that the first request for the log is the one held back.
        // settled() can't be used after that, as it waits for the log to finish.
        f.standin().faults().delay("GET", usage_dashboard::kLog, 4000);
        QVERIFY(f.openUsage());
        QTRY_COMPARE(f.usage()->logStatus(), QStringLiteral("loading"));
        // Moving the fake clock 8000 ms on brings up the notice without the test waiting that
        // long.
        f.clock().advance(8000);
        QTRY_VERIFY(f.shown(QStringLiteral("statsUsageLogSlow")));
        f.look(QStringLiteral("log-slow"));
        // The held first request is already counted here, so what comes after this mark was sent
        // by the Retry.
        const qsizetype before = f.standin().requests().size();
        QVERIFY(f.clickShown(QStringLiteral("statsUsageLogSlowRetry")));
        QTRY_VERIFY(!f.requestsOf(usage_dashboard::kLog, before).isEmpty());
        QTRY_COMPARE(f.usage()->logStatus(), QStringLiteral("rows"));
        QVERIFY(!f.shown(QStringLiteral("statsUsageLogSlow")));
    }

    // Event types that failed to load: the chip's red mark unfolds a retry
    // line, whose Retry loads them; then the chip opens the type sheet.
    void failedEventTypesRetry()
    {
        usage_dashboard::PhoneUsage f(QStringLiteral("en_US"));
        // Has to be in place before the dashboard opens, because the event types are loaded with
        // it.
        f.standin().faults().failWith("GET", QStringLiteral("/v1/billing/credits/summary/breakdown"), 500, {}, 2);
        QVERIFY(f.openUsage());
        QTRY_VERIFY(f.usage()->typeOptionsFailed());
        QVERIFY(!f.shown(QStringLiteral("statsUsageTypeRetry")));
        // The same chip has two effects: with failed types it unfolds the retry line, and once
        // they are loaded the click further down opens the sheet.
        QVERIFY(f.clickShown(QStringLiteral("statsUsageTypeChip")));
        QTRY_VERIFY(f.shown(QStringLiteral("statsUsageTypeRetry")));
        f.look(QStringLiteral("event-types-failed"));
        QVERIFY(f.clickShown(QStringLiteral("statsUsageTypeRetry")));
        QTRY_VERIFY(!f.usage()->typeOptions().isEmpty());
        QVERIFY(!f.shown(QStringLiteral("statsUsageTypeRetry")));
        QVERIFY(f.clickShown(QStringLiteral("statsUsageTypeChip")));
        QVERIFY(f.waitFor(QStringLiteral("multiSelectSheet")));
        const QString type = f.usage()->typeOptions().constFirst().toMap().value(QStringLiteral("id")).toString();
        QVERIFY(f.keepOnly(f.usage()->typeOptions(), type));
        const qsizetype before = f.standin().requests().size();
        QVERIFY(f.clickShown(QStringLiteral("multiSelectApply")));
        QTRY_COMPARE(f.usage()->selectedTypes(), QStringList{type});
        QTRY_VERIFY(!f.requestsOf(usage_dashboard::kLog, before).isEmpty());
        const standin::Request request = f.requestsOf(usage_dashboard::kLog, before).constLast();
        QCOMPARE(request.queryValues(QStringLiteral("activityType")), QStringList{type});
        // A changed filter starts the log over at page 1, as a later page would skip the first
        // matches.
        QCOMPARE(request.queryValue(QStringLiteral("page")), QStringLiteral("1"));
    }

    // The enum travels as an int column, which leaves -1 free for "opens nothing".
    void rowTargets_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("kind"); // -1: none
        QTest::newRow("document") << "document" << "doc_007" << int(stats_usage::LogRowNavigation::Document);
        // The type alone isn't enough: the id must look like a document's as well, so "file_007"
        // has no target while "doc_007" has one.
        QTest::newRow("document of another kind") << "document" << "file_007" << -1;
        QTest::newRow("conversation") << "conversation" << "conv-101" << int(stats_usage::LogRowNavigation::Conversation);
        // For an exported file the id names the conversation it came from, so the target is of the
        // conversation kind.
        QTest::newRow("exported file opens its conversation") << "file_export" << "conv-102"
                                                              << int(stats_usage::LogRowNavigation::Conversation);
        QTest::newRow("no id") << "conversation" << "" << -1;
        QTest::newRow("canvas") << "canvas" << "cv-1" << -1;
        QTest::newRow("no type") << "" << "conv-101" << -1;
    }
    void rowTargets()
    {
        QFETCH(QString, type);
        QFETCH(QString, id);
        QFETCH(int, kind);
        // An empty type is passed as absent, but an empty id as a present, empty string. The "no
        // id" row thus checks that an id has to hold text, not merely be there.
        const auto target = stats_usage::resolveLogRowNavigation(type.isEmpty() ? std::nullopt : std::optional(type),
                                                                 std::optional(id));
        // First whether there is a target at all, then its kind. Reading `target` without one
        // would be undefined, hence the if.
        QCOMPARE(target.has_value(), kind >= 0);
        if (target) {
            QCOMPARE(int(target->kind), kind);
            QCOMPARE(target->resourceId, id);
        }
    }

    // A tap on a log row that names a conversation opens it on the chat
    // tab; a row whose resource is gone opens nothing; a knowledge
    // document's row shows it is opening until its preview is asked for.
    void rowOpensItsConversation_data() { usage_dashboard::addLocales(); }
    // The conversation comes last, because opening it leaves the settings tab that the checks of
    // the other two rows rely on.
    void rowOpensItsConversation()
    {
        QFETCH(QString, locale);
        usage_dashboard::PhoneUsage f(locale);
        QVERIFY(f.openUsage());
        QVERIFY(f.settled());
        // The stand-in's conversations of the workspace, by title.
        QHash<QString, QString> conversations;
        for (const auto &stored : f.standin().data()[QStringLiteral("chat")]["conversations"]) {
            // Limited to titled conversations of the workspace the app is signed in to, since log
            // rows are matched by title alone. For a repeated title the last id would win, so the
            // titles need to differ.
            if (stored.value("orgId", "") == testing::kLabsWorkspace.toStdString() && !stored.value("title", "").empty())
                conversations.insert(QString::fromStdString(stored.value("title", "")), QString::fromStdString(stored.value("id", "")));
        }
        // -1 means not found yet, and the first row of each kind is kept. Rows of conversation,
        // document, gone, document would give 0, 2 and 1.
        int conversationRow = -1, goneRow = -1, documentRow = -1;
        const QVariantList rows = f.usage()->logRows();
        for (int i = 0; i < rows.size(); ++i) {
            const QVariantMap row = rows[i].toMap();
            const QString resource = row.value(QStringLiteral("resource")).toString();
            if (conversationRow < 0 && conversations.contains(resource))
                conversationRow = i;
            else if (goneRow < 0 && row.value(QStringLiteral("unavailable")).toBool())
                goneRow = i;
            else if (documentRow < 0 && row.value(QStringLiteral("openable")).toBool() && resource.endsWith(u".pdf"))
                documentRow = i;
        }
        QVERIFY2(conversationRow >= 0 && goneRow >= 0 && documentRow >= 0, "the log holds every kind of row");
        QVERIFY(f.find(QStringLiteral("statsUsageLogRowChevron")));

        // Gone: nothing opens.
        auto &pages = f.container().get<PageIndexProvider>();
        QQuickItem *gone = f.logRow(goneRow);
        QVERIFY(gone);
        QVERIFY(!gone->isEnabled());
        // A person's tap on it, disabled as it is.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {},
                          gone->mapToScene(QPointF(gone->width() / 2, gone->height() / 2)).toPoint());
        // Lets queued events run, so a page that the tap had opened by mistake would be seen by
        // the check below.
        testing::drainEvents();
        QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Settings));

        // A document: the row says it is opening while the service is asked
        // for the file, a second tap meanwhile asks nothing more, and the
        // tab stays.
        const QString detail = QStringLiteral("/v1/documents/detail/:id");
        // Without the delay the row could be done opening before it was looked at and tapped a
        // second time.
        f.standin().faults().delay("GET", detail, 800);
        const qsizetype detailsBefore = f.standin().requests("GET", detail).size();
        QQuickItem *document = f.logRow(documentRow);
        QVERIFY(document);
        QVERIFY(f.click(document));
        // Searched inside this row, because other rows may hold an item of the same name. value(0)
        // gives null for an empty list, so the item is tested before isVisible is called.
        QTRY_VERIFY(testing::itemsNamed(document, QStringLiteral("statsUsageLogRowResolving")).value(0)
                    && testing::itemsNamed(document, QStringLiteral("statsUsageLogRowResolving")).value(0)->isVisible());
        QQuickItem *resolving = testing::itemsNamed(document, QStringLiteral("statsUsageLogRowResolving")).value(0);
        QCOMPARE(testing::accessibleNameOf(resolving), S::current().stats_usage_log_resolving());
        QVERIFY(!testing::itemsNamed(document, QStringLiteral("statsUsageLogRowChevron")).value(0)->isVisible());
        // Grabbed directly and not through look(), which first waits for the window to be still;
        // this state lasts no longer than the delayed answer.
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("stats-usage-log-row-opening-handheld-") + locale.left(2))
                     .isEmpty());
        QVERIFY(f.click(document));
        QTRY_VERIFY(!resolving->isVisible());
        // Two taps, one request: the second came while the first was still being answered.
        QCOMPARE(f.standin().requests("GET", detail).size(), detailsBefore + 1);
        // The row's own document id was sent, not its title.
        QVERIFY(f.standin().requests("GET", detail).constLast().target.contains("/detail/doc"));
        QVERIFY(testing::itemsNamed(document, QStringLiteral("statsUsageLogRowChevron")).value(0)->isVisible());
        QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Settings));
        // The preview sheet opens over the tab (or, for a file the person
        // may not open, the dialog that says so); Escape closes it.
        QTRY_VERIFY_WITH_TIMEOUT(f.shown(QStringLiteral("filePreviewSheetTitle")) || f.shown(QStringLiteral("dialogPrimary")),
                                 10000);
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        // The sheet or dialog has to be gone before the next row is tapped, as it lies over the
        // log.
        QTRY_VERIFY_WITH_TIMEOUT(!f.shown(QStringLiteral("filePreviewSheetTitle")) && !f.shown(QStringLiteral("dialogPrimary")),
                                 10000);
        QVERIFY(testing::waitUntilStill(f.window()));

        // A conversation: the chat tab shows it.
        QQuickItem *row = f.logRow(conversationRow);
        QVERIFY(row);
        f.look(QStringLiteral("log-rows"));
        const QString title = rows[conversationRow].toMap().value(QStringLiteral("resource")).toString();
        QVERIFY(f.click(row));
        QTRY_COMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Chat));
        QTRY_VERIFY(f.shown(QStringLiteral("chatConversation")));
        QCOMPARE(f.shown(QStringLiteral("chatConversationTitle"))->property("text").toString(), title);
        auto *home = f.find(QStringLiteral("homeScreen"))->findChild<HomeScreenState *>();
        QVERIFY(home);
        // The title on screen could belong to another conversation with the same name, so the id
        // is compared too.
        QCOMPARE(home->selectedConversationId(), conversations.value(title));
        // The request to open has been used up. One left behind would still be waiting after the
        // conversation is on screen.
        QVERIFY(!f.container().get<PendingConversationOpenProvider>().state().hasRequest());
        f.look(QStringLiteral("log-row-opened"));
    }

    // Plan figures that were shown and fail to refresh when the dashboard
    // opens again stay, and a toast says the refresh failed.
    void failedPlanRefreshToasts_data() { usage_dashboard::addLocales(); }
    void failedPlanRefreshToasts()
    {
        QFETCH(QString, locale);
        usage_dashboard::PhoneUsage f(locale);
        QVERIFY(f.openUsage());
        QVERIFY(f.settled());
        // A copy of the figures, needed because the page and its state go away before they are
        // compared.
        const QVariantMap figures = f.usage()->allocation();
        QVERIFY(f.clickShown(QStringLiteral("settingTitleRow")));
        // Uses find and not shown, so it waits until the page no longer exists. Otherwise
        // openUsageFromMenu could take the old page for the new one.
        QTRY_VERIFY(!f.find(QStringLiteral("statsUsageDashboardPage")));
        // Set after the first load, so there are figures to keep. Failing that load would leave
        // nothing to compare.
        f.standin().faults().failWith("GET", QStringLiteral("/v1/billing/subscriptions/current"), 500);
        QVERIFY(f.openUsageFromMenu());
        QTRY_COMPARE(f.textOf(QStringLiteral("toastMessage")), S::current().stats_usage_allocation_refresh_failed());
        // The comparison above takes its text from the same source as the app and would pass with
        // any wording, so the English text is spelled out once.
        if (locale.startsWith(u"en"))
            QCOMPARE(f.textOf(QStringLiteral("toastMessage")), QStringLiteral("Couldn't refresh — pull to try again"));
        // The reopened page still counts as "ready": the earlier figures outlived the page that
        // loaded them, and the failure shows in the toast alone.
        QCOMPARE(f.usage()->allocationStatus(), QStringLiteral("ready"));
        QCOMPARE(f.usage()->allocation(), figures);
        QVERIFY(f.shown(QStringLiteral("statsUsageAllocation")));
        f.look(QStringLiteral("plan-refresh-failed"));
    }

    // With no workspace known, nothing is asked for: after the wait the
    // dashboard says so, and the figures come once a workspace is there.
    void waitsForAWorkspace()
    {
        testing::ApiTestEnv env({.fakeClock = true});
        // The member is signed in, but the record names no workspace.
        env.auth().saveOriginalWorkspace(testing::workspaceRecord(std::nullopt));
        const qsizetype before = env.standin().requests().size();
        // Built on the environment's container, so it is declared after `env` and destroyed before
        // it.
        StatsUsageDashboardState state(env.container());
        // A missing workspace isn't reported at once, as it may still arrive; the message comes
        // after the wait.
        QVERIFY(!state.noWorkspace());
        QVERIFY(env.settle([&state] { return state.noWorkspace(); }, 150, 4000));
        // Other requests are allowed in this time; just those under /v1/billing must not be among
        // them.
        for (qsizetype i = before; i < env.standin().requests().size(); ++i)
            QVERIFY2(!env.standin().requests()[i].path.startsWith(u"/v1/billing"), "no usage request without a workspace");
        // Both parts end in an error instead of staying in "loading" without end.
        QCOMPARE(state.logStatus(), QStringLiteral("error"));
        QCOMPARE(state.chartStatus(), QStringLiteral("error"));

        // The same state object is kept, so it has to notice the new workspace by itself and start
        // its requests.
        env.auth().saveOriginalWorkspace(testing::workspaceRecord(testing::kLabsWorkspace));
        QVERIFY(env.settle([&] { return !state.noWorkspace() && state.logStatus() == u"rows"; }));
        // Without this flag the loop would also pass if no usage request had been sent at all.
        bool asked = false;
        for (qsizetype i = before; i < env.standin().requests().size(); ++i) {
            const standin::Request &request = env.standin().requests()[i];
            if (request.path.startsWith(u"/v1/billing")) {
                asked = true;
                QCOMPARE(request.header("X-Org-Id"), testing::kLabsWorkspace.toUtf8());
            }
        }
        QVERIFY(asked);
    }
};

// The class with Q_OBJECT is declared in this .cpp, so its generated meta-object code has to be
// included here, after the class; without it the test would not link.
KESTRUM_REGISTER_TEST(TestStatsUsageDashboard)
#include "tst_stats_usage_dashboard.moc"
