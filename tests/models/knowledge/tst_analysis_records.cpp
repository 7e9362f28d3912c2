// Duplicate analysis: the reply envelope, the job status with its result and
// report, the groups and their files, the group list, the resolve records
// and the presentation of each group kind.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/remote/analyze/analyze_json.h"
#include "models/remote/analyze/analyze_responses.h"
#include "models/remote/analyze/analyze_scope.h"
#include "models/remote/analyze/cluster_kind_meta.h"
#include "models/remote/analyze/resolve_cluster_payload.h"

#include <QLocale>
#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::jsonText;

namespace {

// Decodes duplicate-analysis answers into records and checks their values, their errors, the
// request bodies written and how group kinds are presented. Most tests go through parsed(), which
// builds nlohmann's tree, and hand that to a record's fromJson. errorOf turns a decode into a text
// that the outcome macro can compare, and checkBothForms decodes one body from the tree and again
// in place. Tables that cover several record types name the type in a text column, and the test
// picks the matching template from it. A sample page of groups is read once and shared by several
// tests.
json::Json parsed(const QByteArray &body)
{
    return json::parse(body);
}

// Gives the error in the form matchesOutcome expects: "!" and then the message. A body that
// decodes gives "decoded", which has no "!" and so cannot satisfy a row that expects an error.
template <class R>
QString errorOf(const QByteArray &body)
{
    try {
        // Parsing happens inside the try as well, so a text that is no JSON is reported like any
        // other decode error. The record itself is thrown away.
        R::fromJson(parsed(body));
    } catch (const json::DecodeError &error) {
        return QLatin1Char('!') + QString::fromUtf8(error.what());
    }
    return QStringLiteral("decoded");
}

// Initialised with the file's other globals, before main runs. It is const, so no test can change
// the page for the next one.
const QByteArray clusterPage = kestrum::testing::answerFile("duplicate_clusters");

// A record decoded from the answer text read in place and from nlohmann's
// tree: the same record, or the same failure.
template <class R>
void checkBothForms(const QByteArray &body)
{
    // An optional stays empty when its decode throws. If both decodes fail, the two empty
    // optionals compare equal and the failure texts alone decide the result.
    std::optional<R> fromTree;
    std::optional<R> fromText;
    QString treeFailure;
    QString textFailure;
    try {
        fromTree = R::fromJson(parsed(body));
    } catch (const json::DecodeError &error) {
        treeFailure = QString::fromUtf8(error.what());
    }
    try {
        // The document is kept in a local so that it is still alive while fromJson reads from its
        // root.
        const json::Document document = json::Document::parse(body);
        fromText = R::fromJson(document.root());
    } catch (const json::DecodeError &error) {
        textFailure = QString::fromUtf8(error.what());
    }
    // The failures are compared first, because their texts explain a difference better than the
    // plain true or false below. A failing QCOMPARE returns from this helper only, not from the
    // calling slot, so the slots make this call their last step.
    QCOMPARE(textFailure, treeFailure);
    QVERIFY(fromText == fromTree);
}

} // namespace

