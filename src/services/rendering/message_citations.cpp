/*
 * Turns the citation links and source data of one message into records that a badge and its
 * preview can use. Links are found by pattern in the markdown and their parts percent-decoded,
 * while the message's data map becomes a list of sources. A badge is then tied to a source by
 * document, by title or by its position in that list, and previewSource reduces the result to what
 * a preview needs. The functions keep no state between calls apart from constant patterns, and
 * they report "not found" through an empty optional or an empty string.
 */
#include "services/rendering/message_citations.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace kestrum::rendering {

namespace {

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which decodeCitationPart
// takes as a sign to give up.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QString entryText(const QVariantMap &entry, const char *key)
{
    return entry.value(QLatin1String(key)).toString();
}

// Unlike entryText, keeps a missing or null entry apart from an empty string, so the caller can
// leave a field unset or choose a default.
std::optional<QString> entryValue(const QVariantMap &entry, const char *key)
{
    const QVariant value = entry.value(QLatin1String(key));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

models::EnrichedSource webSource(const QVariantMap &entry)
{
    models::EnrichedSource source;
    source.fileName = entryText(entry, "title");
    source.originalFilename = entryValue(entry, "title");
    source.fileSrc = entryText(entry, "url");
    source.mimeType = QStringLiteral("web");
    source.sourceType = models::SourceType::web;
    return source;
}

models::EnrichedSource documentSource(const QVariantMap &entry)
{
    models::EnrichedSource source;
    source.docId = entryText(entry, "doc_id");
    source.fileName = entryText(entry, "file_name");
    source.fileSrc = entryText(entry, "url");
    source.mimeType = entryText(entry, "mime_type");
    // An entry with no type counts as an upload; the default is applied before fromString sees the
    // text.
    const std::optional<QString> type = entryValue(entry, "source_type");
    source.sourceType = models::source_type::fromString(type.value_or(QStringLiteral("upload")));
    return source;
}

// A missing key gives an empty list. An item that is not a map becomes an empty map instead of
// being skipped, so later entries keep their positions.
QList<QVariantMap> entriesOf(const QVariantMap &dataDocs, const char *key)
{
    QList<QVariantMap> entries;
    for (const QVariant &entry : dataDocs.value(QLatin1String(key)).toList())
        entries.append(entry.toMap());
    return entries;
}

} // namespace

QString decodeCitationPart(const QString &text)
{
    if (!text.contains(u'%'))
        return text;
    // Bytes are gathered first and decoded together, because one character may span several
    // escapes: "%C3%A9" gives the two bytes C3 A9, which are only "é" as a pair.
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'%') {
            bytes.append(QString(c).toUtf8());
            continue;
        }
        // Two digits must follow the percent sign. In "100%" it stands at index 3 of 4, so the
        // whole input is returned, including any escapes already decoded.
        if (i + 2 >= text.size())
            return text;
        const int high = hexValue(text.at(i + 1));
        const int low = hexValue(text.at(i + 2));
        if (high < 0 || low < 0)
            return text;
        bytes.append(char(high * 16 + low));
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return text;
    return decoded;
}

QList<CitationRecord> extractCitations(const QString &markdown)
{
    static const QRegularExpression withDocument(
        QStringLiteral(R"(\[(\d+)\]\(citation://([^?]+)\?title=([^\)]+)\))"));
    // The first pattern needs at least one character before the "?", so a link without a document
    // is left to this one.
    static const QRegularExpression withoutDocument(QStringLiteral(R"(\[(\d+)\]\(citation://\?title=([^\)]+)\))"));
    QList<CitationRecord> records;
    for (auto it = withDocument.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        records.append({m.captured(1), decodeCitationPart(m.captured(2)), decodeCitationPart(m.captured(3)),
                        m.captured(0)});
    }
    for (auto it = withoutDocument.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString whole = m.captured(0);
        // Compares the undecoded link, so two links with the same title but different numbers are
        // both kept.
        const bool known = std::any_of(records.cbegin(), records.cend(),
                                       [&whole](const CitationRecord &r) { return r.markdown == whole; });
        if (!known)
            records.append({m.captured(1), QString(), decodeCitationPart(m.captured(2)), whole});
    }
    return records;
}

