#pragma once

// What the drive's header shows beside its filters, worked out from its
// inputs: when the filters row turns compact, which folders of a long
// breadcrumb stay shown, the search box's width and the quick results'
// shortened names.

#include <QList>
#include <QString>

namespace kestrum {

namespace desktop_header {

inline constexpr double kWideFiltersRow = 1140;
// The filters row below 1140 points: the New button instead of three
// buttons, the auto-build switch without its text.
bool isCompact(double rowWidth);
// 0.4 of the row's width, kept within 160..460.
double searchBoxWidth(double rowWidth);

// The folders a breadcrumb of `count` folders shows, by index: all of them
// below four; otherwise the first, the second to last and the last, with the
// others behind an overflow entry after the first.
struct BreadcrumbLayout {
    QList<int> shown;
    QList<int> hidden;
    bool operator==(const BreadcrumbLayout &) const = default;
};
BreadcrumbLayout breadcrumbLayout(int count);

} // namespace desktop_header

namespace desktop_search_bar {
inline constexpr int kDebounceMs = 400;
inline constexpr int kBlurCloseMs = 200;
inline constexpr int kShownResults = 5;
// More than 35 UTF-16 units: the first 34 and "…".
QString shorten(const QString &name);
} // namespace desktop_search_bar

} // namespace kestrum
