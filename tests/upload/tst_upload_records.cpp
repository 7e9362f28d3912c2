/*
 * Checks the JSON records exchanged with the upload service and the validation of a selection of
 * files before it is uploaded. The record tests start from two complete init items, remove or
 * change one field at a time with without() and with(), wrap the items in the service's envelope
 * with answer() and pass them to the decoders. They pin down which gaps are filled with defaults
 * and which make the whole answer fail with a DecodeError. The validation tests write real files
 * into a temporary folder and compare the message for the first problem found.
 */
#include "harness/test_registry.h"
#include "upload/upload_records.h"
#include "upload/upload_validation.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::upload;
using json::Json;

namespace {

// A complete item that decodes as it stands, so a test that removes one field knows what caused
// the failure.
Json singleItem()
{
    return Json{{"filename", "a.pdf"}, {"docId", "d1"}, {"preSignedUrl", "http://storage/a"},
                {"knowledgeId", "k1"}, {"orgId", "o"}, {"path", "o/d1/a.pdf"}, {"status", "pending"},
                {"mode", "single"}};
}

// The multipart counterpart of singleItem(). It has no ragFlag, which lets a test see the default.
Json multipartItem()
{
    return Json{{"filename", "big.bin"}, {"docId", "d2"}, {"partSize", 5242880}, {"partCount", 2},
                {"expiresAt", "2026-01-15T10:00:00.000Z"},
                {"parts", Json::array({Json{{"partNumber", 1}, {"preSignedUrl", "http://storage/p1"}},
                                       Json{{"partNumber", 2}, {"preSignedUrl", "http://storage/p2"}}})},
                {"orgId", "o"}, {"key", "o/d2/big.bin"}, {"uploadId", "u1"}, {"status", "pending"},
                {"mode", "multipart"}};
}

QByteArray answer(const Json &items)
{
    return QByteArray::fromStdString(Json{{"data", items}}.dump());
}

// Takes the object by value and changes the copy; the same holds for with().
Json without(Json object, const char *key)
{
    object.erase(key);
    return object;
}

Json with(Json object, const char *key, Json value)
{
    // Replaces the field when it exists and adds it when it doesn't.
    object[key] = std::move(value);
    return object;
}

} // namespace

