#pragma once

// The desktop canvas editor's AI refine: the menu that opens next to the
// selection (its place, its actions, the translate languages, the prompt
// field) and the dialog that runs the chosen action through the shared
// RefineProvider, shows the answer as it streams and hands it back to the
// editor, which replaces the selection captured when the menu opened or
// inserts the answer below it. The texts are fixed English.

#include "models/domain/tool_selected.h"
#include "services/canvas_doc/editor_state.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {
class RefineProvider;
}

namespace kestrum::core {
class Container;
}

namespace kestrum::desktop {

class CanvasEditorController;

class CanvasRefineState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QString canvasId MEMBER m_canvasId NOTIFY inputsChanged)
    Q_PROPERTY(QString conversationId MEMBER m_conversationId NOTIFY inputsChanged)
    Q_PROPERTY(QString modelId MEMBER m_modelId NOTIFY inputsChanged)
    // The menu.
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY menuChanged)
    Q_PROPERTY(qreal menuX READ menuX NOTIFY menuChanged)
    Q_PROPERTY(qreal menuY READ menuY NOTIFY menuChanged)
    Q_PROPERTY(QVariantList menuActions READ menuActions CONSTANT)
    Q_PROPERTY(QVariantList languages READ languages NOTIFY dialogChanged)
    // The dialog.
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
    Q_PROPERTY(QString title READ title NOTIFY dialogChanged)
    Q_PROPERTY(QVariantList dialogActions READ dialogActions NOTIFY dialogChanged)
    // "loading", "error", "waiting" or "result".
    Q_PROPERTY(QString contentKind READ contentKind NOTIFY resultChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY resultChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY resultChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY resultChanged)
    Q_PROPERTY(bool canInsert READ canInsert NOTIFY resultChanged)
public:
    static constexpr qreal kMenuWidth = 240;
    static constexpr qreal kMenuHeight = 260;
    static constexpr qreal kSubmenuWidth = 160;
    static constexpr qreal kGap = 8;
    static constexpr qreal kMargin = 16;

    explicit CanvasRefineState(QObject *parent = nullptr);
    // For tests: the refine state of this container.
    explicit CanvasRefineState(core::Container &container, QObject *parent = nullptr);
    ~CanvasRefineState() override;

    // Where the menu opens for a selection ending at `anchor` in `area`.
    static QPointF menuPosition(QSizeF area, QPointF anchor);
    // The dialog's title for a tool (its wire text, "" none) and its
    // language or prompt.
    static QString titleFor(const QString &tool, const QString &language, const QString &prompt);
    // What replaces `passage`: the rewrite between the passage's own spaces
    // and line ends before and after it, which a rewrite comes without.
    static QString replacementFor(const QString &passage, const QString &rewrite);

    CanvasEditorController *editor() const { return m_editor; }
    void setEditor(CanvasEditorController *editor);
    bool menuOpen() const { return m_menuOpen; }
    qreal menuX() const { return m_menuPosition.x(); }
    qreal menuY() const { return m_menuPosition.y(); }
    QVariantList menuActions() const;
    QVariantList languages() const;
    bool dialogOpen() const { return m_dialogOpen; }
    QString title() const { return titleFor(m_tool, m_language, m_prompt); }
    QVariantList dialogActions() const;
    QString contentKind() const;
    QString errorMessage() const;
    QString resultText() const;
    bool isStreaming() const;
    bool canInsert() const;

    // Opens the menu for the editor's selection next to `anchor` (scene
    // coordinates) inside an area of `width` × `height`; false (and no
    // menu) without a selection with text.
    Q_INVOKABLE bool openMenu(qreal anchorX, qreal anchorY, qreal width, qreal height);
    Q_INVOKABLE void closeMenu();
    // A menu action (wire text of the tool; a language code for
    // "translate"): closes the menu and opens the dialog running it.
    Q_INVOKABLE void choose(const QString &tool, const QString &language);
    // The menu's prompt field: false (the menu stays) when only blanks.
    Q_INVOKABLE bool submitMenuPrompt(const QString &text);

    // The dialog: another action on the same text, the footer's prompt,
    // the error's "Try Again".
    Q_INVOKABLE void runAction(const QString &tool, const QString &language);
    Q_INVOKABLE bool submitDialogPrompt(const QString &text);
    Q_INVOKABLE void tryAgain();
    // Hands the answer back and closes; nothing without an answer.
    Q_INVOKABLE void replace();
    Q_INVOKABLE void insertBelow();
    // The close button or the barrier: the canvas stays unchanged.
    Q_INVOKABLE void closeDialog();

Q_SIGNALS:
    void editorChanged();
    void inputsChanged();
    void menuChanged();
    void dialogChanged();
    void resultChanged();

private:
    void attach(RefineProvider &provider);
    RefineProvider *provider();
    void execute(const QString &tool, const QString &language, const QString &prompt);
    void finish(bool replace);

    core::Container *m_container = nullptr;
    RefineProvider *m_provider = nullptr;
    QPointer<CanvasEditorController> m_editor;
    QString m_canvasId;
    QString m_conversationId;
    QString m_modelId;
    bool m_menuOpen = false;
    QPointF m_menuPosition;
    bool m_dialogOpen = false;
    // Captured when the menu opened, kept until the answer is applied.
    QString m_selectedText;
    std::optional<canvas::Selection> m_selection;
    QString m_capturedCanvasId;
    // The latest run.
    QString m_tool;
    QString m_language;
    QString m_prompt;
};

} // namespace kestrum::desktop
