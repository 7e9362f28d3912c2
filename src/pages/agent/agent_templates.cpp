/*
 * Reads six instruction templates from text files built into the library and keeps them in memory.
 * The first call of agentQuickTemplates loads them through readTemplate, and later calls return
 * the same list.
 */
#include "pages/agent/agent_templates.h"

#include <QFile>

#include <array>
#include <utility>

namespace kestrum::agent {

namespace {

// Each template is a text of the library's resources: its label on the
// first line, a blank line, then the instructions.
AgentQuickTemplateText readTemplate(AgentQuickTemplate value, const char *name)
{
    AgentQuickTemplateText text{value, {}, {}};
    QFile file(QStringLiteral(":/Kestrum/agent_templates/%1.txt").arg(QLatin1String(name)));
    // A file that can't be opened still yields an entry, with its value set and both texts empty,
    // so the list keeps six entries.
    if (!file.open(QIODevice::ReadOnly))
        return text;
    const QString all = QString::fromUtf8(file.readAll());
    // Without a line break end is -1: left(-1) returns the whole text as the label, and the
    // instructions stay empty.
    const qsizetype end = all.indexOf(u'\n');
    text.label = all.left(end);
    QString instructions = end < 0 ? QString() : all.mid(end + 1);
    // Drops the separating blank line; "A\n\nB" gives label "A" and instructions "B".
    if (instructions.startsWith(u'\n'))
        instructions.remove(0, 1);
    while (instructions.endsWith(u'\n'))
        instructions.chop(1);
    text.instructions = instructions;
    return text;
}

} // namespace

const QList<AgentQuickTemplateText> &agentQuickTemplates()
{
    using T = AgentQuickTemplate;
    // Initialised once, even with several threads, and alive until the program ends, so the
    // returned reference stays valid.
    static const QList<AgentQuickTemplateText> templates = [] {
        const std::array<std::pair<T, const char *>, 6> order{{{T::hrAssistant, "hr_assistant"},
                                                                {T::salesCoPilot, "sales_co_pilot"},
                                                                {T::financeAnalyst, "finance_analyst"},
                                                                {T::legalCompliance, "legal_compliance"},
                                                                {T::operations, "operations"},
                                                                {T::personalAssistant, "personal_assistant"}}};
        QList<AgentQuickTemplateText> read;
        for (const auto &[value, name] : order)
            read.append(readTemplate(value, name));
        return read;
    }();
    return templates;
}

} // namespace kestrum::agent
