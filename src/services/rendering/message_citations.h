#pragma once

// What the desktop message view reads from one message besides its blocks:
// the citation links of its converted markdown, the sources its data lists,
// and, for a badge, the source it stands for and the address its hover
// preview asks the service about. Pure functions.

#include "models/remote/enriched_source.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kestrum::rendering {

// One citation link of a message: "[N](citation://<doc>?title=<title>)".
struct CitationRecord {
    QString number;
    QString docId;
    QString title;
    // The whole link as it stands in the markdown.
    QString markdown;

    bool operator==(const CitationRecord &) const = default;
};

// Percent-decodes as UTF-8; a plus sign stays. A text with a stray percent
// sign or an invalid sequence comes back unchanged.
QString decodeCitationPart(const QString &text);

// The links with a document first, in text order (each repeat counts), then
// the links without one (an exact repeat of one already listed is skipped).
QList<CitationRecord> extractCitations(const QString &markdown);

// The sources of a message's data: "sources" when it lists any, else
// "doc_sources" followed by "web_search_sources".
QList<models::EnrichedSource> sourcesFromDataDocs(const QVariantMap &dataDocs);

// The first source with this document, else the first whose file name or
// original file name is the title.
std::optional<models::EnrichedSource> findMatchingSource(const QList<models::EnrichedSource> &sources,
                                                         const QString &docId, const QString &title);

// The title of a citation written as a bare number ("[2]"): it names no
// document and no title, only the message's source of that number.
inline const QString kNumberedCitationTitle = QStringLiteral("source");

// The source a bare-numbered citation stands for: the `number`-th (from 1)
// of the message's sources, else of the addresses the stored message lists
// (a web page at that address). None when there is no such source.
std::optional<models::EnrichedSource> sourceByNumber(const QList<models::EnrichedSource> &sources,
                                                     const QStringList &addresses, const QString &number);

// A badge's title split at its first colon: "Wiki: Annual results" names
// the address "Wiki" and shows " Annual results"; a title without a colon
// is both.
struct CitationTitle {
    QString addressHint;
    QString shownTitle;
};
CitationTitle splitCitationTitle(const QString &title);

// The source a badge's preview describes: the matched source's document,
// type, name and address, or a web page at the address hint.
models::EnrichedSource previewSource(const std::optional<models::EnrichedSource> &matched,
                                     const QString &addressHint);

// Knowledge files, canvases and connector items are described by their
// document's details; connector items have their own preview.
bool isDocumentSource(models::SourceType type);
bool isConnectorSource(models::SourceType type);

// The web address whose preview the service is asked for: an http or https
// address as it is (any letter case of the scheme), a bare host with
// "https://" in front. Empty when the result is no valid web address (another
// scheme, no host), so nothing else is ever asked about.
QString previewRequestAddress(const QString &address);

} // namespace kestrum::rendering
