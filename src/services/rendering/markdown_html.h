#pragma once

// Markdown (GitHub dialect) into HTML for the clipboard of a rich editor:
// raw HTML in the text is shown as text, links keep only to http, https and
// mailto addresses (any other link leaves its words) and pictures only to
// http and https addresses (any other shows its alternative text).

#include <QString>
#include <QStringView>

namespace kestrum::rendering {

// The HTML body of `markdown`; empty when the text is empty or cannot be
// converted.
QString markdownToHtml(QStringView markdown);

} // namespace kestrum::rendering
