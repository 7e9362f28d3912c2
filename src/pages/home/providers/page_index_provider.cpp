/*
 * Maps a tab index to the name logged for it; names need not follow the enum, as Knowledge (1)
 * gives "HomeTab_Drive".
 */
#include "pages/home/providers/page_index_provider.h"

namespace kestrum {

QString PageIndexProvider::screenName(int index)
{
    switch (index) {
    case Knowledge:
        return QStringLiteral("HomeTab_Drive");
    case Settings:
        return QStringLiteral("HomeTab_Settings");
    case Agents:
        return QStringLiteral("HomeTab_Agents");
    case Profile:
        return QStringLiteral("HomeTab_Profile");
    default:
        return QStringLiteral("HomeTab_Chat");
    }
}

} // namespace kestrum
