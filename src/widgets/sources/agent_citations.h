#pragma once

// The "Sources" line under an agent answer: the icons of its first three
// citations, overlapping, then the word "Sources". Citations come as the
// agent stream delivered them (JSON objects); anything else counts as a web
// page.

#include "models/remote/source_type.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum::sources {

// The kind of file a cited file is shown as.
enum class CitedFileKind { pdf, document, presentation, spreadsheet, text, md, canvas };

// By "source_type" (else "citation_type"); else an "url" starting with
// "http" is a web page; else a "file_name" an uploaded file; else web.
models::SourceType resolveSourceType(const QJsonValue &citation);
// A "faviconUrl" as given; else the favicon of the host of "url" (else
// "link"), its first "www." removed, from `faviconService` (an address of
// the environment profile) with "domain" and "sz=32"; empty for none.
QString resolveFaviconUrl(const QJsonValue &citation, const QString &faviconService);
// By the text after the last "." (the whole name without one), any case.
CitedFileKind getFileType(const QString &fileName, const QString &sourceTypeText);

// The favicon address of a favicon service (the profile's
// faviconBaseUrl): its "/s2/favicons".
QString faviconServiceOf(const QString &faviconBaseUrl);
// The favicon service's icon of `host`: `faviconService` with "domain" and
// "sz=32"; empty without a service or a host.
QString faviconAddressOf(const QString &faviconService, const QString &host);
// The Image source of a web citation's favicon: one the citation names
// through the picture rule (NetworkImages), else the favicon service's
// icon of its host (FaviconImageProvider); empty for none.
QString faviconSourceOf(const QJsonValue &citation);

// What the line draws for a message's citations.
class AgentCitationLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList citations READ citations WRITE setCitations NOTIFY changed)
    // Up to three: {isWeb, icon (asset path), favicon (Image source or "")}.
    Q_PROPERTY(QVariantList avatars READ avatars NOTIFY changed)
    // The stack of avatars: n·14 + 6 wide, 0 without citations.
    Q_PROPERTY(int stackWidth READ stackWidth NOTIFY changed)
public:
    explicit AgentCitationLine(QObject *parent = nullptr);

    QVariantList citations() const { return m_citations; }
    void setCitations(const QVariantList &citations);
    QVariantList avatars() const;
    int stackWidth() const;

Q_SIGNALS:
    void changed();

private:
    QVariantList m_citations;
};

} // namespace kestrum::sources
