#pragma once

// Saves a file an agent answer exported into a folder the person picks.
// The file keeps its own name, made safe: no folder part, no characters a
// file system refuses, never hidden, and a free name when one is taken, so
// the file always lands inside the chosen folder and nothing there is
// overwritten. Its address is pre-signed: it never goes to the log, and
// when the storage says it has expired a fresh one is asked for once
// (through the exported document) before the download gives up. The file
// goes straight to disk as it arrives, up to a limit.

#include "models/remote/agent_response/file_export_info.h"

#include <QCoroTask>
#include <QDir>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace kestrum::core {
class Container;
}

namespace kestrum::platform {
class FilePicker;
}

namespace kestrum::agentview {

// A download that could not be saved; the text is for people and holds no address.
class ExportDownloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ExportDownloader : public QObject {
    Q_OBJECT
public:
    // The most an exported file may bring.
    static constexpr qint64 kMaxBytes = 1024LL * 1024 * 1024;

    explicit ExportDownloader(core::Container &container, QObject *parent = nullptr);
    // With another limit than kMaxBytes (tests make it small).
    ExportDownloader(core::Container &container, qint64 maxBytes, QObject *parent = nullptr);

    // Asks for a folder and saves the file there; the saved path, or none
    // when the person cancelled. Throws ExportDownloadError.
    QCoro::Task<std::optional<QString>> download(models::FileExportInfo file);
    // Saves the file into `folder` (no dialog).
    QCoro::Task<QString> saveInto(models::FileExportInfo file, QString folder);

    // `name` as one safe file name; `fallback` when nothing usable is left.
    static QString sanitizedFileName(const QString &name, const QString &fallback = QStringLiteral("download"));
    // A path for `name` inside `folder` that no file holds yet ("a (1).pdf").
    static QString freePathIn(const QDir &folder, const QString &name);

private:
    // The file at `address` written into `path` as it arrives (aside, and
    // put there only once whole); the status the storage answered with.
    // Throws ExportDownloadError when the download fails or brings more than
    // the limit; nothing is left at `path` then.
    struct Fetched {
        int status = 0;
        bool saved = false;
    };
    QCoro::Task<Fetched> fetchInto(QString address, QString path);
    QCoro::Task<QString> freshAddress(QString documentId);
    static QCoro::Task<std::optional<QUrl>> pickFolder(platform::FilePicker &picker);

    core::Container &m_container;
    qint64 m_maxBytes = kMaxBytes;
    // Every download's, for the downloader's life (the address is the
    // storage's own and needs no service headers).
    QNetworkAccessManager m_network;
};

} // namespace kestrum::agentview
