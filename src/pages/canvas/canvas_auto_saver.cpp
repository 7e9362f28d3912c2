/*
 * Turns a stream of edits into spaced saves that do not overlap. changed() flags the edit and
 * starts the timer; the timeout calls save(), which reads the text through the callbacks and sends
 * it, and finished() records what was stored or flags the change again. isSaving holds back a
 * second save, and hasUnsavedChanges, cleared when a save starts, shows on its return whether
 * something changed meanwhile. target and markdown must be set, or neither save() nor flush()
 * sends anything.
 */
#include "pages/canvas/canvas_auto_saver.h"

#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/canvas/canvas_page_provider.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

CanvasAutoSaver::CanvasAutoSaver(core::Container &container, int delayMs, QObject *parent)
    : core::Notifier<CanvasAutoSaveUIModel>(container, core::Scope::Workspace, CanvasAutoSaveUIModel::getDefault(),
                                            parent)
    , m_delayMs(delayMs)
    , m_timer(container.clock().createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &core::ClockTimer::timeout, this, [this] {
        // A wait that ends during a save is taken up when the save is back.
        if (state().hasUnsavedChanges && !state().isSaving)
            save();
    });
}

CanvasAutoSaver::~CanvasAutoSaver() = default;

void CanvasAutoSaver::changed()
{
    update([](CanvasAutoSaveUIModel &s) { s.hasUnsavedChanges = true; });
    m_timer->start(m_delayMs);
}

void CanvasAutoSaver::retryLater()
{
    if (state().hasUnsavedChanges)
        m_timer->start(m_delayMs);
}

void CanvasAutoSaver::drop()
{
    m_timer->stop();
    // Taking the lane keeps the answer of a save still under way from reaching finished(), where
    // it would set a baseline for the canvas just left.
    m_save.take();
    m_baseline.reset();
    setState(CanvasAutoSaveUIModel::getDefault());
}

void CanvasAutoSaver::onReset()
{
    m_timer->stop();
    m_save.take();
    m_baseline.reset();
}

void CanvasAutoSaver::save()
{
    if (state().isSaving || !target || !markdown)
        return;
    const Target where = target();
    if (where.canvasId.isEmpty())
        return;
    const QString text = markdown();
    if (m_baseline && text == *m_baseline) {
        update([](CanvasAutoSaveUIModel &s) {
            s.hasUnsavedChanges = false;
            s.saveFailed = false;
        });
        return;
    }
    m_timer->stop();
    // From here on a change is one made during the save.
    update([](CanvasAutoSaveUIModel &s) {
        s.isSaving = true;
        s.hasUnsavedChanges = false;
    });
    auto &canvas = container()->get<CanvasPageProvider>();
    run(m_save,
        canvas.saveCanvasContent(text, where.canvasId, where.title, where.conversationId, where.description,
                                 where.silent),
        [this, text](std::optional<qint64> version) { finished(text, version.has_value()); },
        [this, text](const QString &) { finished(text, false); });
}

void CanvasAutoSaver::finished(const QString &text, bool stored)
{
    if (!stored) {
        // Read before the update overwrites it; save() leaves saveFailed standing while it sends,
        // so a first failure reports false and the next one true.
        const bool repeated = state().saveFailed;
        update([](CanvasAutoSaveUIModel &s) {
            s.isSaving = false;
            s.saveFailed = true;
            s.hasUnsavedChanges = true;
        });
        Q_EMIT saveFailed(repeated);
        return;
    }
    // The baseline is the text sent, not the one now in the editor. With "A" sent and "AB" typed
    // meanwhile the wait starts again; with the typing undone back to "A" the flag is cleared.
    m_baseline = text;
    // Changed during the save: saved in turn, after the wait.
    const bool changedSince = state().hasUnsavedChanges && markdown && markdown() != text;
    update([&](CanvasAutoSaveUIModel &s) {
        s.isSaving = false;
        s.saveFailed = false;
        s.hasUnsavedChanges = changedSince;
    });
    if (changedSince)
        m_timer->start(m_delayMs);
    Q_EMIT saved(text);
}

void CanvasAutoSaver::flush()
{
    if ((!state().hasUnsavedChanges && !state().isSaving) || !target || !markdown || !container())
        return;
    const Target where = target();
    if (where.canvasId.isEmpty())
        return;
    const QString text = markdown();
    // While a save is on its way the baseline is not the last word: with baseline "A", "AB" being
    // saved and the edit undone, "A" must still be sent, or the service would end up holding "AB".
    if (m_baseline && text == *m_baseline && !state().isSaving)
        return;
    m_timer->stop();
    update([](CanvasAutoSaveUIModel &s) { s.hasUnsavedChanges = false; });
    // Held by the application, the canvas state sends it after any save
    // still on its way, whatever becomes of this saver.
    CanvasPageProvider &canvases = container()->get<CanvasPageProvider>();
    // Fetched now, as the callback must not touch this saver, which may be gone when the answer
    // comes.
    ToastHelper &toasts = container()->get<ToastHelper>();
    // Leaving the canvas resets its page state meanwhile: the outcome is
    // still told.
    canvases.run(core::acrossResets,
                 canvases.saveCanvasContent(text, where.canvasId, where.title, where.conversationId, where.description,
                                            true),
                 [&toasts](const std::optional<qint64> &version) {
        if (!version)
            toasts.showError(S::current().canvas_toast_save_failed());
    });
}

} // namespace kestrum