class TestUploadRecords : public QObject {
    Q_OBJECT

private slots:
    // An absent folder and the folder named root mean the same place, and in both cases the key is
    // left out rather than written as null.
    void fileInfoLeavesOutTheRootFolder_data()
    {
        QTest::addColumn<std::optional<QString>>("folderId");
        QTest::addColumn<bool>("written");
        QTest::newRow("absent") << std::optional<QString>() << false;
        QTest::newRow("root") << std::optional<QString>(QStringLiteral("root")) << false;
        QTest::newRow("folder") << std::optional<QString>(QStringLiteral("f-1")) << true;
    }
    void fileInfoLeavesOutTheRootFolder()
    {
        QFETCH(std::optional<QString>, folderId);
        QFETCH(bool, written);
        // Five billion lies above the 4,294,967,295 that 32 bits can hold, so a size narrowed on
        // the way would show.
        const Json out = UploadFileInfo{QStringLiteral("a.pdf"), QStringLiteral("application/pdf"), 5'000'000'000,
                                        folderId}
                             .toJson();
        QCOMPARE(out["fileSize"].get<qint64>(), 5'000'000'000);
        QCOMPARE(out.contains("folderId"), written);
        // Fields keep the order in which they are written. Sorted by name, fileSize would come
        // before filename and this check would fail.
        QCOMPARE(QByteArray::fromStdString(out.dump()).startsWith(R"({"filename":"a.pdf","mimeType":"application/pdf")"),
                 true);
    }

    void initItemsPickTheirKind()
    {
        // Its mode says single, yet it must decode as rejected: the status is decisive before the
        // mode is.
        const Json rejectedWithMode = Json{{"filename", "x.exe"}, {"reason", "File type not allowed"},
                                           {"status", "rejected"}, {"mode", "single"}};
        // The decoded list keeps the order of the answer, and the checks below pick the items by
        // position.
        const QList<V3InitItem> items = v3InitResponseFromJson(answer(
            Json::array({singleItem(), multipartItem(), rejectedWithMode, with(multipartItem(), "mode", "parts")})));
        QCOMPARE(items.size(), 4);

        const auto &single = std::get<V3Single>(items[0]);
        QCOMPARE(single.docId, QStringLiteral("d1"));
        QCOMPARE(single.knowledgeId, std::optional<QString>(QStringLiteral("k1")));

        const auto &multipart = std::get<V3Multipart>(items[1]);
        QCOMPARE(multipart.partCount, 2);
        QCOMPARE(multipart.parts[1].preSignedUrl, QStringLiteral("http://storage/p2"));
        QCOMPARE(multipart.ragFlag, false); // absent
        // The trailing Z in the text makes this a UTC time, unlike the expiry without a zone in
        // the refresh test.
        QCOMPARE(multipart.expiresAt.toQDateTime(), QDateTime(QDate(2026, 1, 15), QTime(10, 0), Qt::UTC));

        QCOMPARE(std::get<V3Rejected>(items[2]).reason, QStringLiteral("File type not allowed"));
        QVERIFY(std::holds_alternative<V3Multipart>(items[3])); // any mode but "single"
        QCOMPARE(filenameOf(items[2]), QStringLiteral("x.exe"));
        // A rejected file was given no document, so its id is empty.
        QCOMPARE(docIdOf(items[2]), QString());
    }

    void brokenInitItemFailsTheWholeAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The first item is intact, and still nothing is returned: one broken item fails the list
        // as a whole.
        QTest::newRow("no status") << answer(Json::array({singleItem(), without(singleItem(), "status")}));
        QTest::newRow("no mode") << answer(Json::array({without(singleItem(), "mode")}));
        QTest::newRow("single without path") << answer(Json::array({without(singleItem(), "path")}));
        QTest::newRow("single without orgId") << answer(Json::array({without(singleItem(), "orgId")}));
        QTest::newRow("multipart without docId") << answer(Json::array({without(multipartItem(), "docId")}));
        QTest::newRow("multipart with a bad date") << answer(Json::array({with(multipartItem(), "expiresAt", "soon")}));
        // The filename and status alone are not enough; the reason is required as well.
        QTest::newRow("rejected without reason")
            << answer(Json::array({Json{{"filename", "a"}, {"status", "rejected"}}}));
        QTest::newRow("no data") << QByteArray(R"({"status":true})");
        QTest::newRow("data not a list") << QByteArray(R"({"data":{}})");
    }
    void brokenInitItemFailsTheWholeAnswer()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(json::DecodeError, v3InitResponseFromJson(body));
    }

    void confirmAnswersInBothForms()
    {
        const BatchConfirmResult enveloped = batchConfirmResultFromJson(QByteArray(
            R"({"data":{"confirmed":[{"docId":"a","fileSize":10.7},{"docId":"c","fileSize":5,"ragFlag":true}],)"
            R"("skipped":[{"docId":"x","reason":"aborted"}]}})"));
        // A fractional size is cut, not rounded: 10.7 becomes 10. A missing ragFlag counts as
        // false.
        QCOMPARE(enveloped.confirmed.value(QStringLiteral("a")), (UploadResult{10, false}));
        QCOMPARE(enveloped.confirmed.value(QStringLiteral("c")), (UploadResult{5, true}));
        QCOMPARE(enveloped.skipped.value(QStringLiteral("x")), QStringLiteral("aborted"));

        // The same content without the data envelope. A null list reads as empty, a numeric id 7
        // becomes the text 7, and a missing reason becomes the word skipped.
        const BatchConfirmResult bare = batchConfirmResultFromJson(
            QByteArray(R"({"confirmed":null,"skipped":[{"docId":"b"},{"docId":7,"reason":"r1"},{"docId":7,"reason":"r2"}]})"));
        QVERIFY(bare.confirmed.isEmpty());
        QCOMPARE(bare.skipped.value(QStringLiteral("b")), QStringLiteral("skipped"));
        QCOMPARE(bare.skipped.value(QStringLiteral("7")), QStringLiteral("r2")); // a later entry replaces
    }

    void brokenConfirmAnswerFails_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Numbers may have a fraction, but a number written as text is refused.
        QTest::newRow("size as text") << QByteArray(R"({"data":{"confirmed":[{"docId":"a","fileSize":"10"}]}})");
        QTest::newRow("entry not an object") << QByteArray(R"({"data":{"skipped":["a"]}})");
        // An object in place of the list is an error, while null in the same place is accepted.
        QTest::newRow("list not a list") << QByteArray(R"({"confirmed":{}})");
        QTest::newRow("not json") << QByteArray("<html>");
    }
    void brokenConfirmAnswerFails()
    {
        QFETCH(QByteArray, body);
        QVERIFY_THROWS_EXCEPTION(json::DecodeError, batchConfirmResultFromJson(body));
    }

    // By the time this answer arrives the file is already stored, so even an empty body gives a
    // result, with size 0 and no flag, instead of an exception.
    void completeAnswerNeverFailsAStoredFile()
    {
        QCOMPARE(completeResultFromJson(R"({"data":{"fileSize":25,"ragFlag":true}})"), (UploadResult{25, true}));
        QCOMPARE(completeResultFromJson(R"({"data":{"fileSize":25}})"), (UploadResult{25, false}));
        QCOMPARE(completeResultFromJson(""), (UploadResult{0, false}));
    }

    void refreshAnswerNeedsPartsAndExpiry()
    {
        const RefreshPartsResult renewed = refreshPartsResultFromJson(QByteArray(
            R"({"data":{"parts":[{"partNumber":3,"preSignedUrl":"u3"}],"expiresAt":"2026-01-15T10:00:00"}})"));
        QCOMPARE(renewed.parts.size(), 1);
        QCOMPARE(renewed.parts[0].partNumber, 3);
        QVERIFY(!renewed.expiresAt.isUtc()); // no zone: local time
        // The parts list is present here, if empty, but the expiry is missing.
        QVERIFY_THROWS_EXCEPTION(json::DecodeError, refreshPartsResultFromJson(QByteArray(R"({"data":{"parts":[]}})")));
    }

    void partEtagsKeepTheirQuotes()
    {
        // The quotes are part of the ETag's value. They appear escaped in the JSON text, so the
        // service decodes the value with its quotes.
        QCOMPARE(QByteArray::fromStdString(PartETag{2, QStringLiteral("\"abc\"")}.toJson().dump()),
                 QByteArray("{\"partNumber\":2,\"etag\":\"\\\"abc\\\"\"}"));
    }
};

