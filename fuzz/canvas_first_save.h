#pragma once

// The first save of a canvas as a person sees it: the document read from a
// text against the same document written and read back. Blocks are compared
// in document order (kind, attributes, text, marks); each difference is named
// by a class ("mark lost: italic", "text lost: '*'", "block kind: paragraph
// -> heading"), so that a replay of many texts can count the losses by what
// was lost.

#include "services/canvas_doc/document.h"

#include <QByteArrayView>
#include <QStringList>

namespace kestrum::fuzz {

// The classes of difference between what was read and what reads back after
// one save, each once, in the order met; empty when a person sees the same
// document. Linear in the size of both documents.
QStringList firstSaveLosses(const canvas::Document &read, const canvas::Document &reread);

// The same for a text: read, written, read back.
QStringList firstSaveLosses(const QString &text);

// Why a class of loss is left as it is: what the mark-up's design leaves
// out (blanks at the ends of a line, formatting on blanks at the ends of a
// formatted stretch) and what its readers take otherwise in forms writing
// does not avoid yet; empty for a loss that should not happen.
QString lossLeft(const QString &loss);

// A document as a person types it in the editor, chosen by the bytes:
// blocks of the kinds the editor makes, text in runs of typed characters
// (mark-up characters among them) with the marks of the toolbar.
QList<canvas::Node> typedDocument(QByteArrayView bytes);

} // namespace kestrum::fuzz
