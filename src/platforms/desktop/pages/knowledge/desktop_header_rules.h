#pragma once

// What the drive's header shows beside its filters, worked out from its
// inputs: when the filters row turns compact, which folders of a long
// breadcrumb stay shown, the search box's width, the selection bar's
// buttons and the quick results' shortened names.

#include <QList>
#include <QString>
#include <QVariantMap>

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

// The hint of a selection action the selection does not allow.
inline const QString kNoPermissionHint = QStringLiteral("You don't have permission to access this item");

// What the selection allows, for the selection bar's buttons.
struct SelectionBarInput {
    int selectedCount = 0;
    bool canBuildKnowledge = false;
    // Moving and editing tags both need a selection that may be moved.
    bool canMove = false;
    bool canEditTags = false;
    bool canDelete = false;
    bool canCreateSubfolder = false;
    // The folder of a selection of one folder, analysed in place; empty otherwise.
    QString folderId;
};

// One button of the selection bar: an icon with its label as the hint, or
// the permission hint while the selection does not allow it. The folder
// analysis has a control of its own (`analyzeFolderId` set).
struct SelectionBarEntry {
    QString action; // "buildKnowledge", "move", "share", "analyze", "tag", "download", "createSubfolder", "rename", "delete"
    QString label;
    QString icon;
    bool enabled = true;
    QString hint;
    QString analyzeFolderId;
    bool operator==(const SelectionBarEntry &) const = default;
    QVariantMap toMap() const;
};

// The selection bar's buttons after the count, in order: build, move,
// share (one item), the folder analysis (a selection of one folder only),
// tags, download, create subfolder, rename (one item), delete.
QList<SelectionBarEntry> selectionBarEntries(const SelectionBarInput &input);

} // namespace desktop_header

namespace desktop_search_bar {
inline constexpr int kDebounceMs = 400;
inline constexpr int kBlurCloseMs = 200;
inline constexpr int kShownResults = 5;
// More than 35 UTF-16 units: the first 34 and "…".
QString shorten(const QString &name);
} // namespace desktop_search_bar

} // namespace kestrum
