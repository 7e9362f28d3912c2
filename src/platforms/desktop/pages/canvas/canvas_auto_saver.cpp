/*
 * Gathers a run of edits into one save. changed() flags the edit and restarts a single-shot timer;
 * its timeout calls save(), which asks the target and markdown callbacks what to send and where.
 * The two flags in the state decide whether a timeout leads to a save.
 */
#include "platforms/desktop/pages/canvas/canvas_auto_saver.h"

#include "core/clock.h"
#include "core/container.h"
#include "pages/canvas/canvas_page_provider.h"

namespace kestrum::desktop {

CanvasAutoSaver::CanvasAutoSaver(core::Container &container, QObject *parent)
    : core::Notifier<CanvasAutoSaveUIModel>(container, core::Scope::Workspace, CanvasAutoSaveUIModel::getDefault(),
                                            parent)
    , m_timer(container.clock().createTimer())
{
    m_timer->setSingleShot(true);
    connect(m_timer.get(), &core::ClockTimer::timeout, this, [this] {
        if (state().hasUnsavedChanges && !state().isSaving)
            save();
    });
}

CanvasAutoSaver::~CanvasAutoSaver() = default;

void CanvasAutoSaver::changed()
{
    update([](CanvasAutoSaveUIModel &s) { s.hasUnsavedChanges = true; });
    // With edits at 0 ms and 1500 ms, the wait ends at 3500 ms.
    m_timer->start(kDelayMs);
}

void CanvasAutoSaver::drop()
{
    m_timer->stop();
    m_save.take();
    setState(CanvasAutoSaveUIModel::getDefault());
}

void CanvasAutoSaver::onReset()
{
    m_timer->stop();
    m_save.take();
}

void CanvasAutoSaver::save()
{
    if (state().isSaving || !target)
        return;
    const Target where = target();
    // Checked before markdown() is called and isSaving is set, so a canvas without an id leaves no
    // save marked as running.
    if (where.canvasId.isEmpty())
        return;
    const QString text = markdown ? markdown() : QString();
    update([](CanvasAutoSaveUIModel &s) { s.isSaving = true; });
    auto &canvas = container()->get<CanvasPageProvider>();
    run(m_save, canvas.saveCanvasContent(text, where.canvasId, where.title, where.conversationId, where.description),
        [this, text](std::optional<qint64> version) {
            update([&](CanvasAutoSaveUIModel &s) {
                s.isSaving = false;
                // An answer without a version counts as not stored: isSaving ends, but the flag
                // stays and saved() is not emitted.
                if (version)
                    s.hasUnsavedChanges = false;
            });
            if (version)
                Q_EMIT saved(text);
        },
        [this](const QString &) { update([](CanvasAutoSaveUIModel &s) { s.isSaving = false; }); });
}

} // namespace kestrum::desktop
