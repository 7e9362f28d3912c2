#pragma once

// The files a canvas export gives: a one-page PDF and a small Word document
// of the canvas's title and text.

#include <QByteArray>
#include <QString>

namespace kestrum::standin::canvas_files {

// A valid one-page PDF: the title, then the text's first lines (characters
// outside Latin-1 shown as "?": the page uses a standard font).
QByteArray pdf(const QString &title, const QString &text);

// A valid DOCX package (stored ZIP entries): the title as a heading, then
// one paragraph per line of the text.
QByteArray docx(const QString &title, const QString &text);

} // namespace kestrum::standin::canvas_files
