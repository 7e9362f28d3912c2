// The drive screen's own answers: a folder's breadcrumb and the AI-processing
// progress, with the lenient and the strict keys of each.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/knowledge_response/folder_breadcrumb_response.h"
#include "models/remote/knowledge_response/rag_progress_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;

namespace {

// Decodes a single breadcrumb step inside a valid envelope and returns a copy that outlives the
// answer. QVERIFY can't be used here, as it returns without a value, so a wrong count ends the
// whole test program through qFatal.
FolderBreadcrumbItem oneStep(const QByteArray &step)
{
    // The step is spliced in as raw text and must be one complete JSON value. An element that
    // isn't an object, such as 7, would be left out by the decoder and give zero steps.
    const FolderBreadcrumbResponse answer =
        folderBreadcrumbResponseFromJson(QByteArray(R"({"status":true,"data":{"breadcrumb":[)") + step + "]}}");
    if (answer.breadcrumb.size() != 1)
        qFatal("expected one step");
    return answer.breadcrumb.first();
}

} // namespace

// The tables mark out where these decoders forgive and where they refuse. Containers of an
// unexpected kind mostly read as empty in the breadcrumb, whereas a wrongly typed flag or
// permission word fails the decode. The progress answer draws its line elsewhere: a group that is
// no object is dropped, but inside a group "items" must be a list.
class TestDriveAnswers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void breadcrumbSteps_data()
    {
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        // QVariant lets a row say "no permission" as a null value, which a QString column would
        // blur with an empty text.
        QTest::addColumn<QVariant>("permission"); // null: none
        QTest::newRow("all keys")
            << QByteArray(R"({"id":"fo-1","knowledgeId":"kn-1","name":"Q3","parentId":"fo-0","path":"/a/Q3",)"
                          R"("isShared":true,"canDelete":true,"folderPermissions":[{"permissionType":"editor"}]})")
            << QStringLiteral("fo-1") << QStringLiteral("Q3") << QVariant("editor");
        // "folderId" is only the substitute: the first row sends "id", and this one shows what is
        // read when it is absent.
        QTest::newRow("folderId when no id") << QByteArray(R"({"folderId":"fo-2","name":"x"})") << QStringLiteral("fo-2") << QStringLiteral("x")
                                              << QVariant();
        // A step without an identifier is still kept, with empty text as its id, so callers can't
        // rely on the id being filled.
        QTest::newRow("neither id") << QByteArray(R"({"name":"x"})") << QStringLiteral("") << QStringLiteral("x") << QVariant();
        // Numbers are accepted for id and name and turned into text, so 42 gives "42".
        QTest::newRow("numeric id as text") << QByteArray(R"({"id":42,"name":7})") << QStringLiteral("42") << QStringLiteral("7") << QVariant();
        // A single permission object is read as if it were the only element of a list.
        QTest::newRow("permissions as an object")
            << QByteArray(R"({"id":"a","folderPermissions":{"permissionType":"viewer"}})") << QStringLiteral("a") << QStringLiteral("") << QVariant("viewer");
        QTest::newRow("permissions empty") << QByteArray(R"({"id":"a","folderPermissions":[]})") << QStringLiteral("a") << QStringLiteral("")
                                            << QVariant();
        // Elements that are no objects carry no permission word; the step decodes normally and
        // simply has none.
        QTest::newRow("permissions of texts") << QByteArray(R"({"id":"a","folderPermissions":["owner"]})") << QStringLiteral("a") << QStringLiteral("")
                                               << QVariant();
        QTest::newRow("permissions a number") << QByteArray(R"({"id":"a","folderPermissions":3})") << QStringLiteral("a") << QStringLiteral("")
                                               << QVariant();
        // The order sent by the server decides: "owner" comes first and is taken, and "viewer" is
        // not consulted.
        QTest::newRow("only the first object counts")
            << QByteArray(R"({"id":"a","folderPermissions":[{"permissionType":"owner"},{"permissionType":"viewer"}]})")
            << QStringLiteral("a") << QStringLiteral("") << QVariant("owner");
    }

    void breadcrumbSteps()
    {
        QFETCH(QByteArray, step);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QVariant, permission);
        const FolderBreadcrumbItem item = oneStep(step);
        QCOMPARE(item.id, id);
        QCOMPARE(item.name, name);
        // Turns the null variant back into an empty optional, so "none" and an empty word would
        // compare as different.
        QCOMPARE(item.permissionType,
                 permission.isNull() ? std::nullopt : std::optional<QString>(permission.toString()));
    }

    void breadcrumbEnvelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        // A count can't be negative, which leaves -1 free to mean that decoding must throw.
        QTest::addColumn<int>("steps"); // -1: the decode fails
        // The decoder counts the virtual root like any other step, giving 2; code that shows the
        // path has to filter it by its flag.
        QTest::newRow("virtual root kept for the caller to drop")
            << QByteArray(R"({"data":{"breadcrumb":[{"id":"root","isVirtualRoot":true},{"id":"a"}]}})") << 2;
        QTest::newRow("data a list") << QByteArray(R"({"status":true,"data":[{"id":"a"}]})") << 0;
        QTest::newRow("no breadcrumb") << QByteArray(R"({"data":{}})") << 0;
        QTest::newRow("breadcrumb not a list") << QByteArray(R"({"data":{"breadcrumb":{"id":"a"}}})") << 0;
        // The number and the text are skipped and only the object remains, giving 1.
        QTest::newRow("elements that are no objects") << QByteArray(R"({"data":{"breadcrumb":[1,"a",{"id":"b"}]}})") << 1;
        QTest::newRow("status not a flag") << QByteArray(R"({"status":"yes","data":{}})") << -1;
        QTest::newRow("flag not a flag") << QByteArray(R"({"data":{"breadcrumb":[{"id":"a","canDelete":"no"}]}})") << -1;
        // Leniency ends inside a permission object: a list of plain texts yields no permission,
        // but an object whose word is a number fails the decode.
        QTest::newRow("permission word not a text")
            << QByteArray(R"({"data":{"breadcrumb":[{"id":"a","folderPermissions":[{"permissionType":1}]}]}})") << -1;
        QTest::newRow("a list body") << QByteArray(R"([{"id":"a"}])") << -1;
    }

    void breadcrumbEnvelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, steps);
        if (steps < 0) {
            // decodeFailure gives a null text when nothing was thrown, so a non-null one proves
            // the failure. The early return keeps the unguarded decode below from running on a bad
            // body.
            QVERIFY(!decodeFailure([&] { folderBreadcrumbResponseFromJson(body); }).isNull());
            return;
        }
        QCOMPARE(folderBreadcrumbResponseFromJson(body).breadcrumb.size(), steps);
    }

    void ragProgress()
    {
        // One body covers the three groups in different states: a filled queue with a stray number
        // among its items, a list where an object belongs, and a failed group without a count.
        const RagProgressResponse answer = ragProgressResponseFromJson(QByteArray(
            R"({"status":true,"data":{"in_queue":{"items":[{"id":"kn-1","documentId":"doc-1","filename":"a.pdf",)"
            R"("mimeType":"application/pdf","sourceType":"upload","fileSize":2048.9,"status":"in_queue","memo":null,)"
            R"("extension":"pdf","retryable":false,"ragAt":null,"updatedAt":"2026-01-15T09:00:00.000Z"},7],"count":3.8},)"
            R"("processing":[],"failed":{"items":[{"id":5,"status":"failed","memo":"unreadable","updatedAt":"soon"}]}}})"));
        QVERIFY(answer.inQueue);
        // The sent 3.8 is cut to 3. The count comes from the server and isn't derived from the
        // list, which holds a single item here.
        QCOMPARE(answer.inQueue->count, 3);
        QCOMPARE(answer.inQueue->items.size(), 1); // the number is left out
        const RagProgressItem &queued = answer.inQueue->items.first();
        // 2048.9 loses its fraction; rounding would have given 2049.
        QCOMPARE(queued.fileSize, std::optional<qint64>(2048));
        // The trailing Z marks UTC, so the expected time is built in UTC and doesn't depend on the
        // machine's time zone.
        QCOMPARE(queued.updatedAt, std::optional(QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC)));
        QVERIFY(!answer.processing); // not an object
        QVERIFY(answer.failed);
        // With no "count" sent the result is 0, although the group does contain an item.
        QCOMPARE(answer.failed->count, 0);
        QCOMPARE(answer.failed->items.first().id, QStringLiteral("5"));
        // QString compares null and empty as equal, so this accepts either form for the missing
        // identifier.
        QCOMPARE(answer.failed->items.first().documentId, QString());
        // A text that can't be parsed as a time gives no value and doesn't fail the item.
        QCOMPARE(answer.failed->items.first().updatedAt, std::nullopt); // unreadable
    }

    void ragProgressFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("no data") << QByteArray(R"({"status":true})") << true;
        // Null counts as absent for "data", and neither is an error: the answer just has no
        // groups.
        QTest::newRow("null data") << QByteArray(R"({"data":null})") << true;
        QTest::newRow("items not a list") << QByteArray(R"({"data":{"failed":{"items":{}}}})") << false;
        // A number is cut to an integer, but a text holding digits is never converted.
        QTest::newRow("count a text") << QByteArray(R"({"data":{"failed":{"count":"3"}}})") << false;
        QTest::newRow("memo a number") << QByteArray(R"({"data":{"failed":{"items":[{"memo":1}]}}})") << false;
        QTest::newRow("size a text") << QByteArray(R"({"data":{"failed":{"items":[{"fileSize":"1"}]}}})") << false;
        QTest::newRow("a list body") << QByteArray("[]") << false;
    }

    void ragProgressFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, decodes);
        // A null failure text means the decode went through, so it has to agree with the row's
        // flag in both directions.
        QCOMPARE(decodeFailure([&] { ragProgressResponseFromJson(body); }).isNull(), decodes);
    }
};

// Registration sits outside the class, at namespace scope, after the class is complete.
KESTRUM_REGISTER_TEST(TestDriveAnswers)
#include "tst_drive_answers.moc"