// The slots go from the envelope and the group pages through job status, resolve answers and
// requests to dates, previews and presentation. They decode afresh, so a slot can be run alone.
class TestAnalysisRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An answer is unwrapped only if status is the JSON value true and data is an object. In any
    // other case the outer object is read as the record itself. Several rows put an id on both
    // levels, so that the id read shows which level was used.
    void unwrapsTheEnvelope_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // the analysis id read
        QTest::newRow("wrapped") << QByteArray(R"({"status": true, "data": {"analysisId": "an_1"}})") << QStringLiteral("an_1");
        QTest::newRow("bare") << QByteArray(R"({"analysisId": "an_1"})") << QStringLiteral("an_1");
        // Ids may arrive as numbers and are kept as text, so 42 becomes "42".
        QTest::newRow("number id") << QByteArray(R"({"status": true, "data": {"analysisId": 42}})") << QStringLiteral("42");
        QTest::newRow("status as text is not unwrapped")
            << QByteArray(R"({"status": "true", "data": {"analysisId": "inner"}, "analysisId": "outer"})")
            << QStringLiteral("outer");
        // The only id lies in data, which is not opened here, so the outer object has none and the
        // id stays empty.
        QTest::newRow("status false is not unwrapped")
            << QByteArray(R"({"status": false, "data": {"analysisId": "inner"}})") << QString();
        QTest::newRow("data a list: the outer object")
            << QByteArray(R"({"status": true, "data": [1], "analysisId": "outer"})") << QStringLiteral("outer");
        QTest::newRow("no id") << QByteArray("{}") << QString();
    }

    void unwrapsTheEnvelope()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QCOMPARE(AnalyzeStartResponse::fromJson(parsed(body)).analysisId, expected);
    }

    void readsAPageOfGroups()
    {
        const ClusterListResponse page = ClusterListResponse::fromJson(parsed(clusterPage));
        QCOMPARE(page.data.size(), 2); // the number before the groups is left out
        QCOMPARE(page.closedDegenerateCount, 1);
        QVERIFY(!page.meta.hasNextPage); // only JSON true counts: paging stops
        QCOMPARE(page.meta.total, 2);
        QCOMPARE(page.summary.openClusters, 5);
        QCOMPARE(page.summary.openByKind.size(), size_t(3));
        QCOMPARE(page.summary.openByKind.at(ClusterKind::exact), 3);
        QCOMPARE(page.summary.openByKind.at(ClusterKind::format), 1);
        QCOMPARE(page.summary.openByKind.at(ClusterKind::version), 0);

        const DuplicateCluster &group = page.data[0];
        QCOMPARE(group.id, QStringLiteral("900"));
        QCOMPARE(group.kind, ClusterKind::exact);
        QVERIFY(group.isOpen());
        QCOMPARE(group.wastedBytes, 2048); // the whole part
        // The count is 3 while the group lists two files, so it is not simply the length of the
        // list. The live count below does fall back to that length.
        QCOMPARE(group.effectiveFileCount(), 3);
        QCOMPARE(group.effectiveLiveFileCount(), 2); // none sent: the listed files
        QCOMPARE(group.files.size(), 2);
        QCOMPARE(group.suggestedKeeperId(), QStringLiteral("2")); // the file suggested to keep wins

        const AnalyzeFile &first = group.files[0];
        QCOMPARE(first.location, QStringList({"Finance", "2024", "42"}));
        // The display text is made from the location parts, joined with " / ".
        QCOMPARE(first.locationText(), QStringLiteral("Finance / 2024 / 42"));
        QVERIFY(first.ragFlag); // not a boolean: true
        QVERIFY(first.needsReview()); // no review state, suggested for review
        QCOMPARE(first.displayName(), QStringLiteral("Report.pdf"));
        QVERIFY(first.isPreviewable());

        const AnalyzeFile &second = group.files[1];
        QCOMPARE(second.id, QStringLiteral("2"));
        QCOMPARE(second.location, QStringList({"Finance"}));
        QVERIFY(!second.ragFlag);
        QVERIFY(second.needsReview());
        QCOMPARE(second.displayName(), QStringLiteral("report v1"));

        // An unknown kind is no kind at all, and an unknown status reads as open.
        const DuplicateCluster &odd = page.data[1];
        // Code sees an empty optional for an unknown kind, and text readers see an empty string,
        // so neither can mistake the group for a known kind.
        QCOMPARE(odd.kind, std::nullopt);
        QCOMPARE(odd.kindText(), QString());
        QCOMPARE(odd.status, std::nullopt);
        QVERIFY(odd.isOpen());
        QCOMPARE(odd.suggestedKeeperId(), QString());
    }

    // Reads through the meta-object, as QML does. gadgetProperty returns an invalid variant for an
    // unknown name, so a renamed property shows up here as an empty text or a zero.
    void screensReadGroups()
    {
        using kestrum::testing::gadgetProperty;
        // The group is copied out, because the page is a temporary that ends with this statement;
        // a reference into its list would dangle.
        const DuplicateCluster group = ClusterListResponse::fromJson(parsed(clusterPage)).data[0];
        // Screens get the kind as text, not as an enumerator.
        QCOMPARE(gadgetProperty(group, "kind").toString(), QStringLiteral("exact"));
        QCOMPARE(gadgetProperty(group, "suggestedKeeperId").toString(), QStringLiteral("2"));
        QCOMPARE(gadgetProperty(group, "liveFileCount").toLongLong(), 2);
        // The list reaches QML as variants, so each file has to be unpacked with
        // value<AnalyzeFile>(). If the type did not match, that would give a default-built file,
        // and the checks below would fail.
        const QVariantList files = gadgetProperty(group, "files").toList();
        QCOMPARE(files.size(), 2);
        QCOMPARE(gadgetProperty(files[0].value<AnalyzeFile>(), "locationText").toString(),
                 QStringLiteral("Finance / 2024 / 42"));
        QCOMPARE(gadgetProperty(files[1].value<AnalyzeFile>(), "isSuggestedKeep").toBool(), true);
    }

    // Here data is a list, so the envelope is not opened, and the same data key then serves as the
    // list of groups. The summary and the meta are looked up beside it on the outer level.
    void aListAnswerMayKeepItsGroupsOutside()
    {
        const ClusterListResponse page = ClusterListResponse::fromJson(
            parsed(R"({"status": true, "data": [{"id": "c1", "kind": "format"}], "summary": "n/a"})"));
        QCOMPARE(page.data.size(), 1);
        QCOMPARE(page.data[0].kind, ClusterKind::format);
        QCOMPARE(page.summary, ClusterListSummary{}); // not an object: zero summary
        QCOMPARE(page.meta, ClusterListMeta{});
    }

    // Only the exact lower-case names are known. Missing, null and unknown kinds decode without an
    // error and give an empty text; a kind that is no text fails, as the next table shows.
    void groupKinds_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("kind");
        QTest::newRow("exact") << QByteArray(R"({"kind": "exact"})") << QStringLiteral("exact");
        QTest::newRow("version") << QByteArray(R"({"kind": "version"})") << QStringLiteral("version");
        QTest::newRow("missing") << QByteArray("{}") << QString();
        QTest::newRow("null") << QByteArray(R"({"kind": null})") << QString();
        QTest::newRow("capitals") << QByteArray(R"({"kind": "EXACT"})") << QString();
        QTest::newRow("another kind") << QByteArray(R"({"kind": "semantic"})") << QString();
    }

    void groupKinds()
    {
        QFETCH(QByteArray, group);
        QFETCH(QString, kind);
        QCOMPARE(DuplicateCluster::fromJson(parsed(group)).kindText(), kind);
    }

    // The records forgive missing keys and unknown names, but not values of the wrong kind. Each
    // expected text is "!" and the path of the bad value; matchesOutcome wants that path to be
    // followed by a colon or the end of the message.
    void tolerantRulesStillRejectWrongKinds_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Converts each argument to the column's own type. Qt Test's stream operator turns a plain
        // C text into a QString, which a QByteArray column refuses.
        auto row = [](const char *name, const char *record, const char *body, const char *expected) {
            QTest::newRow(name) << QString(record) << QByteArray(body) << QString(expected);
        };
        row("wasted bytes as text", "cluster", R"({"wastedBytes": "2048"})", "!wastedBytes");
        row("kind as number", "cluster", R"({"kind": 1})", "!kind");
        row("files an object", "cluster", R"({"files": {}})", "!files");
        row("stale as text", "cluster", R"({"isStale": "no"})", "!isStale");
        row("a file's storage path as number", "cluster", R"({"files": [{"storagePath": 5}]})", "!files[0].storagePath");
        row("a file's cluster as number", "cluster", R"({"files": [{"activeClusterId": 900}]})", "!files[0].activeClusterId");
        row("a file's size as text", "cluster", R"({"files": [{"fileSize": "1kB"}]})", "!files[0].fileSize");
        row("a file's suggestion as number", "cluster", R"({"files": [{"suggestion": 1}]})", "!files[0].suggestion");
        // 1e30 is far above the largest signed 64-bit integer, about 9.2e18, so it must be
        // rejected rather than wrapped or cut off.
        row("a count beyond 64 bits", "cluster", R"({"wastedBytes": 1e30})", "!wastedBytes");
        // A summary that is no object is forgiven and reads as zeros, but inside a real summary
        // openByKind must be an object.
        row("kinds summary a list", "list", R"({"summary": {"openByKind": []}})", "!summary.openByKind");
        row("a kind count as text", "list", R"({"summary": {"openByKind": {"exact": "3"}}})", "!summary.openByKind.exact");
        row("groups an object", "list", R"({"data": {}})", "!data");
        // The path starts with "data." because this page was unwrapped; in bare answers the path
        // starts at the record's own keys.
        row("a wrapped page with a bad count", "list", R"({"status": true, "data": {"closedDegenerateCount": "1"}})",
            "!data.closedDegenerateCount");
        row("progress as text", "status", R"({"status": "running", "progress": "50%"})", "!progress");
        row("status as number", "status", R"({"status": 3})", "!status");
        row("focus ids an object", "status", R"({"status": "done", "result": {"focusDocumentIds": {}}})",
            "!result.focusDocumentIds");
        row("clusters a text", "status", R"({"status": "done", "result": {"report": {"clusters": "none"}}})",
            "!result.report.clusters");
        row("deleted count as text", "resolve", R"({"status": "resolved", "deletedCount": "2"})", "!deletedCount");
        row("resolved groups as text", "bulk", R"({"resolvedClusters": "2"})", "!resolvedClusters");
    }

    void tolerantRulesStillRejectWrongKinds()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QString actual;
        // The table holds the record type as text, since a template argument cannot come from a
        // row. Names not listed here end up in the last branch, the bulk answer, so a new record
        // type needs a branch of its own.
        if (record == u"cluster")
            actual = errorOf<DuplicateCluster>(body);
        else if (record == u"list")
            actual = errorOf<ClusterListResponse>(body);
        else if (record == u"status")
            actual = errorOf<AnalyzeStatusResponse>(body);
        else if (record == u"resolve")
            actual = errorOf<ResolveClusterResponse>(body);
        else
            actual = errorOf<BulkResolveResponse>(body);
        KESTRUM_COMPARE_OUTCOME(actual, expected);
    }

    // Answers read in place give what the nlohmann tree gives, failures included.
    void readsTheSameInPlace_data()
    {
        // The rows do not say whether a body decodes or fails. They only ask for agreement between
        // the two forms, so both valid and broken bodies belong here.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a page of groups") << "list" << clusterPage;
        // Mixes shapes that need conversion in one body: an envelope, ids as numbers (77, 2 and
        // 1), a count with a fraction, and groups nested in a report.
        QTest::newRow("a finished job") << "status"
                                        << QByteArray(R"({"status": true, "data": {"status": "done", "progress": 100,)"
                                                      R"("result": {"analysisId": 77, "isCapped": true, "focusDocumentIds": ["d", 2],)"
                                                      R"("report": {"totalFiles": 3.5, "clusters": [{"id": "c1", "files": [{"id": 1}]}]}}}})");
        // The first file is valid and the second is not, so both forms must count list positions
        // alike when they build the error path.
        QTest::newRow("a file size as text") << "cluster" << QByteArray(R"({"files": [{"id": "a"}, {"id": "b", "fileSize": "big"}]})");
        QTest::newRow("a title as number") << "cluster" << QByteArray(R"({"files": [{"title": 3}]})");
        QTest::newRow("a storage path as number") << "cluster" << QByteArray(R"({"files": [{"storagePath": 1}]})");
        QTest::newRow("a suggestion as list") << "cluster" << QByteArray(R"({"files": [{"suggestion": []}]})");
        QTest::newRow("stale as text") << "cluster" << QByteArray(R"({"id": "c", "isStale": "yes"})");
        // Both counts are texts, one under an unknown kind and one under a known kind. The two
        // forms must treat the unknown kind alike and report the same path.
        QTest::newRow("a kind count as text") << "list"
                                              << QByteArray(R"({"summary": {"openByKind": {"semantic": "x", "exact": "3"}}})");
        QTest::newRow("a count beyond range") << "resolve" << QByteArray(R"({"deletedCount": 1e300})");
        // The top level is a list, so this compares what the two forms do before any key is read.
        QTest::newRow("no object") << "bulk" << QByteArray("[]");
    }

    void readsTheSameInPlace()
    {
        QFETCH(QString, record);
        QFETCH(QByteArray, body);
        if (record == u"cluster")
            checkBothForms<DuplicateCluster>(body);
        else if (record == u"list")
            checkBothForms<ClusterListResponse>(body);
        else if (record == u"status")
            checkBothForms<AnalyzeStatusResponse>(body);
        else if (record == u"resolve")
            checkBothForms<ResolveClusterResponse>(body);
        else
            checkBothForms<BulkResolveResponse>(body);
    }

    // Covers a running job without a result, a finished one with a full report, and an answer
    // whose status is unknown.
    void readsAJobStatus()
    {
        // A null result leaves the optional empty, so callers have to test it before use. The
        // fractional progress of 42.5 is accepted.
        const AnalyzeStatusResponse running =
            AnalyzeStatusResponse::fromJson(parsed(R"({"status": "running", "progress": 42.5, "result": null})"));
        QCOMPARE(running.status, AnalyzeJobStatus::running);
        QVERIFY(!running.result);

        const AnalyzeStatusResponse done = AnalyzeStatusResponse::fromJson(parsed(R"({"status": "done", "result": {)"
            R"("analysisId": 77, "scannedFiles": 1200.0, "isCapped": true, "focusDocumentIds": ["doc_1", 2, null],)"
            R"("report": {"totalFiles": 1200, "redundantCount": 4, "wastedBytes": 8192, "clusters": [{"id": "c1"}, "x"]}}})"));
        QCOMPARE(done.status, AnalyzeJobStatus::done);
        // QVERIFY leaves the slot when the result is missing, so the dereferences below are only
        // reached with a value present.
        QVERIFY(done.result);
        QCOMPARE(done.result->analysisId, QStringLiteral("77"));
        // The answer sends 1200.0, and a count written as a floating-point number is still read.
        QCOMPARE(done.result->scannedFiles, 1200);
        QVERIFY(done.result->isCapped);
        // Each entry keeps its position: the number 2 turns into "2" and the null into an empty
        // text, so three entries stay three.
        QCOMPARE(done.result->focusDocumentIds, QStringList({"doc_1", "2", ""}));
        // Of the two entries, {"id": "c1"} is kept and the text "x" is dropped, because a group
        // must be an object.
        QCOMPARE(done.result->report.clusters.size(), 1);

        // copyWith replaces the analysis id and carries the rest over. An empty optional means
        // "keep the present id", so the last check gets an equal copy.
        const AnalyzeResult stamped = done.result->copyWith(QStringLiteral("an_9"));
        QCOMPARE(stamped.analysisId, QStringLiteral("an_9"));
        QCOMPARE(stamped.report, done.result->report);
        QCOMPARE(done.result->copyWith(std::nullopt), *done.result);

        // An unknown status reads as none instead of failing. isCapped counts only as the JSON
        // value true, so the text "true" reads as false.
        const AnalyzeStatusResponse odd = AnalyzeStatusResponse::fromJson(
            parsed(R"({"status": "queued", "result": {"report": [], "isCapped": "true"}})"));
        QCOMPARE(odd.status, std::nullopt);
        QCOMPARE(odd.result->report, AnalyzeReport{}); // not an object: the empty report
        QVERIFY(!odd.result->isCapped);
    }

    // The two outcomes are separate columns because one is not the opposite of the other: an
    // answer can be neither, and callers must not take "not dismissed" for "resolved".
    void resolveOutcomes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("dismissal");
        QTest::addColumn<bool>("resolution");
        // Status appears twice here with different meanings: the outer true marks the envelope,
        // and the inner text is the outcome.
        QTest::newRow("resolved") << QByteArray(R"({"status": true, "data": {"status": "resolved", "deletedCount": 2}})")
                                  << false << true;
        QTest::newRow("dismissed") << QByteArray(R"({"status": "dismissed", "deletedCount": 0})") << true << false;
        QTest::newRow("an unknown outcome is neither") << QByteArray(R"({"status": "failed"})") << false << false;
        QTest::newRow("no outcome is neither") << QByteArray("{}") << false << false;
        QTest::newRow("superseded is no resolution") << QByteArray(R"({"status": "superseded"})") << false << false;
    }

    void resolveOutcomes()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, dismissal);
        QFETCH(bool, resolution);
        const ResolveClusterResponse answer = ResolveClusterResponse::fromJson(parsed(body));
        QCOMPARE(answer.isDismissal(), dismissal);
        QCOMPARE(answer.isResolution(), resolution);
    }

    // Both counts sit in the envelope's data. The second is sent as 9.0 and must still read as 9.
    void bulkResolve()
    {
        const BulkResolveResponse answer =
            BulkResolveResponse::fromJson(parsed(R"({"status": true, "data": {"resolvedClusters": 4, "deletedFiles": 9.0}})"));
        QCOMPARE(answer.resolvedClusters, 4);
        QCOMPARE(answer.deletedFiles, 9);
    }

    // The bodies are written while the table is being filled, and the test only compares texts.
    // The comparison ignores spacing but not the order of keys, so type or mode must come first as
    // listed.
    void requests_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("drive scope") << jsonText(AnalyzeScope::drive().toJson()) << QString::fromUtf8(R"({"type":"drive"})");
        // The name of the id key depends on the scope: folderId for a folder, batchId for a batch,
        // and no id at all for the whole drive.
        QTest::newRow("folder scope") << jsonText(AnalyzeScope::folder("fd_1").toJson())
                                      << QString::fromUtf8(R"({"type":"folder","folderId":"fd_1"})");
        QTest::newRow("batch scope") << jsonText(AnalyzeScope::batch("up_7").toJson())
                                     << QString::fromUtf8(R"({"type":"batch","batchId":"up_7"})");
        QTest::newRow("keep the suggestion") << jsonText(ResolveClusterPayload::keepSuggestion().toJson())
                                             << QString::fromUtf8(R"({"mode":"keep_suggestion"})");
        QTest::newRow("dismiss") << jsonText(ResolveClusterPayload::dismiss().toJson()) << QString::fromUtf8(R"({"mode":"dismiss"})");
        QTest::newRow("keep one") << jsonText(ResolveClusterPayload::keep("doc_1").toJson())
                                  << QString::fromUtf8(R"({"mode":"keep","keepFileId":"doc_1"})");
        // Several files go out as a list under keepFileIds, whereas a single one goes out as plain
        // text under keepFileId; the mode tells the receiver which key to expect.
        QTest::newRow("keep several") << jsonText(ResolveClusterPayload::keepMultiple({"doc_1", "doc_3"}).toJson())
                                      << QString::fromUtf8(R"({"mode":"keep_multiple","keepFileIds":["doc_1","doc_3"]})");
    }

    void requests()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        KESTRUM_COMPARE_JSON(written, expected);
    }

    // The date is the first one that parses, tried as extUpdatedAt, updatedAt, then createdAt. In
    // the first row the empty text and "soon" are passed over, and createdAt gives Mar 5, 2024.
    void formatsTheUpdateDate_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("skips empty and unparsable dates")
            << QByteArray(R"({"extUpdatedAt": "", "updatedAt": "soon", "createdAt": "2024-03-05T07:08:09Z"})")
            << QStringLiteral("Mar 5, 2024");
        QTest::newRow("a date without time") << QByteArray(R"({"extUpdatedAt": "2023-12-31"})") << QStringLiteral("Dec 31, 2023");
        // The day shown is the UTC one: 23:30 on January 1 at five hours behind UTC is 04:30 on
        // January 2.
        QTest::newRow("no zone change") << QByteArray(R"({"updatedAt": "2024-01-01T23:30:00-05:00"})")
                                        << QStringLiteral("Jan 2, 2024");
        // The number does not make the decode fail; it is kept as the text "1700000000". That is
        // no date and no other date is sent, so the dash is shown.
        QTest::newRow("a number kept as text does not parse") << QByteArray(R"({"updatedAt": 1700000000})")
                                                              << QStringLiteral("\u2014");
        QTest::newRow("none") << QByteArray("{}") << QStringLiteral("\u2014");
    }

    void formatsTheUpdateDate()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        // A default-built QLocale holds the current default, which is kept here so it can be put
        // back. The month names and the date order depend on the locale, so the test sets US
        // English instead of relying on the machine.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString formatted = AnalyzeFile::fromJson(parsed(file)).formatUpdatedAt();
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed default to later tests.
        QLocale::setDefault(previous);
        QCOMPARE(formatted, expected);
    }

    // A canvas is never previewable, whatever its name. For other files the ending of the name
    // counts, without regard to case, and the MIME type can decide when the name does not help:
    // "scan" has no ending, but image/heic qualifies.
    void previewability_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("previewable");
        QTest::newRow("pdf by name") << QByteArray(R"({"originalFilename": "A.PDF"})") << true;
        QTest::newRow("canvas never") << QByteArray(R"({"originalFilename": "a.md", "sourceType": "canvas"})") << false;
        // An empty original name counts as missing, so the ending is looked up in "notes.txt".
        QTest::newRow("empty original name: the name") << QByteArray(R"({"originalFilename": "", "name": "notes.txt"})") << true;
        QTest::newRow("by MIME type") << QByteArray(R"({"name": "scan", "mimeType": "image/heic"})") << true;
        QTest::newRow("unknown") << QByteArray(R"({"name": "archive.bin", "mimeType": "application/octet-stream"})") << false;
    }

    void previewability()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, previewable);
        QCOMPARE(AnalyzeFile::fromJson(parsed(file)).isPreviewable(), previewable);
    }

    void presentsGroupKinds()
    {
        // The catalogue must be loaded before the labels are read. The label is compared with the
        // catalogue's entry, so rewording that text does not break this test.
        S::load(QStringLiteral("en"));
        QCOMPARE(clusterKindMetaFor(ClusterKind::exact).label, S::current().analyze_kind_exact_label());
        // fromRgba takes the first byte as alpha, here 0xFF for opaque. Building a QColor directly
        // from the same number would ignore that byte.
        QCOMPARE(clusterKindMetaFor(ClusterKind::exact).foreground, QColor::fromRgba(0xFFDC2626));
        // An exact group with pending hashes is still exact; the other kinds show as being verified.
        QCOMPARE(clusterKindMetaFor(ClusterKind::exact, true), kindMeta().at(ClusterKind::exact));
        // While hashes are pending, the format kind gives way to the shared verifying look,
        // because its final kind is not settled yet.
        QCOMPARE(clusterKindMetaFor(ClusterKind::format, true), verifyingKindMeta());
        QCOMPARE(clusterKindMetaFor(ClusterKind::version, true).border, QColor::fromRgba(0xFFE5E7EB));
        // A group of unknown kind is never presented as identical files.
        QCOMPARE(clusterKindMetaFor(std::nullopt), kindMeta().at(ClusterKind::version));
        QCOMPARE(clusterKindMetaFor(std::nullopt, true), verifyingKindMeta());
        // The table holds one entry for each of the three kinds. The verifying look comes from its
        // own function and is not counted among them.
        QCOMPARE(kindMeta().size(), size_t(3));
    }
};

// Makes the class known to the test harness. The moc output has to follow, since a Q_OBJECT class
// in a .cpp file gets its meta-object code from that include.
KESTRUM_REGISTER_TEST(TestAnalysisRecords)
#include "tst_analysis_records.moc"
