#pragma once

// The AI refine of a passage of a canvas, for both layouts: the passage and
// its selection taken from the editor when the refine opens (with the
// canvas it belongs to), the latest run (its tool, language and prompt) and
// its restart, each run going out through the application's one refine
// (RefineProvider) with the canvas, the conversation and the model chosen
// in the chat, what the views read of the answer, and the answer handed
// back to the editor in place of the passage or below it. Letting the
// passage go (closed, or the view gone) ends the run and empties the
// shared record.
//
// Each layout derives from this one and adds what it shows: the desktop's
// menu next to the selection and its dialog, the handheld's sheet; and how
// the answer goes into the document (the hook `apply`).

#include "core/notifier.h"
#include "models/domain/tool_selected.h"
#include "services/canvas_doc/editor_state.h"

#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

// The meta-object of the pointers this header hands QML needs their whole types.
Q_MOC_INCLUDE("pages/canvas/editor/canvas_editor_controller.h")

#include <optional>

namespace kestrum {

class RefineProvider;
struct RefineState;
namespace desktop {
class CanvasEditorController;
}

// The latest run over the passage.
struct RefinePassageUIModel {
    bool holding = false; // a passage is taken
    std::optional<ToolSelected> tool;
    QString language; // code of the latest translate run
    QString prompt;   // of the latest free-prompt run

    static RefinePassageUIModel getDefault() { return {}; }
    bool operator==(const RefinePassageUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class RefinePassageState : public kestrum::core::NotifierBase {
#else
class RefinePassageState : public core::Notifier<RefinePassageUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(kestrum::desktop::CanvasEditorController *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(QString canvasId READ canvasId WRITE setCanvasId NOTIFY inputsChanged)
public:
    // Where the desktop and the handheld canvas differ; each layout passes its own.
    struct Rules {
        // The passage goes as canvas mark-up (its colours, tables and
        // structure), else as its plain text.
        bool markupPassage = false;
        // The passage is marked in the editor while it is held.
        bool marksPassage = false;
    };

    ~RefinePassageState() override;

    desktop::CanvasEditorController *editor() const;
    void setEditor(desktop::CanvasEditorController *editor);
    QString canvasId() const { return m_canvasId; }
    void setCanvasId(const QString &id);

    bool holding() const { return state().holding; }
    std::optional<ToolSelected> tool() const { return state().tool; }
    QString language() const { return state().language; }
    QString prompt() const { return state().prompt; }
    // The shared run's record (its initial one before the container is known).
    const RefineState &runRecord() const;
    QString answer() const;
    bool answerDone() const;

Q_SIGNALS:
    void editorChanged();
    void inputsChanged();

protected:
    RefinePassageState(Rules rules, QObject *parent);
    RefinePassageState(core::Container &container, Rules rules, QObject *parent);

    void started() override;
    RefineProvider &refiner() const;
    // The conversation the runs go into ("" a new one per run).
    void setConversationId(const QString &id) { m_conversationId = id; }
    QString conversationId() const { return m_conversationId; }
    QString passage() const { return m_passage; }

    // Takes the editor's selection as the passage; false (nothing taken)
    // when it holds no text. The run before is let go.
    bool takePassage();
    // Starts a run over the passage; the run before it stops.
    void startRun(ToolSelected tool, const QString &language, const QString &prompt);
    // The latest run once more (nothing before the first).
    void runAgain();
    // Stops the run and empties the record; the latest run's language and
    // prompt stay.
    void stopRun();
    // Hands the answer back (`replace`: in the passage's place, else below
    // it) and lets the passage go; false, and nothing changes, without an
    // answer.
    bool handBack(bool replace);
    // Lets the passage go without touching the canvas.
    void release();

    // Puts `answer` into the document for `selection`, whose text was `passage`.
    virtual void apply(const QString &answer, const QString &passage, const canvas::Selection &selection,
                       bool replace) = 0;

private:
    void unmark();

    const Rules m_rules;
    QPointer<desktop::CanvasEditorController> m_editor;
    QString m_canvasId;
    QString m_conversationId;
    // Taken with the passage, kept until the answer is handed back.
    QString m_passage;
    std::optional<canvas::Selection> m_selection;
    QString m_passageCanvasId;
};

} // namespace kestrum
