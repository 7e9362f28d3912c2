#pragma once

// The handheld refine flow over an editor state: the selected passage as
// canvas mark-up, and the answer put in place of the passage or below it.

#include "services/canvas_doc/editor_state.h"

#include <optional>

namespace kestrum::canvas {

// The whole text of every selected block with text, joined without a
// separator; "" for a caret or a selection without text.
QString selectionPlainText(const Document &document, const Selection &selection);
// The selected part as canvas mark-up: the top-level blocks the selection
// touches, the first and the last cut at the selection's ends when they
// are top-level text blocks.
QString selectionMarkup(const Document &document, const Selection &selection);

// Puts the answer in place of a passage that lies inside one block of
// text, when the answer reads as one block of text of that kind or as a
// plain paragraph: the block keeps its kind, its attributes and its text
// around the passage, and the answer's text takes the marks of the
// passage's first character under its own. The caret ends after it.
// Nothing when the passage or the answer is not of that shape; false when
// the edit was refused.
std::optional<bool> replaceInsideBlock(EditorState &state, const QString &answer, const Selection &selection);

// Replaces the passage with the answer's blocks (leading blank paragraphs
// dropped), inside its block when `replaceInsideBlock` takes it. Else the
// top-level blocks the passage touches go; the text before its start and
// after its end stay as plain paragraphs around the answer.
// The caret ends in the last inserted block (its first cell for a table).
bool replaceWithAnswer(EditorState &state, const QString &answer, const Selection &selection);
// Puts the answer's blocks (as given, blank paragraphs kept) after the
// top-level block where the passage ends; a top-level text block is split
// there, its text after the passage's end following the answer.
bool insertAnswerBelow(EditorState &state, const QString &answer, const Selection &selection);

} // namespace kestrum::canvas
