#pragma once

#include "core/scoped_state.h"
#include "pages/tutorial/tutorial_kind.h"

#include <QObject>
#include <QString>

namespace kestrum {

namespace core {
class Container;
}
class TutorialNotifier;

// What both home layouts do with the getting-started tasks: a tapped task
// counts as completed at once and tells which slide show (or, on the
// handheld, the use-cases page) follows; skip, replay and closing the
// completion card go to the progress. The progress itself, and what a
// refused save takes back, is TutorialNotifier's.
class TutorialTasks : public QObject, public core::ScopedState {
    Q_OBJECT
public:
    // Where the two layouts' guides tell a task apart.
    struct Look {
        // A key no tutorial has stands for the task of its position, up to
        // this one (the handheld's seven tasks include the use cases, the
        // desktop's six do not).
        TutorialKind lastByPosition = TutorialKinds::IntegratedConnection;
        // Such a key also marks the key of its position completed.
        bool completesItsPlace = false;
        // "use-cases" is a task of its own (the web page of real use
        // cases); otherwise it is taken by its position like any other key.
        bool useCasesIsTask = false;
    };
    static Look handheld();
    static Look desktop();

    explicit TutorialTasks(Look look, QObject *parent = nullptr);

    // The progress these tasks go to; nothing happens before.
    void attach(core::Container &container);
    bool attached() const { return m_container != nullptr; }

    // Loads the progress.
    void load();
    // The task at `position` (0-based, as displayed) with `key` was tapped:
    // it is sent as completed, and what opens is returned (UseCases: the
    // use-cases page; None: nothing).
    TutorialKind taskTapped(int position, const QString &key);
    void skip();
    void replay();
    void closeComplete();

Q_SIGNALS:
    void failed(const QString &message);

protected:
    void resetState() override {}
    void reportFailure(const QString &message) override { Q_EMIT failed(message); }

private:
    TutorialNotifier &tutorials() const;
    void complete(const QString &key);

    Look m_look;
    core::Container *m_container = nullptr;
};

} // namespace kestrum
