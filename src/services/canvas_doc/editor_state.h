#pragma once

// The document an editor shows, with its selection and undo history. Every
// change is a transaction: applied whole or not at all, refused while the
// editor is read-only, announced once before (`aboutToApply`) and once after
// (`applied`): that is the stream views and savers follow.

#include "services/canvas_doc/step.h"

#include <QObject>

namespace kestrum::canvas {

class EditorState : public QObject {
    Q_OBJECT
public:
    explicit EditorState(Document document = {}, QObject *parent = nullptr);

    const Document &document() const { return m_document; }
    Selection selection() const { return m_selection; }
    void setSelection(const Selection &selection);

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // False (and nothing changed) when read-only or a step does not fit.
    bool apply(const Transaction &transaction);

    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }
    bool undo();
    bool redo();

Q_SIGNALS:
    void aboutToApply(const kestrum::canvas::Transaction &transaction);
    void applied(const kestrum::canvas::Transaction &transaction);
    void selectionChanged();

private:
    struct Entry {
        QList<Step> steps; // what undoes (or redoes) the change, applied from the last
        Selection selection; // the selection once they are applied
        Selection selectionBefore;
        bool typing = false;
    };
    // Applies the steps; their inverses in the order of the steps, or
    // nothing (and the document as it was) when one does not fit.
    std::optional<QList<Step>> applySteps(const QList<Step> &steps);
    bool replay(QList<Entry> &from, QList<Entry> &to, const QString &origin);

    Document m_document;
    Selection m_selection;
    bool m_readOnly = false;
    bool m_lastWasTyping = false;
    QList<Entry> m_undo;
    QList<Entry> m_redo;
};

} // namespace kestrum::canvas
