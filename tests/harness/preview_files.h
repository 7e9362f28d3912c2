#pragma once

// Small files of every kind the desktop preview shows, made in memory for
// the tests and benchmarks: nothing is taken from any other program.

#include <QByteArray>
#include <QString>

namespace kestrum::testing {

// A PDF of `pages` pages with a heading and a few lines on each.
QByteArray samplePdf(int pages = 2);
// A workbook of two sheets: "Budget" with a merged title B2:C3 over a small
// table, and "Notes".
QByteArray sampleSheetWithMerges();
// A workbook of one sheet with `rows` x `cols` numbers.
QByteArray sampleLargeSheet(int rows, int cols);
// A presentation of `slides` slides with a title box, a coloured shape and
// body text, each in place.
QByteArray sampleDeck(int slides = 3);
// A presentation whose text has no places: slide parts 1, 3 and 20, the
// second without text.
QByteArray sampleOutlineDeck();
// A short C++ source text.
QByteArray sampleCode();

} // namespace kestrum::testing
