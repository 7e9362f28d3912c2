/*
 * Two public filters share one pass over the upload rows and differ in the predicate they hand it:
 * one consults the duplicate-check verdicts, the other a list of document ids. What they return
 * are knowledge ids, even where the caller selected by document id.
 */
#include "pages/knowledge/auto_build_rules.h"

#include "pages/knowledge/file_list_screen_ui_model.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"

#include <functional>

namespace kestrum::auto_build {

namespace {

QStringList storedUploads(const QList<FileUploadItem> &rows, const QSet<QString> &built,
                          const std::function<bool(const FileUploadItem &)> &wanted)
{
    QStringList out;
    for (const FileUploadItem &row : rows) {
        // The predicate comes last, so it sees only finished rows whose knowledge id is present
        // and not empty.
        if (row.status != UploadStatus::done || !row.knowledgeId || row.knowledgeId->isEmpty() || !wanted(row))
            continue;
        if (built.contains(*row.knowledgeId) || out.contains(*row.knowledgeId))
            continue;
        out.append(*row.knowledgeId);
    }
    return out;
}

} // namespace

QStringList readyToBuild(const QList<FileUploadItem> &rows, const UploadDuplicateCheckNotifier &checks,
                         const QSet<QString> &built)
{
    return storedUploads(rows, built, [&checks](const FileUploadItem &row) {
        // Verdicts are keyed by document id, so a row without one has nothing to look up and
        // passes.
        if (!row.docId)
            return true;
        const auto verdict = checks.verdictOf(*row.docId);
        return verdict == UploadDuplicateCheckNotifier::Verdict::clear
            || verdict == UploadDuplicateCheckNotifier::Verdict::unchecked;
    });
}

QStringList releasedToBuild(const QList<FileUploadItem> &rows, const QStringList &documentIds,
                            const QSet<QString> &built)
{
    return storedUploads(rows, built,
                         [&documentIds](const FileUploadItem &row) { return row.docId && documentIds.contains(*row.docId); });
}

} // namespace kestrum::auto_build
