// Memory while a small office file with one inflated part is read: the
// peaks of allocated and resident memory and what stays allocated while the
// parsed part lives, beside the same run's baseline.
// Each case runs in a process of its own, so that one's memory does not
// stand in the other's baseline:
//
//   ./build/dev/bin/office_memory comment     a 30 MB comment in a short document
//   ./build/dev/bin/office_memory refused     a 30 MB part refused at its first character
//   ./build/dev/bin/office_memory blanks      30 MB of white space between two paragraphs
//   ./build/dev/bin/office_memory cdata       a 30 MB CDATA section (the part holds what it says)
//   ./build/dev/bin/office_memory attribute   a 30 MB attribute value (the part holds what it says)
//   ./build/dev/bin/office_memory paragraphs  30 MB of paragraphs (the part holds what it says)
//   ./build/dev/bin/office_memory table       a table of 300,000 one-letter cells, 14 MB (the part holds what it says)
//   ./build/dev/bin/office_memory run         one run of 30 MB of text (the part holds what it says)
//   ./build/dev/bin/office_memory item        the same run in a list item ("cell": a table's cell, "link": a
//                                             link, "code": a line of code)
//
// With "convert" after the case, the whole Word page is made from the
// package (the part read again by the converter) in place of the parse.
//
// Each prints the package's size, the part's inflated size, the characters
// of text the tree holds, then, in MiB, what the tree keeps allocated and the
// peaks of allocated and resident memory during the parse, beside the
// baseline (taken once the package is read and the part inflated).

#include "resident_memory.h"
#include "services/file_preview/docx/docx_html_converter.h"
#include "services/file_preview/office/office_archive.h"
#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

using namespace kestrum;

namespace {

constexpr qsizetype kPartBytes = 30'000'000;

// Lets the resident peak start again from what is resident now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// What malloc has handed out and not had back, and the most of it since the
// last reset: every allocation of the program passes through the functions
// below, which stand in front of the C library's own.
std::atomic<long long> g_allocated{0};
std::atomic<long long> g_peakAllocated{0};

void noteAllocated(long long delta)
{
    const long long now = g_allocated += delta;
    long long peak = g_peakAllocated.load();
    while (now > peak && !g_peakAllocated.compare_exchange_weak(peak, now)) {
    }
}

double mebibytes(long long bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

} // namespace

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void *__libc_memalign(size_t alignment, size_t size);
void __libc_free(void *pointer);

void *malloc(size_t size)
{
    void *pointer = __libc_malloc(size);
    if (pointer)
        noteAllocated((long long)malloc_usable_size(pointer));
    return pointer;
}

void *calloc(size_t count, size_t size)
{
    void *pointer = __libc_calloc(count, size);
    if (pointer)
        noteAllocated((long long)malloc_usable_size(pointer));
    return pointer;
}

void *realloc(void *pointer, size_t size)
{
    const long long before = pointer ? (long long)malloc_usable_size(pointer) : 0;
    void *moved = __libc_realloc(pointer, size);
    if (moved)
        noteAllocated((long long)malloc_usable_size(moved) - before);
    else if (size == 0)
        noteAllocated(-before);
    return moved;
}

void *memalign(size_t alignment, size_t size)
{
    void *pointer = __libc_memalign(alignment, size);
    if (pointer)
        noteAllocated((long long)malloc_usable_size(pointer));
    return pointer;
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return memalign(alignment, size);
}

int posix_memalign(void **out, size_t alignment, size_t size)
{
    void *pointer = memalign(alignment, size);
    if (!pointer)
        return ENOMEM;
    *out = pointer;
    return 0;
}

void free(void *pointer)
{
    if (pointer)
        noteAllocated(-(long long)malloc_usable_size(pointer));
    __libc_free(pointer);
}
}

