#pragma once

// The handheld refine sheet over the canvas editor's selection: the
// passage is taken (as canvas mark-up) and marked when the sheet opens; the
// sheet offers the tools, a free prompt and the languages, runs them through
// the application's one refine (RefineProvider), and shows the answer as it
// grows. Replace puts the answer in place of the passage, Insert Below under
// it; any other way of closing leaves the canvas as it was. The mark goes
// first in every case.

#include "core/notifier.h"
#include "models/domain/tool_selected.h"
#include "pages/canvas/refine_answer_parts.h"
#include "services/canvas_doc/document.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("pages/canvas/editor/canvas_editor_controller.h")

#include <optional>

namespace kestrum {

class RefineProvider;
namespace desktop {
class CanvasEditorController;
}

struct CanvasRefineSheetUIModel {
    bool open = false;
    bool showResult = false;
    bool languagesExpanded = false;
    std::optional<ToolSelected> tool;
    QString language; // code of the last translate run
    QString prompt;   // of the last free-prompt run

    static CanvasRefineSheetUIModel getDefault() { return {}; }
    bool operator==(const CanvasRefineSheetUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class CanvasRefineSheetState : public kestrum::core::NotifierBase {
#else
class CanvasRefineSheetState : public core::Notifier<CanvasRefineSheetUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QString canvasId MEMBER m_canvasId NOTIFY inputsChanged)
    Q_PROPERTY(QString modelName MEMBER m_modelName NOTIFY inputsChanged)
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

    desktop::CanvasEditorController *editor() const;
    void setEditor(desktop::CanvasEditorController *editor);
    bool isOpen() const { return state().open; }
    bool showResult() const { return state().showResult; }
    bool languagesExpanded() const { return state().languagesExpanded; }
    QString title() const;
    QString contentKind() const;
    QString errorText() const;
    QString resultText() const;
    RefineAnswerParts *resultParts() const { return m_parts; }
    bool streaming() const;
    bool hasContent() const;
    bool actionsEnabled() const;
    bool canTryAgain() const { return state().tool.has_value(); }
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
    void editorChanged();
    void inputsChanged();
    // The sheet closes (after Replace or Insert Below).
    void closeRequested();

protected:
    void started() override;

private:
    RefineProvider &refiner() const;
    void run(ToolSelected tool, const QString &language, const QString &prompt);
    // The mark goes and the passage is let go.
    void finish();

    QPointer<desktop::CanvasEditorController> m_editor;
    QString m_canvasId;
    QString m_modelName;
    QString m_conversationId;
    QString m_passage;
    std::optional<canvas::Selection> m_selection;
    RefineAnswerParts *m_parts = new RefineAnswerParts(this);
};

} // namespace kestrum
