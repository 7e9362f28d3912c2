#pragma once

// The handheld refine flow over an editor state: the selected passage as
// canvas mark-up, and the answer put in place of the passage or below it.

#include "services/canvas_doc/editor_state.h"

namespace kestrum::canvas {

// The whole text of every selected block with text, joined without a
// separator; "" for a caret or a selection without text.
QString selectionPlainText(const Document &document, const Selection &selection);
// The selected part as canvas mark-up: the top-level blocks the selection
// touches, the first and the last cut at the selection's ends when they
// are top-level text blocks.
QString selectionMarkup(const Document &document, const Selection &selection);

// Replaces the passage with the answer's blocks (leading blank paragraphs
// dropped). The top-level blocks the passage touches go; the text before
// its start and after its end stay as plain paragraphs around the answer.
// The caret ends in the last inserted block (its first cell for a table).
bool replaceWithAnswer(EditorState &state, const QString &answer, const Selection &selection);
// Puts the answer's blocks (as given, blank paragraphs kept) after the
// top-level block where the passage ends; a top-level text block is split
// there, its text after the passage's end following the answer.
bool insertAnswerBelow(EditorState &state, const QString &answer, const Selection &selection);

} // namespace kestrum::canvas
