/*
 * Applies transactions to the document, keeps what is needed to take them back and tells listeners
 * about them. The two history stacks mirror each other: replaying an entry from one puts its
 * inverse on the other. The selection is updated before `applied` goes out, so listeners see a
 * document and selection that belong together.
 */
#include "services/canvas_doc/editor_state.h"

#include <algorithm>

namespace kestrum::canvas {

EditorState::EditorState(Document document, QObject *parent) : QObject(parent), m_document(std::move(document)) {}

void EditorState::setSelection(const Selection &selection)
{
    if (m_selection == selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

std::optional<QList<Step>> EditorState::applySteps(const QList<Step> &steps)
{
    QList<Step> inverses;
    inverses.reserve(steps.size());
    for (const Step &step : steps) {
        std::optional<Step> inverse = step.apply(m_document);
        if (!inverse) {
            // An inverse fits only the document as its own step left it, so the rollback runs from
            // newest to oldest.
            for (auto it = inverses.crbegin(); it != inverses.crend(); ++it)
                it->apply(m_document);
            return std::nullopt;
        }
        inverses.append(std::move(*inverse));
    }
    return inverses;
}

bool EditorState::apply(const Transaction &transaction)
{
    if (m_readOnly)
        return false;
    // Sent before it is known whether the steps fit; when one does not, no `applied` follows.
    Q_EMIT aboutToApply(transaction);
    const Selection before = m_selection;
    std::optional<QList<Step>> inverses = applySteps(transaction.steps);
    if (!inverses)
        return false;
    if (transaction.recordUndo && !transaction.steps.isEmpty()) {
        const bool merge = transaction.typing && m_lastWasTyping && !m_undo.isEmpty() && m_undo.last().typing;
        if (merge) {
            // The entry keeps the selection from before its first keystroke. New inverses go to
            // the end because undo runs from there.
            m_undo.last().steps.append(*inverses);
        } else {
            m_undo.append({*inverses, before, before, transaction.typing});
        }
        m_redo.clear();
        m_lastWasTyping = transaction.typing;
    }
    if (transaction.selectionAfter)
        m_selection = *transaction.selectionAfter;
    Q_EMIT applied(transaction);
    if (transaction.selectionAfter && before != m_selection)
        Q_EMIT selectionChanged();
    return true;
}

bool EditorState::replay(QList<Entry> &from, QList<Entry> &to, const QString &origin)
{
    if (m_readOnly || from.isEmpty())
        return false;
    // A copy, because the entry is still needed after `removeLast`.
    const Entry entry = from.last();
    Transaction transaction;
    transaction.steps = QList<Step>(entry.steps.crbegin(), entry.steps.crend());
    transaction.selectionAfter = entry.selection;
    transaction.recordUndo = false;
    transaction.origin = origin;
    Q_EMIT aboutToApply(transaction);
    std::optional<QList<Step>> inverses = applySteps(transaction.steps);
    if (!inverses)
        return false;
    from.removeLast();
    to.append({*inverses, m_selection, entry.selection, entry.typing});
    // Text typed after an undo or redo starts a new entry instead of merging into the one now on
    // top.
    m_lastWasTyping = false;
    const Selection before = m_selection;
    m_selection = entry.selection;
    Q_EMIT applied(transaction);
    if (before != m_selection)
        Q_EMIT selectionChanged();
    return true;
}

bool EditorState::undo()
{
    return replay(m_undo, m_redo, QStringLiteral("undo"));
}

bool EditorState::redo()
{
    return replay(m_redo, m_undo, QStringLiteral("redo"));
}

} // namespace kestrum::canvas
