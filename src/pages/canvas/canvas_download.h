#pragma once

// Downloading a canvas as a file: the formats offered, the file name made
// from the canvas title, fetching the exported file and saving it where the
// person chooses in the save dialog.

#include "core/container.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

namespace kestrum::canvas_download {

// One format the canvas can be downloaded in.
struct DownloadOption {
    QString key; // "pdf" or "docx": sent as the export format, used as extension
    QString label;
    QString extension; // as shown: ".pdf"
    QString icon; // asset path
    bool disabled = false;
};

// PDF, then Word.
QList<DownloadOption> downloadOptions();

struct FileSaveResult {
    bool success = false;
    QString filePath;
    QString fileName;
    QString errorMessage;

    bool saved() const { return success && !filePath.isEmpty(); }
    bool cancelled() const { return !success && errorMessage == kCancelled; }

    static inline const QString kCancelled = QStringLiteral("_CANCELLED_");
    static FileSaveResult error(const QString &message) { return {false, {}, {}, message}; }
};

// The file system allows names of this many bytes.
inline constexpr int kMaxFileNameBytes = 255;

// The base of the file name for `title`: the characters a file name may not
// hold (< > : " / \ | ? *) become "_", each run of white space one "_",
// control characters go, all in lower case, without leading dots. Cut,
// never inside a character, so that the base with `suffixBytes` more bytes
// (time stamp and extension) stays within kMaxFileNameBytes.
QString sanitizeFileName(const QString &title, int suffixBytes = 0);
// base "_" milliseconds "." extension, within kMaxFileNameBytes.
QString fileNameFor(const QString &title, const QString &extension, qint64 epochMs);

// Asks where to save (a dialog titled "Save <ext> file" suggesting
// `baseName`.`extension`) and writes `bytes` there. The dialog asks before
// it replaces a file; the file is written whole or not at all, so a failed
// write leaves what was there before.
QCoro::Task<FileSaveResult> saveFile(core::Container &container, QByteArray bytes, QString extension, QString baseName);

// The most an exported file may bring.
inline constexpr qint64 kMaxExportBytes = 1024LL * 1024 * 1024;

// Asks where to save as above (the name made from `title`), then fetches
// the exported file at `url` (http or https only; none of the service's
// headers) straight into that file as it arrives. "Failed to download file
// from server" for an answer other than 200 with a body, "Failed to
// download file" when the fetch fails, "Download stopped: ..." for a file
// of more than `maxBytes`; the place chosen keeps what it held then.
QCoro::Task<FileSaveResult> downloadAndSave(core::Container &container, QString url, QString extension, QString title,
                                            qint64 maxBytes = kMaxExportBytes);

// What downloading a canvas came to: saved; the save dialog cancelled; the
// export refused by the service (its text, may be empty); the file not
// fetched or not written (its text, may be empty).
struct ExportResult {
    enum class Outcome { Saved, Cancelled, ExportRefused, Failed };
    Outcome outcome = Outcome::Failed;
    QString message;
};

// `canvasId` exported as `format` by the service (through the open canvas,
// CanvasPageProvider), then fetched and saved as above, named after `title`.
QCoro::Task<ExportResult> exportAndSave(core::Container &container, QString canvasId, QString format, QString title);

} // namespace kestrum::canvas_download