namespace {

QByteArray documentPart(const QByteArray &kind)
{
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                            "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
                            "<w:p><w:r><w:t>First</w:t></w:r></w:p>";
    const QByteArray tail = "<w:p><w:r><w:t>Last</w:t></w:r></w:p></w:body></w:document>";
    const qsizetype fill = kPartBytes - head.size() - tail.size();
    if (kind == "refused")
        return QByteArray(kPartBytes, 'x');
    if (kind == "blanks")
        return head + QByteArray(fill, ' ') + tail;
    if (kind == "cdata")
        return head + "<w:p><w:r><w:t><![CDATA[" + QByteArray(fill - 33, 'c') + "]]></w:t></w:r></w:p>" + tail;
    if (kind == "attribute")
        return head + "<w:p w:x=\"" + QByteArray(fill - 14, 'v') + "\"></w:p>" + tail;
    const auto run = [&](qsizetype around) { return "<w:r><w:t>" + QByteArray(fill - around - 20, 'r') + "</w:t></w:r>"; };
    if (kind == "run")
        return head + "<w:p>" + run(12) + "</w:p>" + tail;
    if (kind == "item")
        return head + "<w:p><w:pPr><w:numPr><w:numId w:val=\"1\"/></w:numPr></w:pPr>" + run(72) + "</w:p>" + tail;
    if (kind == "cell")
        return head + "<w:tbl><w:tr><w:tc><w:p>" + run(52) + "</w:p></w:tc></w:tr></w:tbl>" + tail;
    if (kind == "link")
        return head + "<w:p><w:hyperlink>" + run(36) + "</w:hyperlink></w:p>" + tail;
    if (kind == "code")
        return head + "<w:p><w:pPr><w:pStyle w:val=\"Code\"/></w:pPr>" + run(52) + "</w:p>" + tail;
    if (kind == "table") {
        const QByteArray cell = "<w:tc><w:p><w:r><w:t>7</w:t></w:r></w:p></w:tc>";
        const QByteArray row = "<w:tr>" + cell.repeated(300) + "</w:tr>";
        return head + "<w:tbl>" + row.repeated(1000) + "</w:tbl>" + tail;
    }
    if (kind == "paragraphs") {
        const QByteArray paragraph = "<w:p><w:r><w:t>" + QByteArray(60, 'a') + "</w:t></w:r></w:p>";
        return head + paragraph.repeated(fill / paragraph.size()) + tail;
    }
    return head + "<!-- " + QByteArray(fill - 9, 'x') + " -->" + tail;
}

QByteArray docxOf(const QByteArray &part)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile file(&zip);
    file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("word/document.xml")), nullptr, 0, Z_DEFLATED,
              Z_BEST_COMPRESSION);
    file.write(part);
    file.close();
    zip.close();
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray kind = argc > 1 ? QByteArray(argv[1]) : QByteArray("comment");
    const bool convert = argc > 2 && QByteArrayView(argv[2]) == "convert";
    const QByteArray docx = docxOf(documentPart(kind));
    office::OfficeArchive archive(docx);
    const std::optional<QByteArray> part = archive.read(QStringLiteral("word/document.xml"));
    if (!part) {
        std::fprintf(stderr, "no part\n");
        return 1;
    }
    malloc_trim(0);
    const long baselineKb = bench::residentKb();
    const long long baselineAllocated = g_allocated.load();
    resetPeak();
    g_peakAllocated = baselineAllocated;
    QString outcome;
    long long kept = 0;
    try {
        if (convert) {
            const QString page = docx::convertDocxToHtml(archive);
            kept = g_allocated.load() - baselineAllocated;
            outcome = QStringLiteral("converted, a page of %L1 characters").arg(page.size());
        } else {
            const office::XmlDocument document = office::XmlDocument::parse(*part);
            kept = g_allocated.load() - baselineAllocated;
            outcome = QStringLiteral("read, %L1 characters of text").arg(document.textSize());
        }
    } catch (const office::OfficeError &error) {
        outcome = QStringLiteral("refused (%1)").arg(error.message());
    }
    std::printf("%s: %lld KB docx, %.1f MB part %s; the tree keeps %.1f MiB; peak allocated %+.1f MiB, peak resident "
                "%+.1f MiB (baseline %.1f MiB)\n",
                kind.constData(), qint64(docx.size() / 1024), double(part->size()) / 1e6, qPrintable(outcome), mebibytes(kept),
                mebibytes(g_peakAllocated.load() - baselineAllocated), (bench::peakResidentKb() - baselineKb) / 1024.0,
                baselineKb / 1024.0);
    return 0;
}
