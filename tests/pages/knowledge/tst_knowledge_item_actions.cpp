// The item operations both layouts share, over real HTTP against the
// stand-in's drive: each one's success and its refusal with the text people
// see, the limits a refusal names, and a workspace switch before the answer.

#include "core/container.h"
#include "generated/l10n.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// Shared by the fault setup and the request lookups, which match on method and route; it has to
// equal the path createFolder posts to.
const QString kFolders = QStringLiteral("/v2/knowledge/folder");

// Both members stay default-constructed when nothing matches, so a test checks the ids before
// relying on them.
struct DriveItems {
    models::KnowledgeDataResponse file;
    models::KnowledgeDataResponse folder;
};

// A file and a folder of the top level that the signed-in person owns.
DriveItems topItems(ApiTestEnv &env)
{
    api::KnowledgeApi api(env.container());
    models::ListKnowledgeRequest request;
    // The searches below see only this one answer, so a matching item beyond the first 500 would
    // not be found.
    request.take = 500;
    const QList<models::KnowledgeDataResponse> all = run(api.getListKnowledge(request)).data;
    DriveItems found;
    for (const models::KnowledgeDataResponse &item : all) {
        if (item.isFolder() && item.folderId == u"fd-plans")
            found.folder = item;
    }
    // A second pass, because the file is matched by the folder's owner and may come before the
    // folder in the list. The isEmpty check keeps the first matching file.
    for (const models::KnowledgeDataResponse &item : all) {
        if (!item.isFolder() && item.owner.id == found.folder.owner.id && found.file.id.isEmpty())
            found.file = item;
    }
    // Forgets the listing request, so the record starts with the operation under test.
    env.standin().clearRequests();
    return found;
}

// Runs one operation by its row name and waits for its outcome. Move and delete take the
// documentId, build and share the id. Any name not matched here, "delete" included, reaches
// deleteItems at the end, so a new operation needs its own branch.
KnowledgeItemActions::Outcome perform(KnowledgeItemActions &actions, const QString &operation, const DriveItems &items)
{
    if (operation == u"createFolder")
        return waitForTask(actions.createFolder(QStringLiteral("Quarterly notes"), std::nullopt, std::nullopt));
    if (operation == u"move")
        return waitForTask(actions.move({items.file.documentId}, {}, items.folder.folderId));
    if (operation == u"build")
        return waitForTask(actions.build({items.file.id}));
    if (operation == u"share")
        return waitForTask(actions.share(items.file.id, QStringLiteral("organization"), QStringLiteral("viewer")));
    return waitForTask(actions.deleteItems({items.file.documentId}, {}));
}

} // namespace

class TestKnowledgeItemActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each operation succeeds as the service answers; refused, it tells the
    // text people see and changes nothing on the service.
    void outcomes_data()
    {
        // The columns must agree in order and type with the values streamed below, and in name
        // with the QFETCH calls in outcomes().
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("message");
        const S &texts = S::current();
        const QList<std::tuple<const char *, QByteArray, QString, QString>> operations{
            {"createFolder", "POST", kFolders, QStringLiteral("Failed to create folder")},
            {"move", "POST", QStringLiteral("/v2/knowledge/folder/move-documents"), texts.toastFailedToMoveItems()},
            {"build", "POST", QStringLiteral("/v1/documents/trigger-rag/bulk"), texts.toast_build_knowledge_failed()},
            {"delete", "DELETE", QStringLiteral("/v1/knowledge"), QStringLiteral("Failed to delete")},
            {"share", "POST", QStringLiteral("/v1/knowledge/share"), texts.error_generic_try_again()},
        };
        // Each entry gives two rows: "move" becomes "move done", expecting an empty message, and
        // "move refused", expecting the toast text.
        for (const auto &[name, method, route, message] : operations) {
            QTest::addRow("%s done", name) << QString::fromLatin1(name) << method << route << false << QString();
            QTest::addRow("%s refused", name) << QString::fromLatin1(name) << method << route << true << message;
        }
    }
    void outcomes()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        QFETCH(bool, refused);
        QFETCH(QString, message);
        ApiTestEnv env;
        const DriveItems items = topItems(env);
        // Stops here if the drive lacks a suitable item; otherwise an operation would run with
        // empty ids and fail for an unrelated reason.
        QVERIFY(!items.file.id.isEmpty() && items.folder.folderId.has_value());
        if (refused)
            env.standin().faults().failWith(method, route, 500);

        const auto outcome = perform(env.container().get<KnowledgeItemActions>(), operation, items);

        // An empty outcome means the answer was dropped, so this check must come before the
        // dereferences below.
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->succeeded, !refused);
        QCOMPARE(outcome->message, message);
        // Exactly one request, in refused rows too: the refusal came from the service, and the
        // operation was not sent again.
        QCOMPARE(env.standin().requests(method, route).size(), 1);
    }

    // A refusal that names a limit says which: a full trash, the folder
    // depth, the number of folders.
    void limits_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("trashFull");
        // The enum travels as an int, and limits() casts the outcome's value the same way before
        // comparing.
        QTest::addColumn<int>("limit");
        // A bare literal is streamed as a QString, so the method needs an explicit QByteArray to
        // fit its column.
        QTest::newRow("trash full") << "delete" << QByteArray("DELETE") << "/v1/knowledge" << "error.trash_full" << true
                                    << int(KnowledgeFolderLimit::none);
        QTest::newRow("depth") << "createFolder" << QByteArray("POST") << kFolders << "error.max_folder_depth" << false
                               << int(KnowledgeFolderLimit::depth);
        QTest::newRow("folder count") << "createFolder" << QByteArray("POST") << kFolders << "error.folder_limit"
                                      << false << int(KnowledgeFolderLimit::count);
    }
    void limits()
    {
        QFETCH(QString, operation);
        QFETCH(QByteArray, method);
        QFETCH(QString, route);
        QFETCH(QString, code);
        QFETCH(bool, trashFull);
        QFETCH(int, limit);
        ApiTestEnv env;
        const DriveItems items = topItems(env);
        // The depth row yields {"statusCode":400,"message":"error.max_folder_depth"}. The two
        // folder rows differ only in this code, so the expected limit can come from nothing else.
        const QByteArray body = QStringLiteral(R"({"statusCode":400,"message":"%1"})").arg(code).toUtf8();
        env.standin().faults().failWith(method, route, 400, body);

        const auto outcome = perform(env.container().get<KnowledgeItemActions>(), operation, items);

        QVERIFY(outcome.has_value());
        QVERIFY(!outcome->succeeded);
        QCOMPARE(outcome->trashFull, trashFull);
        QCOMPARE(int(outcome->limit), limit);
    }

    // A workspace switch before the answer: the outcome is none, though the
    // service made the folder.
    void switchDropsLateAnswer()
    {
        ApiTestEnv env;
        // Holds the answer back long enough for the switch to happen while the request is still
        // open.
        env.standin().faults().delay("POST", kFolders, 300);
        // This reference is used again after the reset below, so the test relies on the object
        // outliving the workspace scope.
        KnowledgeItemActions &actions = env.container().get<KnowledgeItemActions>();
        QCoro::Task<KnowledgeItemActions::Outcome> late
            = actions.createFolder(QStringLiteral("Quarterly notes"), std::nullopt, std::nullopt);
        // Waits until the service has received the request. Resetting earlier could test a request
        // that was never sent rather than a late answer.
        QTRY_COMPARE(env.standin().requests("POST", kFolders).size(), 1);
        env.container().resetScope(core::Scope::Workspace);

        // Compares the whole optional with an empty one: neither success nor failure may be
        // reported. The task is move-only, hence std::move.
        QCOMPARE(waitForTask(std::move(late)), KnowledgeItemActions::Outcome());
        testing::drainEvents();
        // The same object must still work after the switch; only the outcome begun before it is
        // dropped.
        const auto again = waitForTask(actions.createFolder(QStringLiteral("Later notes"), std::nullopt, std::nullopt));
        QVERIFY(again && again->succeeded);
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeItemActions)
#include "tst_knowledge_item_actions.moc"
