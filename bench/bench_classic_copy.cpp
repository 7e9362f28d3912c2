// The classic answer's copy beside a canvas and its text styles: the HTML of
// a 20 KB answer for the clipboard, and one paragraph block's rich text laid
// into a text document with the agent sheet and with the classic sheet (which
// adds a style element to every block).
//
//   ./build/dev/bin/bench_classic_copy

#include "offscreen_app.h"
#include "services/rendering/markdown_html.h"
#include "widgets/answer/answer_looks.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextDocument>

using namespace kestrum;

namespace {

QString answerOf(qsizetype size)
{
    QString text = u"# 분기 보고 요약\n\n"_qs;
    for (int i = 0; text.size() < size; ++i) {
        text += QStringLiteral("3분기 매출은 전년 대비 **12%%** 증가했습니다 [%1]. The operating margin rose to 18%% "
                               "and the outlook is *stable*, see [the plan](https://example.com/p%2).\n\n"
                               "- 서울: +8%%\n- Busan: +15%%\n- Jeju: flat\n\n")
                    .arg(i % 9 + 1)
                    .arg(i);
        if (i % 5 == 0)
            text += u"| Region | Growth |\n|---|--:|\n| Seoul | 8% |\n| Busan | **15%** |\n\n"_qs;
        if (i % 7 == 0)
            text += u"```python\ndef growth(a, b):\n    return (b - a) / a\n```\n\n"_qs;
    }
    return text;
}

void clipboardHtml(benchmark::State &state)
{
    const QString answer = answerOf(20 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(rendering::markdownToHtml(answer));
    state.SetBytesProcessed(state.iterations() * answer.size() * 2);
}
BENCHMARK(clipboardHtml)->Unit(benchmark::kMicrosecond);

void paragraphDocument(benchmark::State &state)
{
    const QString html = u"3분기 매출은 전년 대비 <b>12%</b> 증가했습니다. The outlook is <i>stable</i>, see "
                         u"<a href=\"https://example.com/p\">the plan</a>."_qs;
    const QString styled = AnswerLooks::styledHtml(html, u"paragraph"_qs, 0, int(state.range(0)));
    for (auto _ : state) {
        QTextDocument document;
        document.setHtml(styled);
        benchmark::DoNotOptimize(document.blockCount());
    }
    state.SetLabel(state.range(0) == AnswerLooks::Classic ? "classic" : "agent");
}
BENCHMARK(paragraphDocument)->Arg(AnswerLooks::Agent)->Arg(AnswerLooks::Classic)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    kestrum::bench::OffscreenApp app(
        argc, argv, {.softwareRenderer = false, .immediateUpdates = false, .loggingRules = nullptr, .asApplication = false});
    return app.runBenchmarks();
}
