// The office readers on the files scripts/bench-office writes (the folder in
// KESTRUM_OFFICE_BENCH_DIR): one conversion per iteration, from the file's
// bytes to the page, as the preview does it. scripts/bench-office runs the
// established converters on the same files and prints the ratios.

#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/pptx/pptx_deck.h"
#include "services/file_preview/sheet/csv_snapshot.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/xlsx/worksheet_stream.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

namespace {

QByteArray benchFile(const QString &name)
{
    QFile file(qEnvironmentVariable("KESTRUM_OFFICE_BENCH_DIR") + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void docxToHtml(benchmark::State &state, const char *name)
{
    const QByteArray bytes = benchFile(QString::fromLatin1(name));
    if (bytes.isEmpty()) {
        state.SkipWithError("no bench file: run scripts/bench-office");
        return;
    }
    for (auto _ : state) {
        kestrum::office::OfficeArchive archive(bytes);
        benchmark::DoNotOptimize(kestrum::docx::convertDocxToHtml(archive));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void xlsxToHtml(benchmark::State &state, const char *name)
{
    const QByteArray bytes = benchFile(QString::fromLatin1(name));
    if (bytes.isEmpty()) {
        state.SkipWithError("no bench file: run scripts/bench-office");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrum::xlsx::convertXlsxToHtmlLenient(bytes, QString::fromLatin1(name)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The primary path: the typed workbook reader, then the page.
void xlsxPrimaryToHtml(benchmark::State &state, const char *name)
{
    const QByteArray bytes = benchFile(QString::fromLatin1(name));
    if (bytes.isEmpty()) {
        state.SkipWithError("no bench file: run scripts/bench-office");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrum::xlsx::convertXlsxToHtml(bytes, QString::fromLatin1(name)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The desktop grid's snapshot: values, texts and styles of every cell.
void xlsxSnapshot(benchmark::State &state, const char *name)
{
    const QByteArray bytes = benchFile(QString::fromLatin1(name));
    if (bytes.isEmpty()) {
        state.SkipWithError("no bench file: run scripts/bench-office");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrum::sheet::XlsxSnapshot::parse(bytes, QString::fromLatin1(name)));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// A workbook's worksheet and shared strings split into elements, by our
// tokenizer and by QXmlStreamReader, in the same run: the part of the
// conversion the tokenizer takes.
void worksheetParts(benchmark::State &state, const char *name, kestrum::xlsx::XmlTokenizer tokenizer)
{
    const QByteArray bytes = benchFile(QString::fromLatin1(name));
    if (bytes.isEmpty()) {
        state.SkipWithError("no bench file: run scripts/bench-office");
        return;
    }
    kestrum::office::OfficeArchive archive(bytes);
    const QByteArray sheet = kestrum::office::utf8Part(archive.read(QStringLiteral("xl/worksheets/sheet1.xml")).value_or(QByteArray()), false);
    const QByteArray strings = kestrum::office::utf8Part(archive.read(QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()), false);
    kestrum::xlsx::WorksheetEvents events;
    qint64 cells = 0;
    events.cell = [&](const kestrum::xlsx::RawCell &) { ++cells; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(kestrum::xlsx::readSharedStrings(strings, false, tokenizer));
        kestrum::xlsx::scanWorksheet(sheet, events, tokenizer);
    }
    benchmark::DoNotOptimize(cells);
    state.SetBytesProcessed(state.iterations() * (sheet.size() + strings.size()));
}

void pptxDeck(benchmark::State &state, const char *name)
{
    const QByteArray bytes = benchFile(QString::fromLatin1(name));
    if (bytes.isEmpty()) {
        state.SkipWithError("no bench file: run scripts/bench-office");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrum::pptx::parsePptxDeck(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void csvSnapshot(benchmark::State &state)
{
    QByteArray bytes;
    for (int r = 0; r < 20000; ++r)
        bytes += "item " + QByteArray::number(r) + ",\"quoted, text\"," + QByteArray::number(r * 1.25) + ",007\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrum::sheet::CsvSnapshot::parse(bytes, QStringLiteral("f.csv")));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

} // namespace

BENCHMARK_CAPTURE(docxToHtml, report.docx, "report.docx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(docxToHtml, long.docx, "long.docx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xlsxToHtml, small.xlsx, "small.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xlsxToHtml, table.xlsx, "table.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xlsxPrimaryToHtml, small.xlsx, "small.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xlsxPrimaryToHtml, table.xlsx, "table.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xlsxSnapshot, small.xlsx, "small.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(xlsxSnapshot, table.xlsx, "table.xlsx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worksheetParts, table.xlsx bytes, "table.xlsx", kestrum::xlsx::XmlTokenizer::Bytes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(worksheetParts, table.xlsx QXmlStreamReader, "table.xlsx", kestrum::xlsx::XmlTokenizer::QtReader)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(pptxDeck, deck.pptx, "deck.pptx")->Unit(benchmark::kMillisecond);
BENCHMARK(csvSnapshot)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
