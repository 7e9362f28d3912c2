/*
 * Normalizes a status text and looks it up in a fixed table, with a fallback value when nothing
 * matches.
 */
#include "pages/knowledge/document_status.h"

#include <QString>

#include <array>
#include <utility>

namespace kestrum::knowledge::document_status {

DocumentStatus fromByString(QStringView text)
{
    // Names are compared with the normalized key, so each must be lower case without underscores:
    // "In_Queue" becomes "inqueue" and matches, while an entry spelled "in_queue" never could.
    static constexpr std::array names{
        std::pair{DocumentStatus::active, u"active"},
        std::pair{DocumentStatus::archived, u"archived"},
        std::pair{DocumentStatus::deleted, u"deleted"},
        std::pair{DocumentStatus::temporary, u"temporary"},
        std::pair{DocumentStatus::processing, u"processing"},
        std::pair{DocumentStatus::inQueue, u"inqueue"},
        std::pair{DocumentStatus::failed, u"failed"},
    };
    QString key = text.toString().toLower();
    key.remove(u'_');
    for (const auto &[value, name] : names) {
        if (key == QStringView(name))
            return value;
    }
    return DocumentStatus::temporary;
}

} // namespace kestrum::knowledge::document_status
