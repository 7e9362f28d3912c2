#pragma once

// The canvas editor's state, for both layouts: the block document under
// edit (one editor state with its undo history and its selection, the only
// truth of where the caret is), the rows the view shows, and every action
// of the toolbar, the slash menu, the colour palette, the link dialog and
// the keys.
// The text blocks' binders hand typing in and hear back about changes made
// elsewhere; the host reads the canvas text and inserts AI results.

#include "pages/canvas/editor/canvas_block_list_model.h"
#include "services/canvas_doc/editor_state.h"

#include <QObject>
#include <QPointer>
#include <QPointF>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariantList>

#include <memory>
#include <optional>
#include <span>

namespace kestrum::desktop {

class CanvasEditorController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentReplaced)
    Q_PROPERTY(bool editable READ editable WRITE setEditable NOTIFY editableChanged)
    Q_PROPERTY(kestrum::desktop::CanvasBlockListModel *blocks READ blocks CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QString colorTooltip READ colorTooltip NOTIFY selectionChanged)
    // The refine button's tip (fixed English): what it does, or what it needs.
    Q_PROPERTY(QString refineTooltip READ refineTooltip NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList fontSwatches READ fontSwatches NOTIFY swatchesChanged)
    Q_PROPERTY(QVariantList backgroundSwatches READ backgroundSwatches NOTIFY swatchesChanged)
    Q_PROPERTY(QVariantList blockTypeItems READ blockTypeItems CONSTANT)
    Q_PROPERTY(QVariantList alignItems READ alignItems CONSTANT)
    Q_PROPERTY(QVariantList tableItems READ tableItems CONSTANT)
    Q_PROPERTY(bool slashMenuOpen READ slashMenuOpen NOTIFY slashMenuChanged)
    Q_PROPERTY(QVariantList slashItems READ slashItems NOTIFY slashMenuChanged)
    Q_PROPERTY(double slashBlockId READ slashBlockId NOTIFY slashMenuChanged)
    Q_PROPERTY(bool linkDialogOpen READ linkDialogOpen NOTIFY linkDialogChanged)
    Q_PROPERTY(QString linkDialogUrl READ linkDialogUrl NOTIFY linkDialogChanged)
    Q_PROPERTY(bool linkDialogCanRemove READ linkDialogCanRemove NOTIFY linkDialogChanged)
    // The handheld toolbar's inline formats that show as on: those some
    // text of a selected block carries (the whole block counts); none for
    // a caret.
    Q_PROPERTY(QStringList activeFormats READ activeFormats NOTIFY formatsChanged)
    // The handheld panels' choices: colours (name, color, "0xAARRGGBB"
    // value, "" for none) and block types (label, mark, markSize, icon,
    // action).
    Q_PROPERTY(QVariantList handheldTextColors READ handheldTextColors CONSTANT)
    Q_PROPERTY(QVariantList handheldBackgroundColors READ handheldBackgroundColors CONSTANT)
    Q_PROPERTY(QVariantList handheldBlockTypes READ handheldBlockTypes CONSTANT)
