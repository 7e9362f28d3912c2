#pragma once

// The first save of a canvas as a person sees it: the document read from a
// text against the same document written and read back. Blocks are compared
// in document order (kind, attributes, text, marks); each difference is named
// by a class ("mark lost: italic", "text lost: '*'", "block kind: paragraph
// -> heading"), so that a replay of many texts can count the losses by what
// was lost.

#include "services/canvas_doc/document.h"

#include <QStringList>

namespace kestrum::fuzz {

// The classes of difference between what was read and what reads back after
// one save, each once, in the order met; empty when a person sees the same
// document. Linear in the size of both documents.
QStringList firstSaveLosses(const canvas::Document &read, const canvas::Document &reread);

// The same for a text: read, written, read back.
QStringList firstSaveLosses(const QString &text);

} // namespace kestrum::fuzz
