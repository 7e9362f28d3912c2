#pragma once

#include <QObject>

#include <utility>

namespace kestrum::core {

// How long a piece of state lives. App state lasts the whole run; user state
// is reset at sign-out; workspace state is reset at a workspace switch and at
// sign-out.
enum class Scope { App, User, Workspace };

// The non-template half of every notifier: the change signal QML binds to and
// the generation counter that lets asynchronous work notice it went stale.
class NotifierBase : public QObject {
    Q_OBJECT
public:
    explicit NotifierBase(Scope scope = Scope::Workspace, QObject *parent = nullptr);

    Scope scope() const { return m_scope; }

    // Grows by one at every reset. An asynchronous action reads it before it
    // awaits and drops its result when it has changed in the meantime.
    quint64 generation() const { return m_generation; }
    bool isCurrent(quint64 generation) const { return generation == m_generation; }

    // Back to the initial state; work started before the reset goes stale.
    void reset();

Q_SIGNALS:
    void stateChanged();

protected:
    virtual void resetState() = 0;
    // Called after the state is back to its initial value: cancel timers,
    // streams and requests here.
    virtual void onReset() {}

private:
    Scope m_scope;
    quint64 m_generation = 0;
};

// A notifier holds one immutable UI-model record. Subclasses add
//   Q_PROPERTY(Model state READ state NOTIFY stateChanged)
// and Q_INVOKABLE actions that replace the record through setState().
template <class Model>
class Notifier : public NotifierBase {
public:
    using State = Model;

    explicit Notifier(Scope scope = Scope::Workspace, Model initial = Model::getDefault(), QObject *parent = nullptr)
        : NotifierBase(scope, parent)
        , m_state(std::move(initial))
    {
    }

    const Model &state() const { return m_state; }

    void setState(Model next)
    {
        if constexpr (std::equality_comparable<Model>) {
            if (next == m_state)
                return;
        }
        m_state = std::move(next);
        Q_EMIT stateChanged();
    }

    // Copies the record, lets `change` edit the copy, and installs it.
    template <class Change>
    void update(Change &&change)
    {
        Model next = m_state;
        std::forward<Change>(change)(next);
        setState(std::move(next));
    }

protected:
    void resetState() override { setState(Model::getDefault()); }

private:
    Model m_state;
};

} // namespace kestrum::core
