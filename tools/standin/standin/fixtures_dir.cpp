#include "standin/fixtures_dir.h"

namespace kestrum::standin {

// The folder comes from the build as this one file's definition: a folder in
// the flags of every unit would keep two checkouts from sharing cached objects.
QString defaultFixturesDirectory()
{
    return QStringLiteral(KESTRUM_STANDIN_FIXTURES_DIR);
}

} // namespace kestrum::standin
