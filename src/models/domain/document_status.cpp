/*
 * Reads a status text by normalising it and searching a small table in order.
 */
#include "models/domain/document_status.h"

#include <array>
#include <utility>

namespace kestrum::document_status {

DocumentStatus fromByString(const QString &text)
{
    // The names must be lower case and without underscores, as the key is: an entry spelt
    // "in_queue" could never match, since "IN_QUEUE" arrives here as "inqueue".
    static constexpr std::array names{
        std::pair{DocumentStatus::active, u"active"},
        std::pair{DocumentStatus::archived, u"archived"},
        std::pair{DocumentStatus::deleted, u"deleted"},
        std::pair{DocumentStatus::temporary, u"temporary"},
        std::pair{DocumentStatus::processing, u"processing"},
        std::pair{DocumentStatus::inQueue, u"inqueue"},
        std::pair{DocumentStatus::failed, u"failed"},
    };
    const QString key = text.toLower().remove(u'_');
    for (const auto &[status, name] : names) {
        if (key == QStringView(name))
            return status;
    }
    return DocumentStatus::temporary;
}

} // namespace kestrum::document_status
