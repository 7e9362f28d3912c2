#pragma once

// The ready-made role instructions an agent form offers. The texts are
// English in both interface languages; their double-brace placeholders are
// left for the person to fill in.

#include <QList>
#include <QString>

namespace kestrum::agent {

enum class AgentQuickTemplate { hrAssistant, salesCoPilot, financeAnalyst, legalCompliance, operations, personalAssistant };

struct AgentQuickTemplateText {
    AgentQuickTemplate value = AgentQuickTemplate::hrAssistant;
    QString label;
    QString instructions;
};

// The six templates in the order the form shows them.
const QList<AgentQuickTemplateText> &agentQuickTemplates();

} // namespace kestrum::agent
