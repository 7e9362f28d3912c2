#pragma once

// The rules of an answer's source list, shared by the handheld sheet and
// the desktop drawer: completing the sources with their documents, which
// source a citation marks, how tall the sheet opens, and which source the
// preview's "Add to Chat" means.

#include "models/remote/document/document_response.h"
#include "models/remote/enriched_source.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kestrum::sources {

// The document identifiers of the sources that have one, in order;
// duplicates stay (one request asks for all of them).
QStringList documentIdsOf(const QList<models::EnrichedSource> &sources);

// Every given source completed with the first document whose id equals its
// document identifier: the list keeps its length and order, documents that
// match no source are ignored, and a source without a match keeps its own
// type, name and description (its name becomes the original file name).
QList<models::EnrichedSource> enrichSources(const QList<models::EnrichedSource> &sources,
                                            const QList<models::DocumentData> &documents);

// Whether the source at `index` is the one the tapped citation points to:
// by document identifier when one is given (the number is then not read),
// else by its 1-based number.
bool isHighlighted(int index, const models::EnrichedSource &source, const QString &highlightDocId,
                   const QString &highlightNumber);
// The first highlighted position, or -1.
int highlightedIndex(const QList<models::EnrichedSource> &sources, const QString &highlightDocId,
                     const QString &highlightNumber);

// The handheld sheet opens big when the marked source would not be among
// the three of the small list: a number above 3, else the identifier of a
// source at position 3 or later.
bool shouldAutoExpand(const QList<models::EnrichedSource> &sources, const QString &highlightDocId,
                      const QString &highlightNumber);
// The small sheet: 195 per source (1..3 of them) plus 65, kept between 30 %
// and 70 % of the screen.
qreal sheetSmallHeight(int sourceCount, qreal screenHeight);

// What "Add to Chat" of a preview adds: the first source of the previewed
// document. A document that is not in the list adds nothing (another
// source would be attached in its place).
std::optional<models::EnrichedSource> sourceForDocument(const QList<models::EnrichedSource> &sources,
                                                        const QString &docId);

// A source as QML passes it (a map with the record's snake-case keys) and
// back. What does not read as a source gives an empty source.
models::EnrichedSource sourceFromVariant(const QVariant &value);
QVariantMap sourceToVariant(const models::EnrichedSource &source);
QList<models::EnrichedSource> sourcesFromVariant(const QVariantList &values);

} // namespace kestrum::sources
