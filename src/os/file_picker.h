#pragma once

#include "os/platform_service.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <stdexcept>
#include <string>

namespace kestrum::platform {

// A file, folder or image dialog that could not be shown (no dialogs on this
// machine, no window to show it in, another one already open).
class FileDialogError : public std::runtime_error {
public:
    explicit FileDialogError(const std::string &message)
        : std::runtime_error(message)
    {
    }
};

// What an open-file dialog offers.
struct OpenFilesRequest {
    // Extensions without dots; files of other kinds are not offered. Empty
    // offers every file. Matching ignores case.
    QStringList extensions;
    // Several files (true) or one.
    bool multiple = false;
    QString title;
};

// What a save dialog offers.
struct SaveFileRequest {
    QString title;
    // The name the dialog suggests.
    QString suggestedName;
    // Extensions without dots the saved file may have; empty allows any.
    QStringList extensions;
};

// Native open, save and folder dialogs. The base reports unavailable and every
// dialog fails with FileDialogError.
class FilePicker : public PlatformService {
public:
    QString name() const override { return QStringLiteral("file dialogs"); }
    bool isAvailable() const override { return false; }

    // The files picked, in the dialog's order; empty when cancelled.
    virtual QCoro::Task<QList<QUrl>> openFiles(OpenFilesRequest request);
    // The folder picked, or nothing when cancelled.
    virtual QCoro::Task<std::optional<QUrl>> openFolder(QString title);
    // Where to save a file, or nothing when cancelled.
    virtual QCoro::Task<std::optional<QUrl>> saveFile(SaveFileRequest request);

    // The name patterns of a dialog filter for `extensions`, each in lower
    // and upper case ("*.pdf *.PDF"), duplicates dropped. Empty for none.
    static QStringList namePatterns(const QStringList &extensions);
    // A dialog filter for `extensions`, named by the extensions themselves:
    // "PDF, MD (*.pdf *.PDF *.md *.MD)". Empty for none.
    static QString nameFilter(const QStringList &extensions);
    // The filters of an open dialog for `extensions`: extensions of one kind
    // make the one filter above; several kinds make "All supported files"
    // first, then one filter per kind (documents, presentations,
    // spreadsheets, images, video, audio, others) named in the interface
    // language. Empty for none.
    static QStringList nameFilters(const QStringList &extensions);
};

} // namespace kestrum::platform
