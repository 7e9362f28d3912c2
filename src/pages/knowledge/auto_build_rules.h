#pragma once

// Which finished uploads the automatic AI-knowledge build takes, for both
// layouts: stored uploads (with a document and a knowledge item) not built
// before, each once, in row order.

#include <QList>
#include <QSet>
#include <QStringList>

namespace kestrum {

struct FileUploadItem;
class UploadDuplicateCheckNotifier;

namespace auto_build {

// The uploads no duplicate check holds back: none covers them, or theirs
// found them clear. A running or failed check, or a hold, keeps them back.
QStringList readyToBuild(const QList<FileUploadItem> &rows, const UploadDuplicateCheckNotifier &checks,
                         const QSet<QString> &built);

// The uploads among `documentIds` (a released hold).
QStringList releasedToBuild(const QList<FileUploadItem> &rows, const QStringList &documentIds,
                            const QSet<QString> &built);

} // namespace auto_build
} // namespace kestrum
