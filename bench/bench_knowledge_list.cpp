// A 10,000-item folder of the drive paged in: 200 answers of 50 items,
// each decoded into records, applied to the knowledge state and followed by
// the rows a view shows. The rows change by differences only (a page is
// appended as inserted rows); a reset would make a view rebuild every row,
// so the run fails when one happens.
//
// Reported as items/s, comparable with bench_records' decoding figure for
// the same shape of item.
//
// Beside the decoding and the paging in, in the same run over the same
// pages, the yardsticks: each answer read by QJsonDocument and its items
// turned into QVariantMaps (BM_PlainDecodeFolderPages), and those appended
// page by page as inserted rows of a plain QAbstractListModel over a
// QVariantList (BM_PlainDecodeAndAppendFolderPages). The silent reload has
// none: a plain list model would take the reloaded folder as a reset, the
// very thing the rows avoid.
//
// And beside them the JavaScript yardstick, under Node on the same pages
// (bench/knowledge_list_reader.js): JSON.parse alone (beside the decoding),
// and JSON.parse with the items made typed records appended page by page to
// the folder's list with a row each (beside the decoding and paging in).
// Node measures its own passes after warming up and reports the median; it
// runs three times (a process of its own, it is the figure a busy machine
// moves most); skipped when node is not installed.
//
//   ./build/ci/bin/bench_knowledge_list

#include "core/container.h"
#include "core/json.h"
#include "core/json_value.h"
#include "pages/knowledge/knowledge_item_rows.h"
#include "pages/knowledge/knowledge_provider.h"

#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QVariantList>

#include <memory>

using namespace kestrum;
using json::Json;

