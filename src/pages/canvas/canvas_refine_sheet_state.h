#pragma once

// The handheld refine sheet over the canvas editor's selection, over the
// refine of both layouts (RefinePassageState): the passage is taken (as
// canvas mark-up) and marked when the sheet opens; the sheet offers the
// tools, a free prompt and the languages in the catalogue's texts, and shows
// the answer as it grows. Replace puts the answer in place of the passage,
// Insert Below under it; any other way of closing leaves the canvas as it
// was. The mark goes first in every case.

#include "pages/canvas/refine_answer_parts.h"
#include "pages/canvas/refine_passage_state.h"

#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

// What only the sheet keeps.
struct CanvasRefineSheetView {
    bool open = false;
    bool showResult = false;
    bool languagesExpanded = false;

    bool operator==(const CanvasRefineSheetView &) const = default;
};

// The base is named in full: the QML type tools look it up by that name.
class CanvasRefineSheetState : public kestrum::RefinePassageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool showResult READ showResult NOTIFY stateChanged)
    Q_PROPERTY(bool languagesExpanded READ languagesExpanded NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // "loading", "error", "result" or "empty".
    Q_PROPERTY(QString contentKind READ contentKind NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY stateChanged)
    // The answer cut into prose and code blocks, following it as it grows.
    Q_PROPERTY(kestrum::RefineAnswerParts *resultParts READ resultParts CONSTANT)
    Q_PROPERTY(bool streaming READ streaming NOTIFY stateChanged)
    Q_PROPERTY(bool hasContent READ hasContent NOTIFY stateChanged)
    Q_PROPERTY(bool actionsEnabled READ actionsEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool canTryAgain READ canTryAgain NOTIFY stateChanged)
    // The menu's tools (key, title, description) and the languages (code, label).
    Q_PROPERTY(QVariantList tools READ tools NOTIFY stateChanged)
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    // The result's more menu: key, label, checked.
    Q_PROPERTY(QVariantList moreTools READ moreTools NOTIFY stateChanged)
public:
    explicit CanvasRefineSheetState(QObject *parent = nullptr);
    explicit CanvasRefineSheetState(core::Container &container, QObject *parent = nullptr);
    ~CanvasRefineSheetState() override;

    bool isOpen() const { return m_view.open; }
    bool showResult() const { return m_view.showResult; }
    bool languagesExpanded() const { return m_view.languagesExpanded; }
    QString title() const;
    QString contentKind() const;
    QString errorText() const;
    QString resultText() const;
    RefineAnswerParts *resultParts() const { return m_parts; }
    bool streaming() const;
    bool hasContent() const;
    bool actionsEnabled() const;
    bool canTryAgain() const { return tool().has_value(); }
    QVariantList tools() const;
    QVariantList languages() const;
    QVariantList moreTools() const;

    // Takes the editor's selection and opens; false (nothing opens) when
    // the selection holds no text.
    Q_INVOKABLE bool begin();
    Q_INVOKABLE void chooseTool(const QString &key);
    Q_INVOKABLE void chooseLanguage(const QString &code);
    // False for a blank prompt.
    Q_INVOKABLE bool submitPrompt(const QString &text);
    Q_INVOKABLE void toggleLanguages();
    // Another tool from the result's more menu, or Try Again.
    Q_INVOKABLE void refine(const QString &key);
    Q_INVOKABLE void tryAgain();
    Q_INVOKABLE void back();
    Q_INVOKABLE void replace();
    Q_INVOKABLE void insertBelow();
    // The sheet closed any other way.
    Q_INVOKABLE void dismissed();

Q_SIGNALS:
    // The sheet closes (after Replace or Insert Below).
    void closeRequested();

protected:
    void started() override;
    void resetState() override;
    void apply(const QString &answer, const QString &passage, const canvas::Selection &selection,
               bool replace) override;

private:
    void showResultOf(ToolSelected tool, const QString &language, const QString &prompt);
    void handBackAndClose(bool replace);

    CanvasRefineSheetView m_view;
    RefineAnswerParts *m_parts = new RefineAnswerParts(this);
};

} // namespace kestrum
