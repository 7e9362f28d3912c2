#pragma once

// Saves an open canvas a while after its last change, for every canvas
// surface of both layouts: every change restarts the wait; one save runs at
// a time, and a change made while a save is on its way is saved once that
// save is back (after the wait again). Where it saves to and what it saves
// are asked when the wait ends; a text equal to the one the service is
// known to hold (the baseline) is not sent. A canvas the service has not
// stored (no id) is never saved. A failed save keeps the change flagged and
// says so; its owner decides whether to try again. Waits run on the
// container's clock.

#include "core/notifier.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum::core {
class ClockTimer;
}

namespace kestrum {

struct CanvasAutoSaveUIModel {
    bool isSaving = false;
    // A change not yet handed to a save (or whose save failed).
    bool hasUnsavedChanges = false;
    // The last save of these changes failed.
    bool saveFailed = false;

    static CanvasAutoSaveUIModel getDefault() { return {}; }
    bool operator==(const CanvasAutoSaveUIModel &) const = default;
};

class CanvasAutoSaver : public core::Notifier<CanvasAutoSaveUIModel> {
    Q_OBJECT
public:
    // The wait after the last change, on each layout.
    static constexpr int kDesktopDelayMs = 2000;
    static constexpr int kHandheldDelayMs = 1000;

    struct Target {
        QString canvasId; // the external id; empty: nothing is saved
        QString title;
        std::optional<QString> conversationId;
        std::optional<QString> description;
        // A silent save shows no loading on the open canvas and leaves it as held.
        bool silent = false;
    };

    CanvasAutoSaver(core::Container &container, int delayMs, QObject *parent = nullptr);
    ~CanvasAutoSaver() override;

    int delayMs() const { return m_delayMs; }

    // Asked when the wait ends.
    std::function<Target()> target;
    std::function<QString()> markdown;

    // The text the service is known to hold (the canvas as loaded).
    void setBaseline(const QString &text) { m_baseline = text; }

    // The canvas changed.
    void changed();
    // Waits again for a save of the flagged change (after a failure).
    void retryLater();
    // Another canvas, or the surface goes: the wait and the flag go, unsent.
    void drop();
    // Sends what waits now (also while a save is on its way), without
    // waiting for its answer here: the application's canvas state sends it
    // after any save still on its way, whatever becomes of this saver, and
    // a failure is told by a toast. For leaving a canvas.
    void flush();

Q_SIGNALS:
    // A save was stored: the markdown it sent.
    void saved(const QString &markdown);
    // A save failed; `repeated`: the one before it had failed too.
    void saveFailed(bool repeated);

protected:
    void onReset() override;

private:
    void save();
    void finished(const QString &text, bool stored);

    int m_delayMs;
    std::unique_ptr<core::ClockTimer> m_timer;
    std::optional<QString> m_baseline;
    core::Lane m_save;
};

} // namespace kestrum
