// The answer renderer: one streaming tick on a 20 KB answer (re-render the
// whole text, diff the rows, lay the view out) and the first render of a
// finished 100 KB answer, each as blocks only and as the laid-out view in a
// 1366 x 768 window drawn by the software renderer.
//
// Beside each, in the same run and measured the same way on the same text,
// the yardstick: Qt's own Markdown path. QTextDocument::setMarkdown for the
// block figures (BM_StreamingTickMarkdown20KB, BM_FirstRenderMarkdown100KB),
// and a Text of Text.MarkdownText as wide as the answer, laid out and drawn
// in the same window, for the view figures (BM_StreamingTickMarkdownView20KB,
// BM_FirstRenderMarkdownView100KB).
//
// And beside the first render's blocks, an established Markdown renderer:
// markdown-it under Node rendering the same 100 KB to HTML
// (BM_FirstRenderMarkdownIt100KB; Node times its own warm passes and
// reports their median). It runs when KESTRUM_MARKDOWN_IT_DIR names a
// folder with bench/markdown_npm installed (scripts/bench-answer-render
// installs it into the build folder and runs the rounds), and is skipped
// otherwise.
//
//   ./build/dev/bin/bench_answer_render

#include "harness/scene.h"
#include "offscreen_app.h"
#include "services/rendering/answer_block_model.h"
#include "services/rendering/answer_renderer.h"
#include "widgets/answer/answer_view_state.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextDocument>

#include <functional>

using namespace kestrum;

namespace {

// Markdown of the kind answers hold, English and Korean, with citations,
// lists, a table and code now and then.
QString answerOf(qsizetype size)
{
    QString text = u"# 분기 보고 요약\n\n"_qs;
    for (int i = 0; text.size() < size; ++i) {
        text += QStringLiteral("3분기 매출은 전년 대비 **12%%** 증가했습니다 [%1]. The operating margin rose to 18%% "
                               "and the outlook is *stable* [%2].\n\n- 서울: +8%%\n- Busan: +15%% [%1]\n- Jeju: flat\n\n")
                    .arg(i % 9 + 1)
                    .arg(i % 7 + 1);
        if (i % 5 == 0)
            text += u"| Region | Growth |\n|---|--:|\n| Seoul | 8% |\n| Busan | **15%** [2] |\n\n"_qs;
        if (i % 7 == 0)
            text += u"```python\ndef growth(a, b):\n    return (b - a) / a\n```\n\n"_qs;
    }
    return text;
}

const QByteArray kView = R"(
import QtQuick
import Kestrum
Flickable {
    width: 1366; height: 768
    contentHeight: answer.height
    property alias answer: answer
    AnswerView { id: answer; x: 283; width: 800 }
}
)";

// The yardstick's view: Qt's Markdown text where the answer would be.
const QByteArray kMarkdownView = R"(
import QtQuick
Flickable {
    width: 1366; height: 768
    contentHeight: answer.height
    property alias answer: answer
    Text { id: answer; x: 283; width: 800; wrapMode: Text.Wrap; textFormat: Text.MarkdownText }
}
)";

// One frame as the application makes it: posted work (the answer's layout
// settling) done, then the window laid out and drawn.
void frame(testing::Scene &window)
{
    QCoreApplication::processEvents();
    (void)window.window().grabWindow();
}

