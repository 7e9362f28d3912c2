#pragma once

#include "pages/agent/agent_form_provider.h"
#include "pages/agent/agent_model_cards.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

// The handheld create and edit pages' form: the shared agent form as one
// scrolling column shows it, with the page title, the avatar initials and
// the chosen template, model and style as their rows read. Made by the
// page: every opening starts afresh.
// The base is named in full: the QML type tools look it up by that name.
class AgentFormPageState : public kestrum::AgentFormProvider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap view READ view NOTIFY stateChanged)
    Q_PROPERTY(QVariantList themes READ themes CONSTANT)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY stateChanged)
    // Every model of the table as the model sheet's cards, the chosen one
    // marked.
    Q_PROPERTY(kestrum::AgentModelCards *modelCards READ modelCards CONSTANT)
public:
    explicit AgentFormPageState(QObject *parent = nullptr);
    explicit AgentFormPageState(core::Container &container);

    // The agent to edit (its record), or nothing for a new agent.
    Q_INVOKABLE void openWith(const QVariant &agent);

    QVariantMap view() const;
    QVariantList themes() const { return avatarThemes(); }
    bool isEdit() const { return state().isEdit; }
    AgentModelCards *modelCards() { return &m_modelCards; }

private:
    void showModelCards();

    QString m_openedName;
    AgentModelCards m_modelCards;
};

} // namespace kestrum
