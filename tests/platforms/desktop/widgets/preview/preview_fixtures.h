#pragma once

// Files of every kind put in the stand-in's storage as documents of the
// signed-in workspace, for the preview's state and screen tests.

#include "harness/api_test_env.h"
#include "harness/preview_files.h"
#include "standin/server.h"

#include <QString>

namespace kestrum::testing {

inline const QString kPreviewWorkspace = QStringLiteral("org_01HX40A1KL");

// Stores `bytes` under `org/previews/<name>` and adds a document `id` for
// it; gives the storage path.
inline QString addPreviewDocument(standin::Server &server, const QString &id, const QString &name,
                                  const QByteArray &bytes)
{
    const QString path = kPreviewWorkspace + QStringLiteral("/previews/") + name;
    server.storage().store(path, bytes, "application/octet-stream");
    server.data()[QStringLiteral("document")]["documents"].push_back(standin::Json{
        {"id", id.toStdString()},
        {"orgId", kPreviewWorkspace.toStdString()},
        {"name", name.toStdString()},
        {"originalFilename", name.toStdString()},
        {"mimeType", "application/octet-stream"},
        {"storagePath", path.toStdString()},
        {"status", "completed"},
    });
    return path;
}

// The four kinds the screens are looked at with, and a few more.
inline void addPreviewDocuments(standin::Server &server)
{
    addPreviewDocument(server, QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), samplePdf());
    addPreviewDocument(server, QStringLiteral("doc-sheet"), QStringLiteral("Budget.xlsx"), sampleSheetWithMerges());
    addPreviewDocument(server, QStringLiteral("doc-deck"), QStringLiteral("Quarterly review.pptx"), sampleDeck());
    addPreviewDocument(server, QStringLiteral("doc-code"), QStringLiteral("total.cpp"), sampleCode());
    addPreviewDocument(server, QStringLiteral("doc-md"), QStringLiteral("notes.markdown"),
                       "# Notes\n\nSee [the site](https://example.com) or [a file](file:///etc/passwd).\n");
    addPreviewDocument(server, QStringLiteral("doc-exe"), QStringLiteral("setup.exe"), "MZ not really a program");
    addPreviewDocument(server, QStringLiteral("doc-csv"), QStringLiteral("people.csv"), "name,age\nAda,36\nLin,41\n");
    addPreviewDocument(server, QStringLiteral("doc-mp3"), QStringLiteral("interview.mp3"), "ID3 not really audio");
    addPreviewDocument(server, QStringLiteral("doc-mp4"), QStringLiteral("demo.mp4"), "not really video");
    addPreviewDocument(server, QStringLiteral("doc-outline"), QStringLiteral("talk.pptx"),
                       sampleOutlineDeck());
}

} // namespace kestrum::testing
