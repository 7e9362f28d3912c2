#pragma once

// The kind of a file an agent answer exported, and what the file-export
// cards show for it: the type label, the icon and its colour, and the name
// under which the file is previewed.

#include "models/remote/agent_response/file_export_info.h"

#include <QCoroTask>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrum::chat {

enum class FileExportKind { pdf, word, excelOrCsv, powerpoint, markdown, text, json, image, generic };

// The first rule that holds, on the lower-cased MIME type (contains) and
// file name (ends with): pdf, word, excel or CSV, PowerPoint, markdown,
// plain text, JSON, image (".jpg" and ".png" only), else generic.
FileExportKind classifyFileExportKind(const std::optional<QString> &mimeType, const QString &fileName);

namespace FileExportTypeResolver {

// The localized type label ("PDF Document", "CSV File", "PNG File", ...).
QString mimeLabel(const QString &fileName, const std::optional<QString> &mimeType);
// The asset path of the kind's icon.
QString typeBlockIcon(const std::optional<QString> &mimeType, const QString &fileName);
// The ARGB colour behind the icon.
QRgb typeBlockColor(const std::optional<QString> &mimeType, const QString &fileName);
// The colour the icon is drawn in on that block: white on a dark or strong
// fill (the kind's own icon is drawn in about the fill's colour and would
// vanish into it), fully transparent (the icon's own colours) on a light one.
QRgb typeBlockIconTint(const std::optional<QString> &mimeType, const QString &fileName);
// The title (else the file name), with the MIME type's extension added
// when the name has no "." and the type is known.
QString resolvePreviewFileName(const models::FileExportInfo &file);

} // namespace FileExportTypeResolver

// Starts the knowledge build of a document just added to the knowledge
// base when the automatic build is on and the id is not empty; a failing
// build is ignored.
QCoro::Task<void> triggerAutoBuildIfEnabled(bool autoBuild, QString documentId,
                                            std::function<QCoro::Task<void>(QStringList)> bulkBuild);

} // namespace kestrum::chat