namespace {

constexpr int kPages = 200;
constexpr int kPageSize = 50;
constexpr int kItems = kPages * kPageSize;
const QString kFolder = QStringLiteral("fo-bulk");

Json permission(int i, int j)
{
    return {{"id", "perm-" + std::to_string(i) + "-" + std::to_string(j)},
            {"permissionType", j == 0 ? "owner" : "viewer"},
            {"entityType", j == 0 ? "user" : "group"},
            {"entityId", "entity-" + std::to_string(j)}};
}

// One page of the folder as the service answers it: files with their owner,
// tags and permission entries, realistic text lengths.
QByteArray pageBody(int page)
{
    Json items = Json::array();
    for (int n = 0; n < kPageSize; ++n) {
        const int i = (page - 1) * kPageSize + n;
        const std::string id = "3f2b9c1e-8d4a-4c6b-9e7f-" + std::to_string(100000000000 + i);
        items.push_back({
            {"id", id},
            {"orgId", "0c9d8e7f-6a5b-4c3d-2e1f-0a9b8c7d6e5f"},
            {"folderId", kFolder.toStdString()},
            {"originalFilename", "Quarterly business review FY24 draft v" + std::to_string(i) + ".pdf"},
            {"description", i % 2 ? Json("Summary of the quarter's figures and the plan for the next one") : Json()},
            {"mimeType", "application/pdf"},
            {"fileSize", 104857 + i * 37},
            {"storagePath", "org/0c9d8e7f/knowledge/" + id + ".pdf"},
            {"status", i % 7 == 0 ? "processing" : "active"},
            {"createdAt", "2024-03-05T07:08:09.123Z"},
            {"updatedAt", "2024-03-06T10:11:12.456Z"},
            {"createdBy", "5e4d3c2b-1a0f-9e8d-7c6b-5a4f3e2d1c0b"},
            {"ownerId", "5e4d3c2b-1a0f-9e8d-7c6b-5a4f3e2d1c0b"},
            {"sourceType", "upload"},
            {"level", 2},
            {"sourceCreatedAt", "2024-03-05T07:08:09+09:00"},
            {"path", "/Planning/Bulk import"},
            {"documentId", "doc-" + id},
            {"document", {{"description", "Board pack"},
                          {"documentPermissions", {permission(i, 0), permission(i, 1)}},
                          {"memo", nullptr}}},
            {"owner", {{"id", "5e4d3c2b-1a0f-9e8d-7c6b-5a4f3e2d1c0b"}, {"name", "Ann Lee"},
                       {"email", "ann.lee@example.test"}, {"avatar", "https://cdn.example.test/avatars/ann.png"}}},
            {"tags", {{{"id", "tag-1"}, {"name", "Finance"}, {"colorCode", "#2F80ED"}},
                      {{"id", "tag-2"}, {"name", "Board"}, {"colorCode", "#EB5757"}}}},
            {"isKnowledgeShared", i % 2 == 0},
            {"canDelete", true},
            {"ragFlag", true},
        });
    }
    const int total = kItems;
    const Json body = {{"data", std::move(items)},
                       {"meta", {{"page", page}, {"take", kPageSize}, {"total", total},
                                 {"prev", page > 1 ? Json(page - 1) : Json()},
                                 {"next", page < kPages ? Json(page + 1) : Json()}}}};
    return json::dump(body);
}

// The pages as the service's reader leaves them: taken in as they arrive,
// 16 KB at a time, with the room the parser reads past the end.
const QList<QByteArray> &pageBodies()
{
    static const QList<QByteArray> bodies = [] {
        QList<QByteArray> out;
        for (int page = 1; page <= kPages; ++page) {
            const QByteArray sent = pageBody(page);
            QByteArray received;
            for (qsizetype at = 0; at < sent.size(); at += 16 * 1024)
                json::appendForParsing(received, QByteArrayView(sent).sliced(at, std::min<qsizetype>(16 * 1024, sent.size() - at)));
            out.append(received);
        }
        return out;
    }();
    return bodies;
}

qint64 totalBytes()
{
    qint64 bytes = 0;
    for (const QByteArray &body : pageBodies())
        bytes += body.size();
    return bytes;
}

KnowledgeListLoad pageLoad(int page)
{
    KnowledgeListLoad load;
    load.page = page;
    load.take = kPageSize;
    load.parentId = kFolder;
    load.isLoadingMore = page > 1;
    return load;
}

// Decoding alone, the 200 answers.
void BM_DecodeFolderPages(benchmark::State &state)
{
    const QList<QByteArray> &bodies = pageBodies();
    for (auto _ : state) {
        for (const QByteArray &body : bodies)
            benchmark::DoNotOptimize(models::listKnowledgeResponseFromJson(json::BodyText(body)));
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_DecodeFolderPages)->Unit(benchmark::kMillisecond);

// The items of one answer read the plain way.
QVariantList plainItemsOf(const QByteArray &body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("data")).toArray().toVariantList();
}

void BM_PlainDecodeFolderPages(benchmark::State &state)
{
    const QList<QByteArray> &bodies = pageBodies();
    for (auto _ : state) {
        for (const QByteArray &body : bodies)
            benchmark::DoNotOptimize(plainItemsOf(body));
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_PlainDecodeFolderPages)->Unit(benchmark::kMillisecond);

// The yardstick's rows: each item's map, a page appended as inserted rows.
class PlainRows : public QAbstractListModel {
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_items.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? m_items.value(index.row()) : QVariant();
    }
    void append(const QVariantList &items)
    {
        if (items.isEmpty())
            return;
        beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size() - 1));
        m_items.append(items);
        endInsertRows();
    }

private:
    QVariantList m_items;
};

// Decoding, the knowledge state and the rows: the whole folder from the
// first page to the last.
void BM_DecodeAndApplyFolderPages(benchmark::State &state)
{
    const QList<QByteArray> &bodies = pageBodies();
    qint64 resets = 0;
    qint64 insertions = 0;
    bool whole = true;
    // Made and dropped while the clock stands: only the pages are measured.
    std::unique_ptr<core::Container> container;
    std::unique_ptr<KnowledgeItemRows> rows;
    std::unique_ptr<QSignalSpy> reset;
    std::unique_ptr<QSignalSpy> inserted;
    for (auto _ : state) {
        state.PauseTiming();
        inserted.reset();
        reset.reset();
        rows.reset();
        container = std::make_unique<core::Container>();
        KnowledgeProvider &provider = KnowledgeProvider::fileList(*container);
        rows = std::make_unique<KnowledgeItemRows>(provider, KnowledgeItemRows::Source::folder);
        reset = std::make_unique<QSignalSpy>(rows.get(), &QAbstractItemModel::modelAboutToBeReset);
        inserted = std::make_unique<QSignalSpy>(rows.get(), &QAbstractItemModel::rowsInserted);
        state.ResumeTiming();
        for (int page = 1; page <= kPages; ++page) {
            models::ListKnowledgeResponse answer = models::listKnowledgeResponseFromJson(json::BodyText(bodies[page - 1]));
            provider.applyListAnswer(pageLoad(page), std::move(answer.data));
        }
        state.PauseTiming();
        whole = whole && rows->count() == kItems && provider.state().currentPageInFolder == kPages;
        resets += reset->count();
        insertions += inserted->count();
        state.ResumeTiming();
    }
    if (!whole)
        state.SkipWithError("the folder did not page in whole");
    if (resets > 0)
        state.SkipWithError("the rows were reset");
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(state.iterations() * totalBytes());
    state.counters["resets"] = double(resets);
    state.counters["insertions/run"] = double(insertions) / double(state.iterations());
}
BENCHMARK(BM_DecodeAndApplyFolderPages)->Unit(benchmark::kMillisecond);

