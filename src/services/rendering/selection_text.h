#pragma once

// The text of a selection in a rendered block, as the user means it: each
// citation badge (an image inside a "citation:<key>" link) becomes "[N]"
// again, where the plain copy would give U+FFFC; paragraph breaks become
// line breaks.

#include <QString>

class QTextDocument;

namespace kestrum::rendering {

QString selectionText(const QTextDocument &document, int start, int end);

// The number of a badge key "3_0" (the part before the "_").
QString citationNumberOfKey(const QString &key);

} // namespace kestrum::rendering
