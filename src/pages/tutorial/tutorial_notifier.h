#pragma once

#include "core/container.h"
#include "core/notifier.h"
#include "pages/tutorial/tutorial_state.h"
#include "services/apis/home/home_api.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The onboarding progress of the home screens. A tutorial is marked done
// here at once and then on the service; when the service refuses, the step
// shows as not done again and the `failed` signal says so, so a refused
// step never looks saved.
//
// Workspace state: the progress belongs to the signed-in person in the
// current workspace, so a sign-out or a workspace switch empties it and
// drops every answer still on its way.
class TutorialNotifier : public core::Notifier<TutorialState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(TutorialNotifier)
    Q_PROPERTY(kestrum::TutorialState state READ state NOTIFY stateChanged)
public:
    explicit TutorialNotifier(core::Container &container);

    // Loads the progress; a newer load or replay makes an older answer stale.
    QCoro::Task<void> loadTutorialProgress();
    // Marks `key` completed here, then on the service; taken back when the
    // service refuses.
    QCoro::Task<void> updateTutorialStatus(QString key);
    QCoro::Task<void> completeTutorial(QString key);
    // Marks every open tutorial completed here, then on the service; taken
    // back when the service refuses.
    QCoro::Task<void> skipAllTutorials();
    // Starts the tutorials over on the service and loads them again.
    QCoro::Task<void> replayTutorial();

    // The forms views call: they start the work and return at once.
    Q_INVOKABLE void load();
    Q_INVOKABLE void complete(const QString &key);
    Q_INVOKABLE void skipAll();
    Q_INVOKABLE void replay();
    // Hides the completion card until the next load; nothing is sent.
    Q_INVOKABLE void closeTutorialComplete();

    // `response` with `key` set to `status` and its counters computed from
    // the statuses (skipped counts as done; percentage rounded, halves up).
    static models::TutorialResponse withStatus(const models::TutorialResponse &response, const QString &key,
                                               models::TutorialStatus status);
    static models::TutorialProgress progressOf(const QList<models::TutorialItem> &items);

protected:
    void onReset() override;

private:
    // The answer of a load with the steps still being saved shown as done.
    models::TutorialResponse withPendingUpdates(models::TutorialResponse answer) const;
    void applyLoaded(models::TutorialResponse answer);
    void applyLoadFailure(const QString &message);
    // Takes back a refused completion of `key` that had status `before`.
    void rollBack(const QString &key, std::optional<models::TutorialStatus> before, quint64 dataVersion);

    api::HomeApi m_api;
    core::Lane m_progressLane;
    // Grows whenever the progress is replaced by the service's: a refusal
    // that comes after such a replacement takes nothing back.
    quint64 m_dataVersion = 0;
    // Completions sent and not yet answered, by key.
    QHash<QString, int> m_pending;
};

} // namespace kestrum
