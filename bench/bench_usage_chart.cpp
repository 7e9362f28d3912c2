// The usage chart at its largest: 400 days stacked by six series (five
// named and "Other"). Measures building the bars from the daily rows, and
// one frame that builds them, hands them to the painted chart and draws it
// (the pointer moving to another bar each frame), against the 16 ms of one
// frame at 60 Hz.
//
//   ./bin/bench_usage_chart

#include "frame_times.h"
#include "offscreen_app.h"
#include "pages/stats_usage/daily_series.h"
#include "pages/stats_usage/usage_chart_item.h"

#include <QQuickWindow>

#include <random>

using namespace kestrum;

namespace {

constexpr int kDays = 400;
const QDate kLast(2026, 3, 18);

QList<models::CustomerUsage> yearOfRows()
{
    const char *models[] = {"claude-sonnet-4", "gpt-4.1", "gemini-2.5-pro", "llama-3.1-70b", "mistral-large", "o3-mini", "gpt-4o-mini"};
    std::mt19937 random(7);
    QList<models::CustomerUsage> rows;
    for (int back = kDays - 1; back >= 0; --back) {
        models::CustomerUsage row;
        row.date = kLast.addDays(-back).toString(Qt::ISODate);
        double total = 0;
        for (const char *model : models) {
            const double credits = double(random() % 5000) / 10.0;
            row.usageByModel.entries.append({QString::fromLatin1(model), credits});
            total += credits;
        }
        row.totalCreditsUsed = total;
        rows.append(row);
    }
    return rows;
}

const stats_usage::PeriodRange kRange{kLast.addDays(-(kDays - 1)), kLast};

void buildSeries(benchmark::State &state)
{
    const QList<models::CustomerUsage> rows = yearOfRows();
    for (auto _ : state) {
        auto result = stats_usage::computeDailySeriesResult(QStringLiteral("model"), rows, kRange);
        benchmark::DoNotOptimize(result);
    }
    state.counters["days"] = kDays;
}
BENCHMARK(buildSeries)->Unit(benchmark::kMillisecond);

void buildAndPaint(benchmark::State &state)
{
    const QList<models::CustomerUsage> rows = yearOfRows();
    QQuickWindow window;
    window.resize(1366, 768);
    auto *chart = new UsageChartItem(window.contentItem());
    chart->setSize(QSizeF(760, chart->implicitHeight()));
    window.show();
    std::vector<double> frames;
    int hovered = 0;
    for (auto _ : state) {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        UsageChartData data;
        data.result = std::make_shared<stats_usage::DailySeriesResult>(
            stats_usage::computeDailySeriesResult(QStringLiteral("model"), rows, kRange));
        chart->setChartData(data);
        chart->setHoveredIndex(hovered);
        hovered = (hovered + 37) % kDays;
        window.requestUpdate();
        swapped.wait(5000);
        frames.push_back(timer.nsecsElapsed() / 1e6);
    }
    bench::reportFrameTimes(state, frames);
}
BENCHMARK(buildAndPaint)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv);
    return app.runBenchmarks();
}
