#pragma once

// Link previews of web sources: looked up through the service once per
// address and kept for the rest of the run (also a fallback made after a
// failed or empty lookup, so a page that failed is not asked for again).

#include "core/container.h"
#include "models/remote/source_card_web_data.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::api {
class DocumentApi;
}
namespace kestrum::models {
struct LinkPreviewResponse;
}

namespace kestrum::sources {

class LinkPreviewCache : public QObject {
    Q_OBJECT
public:
    explicit LinkPreviewCache(core::Container &container);
    ~LinkPreviewCache() override;

    std::optional<models::SourceCardWebData> cached(const QString &address) const;
    void store(const QString &address, const models::SourceCardWebData &data);

    // The service's preview of the page at `address`; an address without a
    // scheme is asked for as "https://…". Throws what the request throws.
    QCoro::Task<models::LinkPreviewResponse> lookUp(QString address);

    // How many lookups went to the service during this run.
    int lookups() const { return m_lookups; }

    // The service's answer (none after a failure) turned into what a card
    // shows: its title, else the source's file name, else "Web Source";
    // its description, else the source's; its image, else none.
    static models::SourceCardWebData entryFor(const QString &address,
                                              const std::optional<models::LinkPreviewResponse> &answer,
                                              const QString &fileName, const QString &sourceDescription);

private:
    core::Container &m_container;
    std::unique_ptr<api::DocumentApi> m_api;
    QHash<QString, models::SourceCardWebData> m_entries;
    int m_lookups = 0;
};

} // namespace kestrum::sources
