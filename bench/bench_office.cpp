// The office readers on the files scripts/bench-office writes (the folder in
// KESTRUM_OFFICE_BENCH_DIR): one conversion per iteration, from the file's
// bytes to the page, as the preview does it. scripts/bench-office runs the
// established converters on the same files and prints the ratios. Files
// made here that inflate far beyond their size show the memory the reader
// and the preview add at their peak, over the file's largest part.

#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/pptx/pptx_deck.h"
#include "services/file_preview/sheet/csv_snapshot.h"
#include "services/file_preview/sheet/xlsx_snapshot.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/xlsx/worksheet_stream.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"
#include "memory/resident_memory.h"

#include "harness/office_package.h"
#include "services/file_preview/office/office_error.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <functional>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Files that inflate far beyond their size, as outside fuzzing found them:
// each package and the size of its largest part.
struct Hostile {
    QByteArray package;
    qint64 largestPart = 0;
};

const QByteArray kWordNs = "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'";

Hostile wordFile(const QByteArray &body)
{
    const QByteArray document = "<w:document " + kWordNs + "><w:body>" + body + "</w:body></w:document>";
    return {kestrum::testing::makePackage({{QStringLiteral("word/document.xml"), document}}), document.size()};
}

// One run of 30 MB of text (29 KB packed).
Hostile longRun()
{
    return wordFile("<w:p><w:r><w:t>" + QByteArray(30'000'000, 'x') + "</w:t></w:r></w:p>");
}

// Three million empty paragraphs (18 MB; the node cap refuses them).
Hostile emptyParagraphs()
{
    return wordFile(QByteArray("<w:p/>").repeated(3'000'000));
}

// A table of 1,000 rows of 300 cells (14 MB).
Hostile wideTable()
{
    const QByteArray row = "<w:tr>" + QByteArray("<w:tc><w:p><w:r><w:t>7</w:t></w:r></w:p></w:tc>").repeated(300) + "</w:tr>";
    return wordFile("<w:tbl>" + row.repeated(1000) + "</w:tbl>");
}

// A slide of 150,000 shapes (19 MB).
Hostile manyShapes()
{
    const QByteArray shape = "<p:sp><p:nvSpPr><p:cNvPr id='2' name='s'/></p:nvSpPr><p:spPr><a:xfrm><a:off x='0' y='0'/>"
                             "<a:ext cx='10' cy='10'/></a:xfrm></p:spPr></p:sp>";
    const QByteArray slide = "<p:sld xmlns:p='http://schemas.openxmlformats.org/presentationml/2006/main' "
                             "xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'><p:cSld><p:spTree>"
        + shape.repeated(150'000) + "</p:spTree></p:cSld></p:sld>";
    return {kestrum::testing::makePackage({{QStringLiteral("ppt/slides/slide1.xml"), slide}}), slide.size()};
}

// The resident memory a read adds at its peak, in KiB, measured in a child
// process (its high-water mark starts at what it inherits); -1 when it
// could not be measured.
long peakKb(const std::function<void()> &work)
{
    int channel[2];
    if (pipe(channel) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        malloc_trim(0);
        const long before = kestrum::bench::residentKb();
        work();
        long peak = 0;
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    peak = line.mid(6).trimmed().split(' ').first().toLong();
        }
        const long added = peak - before;
        const bool sent = ::write(channel[1], &added, sizeof added) == sizeof added;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    long added = -1;
    if (child < 0 || ::read(channel[0], &added, sizeof added) != sizeof added)
        added = -1;
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return added;
}

// The yardstick: a part read whole, as the reader once did (decoded at
// once, QXmlStreamReader over the text, every text and value copied out).
void readWhole(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    QXmlStreamReader reader(text);
    QString texts;
    qint64 elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++elements;
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                texts += attribute.value();
        } else if (token == QXmlStreamReader::Characters) {
            texts += reader.text();
        }
    }
    benchmark::DoNotOptimize(elements);
    benchmark::DoNotOptimize(texts);
}

// The largest part read whole (the yardstick) and through the XML reader,
// and the whole file through its preview (the page, or the deck), side by
// side: the memory each adds at its peak over the largest part, and the time
// of the preview. A file a cap refuses counts the memory taken until the
// refusal.
void hostileFile(benchmark::State &state, Hostile (*make)(), bool deck)
{
    const Hostile file = make();
    const QString part = deck ? QStringLiteral("ppt/slides/slide1.xml") : QStringLiteral("word/document.xml");
    QString refusal;
    const auto preview = [&] {
        try {
            if (deck) {
                benchmark::DoNotOptimize(kestrum::pptx::readPptxDeck(file.package));
            } else {
                kestrum::office::OfficeArchive archive(file.package);
                benchmark::DoNotOptimize(kestrum::docx::convertDocxToHtml(archive));
            }
        } catch (const kestrum::office::OfficeError &error) {
            refusal = error.message();
        }
    };
    const long readerKb = peakKb([&] {
        try {
            kestrum::office::OfficeArchive archive(file.package);
            const QByteArray bytes = archive.read(part).value_or(QByteArray());
            benchmark::DoNotOptimize(kestrum::office::XmlDocument::parse(bytes));
        } catch (const kestrum::office::OfficeError &) {
        }
    });
    const long wholeKb = peakKb([&] {
        kestrum::office::OfficeArchive archive(file.package);
        readWhole(archive.read(part).value_or(QByteArray()));
    });
    const long previewKb = peakKb(preview);
    for (auto _ : state)
        preview();
    const double partMiB = double(file.largestPart) / (1 << 20);
    state.counters["packed_KiB"] = double(file.package.size()) / 1024;
    state.counters["part_MiB"] = partMiB;
    state.counters["whole_x_part"] = double(wholeKb) / 1024 / partMiB;
    state.counters["reader_x_part"] = double(readerKb) / 1024 / partMiB;
    state.counters["preview_x_part"] = double(previewKb) / 1024 / partMiB;
    state.counters["preview_MiB"] = double(previewKb) / 1024;
    state.SetLabel(refusal.isEmpty() ? "shown" : ("refused: " + refusal).toStdString());
}

} // namespace

BENCHMARK_CAPTURE(hostileFile, docx 30 MB run, &longRun, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(hostileFile, docx 3 M empty paragraphs, &emptyParagraphs, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(hostileFile, docx 300 k cell table, &wideTable, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(hostileFile, pptx 150 k shapes, &manyShapes, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(docxToHtml, report.docx, "report.docx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(docxToHtml, long.docx, "long.docx")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(docxToHtml, long-2mb.docx, "long-2mb.docx")->Unit(benchmark::kMillisecond);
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
BENCHMARK_CAPTURE(pptxDeck, deck-60.pptx, "deck-60.pptx")->Unit(benchmark::kMillisecond);
BENCHMARK(csvSnapshot)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
