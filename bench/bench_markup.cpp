// The answer mark-up conversion: a whole 100 KB answer, the re-conversion of
// a growing answer at each 32 ms reveal tick (the cost of one tick at 20 KB),
// and 1 MB inputs built to make pattern matching backtrack, which must stay
// linear (well under 100 ms each), beside a 1 MB answer converted the same
// way.
//
//   ./build/dev/bin/bench_markup

#include "services/markup/answer_markup.h"

#include <benchmark/benchmark.h>

#include <QString>

using namespace kestrum;

namespace {

// One section of a structured answer, Korean and English, with citations,
// emphasis, a list, a tip, code and now and then a table.
QString section(int i)
{
    QString s = QStringLiteral(
        "<varnParagraph>3분기 매출은 전년 대비 <strong>12%</strong> 증가했습니다"
        "<varnCitation title=\"Q3 report (final)\" docid=\"doc-%1\">%2</varnCitation>. The operating margin "
        "rose to 18% &amp; the outlook is <em>stable</em>.<br/>다음 분기에는 신제품 출시가 예정되어 있습니다."
        "</varnParagraph>\n    <varnParagraph>Highlights:<ul><li>서울: +8%</li><li>Busan: +15% 📈</li>"
        "<li>Jeju: flat</li></ul></varnParagraph>\n    <varnTips icon=\"lightbulb\" tipKey=\"t%1\">Compare with "
        "the <code>Q2</code> figures.</varnTips>\n")
                    .arg(i)
                    .arg(i % 9 + 1);
    if (i % 5 == 0)
        s += QStringLiteral("<table><tr><th>Region</th><th>Growth</th></tr><tr><td>Seoul</td><td>8%</td></tr>"
                            "<tr><td>Busan</td><td>15%</td></tr></table>\n");
    return s;
}

QString answerOf(qsizetype size)
{
    QString text = QStringLiteral("<varnArtifact><varnHeading>분기 보고 요약</varnHeading><varnContent>\n");
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("    ") + section(i);
    text += QStringLiteral("</varnContent><varnSources>\n1. https://example.com/a.pdf - A\n</varnSources>"
                           "</varnArtifact>");
    return text;
}

void BM_Convert100KB(benchmark::State &state)
{
    const QString answer = answerOf(100 * 1024);
    const bool renderer = state.range(0) != 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer ? markup::toPureMarkdown(answer) : markup::transformToMarkdown(answer));
    state.SetBytesProcessed(state.iterations() * answer.size() * 2);
    state.SetLabel(renderer ? "renderer" : "engine");
}
BENCHMARK(BM_Convert100KB)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One reveal tick: the answer received so far (cut anywhere, so elements
// are open) converted again.
void BM_TickAt(benchmark::State &state)
{
    const QString answer = answerOf(state.range(0) + 1024).first(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(markup::toPureMarkdown(answer));
    state.SetLabel("one tick");
}
BENCHMARK(BM_TickAt)->Arg(5 * 1024)->Arg(20 * 1024)->Arg(100 * 1024)->Unit(benchmark::kMillisecond);

// The yardstick of the texts below: a 1 MB answer of the kind the service
// sends, converted the same way.
void BM_Answer1MB(benchmark::State &state)
{
    const QString text = answerOf(1024 * 1024);
    for (auto _ : state) {
        benchmark::DoNotOptimize(markup::transformToMarkdown(text));
        benchmark::DoNotOptimize(markup::toPureMarkdown(text));
    }
    state.SetLabel("both variants, an answer");
}
BENCHMARK(BM_Answer1MB)->Unit(benchmark::kMillisecond);

// 1 MB texts that make naive patterns backtrack.
QString pathological(int kind)
{
    constexpr qsizetype size = 1024 * 1024;
    QString unit;
    switch (kind) {
    case 0: unit = QStringLiteral("<varnArtifact>"); break; // opens without a close
    case 1: unit = QStringLiteral("<code"); break; // tags without ">"
    case 2: unit = QStringLiteral("<varnCitation title=\"a\" "); break; // no docid, no end
    case 3: unit = QStringLiteral("<img src=\"\" "); break; // empty sources
    case 4: unit = QStringLiteral("[1](citation://x"); break; // links without ")"
    case 5: unit = QStringLiteral(" "); break; // one long blank after a fence
    case 6: unit = QStringLiteral("<ul><li><ol><li><p>"); break; // nested opens
    case 7: unit = QStringLiteral("&#99999999999999999999"); break; // references without ";"
    case 8: unit = QStringLiteral("- - - "); break; // title edges
    case 9: unit = QStringLiteral("<li>x"); break; // list items without a list, each a line of its own
    case 10: unit = QStringLiteral("<br>"); break; // a line feed each
    default: unit = QStringLiteral("&amp;"); break; // a reference each
    }
    QString text = kind == 5 ? QStringLiteral("```html") : QString();
    while (text.size() < size)
        text += unit;
    if (kind == 2)
        text += QStringLiteral(">1</varnCitation>");
    if (kind == 3)
        text += u'>';
    return text;
}

void BM_Pathological1MB(benchmark::State &state)
{
    const QString text = pathological(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(markup::transformToMarkdown(text));
        benchmark::DoNotOptimize(markup::toPureMarkdown(text));
    }
    state.SetLabel("both variants");
}
BENCHMARK(BM_Pathological1MB)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
