// Canvas documents: reading and writing a 2,000-block canvas, a keystroke in
// the model, and the clean-up of adversarial texts at 50, 100 and 200 KB and
// the writing of what they read as, items in items at those sizes and a
// line of underline elements from 16 to 256 KiB (each pass reads the text
// once, so the time grows with the size only).

#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/canvas_preprocess.h"
#include "services/canvas_doc/editor_commands.h"

#include <benchmark/benchmark.h>

using namespace kestrum::canvas;

namespace {

// 2,000 blocks of every kind, with formatting, colours and tables.
QString canvasText()
{
    QString text;
    for (int i = 0; i < 286; ++i) {
        text += QStringLiteral("## Section %1\n\n").arg(i);
        text += QStringLiteral("Plain text with **bold**, _italic_ and {{color:#E53935}}red{{/color}} words %1.\n").arg(i);
        text += QStringLiteral("* item [link](https://example.org/%1)\n\t* nested `code`\n").arg(i);
        text += QStringLiteral("- [x] done {{bgcolor:0xFFFFEB3B}}marked{{/bgcolor}}\n");
        text += QStringLiteral("> quoted line\n\n");
        text += QStringLiteral("```cpp\nint x = %1;\n```\n").arg(i);
    }
    return text;
}

// Texts that make a searching pattern re-scan: openers without closers,
// long runs of the characters the passes look for.
QString adversarial(qsizetype bytes)
{
    const QStringList pieces{QStringLiteral("{{color:#E53935}}"), QStringLiteral("{{bgcolor:"),
                             QStringLiteral("<!-- pm-meta:"), QStringLiteral("`"), QStringLiteral("\\"),
                             QStringLiteral("| a "), QStringLiteral("#"), QStringLiteral("\n"),
                             QStringLiteral("{{color:rgb(1,2,3"), QStringLiteral("\n\n\n"), QStringLiteral("> "),
                             QStringLiteral("**  "), QStringLiteral("<a href=\""), QStringLiteral("<u"),
                             QStringLiteral("<ul><li>"), QStringLiteral("++"), QStringLiteral("http://"),
                             QStringLiteral("[x]("), QStringLiteral("a-b-"), QStringLiteral("\u251C")};
    QString text;
    for (qsizetype i = 0; text.size() < bytes; ++i)
        text += pieces[i % pieces.size()] + pieces[(i * 7) % pieces.size()];
    return text.left(bytes);
}

void BM_ReadCanvas(benchmark::State &state)
{
    const QString text = canvasText();
    qsizetype blocks = 0;
    for (auto _ : state) {
        const Document document = ColorFormatHelper::parseCanvasContent(text);
        blocks = document.blocks().size();
        benchmark::DoNotOptimize(blocks);
    }
    state.counters["blocks"] = double(blocks);
}
BENCHMARK(BM_ReadCanvas)->Unit(benchmark::kMillisecond);

void BM_WriteCanvas(benchmark::State &state)
{
    const Document document = ColorFormatHelper::parseCanvasContent(canvasText());
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorFormatHelper::documentToMarkdownWithColors(document));
}
BENCHMARK(BM_WriteCanvas)->Unit(benchmark::kMillisecond);

void BM_Keystroke(benchmark::State &state)
{
    EditorState editor(ColorFormatHelper::parseCanvasContent(canvasText()));
    editor.setSelection(Selection({{1000}, 0}));
    for (auto _ : state)
        insertText(editor, QStringLiteral("x"));
}
BENCHMARK(BM_Keystroke)->Unit(benchmark::kMicrosecond);

void BM_CleanUpAdversarial(benchmark::State &state)
{
    const QString text = adversarial(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorFormatHelper::parseCanvasContent(text));
}
BENCHMARK(BM_CleanUpAdversarial)->Arg(50 * 1024)->Arg(100 * 1024)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

// Writing what such a text reads as (the writing reads its text back).
void BM_WriteAdversarial(benchmark::State &state)
{
    const Document document = ColorFormatHelper::parseCanvasContent(adversarial(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorFormatHelper::documentToMarkdownWithColors(document));
}
BENCHMARK(BM_WriteAdversarial)->Arg(50 * 1024)->Arg(100 * 1024)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

// One long line of neighbouring underline elements ("<u>a</u>" over and
// over): the joints go in one pass over the line, so the bytes per second
// stay flat from 16 to 256 KiB.
void BM_UnderlineRun(benchmark::State &state)
{
    const QString text = QStringLiteral("<u>a</u>").repeated(state.range(0) / 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorFormatHelper::parseCanvasContent(text));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UnderlineRun)->Arg(16 * 1024)->Arg(64 * 1024)->Arg(256 * 1024)->Unit(benchmark::kMillisecond);

// Items in items ("* * * … x"), read and written.
void BM_NestedItems(benchmark::State &state)
{
    const QString text = QStringLiteral("* ").repeated(state.range(0) / 2) + u'x';
    for (auto _ : state)
        benchmark::DoNotOptimize(ColorFormatHelper::documentToMarkdownWithColors(ColorFormatHelper::parseCanvasContent(text)));
}
BENCHMARK(BM_NestedItems)->Arg(50 * 1024)->Arg(100 * 1024)->Arg(200 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
