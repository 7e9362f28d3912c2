#pragma once

// Saves an open canvas two seconds after its last change: every change
// restarts the wait; one save runs at a time (a wait that ends during a
// save does nothing, the change stays flagged for the next edit); a failed
// save keeps the change flagged and the next change tries again. Where it
// saves to and what it saves are asked when the wait ends. A canvas the
// service has not stored (no id) is never saved.

#include "core/notifier.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kestrum::core {
class ClockTimer;
}

namespace kestrum::desktop {

struct CanvasAutoSaveUIModel {
    bool isSaving = false;
    bool hasUnsavedChanges = false;

    static CanvasAutoSaveUIModel getDefault() { return {}; }
    bool operator==(const CanvasAutoSaveUIModel &) const = default;
};

class CanvasAutoSaver : public core::Notifier<CanvasAutoSaveUIModel> {
    Q_OBJECT
public:
    static constexpr int kDelayMs = 2000;

    struct Target {
        QString canvasId; // empty: nothing is saved
        QString title;
        std::optional<QString> conversationId;
        std::optional<QString> description;
    };

    CanvasAutoSaver(core::Container &container, QObject *parent = nullptr);
    ~CanvasAutoSaver() override;

    // Asked when the wait ends.
    std::function<Target()> target;
    std::function<QString()> markdown;

    // The canvas changed.
    void changed();
    // Another canvas, or the panel goes: the wait and the flag go, unsent.
    void drop();

Q_SIGNALS:
    // A save was stored: the markdown it sent.
    void saved(const QString &markdown);

protected:
    void onReset() override;

private:
    void save();

    std::unique_ptr<core::ClockTimer> m_timer;
    core::Lane m_save;
};

} // namespace kestrum::desktop
