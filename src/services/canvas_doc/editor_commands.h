#pragma once

// Commands over an editor state: each builds one transaction from the
// current selection and applies it. They return false when nothing changed.

#include "services/canvas_doc/editor_state.h"

namespace kestrum::canvas {

// The block-type changes of the block-type panel, in their index order.
enum class BlockTypeAction { paragraph, heading1, heading2, heading3, heading4, bulletedList, numberedList, todoList, quote, code };

// The text blocks the selection touches, in document order.
QList<Path> selectedTextBlocks(const Document &document, const Selection &selection);

// Changes the type of every selected block. Headings set their level and
// paragraphs lose theirs; list kinds, quote and code toggle: when the block
// at the selection's start already has the type, every selected block
// becomes a paragraph. Block ids, text, children and other attributes stay.
bool applyBlockTypeAction(EditorState &state, BlockTypeAction action);

// Bold, italic, underline, strikethrough or code over the selection: removed
// when every selected character has it, set otherwise.
bool toggleInlineStyle(EditorState &state, const QString &attribute);
// Gives the selected text these attributes (a null value removes one):
// colours ("font_color", "bg_color") and links ("href").
bool formatSelection(EditorState &state, const QVariantMap &attributes);

// Replaces the selection with the text (typing merges into one undo step).
// The text takes the attributes of the character before it, without a link.
bool insertText(EditorState &state, const QString &text, bool typing = true);
// Removes the selected text, joining the blocks at its ends.
bool deleteSelection(EditorState &state);
// Backspace: the selection, else the character before the caret, else the
// block joins the one before it (a non-paragraph first becomes a paragraph).
bool deleteBackward(EditorState &state);
// Enter: splits the block at the caret; the new block keeps list kinds and
// is a paragraph otherwise. Enter in an empty list item makes it a paragraph.
bool splitBlock(EditorState &state);
// Inserts the blocks after the block at the selection's end (in place of it
// when it is an empty paragraph) and puts the caret at the end of the last.
bool insertBlocks(EditorState &state, const QList<Node> &blocks, const QString &origin = {});

} // namespace kestrum::canvas
