#pragma once

// HTML tables written as markdown pipe tables.

#include <QString>
#include <QStringView>

#include <optional>

namespace kestrum::markup {

// One "<table>…</table>" as a markdown table: the first row is the header,
// cells hold their text with tags removed, blanks folded and "|" escaped;
// short rows are filled with empty cells. Character references stay as
// written. None when the HTML is no table this can write: no row or cell, or
// a table inside a cell.
std::optional<QString> htmlTableToMarkdown(QStringView html);

} // namespace kestrum::markup