QList<models::EnrichedSource> sourcesFromDataDocs(const QVariantMap &dataDocs)
{
    QList<models::EnrichedSource> sources;
    const QList<QVariantMap> listed = entriesOf(dataDocs, "sources");
    // A filled "sources" list is used alone; merging in the older keys as well could list a source
    // twice and shift the positions that sourceByNumber counts.
    if (!listed.isEmpty()) {
        for (const QVariantMap &entry : listed)
            sources.append(entryText(entry, "citation_type") == u"web" ? webSource(entry) : documentSource(entry));
        return sources;
    }
    // Documents come before web pages, and this order sets the numbers: with two documents and one
    // page, the page is number 3.
    for (const QVariantMap &entry : entriesOf(dataDocs, "doc_sources"))
        sources.append(documentSource(entry));
    for (const QVariantMap &entry : entriesOf(dataDocs, "web_search_sources"))
        sources.append(webSource(entry));
    return sources;
}

std::optional<models::EnrichedSource> findMatchingSource(const QList<models::EnrichedSource> &sources,
                                                         const QString &docId, const QString &title)
{
    // An empty id is not searched for, since it would equal that of any source without a document.
    // An id that matches nothing still falls through to the title.
    if (!docId.isEmpty()) {
        for (const models::EnrichedSource &source : sources) {
            if (source.docId.value_or(QString()) == docId)
                return source;
        }
    }
    for (const models::EnrichedSource &source : sources) {
        if ((source.fileName && *source.fileName == title) || (source.originalFilename && *source.originalFilename == title))
            return source;
    }
    return std::nullopt;
}

// When nothing follows the colon, the full title is shown: "Wiki:" gives the hint "Wiki" and the
// shown title "Wiki:".
CitationTitle splitCitationTitle(const QString &title)
{
    const qsizetype colon = title.indexOf(u':');
    if (colon < 0)
        return {title, title};
    const QString rest = title.mid(colon + 1);
    return {title.left(colon), rest.isEmpty() ? title : rest};
}

std::optional<models::EnrichedSource> sourceByNumber(const QList<models::EnrichedSource> &sources,
                                                     const QStringList &addresses, const QString &number)
{
    bool isNumber = false;
    // Text that is no number converts to 0 and fails the check below, as "0" itself does with
    // index -1.
    const qsizetype index = number.toLongLong(&isNumber) - 1;
    if (!isNumber || index < 0)
        return std::nullopt;
    // The addresses count only when there are no sources at all. With three sources, number 5
    // gives none even if five addresses are listed.
    if (!sources.isEmpty())
        return index < sources.size() ? std::optional(sources.at(index)) : std::nullopt;
    if (index >= addresses.size())
        return std::nullopt;
    models::EnrichedSource page;
    page.sourceType = models::SourceType::web;
    page.mimeType = QStringLiteral("web");
    page.fileName = addresses.at(index);
    page.fileSrc = addresses.at(index);
    return page;
}

models::EnrichedSource previewSource(const std::optional<models::EnrichedSource> &matched,
                                     const QString &addressHint)
{
    models::EnrichedSource source;
    // With no match, the hint is all that is known, so it is treated as a web page and the name
    // stays unset.
    if (!matched) {
        source.sourceType = models::SourceType::web;
        source.fileSrc = addressHint;
        return source;
    }
    source.docId = matched->docId;
    source.mimeType = matched->mimeType;
    source.fileName = matched->fileName;
    source.sourceType = matched->sourceType;
    // Kept for the document preview when no details arrive.
    source.originalFilename = matched->originalFilename;
    source.fileDescription = matched->fileDescription;
    source.fileDate = matched->fileDate;
    source.createdAt = matched->createdAt;
    const QString address = matched->fileSrc.value_or(QString());
    // A matched source with a missing or empty address still gets the hint.
    source.fileSrc = address.isEmpty() ? addressHint : address;
    return source;
}

bool isConnectorSource(models::SourceType type)
{
    using models::SourceType;
    return type == SourceType::slack || type == SourceType::gmail || type == SourceType::googleDrive;
}

// Every connector type passes here too, so code that handles connectors separately has to test
// isConnectorSource first.
bool isDocumentSource(models::SourceType type)
{
    using models::SourceType;
    return isConnectorSource(type) || type == SourceType::upload || type == SourceType::canvas;
}

QString previewRequestAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const bool web = trimmed.startsWith(u"http://", Qt::CaseInsensitive)
        || trimmed.startsWith(u"https://", Qt::CaseInsensitive);
    // Another scheme ("javascript:", "file:", "mailto:"); a host followed by
    // a port ("example.com:8080") is no scheme.
    static const QRegularExpression otherScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    if (!web && otherScheme.match(trimmed).hasMatch())
        return QString();
    const QString candidate = web ? trimmed : QStringLiteral("https://") + trimmed;
    // Strict mode reports malformed text as invalid instead of repairing it, so the candidate
    // returned below is the text that was checked.
    const QUrl url(candidate, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty()
        || !url.userInfo().isEmpty())
        return QString();
    return candidate;
}

} // namespace kestrum::rendering
