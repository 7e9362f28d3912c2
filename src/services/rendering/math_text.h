#pragma once

// A small typesetter for the TeX maths of answers ("$…$", "$$…$$"): the
// common subset answers use (letters in italics, Greek letters and symbols,
// superscripts and subscripts, fractions, roots, accents, \text, \mathbf,
// \mathbb, matrices and cases row by row) becomes Qt rich text, so maths
// sits in the text items like any other words: it wraps, selects and copies.
// A command it does not know is shown as written; nothing is dropped.

#include <QString>
#include <QStringView>

namespace kestrum::rendering {

// Rich text (escaped, no enclosing block) of one maths span.
QString mathToHtml(QStringView tex);

// Whether an inline span between single dollars is maths: it uses TeX
// (a command, a script, a group or an equals sign) or is one word ("$x$").
// Otherwise it is text between two prices ("from $5 to $10") and is shown as
// written.
bool looksLikeMaths(QStringView inlineSpan);

} // namespace kestrum::rendering