public:
    explicit CanvasEditorController(QObject *parent = nullptr);
    ~CanvasEditorController() override;

    QString content() const { return m_content; }
    // New content loads a new document (history and selection go); the same
    // text again changes nothing.
    void setContent(const QString &content);
    bool editable() const { return m_editable; }
    void setEditable(bool editable);
    CanvasBlockListModel *blocks() { return &m_blocks; }
    bool ready() const { return m_ready; }
    bool canUndo() const;
    bool canRedo() const;
    bool hasSelection() const;
    QString colorTooltip() const;
    QString refineTooltip() const;
    QVariantList fontSwatches() const { return swatches(QStringLiteral("font_color")); }
    QVariantList backgroundSwatches() const { return swatches(QStringLiteral("bg_color")); }
    QVariantList blockTypeItems() const;
    QVariantList alignItems() const;
    QVariantList tableItems() const;
    bool slashMenuOpen() const { return m_slash.has_value(); }
    QVariantList slashItems() const;
    double slashBlockId() const { return m_slash ? double(m_slash->blockId) : 0; }
    bool linkDialogOpen() const { return m_linkSelection.has_value(); }
    QString linkDialogUrl() const { return m_linkUrl; }
    bool linkDialogCanRemove() const { return !m_linkUrl.isEmpty(); }

    QStringList activeFormats() const;
    static QVariantList handheldTextColors();
    static QVariantList handheldBackgroundColors();
    static QVariantList handheldBlockTypes();

    kestrum::canvas::EditorState *editorState() { return m_state.get(); }

    // Toolbar.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void toggleFormat(const QString &key);
    Q_INVOKABLE void convertTo(const QString &value);
    Q_INVOKABLE void toggleBlockType(const QString &type);
    Q_INVOKABLE void setAlignment(const QString &value);
    Q_INVOKABLE void tableAction(const QString &value);
    Q_INVOKABLE void formatColor(const QString &key, const QVariant &value);
    // The handheld toolbar: an inline format switched over the selection,
    // on unless it shows as on (activeFormats); a block-type change by its
    // index (paragraph, heading 1 to 4, the three lists, quote, code).
    Q_INVOKABLE void switchFormat(const QString &key);
    Q_INVOKABLE void applyBlockAction(int action);
    // A panel that took the keyboard's place closes: the selection of
    // before comes back, with the caret's editor focused.
    Q_INVOKABLE void restoreSelection();
    // A colour of the handheld panel over the selection of before the
    // panel opened: "0xAARRGGBB" as text colour or background.
    Q_INVOKABLE void colorSelection(bool background, const QString &color);

    // The passage a refine works on, drawn marked over the text while it
    // runs: the mark is the view's only, never part of the document, so it
    // is neither saved nor undone and leaves the text's own colours alone.
    void setMark(const std::optional<kestrum::canvas::Selection> &selection);
    std::optional<kestrum::canvas::Selection> mark() const { return m_mark; }
    // The part of this block the mark covers.
    std::optional<std::pair<qsizetype, qsizetype>> markedPart(quint64 id) const;
    Q_INVOKABLE void openLinkDialog();
    Q_INVOKABLE void applyLink(const QString &url);
    Q_INVOKABLE void removeLink();
    Q_INVOKABLE void closeLinkDialog();
    // Slash menu.
    Q_INVOKABLE void chooseSlashItem(int index);
    Q_INVOKABLE void closeSlashMenu();
    // Blocks.
    Q_INVOKABLE void toggleChecked(double blockId);
    Q_INVOKABLE void openLink(const QString &href);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void cut();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void clearSelection();

    // The host.
    Q_INVOKABLE QString markdownContent() const;
    Q_INVOKABLE QString selectedText() const;
    // Where the refine menu opens for the selection: the bottom-left corner
    // of the selection's last line in the window, or `fallback` when no
    // shown block editor holds the selection's end.
    Q_INVOKABLE QPointF refineAnchor(QPointF fallback) const;
    Q_INVOKABLE void insertFromAIChat(const QString &text);
    void replaceSelectedText(const QString &text, const kestrum::canvas::Selection &selection);
    void insertBelowSelection(const QString &text, const kestrum::canvas::Selection &selection);
    std::optional<kestrum::canvas::Selection> lastSelection() const { return m_lastSelection; }

    // The binders.
    const kestrum::canvas::Node *block(quint64 id) const;
    // The text of a block typed into its editor: [from, to) became `text`.
    void editText(quint64 id, qsizetype from, qsizetype to, const QString &text);
    // The caret or selection inside one block moved.
    void caretMoved(quint64 id, qsizetype anchor, qsizetype position);
    // A key the block's editor got before handling it; true when the editor
    // took it. `firstLine`, `lastLine`: the caret is on the block's first or
    // last line.
    bool handleKey(quint64 id, int key, int modifiers, const QString &text, bool firstLine, bool lastLine);
    // The part of a selection across blocks this block shows.
    std::optional<std::pair<qsizetype, qsizetype>> shownPart(quint64 id) const;
    // Where the caret should go once this block's editor exists.
    std::optional<std::pair<qsizetype, qsizetype>> takePendingCaret(quint64 id);
    // The shown editors of text blocks, for finding the block under the
    // mouse while a selection is dragged across blocks.
    void showEditor(quint64 id, QQuickItem *editor);
    void hideEditor(quint64 id, QQuickItem *editor);
    // A drag that began at `anchor` in block `id` is over `scenePoint`: the
    // selection runs from there to the text under the point (the nearest
    // shown text block above or below when the point is between blocks).
    // The block and offset it reached, if any.
    std::optional<std::pair<quint64, qsizetype>> dragSelection(quint64 id, qsizetype anchor, QPointF scenePoint);

