// The usage chart at its largest: 400 days stacked by six series (five
// named and "Other"). Measures building the bars from the daily rows, and
// one frame that builds them, hands them to the painted chart and draws it
// (the pointer moving to another bar each frame), against the 16 ms of one
// frame at 60 Hz.
//
// The window's own first frame (the renderer set up, the scene's first
// drawing) comes before the frames measured, as it has long come before a
// person opens the usage page; its time is reported on its own
// (window_first_ms), for the chart's window and the yardstick's.
//
// Beside the frame, in the same run and measured the same way, the yardstick
// (plainBarsPaint): a painted item of the chart's size in a window of the
// same size, a plain QPainter filling as many rectangles per frame as the
// chart has bar pieces (each day's pieces stacked in its column, one colour
// per series; no rounding, antialiasing, gridlines or labels). Building the
// bars (buildSeries) has no plain counterpart: ranking the series and
// stacking each day is the chart's own rule, and a plain version of it would
// be the same work written again.
//
//   ./bin/bench_usage_chart

#include "frame_times.h"
#include "offscreen_app.h"
#include "pages/stats_usage/daily_series.h"
#include "pages/stats_usage/usage_chart_item.h"

#include <QPainter>
#include <QQuickPaintedItem>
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

// Shows `window` and draws its first frame; the milliseconds that took.
double showWindow(QQuickWindow &window)
{
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer timer;
    timer.start();
    window.show();
    window.requestUpdate();
    swapped.wait(5000);
    return timer.nsecsElapsed() / 1e6;
}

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
    const double first = showWindow(window);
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
    state.counters["window_first_ms"] = first;
}
BENCHMARK(buildAndPaint)->Unit(benchmark::kMillisecond)->Iterations(200);

// The yardstick's item: `pieces[i]` rectangles stacked in column i.
class PlainBars : public QQuickPaintedItem {
public:
    PlainBars(QList<int> pieces, QQuickItem *parent) : QQuickPaintedItem(parent), m_pieces(std::move(pieces)) {}

    void paint(QPainter *painter) override
    {
        static const QColor colors[] = {QColor(0x63, 0x66, 0xf1), QColor(0x22, 0xc5, 0x5e), QColor(0xf5, 0x9e, 0x0b),
                                        QColor(0xef, 0x44, 0x44), QColor(0x06, 0xb6, 0xd4), QColor(0x9c, 0xa3, 0xaf)};
        const qreal column = width() / qMax<qsizetype>(1, m_pieces.size());
        const qreal piece = UsageChartItem::kPlotHeight / 6;
        for (qsizetype i = 0; i < m_pieces.size(); ++i) {
            for (int j = 0; j < m_pieces[i]; ++j)
                painter->fillRect(QRectF(i * column, UsageChartItem::kPlotHeight - (j + 1) * piece, column * 0.7, piece),
                                  colors[j % 6]);
        }
    }

private:
    QList<int> m_pieces;
};

void plainBarsPaint(benchmark::State &state)
{
    const stats_usage::DailySeriesResult bars =
        stats_usage::computeDailySeriesResult(QStringLiteral("model"), yearOfRows(), kRange);
    QList<int> pieces;
    int total = 0;
    for (const stats_usage::DayPoint &day : bars.days) {
        pieces.append(int(day.segments.size()));
        total += int(day.segments.size());
    }
    QQuickWindow window;
    window.resize(1366, 768);
    auto *plain = new PlainBars(pieces, window.contentItem());
    plain->setSize(QSizeF(760, UsageChartItem::kPlotHeight + UsageChartItem::kStripGap + UsageChartItem::kStripHeight));
    const double first = showWindow(window);
    std::vector<double> frames;
    for (auto _ : state) {
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        plain->update();
        window.requestUpdate();
        swapped.wait(5000);
        frames.push_back(timer.nsecsElapsed() / 1e6);
    }
    bench::reportFrameTimes(state, frames);
    state.counters["rectangles"] = total;
    state.counters["window_first_ms"] = first;
}
BENCHMARK(plainBarsPaint)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv);
    return app.runBenchmarks();
}
