#pragma once

#include "core/list_model.h"
#include "pages/agent/agent_vocabulary.h"

#include <QColor>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

namespace agent {

// How a model's tier shows on its card and on the form's model row: the
// dot and badge text colour, and the badge background.
QColor tierColor(AiModelTier tier);
QColor tierBackground(AiModelTier tier);
// "OpenAI", "Anthropic", "Google".
QString providerLabel(AiModelProvider provider);

} // namespace agent

// One card of the model picker; the tier label is the tier's own (fixed
// English), not the model's tier label.
struct AgentModelCardRow {
    QString id;
    QString name;
    QString description;
    QString provider;
    QString tier;
    QColor tierColor;
    QColor tierBackground;
    bool selected = false;

    static AgentModelCardRow of(const agent::AiModelConfig &model, bool selected);
    bool operator==(const AgentModelCardRow &) const = default;
};

// The model picker's cards: every model of the table in its order, the one
// whose id is the chosen model's marked (none without a chosen model).
class AgentModelCards : public core::ListModel<AgentModelCardRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the agent form")
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DescriptionRole,
        ProviderRole,
        TierRole,
        TierColorRole,
        TierBackgroundRole,
        ChosenRole
    };

    explicit AgentModelCards(QObject *parent = nullptr);

    void show(const QList<agent::AiModelConfig> &models, const std::optional<agent::AiModelConfig> &selected);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const AgentModelCardRow &row, int role) const override;
};

} // namespace kestrum
