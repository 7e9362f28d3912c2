// The secret store completes its calls in the order they were made, whatever
// each one waits for on the way (here the in-memory store, holding the steps
// a real keyring takes time for; tests/os/keyring checks a real keyring).

#include "harness/memory_secret_store.h"
#include "harness/test_registry.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;
using platform::SecretStatus;
using platform::SecretStore;

namespace {

const QString kKey = QStringLiteral("token");

// Awaits `call` and notes its name and status once it has ended.
QCoro::Task<void> noteEnd(QCoro::Task<SecretStatus> call, QString name, QStringList *ended)
{
    const SecretStatus status = co_await std::move(call);
    ended->append(name + QLatin1Char(' ') + QString::fromLatin1(SecretStore::describe(status)));
}

QCoro::Task<void> start(SecretStore &store, const QString &call, QStringList *ended)
{
    if (call == QLatin1String("write"))
        return noteEnd(store.write(kKey, QStringLiteral("new")), call, ended);
    return noteEnd(store.remove(kKey), call, ended);
}

} // namespace

class TestSecretStoreOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void callsCompleteInCallOrder_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("after");
        QTest::newRow("a delete right after a write finds the written entry")
            << QStringList{"write", "delete"} << "" << "writes" << "";
        QTest::newRow("a write right after a delete is not deleted by it")
            << QStringList{"delete", "write"} << "old" << "deletes" << "new";
    }

    void callsCompleteInCallOrder()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, before);
        QFETCH(QString, held);
        testing::MemorySecretStore store;
        if (!before.isEmpty())
            store.entries().insert(kKey, before);
        const bool writes = held == QLatin1String("writes");
        writes ? store.holdWrites(true) : store.holdDeletes(true);

        QStringList ended;
        QCoro::Task<void> first = start(store, calls.at(0), &ended);
        QCoro::Task<void> second = start(store, calls.at(1), &ended);
        writes ? store.holdWrites(false) : store.holdDeletes(false);

        QTRY_COMPARE(ended, (QStringList{calls.at(0) + QStringLiteral(" ok"), calls.at(1) + QStringLiteral(" ok")}));
        QTEST(store.entries().value(kKey), "after");
    }
};

KESTRUM_REGISTER_TEST(TestSecretStoreOrder)
#include "tst_secret_store_order.moc"
