#pragma once

// Ties one text block's TextEdit to its block of the canvas editor. The
// TextEdit edits its own document; the binder hands each change to the
// editor state as an edit of the block and, when the block changes
// elsewhere (undo, the toolbar, an AI insertion), patches only the changed
// range and gives the text its formatting again. The text stays plain: the
// formatting is laid onto it as character formats. The TextEdit's own undo
// is off (the editor has one history), and nothing touches its document
// while an input method composes.

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <optional>

class QTextDocument;

namespace kestrum::canvas {
class Delta;
}

namespace kestrum::desktop {

class CanvasEditorController;

class CanvasTextBinder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *controller READ controller WRITE setController NOTIFY boundChanged)
    Q_PROPERTY(double blockId READ blockId WRITE setBlockId NOTIFY boundChanged)
    Q_PROPERTY(QQuickItem *editor READ editor WRITE setEditor NOTIFY boundChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
public:
    explicit CanvasTextBinder(QObject *parent = nullptr);
    ~CanvasTextBinder() override;

    CanvasEditorController *controller() const { return m_controller; }
    void setController(CanvasEditorController *controller);
    double blockId() const { return double(m_id); }
    void setBlockId(double id);
    QQuickItem *editor() const { return m_editor; }
    void setEditor(QQuickItem *editor);
    bool empty() const { return m_text.isEmpty(); }

    // A key the TextEdit got first: true when the editor took it.
    Q_INVOKABLE bool keyPressed(int key, int modifiers, const QString &text);
    // A tap with Ctrl held: opens the link under it.
    Q_INVOKABLE void openLinkAt(qreal x, qreal y);

Q_SIGNALS:
    void boundChanged();
    void emptyChanged();

private Q_SLOTS:
    void onCursorMoved();
    void onComposingChanged();

protected:
    // A drag that leaves the block selects across blocks: the moves go to
    // the editor's selection, not to the TextEdit, until the button is up.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    void detach();
    void onContentsChange(int position, int removed, int added);
    void onBlocksChanged(const QList<quint64> &ids);
    void onCaretRequested(quint64 id, qsizetype anchor, qsizetype position);
    void onShownPartsChanged(const QList<quint64> &ids);
    // Makes the document the block's text with its formatting.
    void sync();
    void queueSync();
    void showPart();
    void format(const kestrum::canvas::Delta &delta, qsizetype from, qsizetype to);
    void select(qsizetype anchor, qsizetype position);
    void setText(const QString &text);

    QPointer<CanvasEditorController> m_controller;
    QPointer<QQuickItem> m_editor;
    QPointer<QTextDocument> m_document;
    quint64 m_id = 0;
    QString m_text;           // what the document holds, as the block knows it
    bool m_applying = false;  // our own change of the document
    bool m_selecting = false; // our own move of the TextEdit's selection
    bool m_inChange = false;
    bool m_syncQueued = false;
    bool m_syncWhenComposed = false;
    QList<QMetaObject::Connection> m_connections;
    QPointer<QQuickItem> m_filtered;         // the editor whose mouse events we watch
    std::optional<qsizetype> m_dragAnchor;   // where the left button went down
    bool m_dragLeft = false;                 // the drag has left the block
};

} // namespace kestrum::desktop
