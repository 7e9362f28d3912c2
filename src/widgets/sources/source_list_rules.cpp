/*
 * Pure functions that decide what a source list contains and marks, without state of their own. A
 * list typically passes through them in order: sourcesFromVariant reads it from QML, documentIdsOf
 * yields the identifiers to request, enrichSources merges the answer, and isHighlighted marks
 * rows. Positions are 0-based here while citation numbers are 1-based, and list order is preserved
 * throughout so that the two keep corresponding.
 */
#include "widgets/sources/source_list_rules.h"

#include "core/json.h"
#include "core/json_value.h"
#include "core/logging.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace kestrum::sources {

using models::DocumentData;
using models::EnrichedSource;

namespace {

bool present(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

// Surrounding blanks are accepted, so " 4 " gives 4. Empty text, other characters or a value
// beyond int give no number, which callers treat as no citation number at all.
std::optional<int> numberOf(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && !text.isEmpty() ? std::optional<int>(number) : std::nullopt;
}

// The result points into `documents` and is valid only as long as that list is left unchanged. The
// first document with the identifier wins.
const DocumentData *matchOf(const EnrichedSource &source, const QList<DocumentData> &documents)
{
    // Without this check a source with an empty identifier could pair up with a document whose id
    // is empty too.
    if (!present(source.docId))
        return nullptr;
    for (const DocumentData &document : documents) {
        if (document.id == source.docId)
            return &document;
    }
    return nullptr;
}

} // namespace

QStringList documentIdsOf(const QList<EnrichedSource> &sources)
{
    QStringList ids;
    for (const EnrichedSource &source : sources) {
        if (present(source.docId))
            ids.append(*source.docId);
    }
    return ids;
}

QList<EnrichedSource> enrichSources(const QList<EnrichedSource> &sources, const QList<DocumentData> &documents)
{
    QList<EnrichedSource> enriched;
    enriched.reserve(sources.size());
    for (const EnrichedSource &given : sources) {
        const DocumentData *match = matchOf(given, documents);
        // Starts from an empty record, so a field not copied below is lost. storagePath and
        // accessStatus come from the match alone and otherwise keep their defaults.
        EnrichedSource next;
        next.docId = given.docId;
        next.fileName = given.fileName;
        next.sourceType = given.sourceType;
        next.fileSrc = given.fileSrc;
        next.snippet = given.snippet;
        next.content = given.content;
        next.mimeType = match && match->mimeType ? match->mimeType : given.mimeType;
        next.fileDescription = match && present(match->description) ? match->description : given.fileDescription;
        // The two dates prefer opposite sides. With a given date A and a document created at B,
        // fileDate stays A and createdAt becomes B; without a match both are A.
        next.fileDate = given.fileDate ? given.fileDate : (match ? match->createdAt : std::nullopt);
        next.originalFilename = match && present(match->originalFilename) ? match->originalFilename : given.fileName;
        next.createdAt = match && match->createdAt ? match->createdAt : given.fileDate;
        if (match) {
            next.storagePath = match->storagePath;
            next.accessStatus = match->accessStatus;
        }
        enriched.append(std::move(next));
    }
    return enriched;
}

bool isHighlighted(int index, const EnrichedSource &source, const QString &highlightDocId,
                   const QString &highlightNumber)
{
    // An identifier that matches nothing does not fall back to the number. By number, "2" marks
    // index 1, because 1 + 1 equals 2.
    if (!highlightDocId.isEmpty())
        return source.docId && *source.docId == highlightDocId;
    const std::optional<int> number = numberOf(highlightNumber);
    return number && index + 1 == *number;
}

int highlightedIndex(const QList<EnrichedSource> &sources, const QString &highlightDocId,
                     const QString &highlightNumber)
{
    for (int i = 0; i < sources.size(); ++i) {
        if (isHighlighted(i, sources.at(i), highlightDocId, highlightNumber))
            return i;
    }
    return -1;
}

bool shouldAutoExpand(const QList<EnrichedSource> &sources, const QString &highlightDocId,
                      const QString &highlightNumber)
{
    if (sources.isEmpty())
        return false;
    // The number is read before the identifier here, unlike in isHighlighted: "3" keeps the sheet
    // small and "4" expands it, whatever the identifier says.
    if (const std::optional<int> number = numberOf(highlightNumber))
        return *number > 3;
    if (highlightDocId.isEmpty())
        return false;
    for (int i = 0; i < sources.size(); ++i) {
        // The first occurrence decides: a document at indexes 1 and 5 gives false, since index 1
        // is already among the first three.
        if (sources.at(i).docId == highlightDocId)
            return i >= 3;
    }
    return false;
}

qreal sheetSmallHeight(int sourceCount, qreal screenHeight)
{
    const int shown = std::clamp(sourceCount, 1, 3);
    // On a screen of 800 the bounds are 240 and 560: two sources give 455, while three give 650
    // and are cut to 560. screenHeight must not be negative, or the lower bound would exceed the
    // upper one, which std::clamp does not allow.
    return std::clamp(shown * 195.0 + 65.0, 0.3 * screenHeight, 0.7 * screenHeight);
}

std::optional<EnrichedSource> sourceForDocument(const QList<EnrichedSource> &sources, const QString &docId)
{
    if (docId.isEmpty())
        return std::nullopt;
    for (const EnrichedSource &source : sources) {
        if (source.docId == docId)
            return source;
    }
    return std::nullopt;
}

EnrichedSource sourceFromVariant(const QVariant &value)
{
    // A value that is neither a map nor a list becomes empty text here. A list can parse but is no
    // object, so it ends in the empty source without a warning.
    const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    try {
        const json::Json parsed = json::parse(text);
        if (parsed.is_object())
            return EnrichedSource::fromJson(parsed);
    } catch (const std::exception &error) {
        qCWarning(lcApp) << "a source that does not read:" << error.what();
    }
    return EnrichedSource();
}

QVariantMap sourceToVariant(const EnrichedSource &source)
{
    return QJsonDocument::fromJson(json::dump(source.toJson())).object().toVariantMap();
}

// An unreadable value still takes its place as an empty source; dropping it would shift the
// citation numbers of those after it.
QList<EnrichedSource> sourcesFromVariant(const QVariantList &values)
{
    QList<EnrichedSource> sources;
    sources.reserve(values.size());
    for (const QVariant &value : values)
        sources.append(sourceFromVariant(value));
    return sources;
}

} // namespace kestrum::sources
