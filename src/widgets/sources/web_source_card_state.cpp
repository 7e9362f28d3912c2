/*
 * Keeps one web card's title, description and image in step with its address. Setting the address
 * or starting the notifier leads to load(), which takes the entry from the shared LinkPreviewCache
 * or starts lookUp(). A finished lookup, even a failed one, becomes an entry that is stored for
 * later cards and shown on this one. The m_lookup lane and the address comparison keep an answer
 * for an earlier page off the card.
 */
#include "widgets/sources/web_source_card_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "models/remote/document/document_response.h"
#include "widgets/commons/url_launcher_utils.h"
#include "widgets/sources/link_preview_cache.h"

#include <QCoro/QCoroTask>

namespace kestrum::sources {

WebSourceCardState::WebSourceCardState(QObject *parent)
    : core::Notifier<WebSourceCardUIModel>(core::Scope::App, WebSourceCardUIModel::getDefault(), parent)
{
}

WebSourceCardState::WebSourceCardState(core::Container &container, QObject *parent)
    : core::Notifier<WebSourceCardUIModel>(container, core::Scope::App, WebSourceCardUIModel::getDefault(), parent)
{
}

void WebSourceCardState::setAddress(const QString &address)
{
    if (address == m_address)
        return;
    // The address is stored before load() runs, because load() and the staleness check in lookUp()
    // both read m_address.
    m_address = address;
    // The previous page's preview stays until the new one replaces it.
    update([](WebSourceCardUIModel &model) { model.imageFailed = false; });
    Q_EMIT addressChanged();
    load();
}

// Only stores the texts; nothing is reloaded. They are read when a lookup ends and become part of
// the cached entry, so a later change does not alter an entry already made.
void WebSourceCardState::setFallback(const QString &fileName, const QString &sourceDescription)
{
    m_fileName = fileName;
    m_sourceDescription = sourceDescription;
}

void WebSourceCardState::started()
{
    // Catches up on an address set while there was no container, when load() returned at once.
    load();
}

void WebSourceCardState::load()
{
    if (!container())
        return;
    if (m_address.isEmpty()) {
        // No page: the card shows its fallback form; an earlier lookup is stale.
        m_lookup.take();
        update([](WebSourceCardUIModel &model) {
            model.isLoading = false;
            model.hasPreview = false;
        });
        return;
    }
    if (const auto entry = container()->get<LinkPreviewCache>().cached(m_address)) {
        // A lookup for the previous address may still be running; taking the lane drops its answer
        // so that it cannot replace this entry.
        m_lookup.take();
        update([&entry](WebSourceCardUIModel &model) {
            model.isLoading = false;
            model.hasPreview = true;
            model.title = entry->title;
            model.description = entry->description;
            model.image = entry->image;
        });
        return;
    }
    update([](WebSourceCardUIModel &model) { model.isLoading = true; });
    run(lookUp(m_address), [] {});
}

// The address is taken by value, so the coroutine keeps the one it asked for even when m_address
// changes during the wait.
QCoro::Task<void> WebSourceCardState::lookUp(QString address)
{
    LinkPreviewCache &cache = container()->get<LinkPreviewCache>();
    bool failed = false;
    // A newer lookup of this card (another page) makes this answer stale:
    // it is dropped, neither shown nor cached.
    auto answer = co_await guarded(m_lookup, cache.lookUp(address), [&failed](const QString &message) {
        qCDebug(lcState) << "no link preview:" << message;
        failed = true;
    });
    // A dropped lookup ends here, while a failed one goes on with no answer and gets an entry made
    // from the fallback texts.
    if (!answer && !failed)
        co_return;
    if (address != m_address)
        co_return;
    const models::SourceCardWebData entry = LinkPreviewCache::entryFor(
        address, answer ? std::optional<models::LinkPreviewResponse>(*answer) : std::nullopt, m_fileName,
        m_sourceDescription);
    // Storing the fallback entry too means the next load() of this address finds it in the cache
    // and sends no second request. hasPreview therefore becomes true after a failure as well.
    cache.store(address, entry);
    update([&entry](WebSourceCardUIModel &model) {
        model.isLoading = false;
        model.hasPreview = true;
        model.title = entry.title;
        model.description = entry.description;
        model.image = entry.image;
    });
}

void WebSourceCardState::markImageFailed()
{
    // Stays set until the address changes; a new preview for the same address does not clear it.
    update([](WebSourceCardUIModel &model) { model.imageFailed = true; });
}

bool WebSourceCardState::openPage()
{
    // An address of just "#" leads to no page, so it is refused like an empty one.
    if (m_address.isEmpty() || m_address == u"#" || !container())
        return false;
    return container()->get<UrlLauncherUtils>().launchURL(m_address);
}

} // namespace kestrum::sources
