#pragma once

// One change of a document. Applying a step records what it replaced and
// gives back the step that undoes it. Formatting is a text replacement with
// the same text and other attributes; a type change keeps the block's id.

#include "services/canvas_doc/document.h"

#include <QMetaType>

#include <optional>

namespace kestrum::canvas {

struct Step {
    enum class Kind { ReplaceText, InsertNodes, DeleteNodes, SetAttributes, SetType };

    Kind kind = Kind::ReplaceText;
    Path path;            // the block (text, attributes, type) or the first place (nodes)
    qsizetype from = 0;   // ReplaceText: [from, to) of the block's text
    qsizetype to = 0;
    Delta text;           // ReplaceText: what goes there
    QList<Node> nodes;    // InsertNodes
    int count = 0;        // DeleteNodes
    QVariantMap attributes; // SetAttributes: a null value removes the key
    QString type;         // SetType

    static Step replaceText(const Path &path, qsizetype from, qsizetype to, const Delta &text);
    static Step insertNodes(const Path &path, const QList<Node> &nodes);
    static Step deleteNodes(const Path &path, int count);
    static Step setAttributes(const Path &path, const QVariantMap &attributes);
    static Step setType(const Path &path, const QString &type);

    // Applies the step and returns its inverse; nothing, and the document
    // unchanged, when the step does not fit the document.
    std::optional<Step> apply(Document &document) const;
};

// Steps applied together, with the selection after them.
struct Transaction {
    QList<Step> steps;
    std::optional<Selection> selectionAfter;
    // Kept for undo; a highlight mark is not.
    bool recordUndo = true;
    // Typing: consecutive typing transactions undo as one.
    bool typing = false;
    // Who made it ("local", "remote", "ai", ...) and hints for views.
    QString origin;
    QVariantMap hints;
};

} // namespace kestrum::canvas

Q_DECLARE_METATYPE(kestrum::canvas::Transaction)