void BM_PlainDecodeAndAppendFolderPages(benchmark::State &state)
{
    const QList<QByteArray> &bodies = pageBodies();
    qint64 insertions = 0;
    bool whole = true;
    // Made and dropped while the clock stands, as above.
    std::unique_ptr<PlainRows> rows;
    std::unique_ptr<QSignalSpy> inserted;
    for (auto _ : state) {
        state.PauseTiming();
        inserted.reset();
        rows = std::make_unique<PlainRows>();
        inserted = std::make_unique<QSignalSpy>(rows.get(), &QAbstractItemModel::rowsInserted);
        state.ResumeTiming();
        for (const QByteArray &body : bodies)
            rows->append(plainItemsOf(body));
        state.PauseTiming();
        whole = whole && rows->rowCount() == kItems;
        insertions += inserted->count();
        state.ResumeTiming();
    }
    if (!whole)
        state.SkipWithError("the folder did not page in whole");
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(state.iterations() * totalBytes());
    state.counters["insertions/run"] = double(insertions) / double(state.iterations());
}
BENCHMARK(BM_PlainDecodeAndAppendFolderPages)->Unit(benchmark::kMillisecond);

// A silent reload of the whole loaded folder in one answer while one item
// changed: the rows change in place.
void BM_ReloadLoadedFolder(benchmark::State &state)
{
    const QList<QByteArray> &bodies = pageBodies();
    core::Container container;
    KnowledgeProvider &provider = KnowledgeProvider::fileList(container);
    KnowledgeItemRows rows(provider, KnowledgeItemRows::Source::folder);
    QList<models::KnowledgeDataResponse> all;
    for (int page = 1; page <= kPages; ++page) {
        const auto answer = models::listKnowledgeResponseFromJson(json::BodyText(bodies[page - 1]));
        provider.applyListAnswer(pageLoad(page), answer.data);
        all.append(answer.data);
    }
    QSignalSpy reset(&rows, &QAbstractItemModel::modelAboutToBeReset);
    KnowledgeListLoad reload;
    reload.take = kItems;
    reload.parentId = kFolder;
    reload.silent = true;
    reload.coveredPages = kPages;
    int flip = 0;
    for (auto _ : state) {
        state.PauseTiming();
        all[5000].status = (++flip % 2) ? QStringLiteral("failed") : QStringLiteral("active");
        state.ResumeTiming();
        provider.applyListAnswer(reload, all);
    }
    if (reset.count() > 0 || rows.count() != kItems)
        state.SkipWithError("the rows were reset or lost");
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ReloadLoadedFolder)->Unit(benchmark::kMillisecond);

// The pages read by the JavaScript reader under Node; argument 1 makes the
// records and rows too. Node's median pass is the iteration time.
void BM_JavascriptFolderPages(benchmark::State &state)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        state.SkipWithError("node is not installed");
        return;
    }
    QTemporaryFile pages;
    bool written = pages.open();
    for (const QByteArray &body : pageBodies())
        written = written && pages.write(body + '\n') == body.size() + 1;
    if (!written || !pages.flush()) {
        state.SkipWithError("the pages could not be written");
        return;
    }
    const QString script = QStringLiteral(KESTRUM_BENCH_SOURCE_DIR "/knowledge_list_reader.js");
    const QString mode = state.range(0) ? QStringLiteral("records") : QStringLiteral("parse");
    for (auto _ : state) {
        QProcess run;
        run.start(node, {script, pages.fileName(), mode});
        run.waitForFinished(300000);
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(R"(items=(\d+) seconds_per_pass=([0-9.e-]+))")).match(output);
        if (!match.hasMatch() || match.captured(1).toInt() != kItems) {
            state.SkipWithError("node gave no figure");
            return;
        }
        state.SetIterationTime(match.captured(2).toDouble());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}
BENCHMARK(BM_JavascriptFolderPages)->Arg(0)->Arg(1)->ArgName("records")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
