/*
 * Leaves the text of a level to the shared wire-text helper.
 */
#include "models/domain/share_access_level.h"

namespace kestrum::share_access_level {

QString value(ShareAccessLevel level)
{
    return json::wireQString(level);
}

} // namespace kestrum::share_access_level
