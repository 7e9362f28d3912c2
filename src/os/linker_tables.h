#pragma once

#include <QtGlobal>

namespace kestrum::platform {

// The dynamic linker reads each library's symbol and relocation tables
// (.dynsym, .dynstr, the hash tables, the symbol versions, .rela.dyn and
// .rela.plt) while it loads it, and the pages it reads stay in the
// program's resident memory for good, with the neighbours the kernel maps
// around each page read: 13.6 MB at the desktop home (8.4 MB in a minimal
// Qt Quick window). Once the start is over they are read again only when
// another library is loaded, a name is looked up or a function is called
// for the first time through a lazy binding, and then a page at a time.
//
// releaseLinkerTables() gives the pages of those tables back to the files
// they map, in every library the program has loaded; they come back from
// the file (most often from the page cache) when they are read again. Only
// tables in read-only segments of a library that the loader never writes are
// given back, never a page that also holds something else; a library with
// relocations in its code is passed over. The kilobytes of the tables it
// went through (resident or not); 0 where there is nothing to give back
// (not Linux, or no library could be read).
qint64 releaseLinkerTables();

// malloc_trim(0): the C library hands the unused tops and the free whole
// pages of its heaps back to the system (the glibc allocator keeps what is
// freed for later allocations). Nothing elsewhere.
void trimAllocatorHeaps();

} // namespace kestrum::platform