class TestUploadValidation : public QObject {
    Q_OBJECT

private:
    // Shared by all rows and removed with the test object, so files made in the data function
    // still exist when the rows run.
    QTemporaryDir m_dir;

    // Creates the file, three bytes long unless told otherwise, so it is not taken for empty. Rows
    // that need a missing file use m_dir.filePath() instead, which just builds the path.
    QString file(const QString &name, int size = 3)
    {
        const QString path = m_dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray(size, 'x'));
        return path;
    }

private slots:
    void validateBatch_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("error"); // empty: the selection passes

        QStringList hundred;
        for (int i = 0; i < 100; ++i)
            hundred << file(QStringLiteral("f%1.txt").arg(i));
        // The 101st entry is both missing and of a blocked type, so getting the message about the
        // count proves that the count is checked first.
        const QStringList hundredAndOne = hundred + QStringList{m_dir.filePath(QStringLiteral("missing.exe"))};

        QTest::newRow("nothing") << QStringList() << QStringLiteral("No files selected");
        QTest::newRow("100 files") << hundred << QString();
        QTest::newRow("101 files, count before anything else")
            << hundredAndOne << QStringLiteral("You can upload up to 100 files at a time");
        // The ending is compared without regard to case, while the message keeps the name as the
        // user wrote it. The acceptable file before it doesn't hide the problem.
        QTest::newRow("blocked in capitals") << QStringList{file(QStringLiteral("report.pdf")), file(QStringLiteral("setup.EXE"))}
                                             << QStringLiteral("File type not allowed: setup.EXE");
        // Nothing follows the dot, so there is no ending that could be blocked.
        QTest::newRow("ends in a dot") << QStringList{file(QStringLiteral("archive."))} << QString();
        QTest::newRow("shell script") << QStringList{file(QStringLiteral("run.sh"))}
                                      << QStringLiteral("File type not allowed: run.sh");
        // 251 letters and the four characters of .txt make exactly 255, the longest name allowed.
        QTest::newRow("name of 255") << QStringList{file(QString(251, QLatin1Char('n')) + QStringLiteral(".txt"))}
                                     << QString();
        // One letter more gives 256. The file is not created, as common file systems refuse such a
        // name; the message therefore also shows that the length is checked before the file is
        // read.
        QTest::newRow("name of 256") << QStringList{m_dir.filePath(QString(252, QLatin1Char('n')) + QStringLiteral(".txt"))}
                                     << QStringLiteral("A file name is too long (max 255 characters)");
        QTest::newRow("empty file") << QStringList{file(QStringLiteral("blank.txt"), 0)}
                                    << QStringLiteral("Empty files can't be uploaded: blank.txt");
        // Files are checked in the order of the selection: the empty one comes first, so its
        // message is given and not the one for the blocked .dll.
        QTest::newRow("first problem wins")
            << QStringList{file(QStringLiteral("blank2.txt"), 0), file(QStringLiteral("x.dll"))}
            << QStringLiteral("Empty files can't be uploaded: blank2.txt");
        QTest::newRow("unreadable") << QStringList{m_dir.filePath(QStringLiteral("gone.txt"))}
                                    << QStringLiteral("Cannot read gone.txt");
    }
    void validateBatch()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, error);
        const std::optional<QString> found = UploadValidation::validateBatch(files);
        // A passing selection gives no value, which is compared as an empty text.
        QCOMPARE(found.value_or(QString()), error);
    }
};

// Both classes are registered on their own, and the one moc file included below covers them both.
KESTRUM_REGISTER_TEST(TestUploadRecords)
KESTRUM_REGISTER_TEST(TestUploadValidation)
#include "tst_upload_records.moc"