void BM_StreamingTickBlocks20KB(benchmark::State &state)
{
    const QString text = answerOf(20 * 1024);
    rendering::RenderOptions options;
    options.streaming = true;
    rendering::AnswerBlockModel model;
    // Arg 1: with the pieces of the previous tick kept, as the view does.
    rendering::RenderCache cache;
    rendering::RenderCache *kept = state.range(0) == 1 ? &cache : nullptr;
    model.setBlocks(rendering::renderAnswer(text.left(text.size() - 64), options, kept));
    qsizetype n = text.size() - 64;
    for (auto _ : state) {
        n = n + 2 > text.size() ? text.size() - 64 : n + 2;
        model.setBlocks(rendering::renderAnswer(text.left(n), options, kept));
    }
}
BENCHMARK(BM_StreamingTickBlocks20KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StreamingTickMarkdown20KB(benchmark::State &state)
{
    const QString text = answerOf(20 * 1024);
    QTextDocument document;
    document.setMarkdown(text.left(text.size() - 64));
    qsizetype n = text.size() - 64;
    for (auto _ : state) {
        n = n + 2 > text.size() ? text.size() - 64 : n + 2;
        document.setMarkdown(text.left(n));
        benchmark::DoNotOptimize(document.blockCount());
    }
}
BENCHMARK(BM_StreamingTickMarkdown20KB)->Unit(benchmark::kMillisecond);

void BM_FirstRenderBlocks100KB(benchmark::State &state)
{
    const QString text = answerOf(100 * 1024);
    for (auto _ : state) {
        rendering::AnswerBlockModel model;
        model.setBlocks(rendering::renderAnswer(text, {}));
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(BM_FirstRenderBlocks100KB)->Unit(benchmark::kMillisecond);

void BM_FirstRenderMarkdown100KB(benchmark::State &state)
{
    const QString text = answerOf(100 * 1024);
    for (auto _ : state) {
        QTextDocument document;
        document.setMarkdown(text);
        benchmark::DoNotOptimize(document.blockCount());
    }
}
BENCHMARK(BM_FirstRenderMarkdown100KB)->Unit(benchmark::kMillisecond);

// The same text rendered to HTML by markdown-it under Node: one run of
// Node an iteration, its median pass the iteration's time.
void BM_FirstRenderMarkdownIt100KB(benchmark::State &state)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    const QString folder = qEnvironmentVariable("KESTRUM_MARKDOWN_IT_DIR");
    const QString script = QDir(folder).filePath(QStringLiteral("render.js"));
    if (node.isEmpty() || folder.isEmpty() || !QFile::exists(script)) {
        state.SkipWithError("markdown-it is not installed (scripts/bench-answer-render installs it)");
        return;
    }
    const QByteArray text = answerOf(100 * 1024).toUtf8();
    QTemporaryFile answer;
    if (!answer.open() || answer.write(text) != text.size() || !answer.flush()) {
        state.SkipWithError("the answer could not be written");
        return;
    }
    for (auto _ : state) {
        QProcess run;
        run.start(node, {script, answer.fileName()});
        run.waitForFinished(120000);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral(R"(seconds_per_pass=([0-9.e-]+))"))
                                                  .match(QString::fromUtf8(run.readAllStandardOutput()));
        if (!match.hasMatch()) {
            state.SkipWithError("node gave no figure");
            return;
        }
        state.SetIterationTime(match.captured(1).toDouble());
    }
}
BENCHMARK(BM_FirstRenderMarkdownIt100KB)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Sets the text of the view an answer benchmark draws.
using SetText = std::function<void(const QString &)>;

// Streaming ticks on `view` in `root` of `window`, the text set by `setText`.
void streamingTicks(benchmark::State &state, testing::Scene &window, QQuickItem &root, QQuickItem &view,
                    const SetText &setText)
{
    const QString text = answerOf(20 * 1024);
    setText(text.left(text.size() - 64));
    frame(window);
    // Arg 1: the view follows the end of the answer as the chat does while
    // it streams, so the growing block is on screen; 0: the top is shown.
    const bool followEnd = state.range(0) == 1;
    qsizetype n = text.size() - 64;
    for (auto _ : state) {
        n = n + 2 > text.size() ? text.size() - 64 : n + 2;
        setText(text.left(n));
        benchmark::DoNotOptimize(view.height());
        if (followEnd)
            root.setProperty("contentY", qMax<qreal>(0, view.height() - 768));
        frame(window);
    }
}

// The view: the text set, then the window laid out and drawn (software).
void BM_StreamingTickView20KB(benchmark::State &state)
{
    testing::Scene window({.size = QSize(1366, 768)});
    QQuickItem *root = window.load(kView);
    auto *view = root->property("answer").value<QQuickItem *>();
    auto *answer = view->property("viewState").value<AnswerViewState *>();
    answer->setStreaming(true);
    streamingTicks(state, window, *root, *view, [answer](const QString &text) { answer->setText(text); });
}
BENCHMARK(BM_StreamingTickView20KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StreamingTickMarkdownView20KB(benchmark::State &state)
{
    testing::Scene window({.size = QSize(1366, 768)});
    QQuickItem *root = window.load(kMarkdownView);
    auto *view = root->property("answer").value<QQuickItem *>();
    streamingTicks(state, window, *root, *view, [view](const QString &text) { view->setProperty("text", text); });
}
BENCHMARK(BM_StreamingTickMarkdownView20KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One paragraph of `size` characters without a blank line, English and
// Korean sentences, as a model writes a long answer of prose.
QString longParagraphOf(qsizetype size)
{
    QString text;
    for (int i = 0; text.size() < size; ++i) {
        text += i % 2 == 0 ? QStringLiteral("The leave policy gives fifteen days a year, more with each year served. ")
                           : QStringLiteral("연차는 입사 첫해에 열다섯 날이 주어지고 근속 연수에 따라 늘어납니다. ");
    }
    return text;
}

// Streaming ticks at the end of one long paragraph (Arg: its length), the
// view following the end as the chat does: what a tick lays out of the
// paragraph it grows.
void BM_StreamingTickLongParagraphView(benchmark::State &state)
{
    testing::Scene window({.size = QSize(1366, 768)});
    QQuickItem *root = window.load(kView);
    auto *view = root->property("answer").value<QQuickItem *>();
    auto *answer = view->property("viewState").value<AnswerViewState *>();
    answer->setStreaming(true);
    // Over its last thousand characters, so that the lines the ticks start
    // (and the scrolls they make) come as often as in a stream.
    const QString text = longParagraphOf(state.range(0));
    qsizetype n = text.size() - 1024;
    answer->setText(text.left(n));
    frame(window);
    for (auto _ : state) {
        n = n + 2 > text.size() ? text.size() - 1024 : n + 2;
        answer->setText(text.left(n));
        benchmark::DoNotOptimize(view->height());
        root->setProperty("contentY", qMax<qreal>(0, view->height() - 768));
        frame(window);
    }
}
BENCHMARK(BM_StreamingTickLongParagraphView)->Arg(4 * 1024)->Arg(16 * 1024)->Arg(64 * 1024)->Unit(benchmark::kMillisecond);

// A frame with nothing changed: what drawing the window costs by itself.
void BM_UnchangedFrame(benchmark::State &state)
{
    testing::Scene window({.size = QSize(1366, 768)});
    QQuickItem *root = window.load(kView);
    auto *view = root->property("answer").value<QQuickItem *>();
    view->property("viewState").value<AnswerViewState *>()->setText(answerOf(20 * 1024));
    frame(window);
    for (auto _ : state)
        frame(window);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

// First renders of a finished answer on `view` of `window`: emptied while
// the clock stands, then the whole text set and drawn.
void firstRenders(benchmark::State &state, testing::Scene &window, QQuickItem &view, const SetText &setText)
{
    const QString text = answerOf(100 * 1024);
    for (auto _ : state) {
        setText(QString());
        state.PauseTiming();
        frame(window);
        state.ResumeTiming();
        setText(text);
        benchmark::DoNotOptimize(view.height());
        frame(window);
    }
}

void BM_FirstRenderView100KB(benchmark::State &state)
{
    testing::Scene window({.size = QSize(1366, 768)});
    QQuickItem *root = window.load(kView);
    auto *view = root->property("answer").value<QQuickItem *>();
    auto *answer = view->property("viewState").value<AnswerViewState *>();
    firstRenders(state, window, *view, [answer](const QString &text) { answer->setText(text); });
}
BENCHMARK(BM_FirstRenderView100KB)->Unit(benchmark::kMillisecond);

void BM_FirstRenderMarkdownView100KB(benchmark::State &state)
{
    testing::Scene window({.size = QSize(1366, 768)});
    QQuickItem *root = window.load(kMarkdownView);
    auto *view = root->property("answer").value<QQuickItem *>();
    firstRenders(state, window, *view, [view](const QString &text) { view->setProperty("text", text); });
}
BENCHMARK(BM_FirstRenderMarkdownView100KB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    kestrum::bench::OffscreenApp app(
        argc, argv, {.softwareRenderer = true, .immediateUpdates = false, .loggingRules = nullptr, .asApplication = false});
    return app.runBenchmarks();
}