Q_SIGNALS:
    void contentReplaced();
    void editableChanged();
    void readyChanged();
    void historyChanged();
    void selectionChanged();
    void swatchesChanged();
    void slashMenuChanged();
    void linkDialogChanged();
    // Each change of the document, twice (before and after it), once ready.
    void contentChanged();
    // For the binders: these blocks' text or formatting changed elsewhere.
    void blocksChanged(const QList<quint64> &ids);
    // The editor of this block takes focus with this selection.
    void caretRequested(quint64 id, qsizetype anchor, qsizetype position);
    // These blocks show a different part of a selection across blocks.
    void shownPartsChanged(const QList<quint64> &ids);
    void scrollRequested(int row);
    void toast(const QString &message, bool withCheck);
    void formatsChanged();

private:
    struct Slash {
        quint64 blockId = 0;
        qsizetype offset = 0; // of the "/"
        QString query;
        int highlighted = 0;
    };
    struct SlashItem {
        QString key;
        QString label;
        QString icon;
        QStringList keywords;
    };

    void load(const QString &content);
    void onApplied(const kestrum::canvas::Transaction &transaction);
    void onSelectionChanged();
    void requestCaret();
    void updateShownParts();
    QVariantList swatches(const QString &key) const;
    QList<SlashItem> slashMatches() const;
    void followSlash(quint64 id, qsizetype from, qsizetype to, const QString &text);
    bool moveCaretTo(const kestrum::canvas::Position &position, bool extend);
    // A key pressed in a block's editor, and the table of what each key
    // does (with or without Ctrl); a command's true: the key was taken.
    struct KeyPress;
    struct KeyBinding {
        int key;
        bool ctrl;
        bool (*command)(CanvasEditorController &editor, const KeyPress &press);
    };
    static std::span<const KeyBinding> keyBindings();
    // The open slash menu's answer to a key: none when the key goes on to
    // the editor.
    std::optional<bool> slashKey(int key);
    // The text block `step` blocks away from the one of `path`.
    std::optional<kestrum::canvas::Path> neighbourBlock(const kestrum::canvas::Path &path, int step) const;
    bool deleteForwardKey(const KeyPress &press);
    bool tabKey(const KeyPress &press);
    bool verticalKey(const KeyPress &press);
    bool horizontalKey(const KeyPress &press);
    std::optional<kestrum::canvas::Position> positionIn(quint64 id, qsizetype offset) const;

    CanvasBlockListModel m_blocks;
    std::unique_ptr<kestrum::canvas::EditorState> m_state;
    // The document's text as last written, until it changes.
    mutable std::optional<QString> m_written;
    QString m_content;
    bool m_editable = true;
    bool m_ready = false;
    bool m_fromTyping = false;
    std::optional<kestrum::canvas::Selection> m_lastSelection;
    std::optional<kestrum::canvas::Selection> m_linkSelection;
    QString m_linkUrl;
    std::optional<Slash> m_slash;
    QHash<quint64, std::pair<qsizetype, qsizetype>> m_shownParts;
    QHash<quint64, QPointer<QQuickItem>> m_editors;
    std::optional<std::pair<quint64, std::pair<qsizetype, qsizetype>>> m_pendingCaret;
    std::optional<kestrum::canvas::Selection> m_mark;
};

} // namespace kestrum::desktop
