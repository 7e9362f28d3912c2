#pragma once

// What the drawing benchmarks share: a scroll step drawn as one frame, and
// the frame times reported as percentiles.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrum::bench {

// Scrolls `list` (a Flickable) by `step` pixels, back to the top past its
// end, and draws one frame of `window`: the milliseconds that frame took.
inline double scrollAndRender(QQuickWindow &window, QQuickItem &list, qreal step)
{
    const qreal end = list.property("contentHeight").toReal() - list.height();
    qreal y = list.property("contentY").toReal() + step;
    if (y > end)
        y = 0;
    QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
    QElapsedTimer timer;
    timer.start();
    list.setProperty("contentY", y);
    window.requestUpdate();
    swapped.wait(5000);
    return timer.nsecsElapsed() / 1e6;
}

// p50, p95 and the longest of `frames` (sorted in place), and how many took
// over 8 ms; each counter's name starts with `prefix`.
inline void reportFrameTimes(benchmark::State &state, std::vector<double> &frames, const std::string &prefix = {})
{
    std::sort(frames.begin(), frames.end());
    if (frames.empty())
        return;
    state.counters[prefix + "p50_ms"] = frames[frames.size() / 2];
    state.counters[prefix + "p95_ms"] = frames[frames.size() * 95 / 100];
    state.counters[prefix + "max_ms"] = frames.back();
    state.counters[prefix + "over_8ms"] = double(std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 8; }));
}

// Scrolls `view` of `window` by `step` pixels a frame, one frame an
// iteration: each frame's work as the iteration time, reported as above.
inline void scrollFrames(benchmark::State &state, QQuickWindow &window, QQuickItem &view, qreal step)
{
    std::vector<double> frames;
    for (auto _ : state) {
        const double ms = scrollAndRender(window, view, step);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    reportFrameTimes(state, frames);
}

} // namespace kestrum::bench
