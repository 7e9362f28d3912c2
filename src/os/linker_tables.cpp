#include "os/linker_tables.h"

#if defined(Q_OS_LINUX) && defined(__GLIBC__)
#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define KESTRUM_LINKER_TABLES 1
#endif

namespace kestrum::platform {

#ifdef KESTRUM_LINKER_TABLES
namespace {

#if __ELF_NATIVE_CLASS == 64
using Ehdr = Elf64_Ehdr;
using Shdr = Elf64_Shdr;
using Phdr = Elf64_Phdr;
using Dyn = Elf64_Dyn;
constexpr unsigned char kElfClass = ELFCLASS64;
#else
using Ehdr = Elf32_Ehdr;
using Shdr = Elf32_Shdr;
using Phdr = Elf32_Phdr;
using Dyn = Elf32_Dyn;
constexpr unsigned char kElfClass = ELFCLASS32;
#endif

// The loader's tables, by section name.
bool isLinkerTable(const char *name)
{
    static const char *const tables[] = {".dynsym",       ".dynstr",        ".gnu.hash", ".hash",
                                         ".gnu.version",  ".gnu.version_r", ".gnu.version_d",
                                         ".rela.dyn",     ".rela.plt",      ".rel.dyn",  ".rel.plt", ".relr.dyn"};
    return std::any_of(std::begin(tables), std::end(tables), [name](const char *table) { return std::strcmp(name, table) == 0; });
}

struct Range {
    quintptr begin = 0;
    quintptr end = 0;
};

// A file open for reading, closed at the end of its scope.
struct File {
    int fd = -1;
    explicit File(const char *path) : fd(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (fd >= 0)
            ::close(fd);
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    bool read(void *to, size_t size, off_t at) const { return fd >= 0 && ::pread(fd, to, size, at) == ssize_t(size); }
};

// The whole pages of the loader's tables of the object loaded from `path`
// at `bias`, where they lie in memory; none when the file cannot be read as
// the object the loader mapped, or when its code has relocations (the
// loader writes into its read-only segments then).
QList<Range> tablesOf(const char *path, quintptr bias, const Phdr *loaded, int loadedCount)
{
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    if (page == 0)
        return {};
    // Where the loader may write: writable segments, and what it makes
    // read-only once relocated; by whole pages.
    QList<Range> written;
    for (int i = 0; i < loadedCount; ++i) {
        const Phdr &segment = loaded[i];
        if ((segment.p_type == PT_LOAD && (segment.p_flags & PF_W)) || segment.p_type == PT_GNU_RELRO)
            written.append({(bias + segment.p_vaddr) & ~(page - 1),
                            (bias + segment.p_vaddr + segment.p_memsz + page - 1) & ~(page - 1)});
    }
    const File file(path);
    Ehdr header{};
    if (!file.read(&header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0
        || header.e_ident[EI_CLASS] != kElfClass || header.e_shentsize != sizeof(Shdr) || header.e_shnum == 0
        || header.e_shnum > 4096 || header.e_shstrndx >= header.e_shnum)
        return {};
    // The file must be the object in memory: its segments where the
    // loader's are.
    if (header.e_phnum != loadedCount || header.e_phentsize != sizeof(Phdr))
        return {};
    QList<Phdr> segments(header.e_phnum);
    if (!file.read(segments.data(), sizeof(Phdr) * size_t(segments.size()), off_t(header.e_phoff)))
        return {};
    for (int i = 0; i < loadedCount; ++i) {
        if (segments.at(i).p_type != loaded[i].p_type || segments.at(i).p_vaddr != loaded[i].p_vaddr
            || segments.at(i).p_filesz != loaded[i].p_filesz)
            return {};
    }
    // Code with relocations is written by the loader.
    for (const Phdr &segment : segments) {
        if (segment.p_type != PT_DYNAMIC || segment.p_filesz > (1 << 20))
            continue;
        QList<Dyn> entries(qsizetype(segment.p_filesz / sizeof(Dyn)));
        if (!file.read(entries.data(), sizeof(Dyn) * size_t(entries.size()), off_t(segment.p_offset)))
            return {};
        for (const Dyn &entry : entries) {
            if (entry.d_tag == DT_TEXTREL || (entry.d_tag == DT_FLAGS && (entry.d_un.d_val & DF_TEXTREL)))
                return {};
        }
    }
    QList<Shdr> sections(header.e_shnum);
    if (!file.read(sections.data(), sizeof(Shdr) * size_t(sections.size()), off_t(header.e_shoff)))
        return {};
    const Shdr &names = sections.at(header.e_shstrndx);
    if (names.sh_size == 0 || names.sh_size > (1 << 20))
        return {};
    QByteArray nameBytes(qsizetype(names.sh_size) + 1, '\0');
    if (!file.read(nameBytes.data(), size_t(names.sh_size), off_t(names.sh_offset)))
        return {};

    // The allocated sections in the order they lie in; tables that follow
    // one another go as one run, so that the pages they share go too.
    QList<Shdr> allocated;
    for (const Shdr &section : sections) {
        if ((section.sh_flags & SHF_ALLOC) && section.sh_size > 0)
            allocated.append(section);
    }
    std::sort(allocated.begin(), allocated.end(), [](const Shdr &a, const Shdr &b) { return a.sh_addr < b.sh_addr; });
    const auto isTable = [&](const Shdr &section) {
        return section.sh_type != SHT_NOBITS && section.sh_name < names.sh_size
            && isLinkerTable(nameBytes.constData() + section.sh_name);
    };
    const auto inReadOnly = [&](quintptr begin, quintptr end) {
        return std::any_of(segments.cbegin(), segments.cend(), [&](const Phdr &segment) {
            return segment.p_type == PT_LOAD && !(segment.p_flags & PF_W) && begin >= segment.p_vaddr
                && end <= segment.p_vaddr + segment.p_filesz;
        });
    };
    QList<Range> tables;
    for (qsizetype i = 0; i < allocated.size();) {
        if (!isTable(allocated.at(i))) {
            ++i;
            continue;
        }
        const quintptr first = allocated.at(i).sh_addr;
        quintptr last = first;
        bool readOnly = true;
        for (; i < allocated.size() && isTable(allocated.at(i)); ++i) {
            const Shdr &section = allocated.at(i);
            readOnly = readOnly && inReadOnly(section.sh_addr, section.sh_addr + section.sh_size);
            last = std::max<quintptr>(last, section.sh_addr + section.sh_size);
        }
        // Whole pages only: a page that also holds something else stays.
        const Range range{(bias + first + page - 1) & ~(page - 1), (bias + last) & ~(page - 1)};
        const bool touchesWritten = std::any_of(written.cbegin(), written.cend(), [&](const Range &part) {
            return range.begin < part.end && part.begin < range.end;
        });
        if (readOnly && range.end > range.begin && !touchesWritten)
            tables.append(range);
    }
    return tables;
}

struct Walk {
    QByteArray program;
    qint64 bytes = 0;
};

// Gives back the tables of one object. Called while the loader holds the
// list of objects, so that none is unloaded (and its addresses taken by
// another mapping) between reading where its tables lie and giving them
// back.
int release(dl_phdr_info *info, size_t, void *data)
{
    auto &walk = *static_cast<Walk *>(data);
    const char *path = info->dlpi_name;
    // The program itself has no name here; the kernel's own object (vDSO)
    // has no file.
    if (!path || !*path)
        path = walk.program.constData();
    if (!path || !*path || std::strncmp(path, "linux-vdso", 10) == 0 || std::strncmp(path, "linux-gate", 10) == 0)
        return 0;
    for (const Range &range : tablesOf(path, quintptr(info->dlpi_addr), info->dlpi_phdr, int(info->dlpi_phnum))) {
        if (madvise(reinterpret_cast<void *>(range.begin), range.end - range.begin, MADV_DONTNEED) == 0)
            walk.bytes += qint64(range.end - range.begin);
    }
    return 0;
}

} // namespace

qint64 releaseLinkerTables()
{
    Walk walk;
    {
        char program[4096] = {};
        const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
        if (length > 0)
            walk.program = QByteArray(program, length);
    }
    dl_iterate_phdr(release, &walk);
    return walk.bytes / 1024;
}

void trimAllocatorHeaps()
{
    malloc_trim(0);
}

#else

qint64 releaseLinkerTables()
{
    return 0;
}

void trimAllocatorHeaps() {}

#endif

} // namespace kestrum::platform
