// The dynamic linker's tables go back to their files once the start is
// over: their pages leave the resident memory, and everything that reads
// them later (a name looked up, a library loaded after) still works, while
// what the loader wrote (relocated tables, changed data) stays as it was.

#include "harness/test_registry.h"
#include "os/linker_tables.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <unistd.h>
#endif

using namespace kestrum;

namespace {

#ifdef Q_OS_LINUX
int g_changed = 7;

// Whether the page of `address` is in this process's resident memory.
bool resident(const void *address)
{
    QFile pagemap(QStringLiteral("/proc/self/pagemap"));
    if (!pagemap.open(QIODevice::ReadOnly))
        return false;
    const auto page = quint64(sysconf(_SC_PAGESIZE));
    quint64 entry = 0;
    if (!pagemap.seek(qint64(quint64(quintptr(address)) / page * 8))
        || pagemap.read(reinterpret_cast<char *>(&entry), 8) != 8)
        return false;
    return (entry >> 63) & 1;
}
#endif

} // namespace

class TestLinkerTables : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tablesLeaveTheResidentMemoryAndReadBack()
    {
#if !defined(Q_OS_LINUX) || !defined(__GLIBC__)
        QSKIP("the linker's tables are given back on Linux with the GNU C library only");
#else
        // The name of a function of Qt Core, as its table of names holds it.
        Dl_info info{};
        QVERIFY(dladdr(reinterpret_cast<void *>(&qVersion), &info) != 0);
        QVERIFY(info.dli_sname);
        QCOMPARE(QByteArray(info.dli_sname), QByteArray("qVersion"));
        QVERIFY(resident(info.dli_sname));
        g_changed = 42;

        QVERIFY(platform::releaseLinkerTables() > 0);
        QVERIFY(!resident(info.dli_sname));

        // The table reads back from the file.
        QCOMPARE(QByteArray(info.dli_sname), QByteArray("qVersion"));
        QCOMPARE(dlsym(RTLD_DEFAULT, "qVersion"), reinterpret_cast<void *>(&qVersion));
        // A library loaded now binds its names against the tables given back.
        void *sql = dlopen("libQt6Sql.so.6", RTLD_NOW | RTLD_LOCAL);
        if (sql) {
            QVERIFY(dlsym(sql, "_ZN12QSqlDatabase7driversEv"));
            dlclose(sql);
        }
        // What the loader wrote stays: data, and the relocated tables of
        // virtual functions and meta-objects.
        QCOMPARE(g_changed, 42);
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::ReadWrite));
        QCOMPARE(buffer.write("ok"), 2);
        QCOMPARE(buffer.metaObject()->className(), "QBuffer");
        QVERIFY(buffer.setProperty("objectName", QStringLiteral("b")));
        QCOMPARE(buffer.objectName(), QStringLiteral("b"));
        // Given back a second time, as read back meanwhile.
        QVERIFY(platform::releaseLinkerTables() > 0);
        QCOMPARE(QByteArray(info.dli_sname), QByteArray("qVersion"));
#endif
    }
};

KESTRUM_REGISTER_TEST(TestLinkerTables)
#include "tst_linker_tables.moc"
