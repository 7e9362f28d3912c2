#pragma once

// The desktop canvas editor's AI refine, over the refine of both layouts
// (RefinePassageState): the menu that opens next to the selection (its
// place, its actions, the translate languages, the prompt field) and the
// dialog that shows the answer as it streams and hands it back to the
// editor, which replaces the selection captured when the menu opened or
// inserts the answer below it. The texts are fixed English.

#include "pages/canvas/refine_passage_state.h"

#include <QPointF>
#include <QSizeF>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum::desktop {

// What only the desktop's menu and dialog keep.
struct CanvasRefineView {
    bool menuOpen = false;
    QPointF menuPosition;
    bool dialogOpen = false;

    bool operator==(const CanvasRefineView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class CanvasRefineState : public kestrum::RefinePassageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString conversationId READ conversationId WRITE setConversationId NOTIFY inputsChanged)
    // The menu.
    Q_PROPERTY(bool menuOpen READ menuOpen NOTIFY stateChanged)
    Q_PROPERTY(qreal menuX READ menuX NOTIFY stateChanged)
    Q_PROPERTY(qreal menuY READ menuY NOTIFY stateChanged)
    Q_PROPERTY(QVariantList menuActions READ menuActions CONSTANT)
    Q_PROPERTY(QVariantList languages READ languages NOTIFY stateChanged)
    // The dialog.
    Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QVariantList dialogActions READ dialogActions NOTIFY stateChanged)
    // "loading", "error", "waiting" or "result".
    Q_PROPERTY(QString contentKind READ contentKind NOTIFY stateChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY stateChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming NOTIFY stateChanged)
    Q_PROPERTY(bool canInsert READ canInsert NOTIFY stateChanged)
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

    bool menuOpen() const { return m_view.menuOpen; }
    qreal menuX() const { return m_view.menuPosition.x(); }
    qreal menuY() const { return m_view.menuPosition.y(); }
    QVariantList menuActions() const;
    QVariantList languages() const;
    bool dialogOpen() const { return m_view.dialogOpen; }
    QString title() const;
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

protected:
    void resetState() override;
    void apply(const QString &answer, const QString &passage, const canvas::Selection &selection,
               bool replace) override;

private:
    // Runs `tool` (its wire text) in the dialog.
    void execute(const QString &tool, const QString &language, const QString &prompt);
    void finish(bool replace);
    QString toolText() const;

    CanvasRefineView m_view;
};

} // namespace kestrum::desktop
