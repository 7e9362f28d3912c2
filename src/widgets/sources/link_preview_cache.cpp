/*
 * Keeps link preview data in memory by address and fetches previews from the document service. The
 * steps are separate: lookUp() neither reads nor fills the entries, so a caller checks cached(),
 * awaits lookUp(), shapes the answer with entryFor() and hands it to store().
 */
#include "widgets/sources/link_preview_cache.h"

#include "services/apis/document/document_api.h"

#include <QCoro/QCoroTask>

namespace kestrum::sources {

LinkPreviewCache::LinkPreviewCache(core::Container &container)
    : m_container(container)
{
}

LinkPreviewCache::~LinkPreviewCache() = default;

std::optional<models::SourceCardWebData> LinkPreviewCache::cached(const QString &address) const
{
    const auto found = m_entries.constFind(address);
    if (found == m_entries.cend())
        return std::nullopt;
    return *found;
}

// Replaces an entry already held for the address. The key is the exact text, so two spellings of
// one address are two entries.
void LinkPreviewCache::store(const QString &address, const models::SourceCardWebData &data)
{
    m_entries.insert(address, data);
}

QCoro::Task<models::LinkPreviewResponse> LinkPreviewCache::lookUp(QString address)
{
    if (!m_api)
        m_api = std::make_unique<api::DocumentApi>(m_container);
    // Counted before the request goes out, so failed lookups count too.
    ++m_lookups;
    const QString asked = address.startsWith(u"http") ? address : QStringLiteral("https://") + address;
    co_return co_await m_api->getLinkPreview(asked);
}

// Works without an answer as well, which lets a failed lookup give a usable card. A title of
// blanks only counts as missing and falls back to the file name, then to "Web Source".
models::SourceCardWebData LinkPreviewCache::entryFor(const QString &address,
                                                     const std::optional<models::LinkPreviewResponse> &answer,
                                                     const QString &fileName, const QString &sourceDescription)
{
    const auto filled = [](const std::optional<QString> &text) { return text && !text->trimmed().isEmpty(); };
    models::SourceCardWebData data;
    data.url = address;
    const QString fallbackTitle = fileName.isEmpty() ? QStringLiteral("Web Source") : fileName;
    data.title = answer && filled(answer->title) ? answer->title->trimmed() : fallbackTitle;
    data.description = answer && filled(answer->description) ? answer->description->trimmed() : sourceDescription;
    data.image = answer && answer->image ? answer->image->trimmed() : QString();
    return data;
}

} // namespace kestrum::sources
