#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"

#include <QChar>

#include <algorithm>

namespace kestrum {

bool desktop_header::isCompact(double rowWidth)
{
    return rowWidth < kWideFiltersRow;
}

double desktop_header::searchBoxWidth(double rowWidth)
{
    return std::clamp(rowWidth * 0.4, 160.0, 460.0);
}

desktop_header::BreadcrumbLayout desktop_header::breadcrumbLayout(int count)
{
    BreadcrumbLayout layout;
    if (count < 4) {
        for (int i = 0; i < count; ++i)
            layout.shown.append(i);
        return layout;
    }
    layout.shown = {0, count - 2, count - 1};
    for (int i = 1; i < count - 2; ++i)
        layout.hidden.append(i);
    return layout;
}

QString desktop_search_bar::shorten(const QString &name)
{
    return name.size() > 35 ? name.left(34) + QChar(0x2026) : name;
}

} // namespace kestrum
