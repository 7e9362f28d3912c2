#include "pages/agent/agent_filter_sheet_state.h"

#include "core/language.h"
#include "generated/l10n.h"

#include <QVariantMap>

namespace kestrum {

namespace {

template <typename E>
E choiceOf(int value, E last)
{
    return value < 0 || value > int(last) ? E{} : E(value);
}

QVariantList sectionTexts()
{
    const S &s = S::current();
    const auto section = [](const QString &title, const QStringList &labels) {
        return QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("options"), labels}};
    };
    return {section(s.agent_filter_status(),
                    {s.agent_filter_status_all(), s.agent_filter_status_active(), s.agent_filter_status_inactive()}),
            section(s.agent_filter_role(),
                    {s.agent_filter_role_all(), s.agent_filter_role_owner(), s.agent_filter_role_member()}),
            section(s.agent_filter_sort(),
                    {s.agent_filter_sort_recently_updated(), s.agent_filter_sort_recently_created(),
                     s.agent_filter_sort_name_az(), s.agent_filter_sort_name_za()})};
}

} // namespace

AgentFilterSheetState::AgentFilterSheetState(QObject *parent)
    : QObject(parent)
    , m_sections(sectionTexts())
{
    core::followLanguage(this, [this] {
        m_sections = sectionTexts();
        Q_EMIT sectionsChanged();
        Q_EMIT changed();
    });
}

QStringList AgentFilterSheetState::summaries() const
{
    QStringList texts;
    const QList<int> values = chosen();
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const int value = values.value(i);
        // Status and role tell nothing for "All"; the order always shows.
        const bool told = value != 0 || i == 2;
        const QStringList labels = m_sections.at(i).toMap().value(QStringLiteral("options")).toStringList();
        texts.append(told ? labels.value(value) : QString());
    }
    return texts;
}

void AgentFilterSheetState::start(int status, int role, int sort)
{
    m_filters = {choiceOf(status, agent::AgentStatusFilter::inactive), choiceOf(role, agent::AgentRoleFilter::member),
                 choiceOf(sort, agent::AgentSortOption::nameZA)};
    const QVariantList texts = sectionTexts();
    if (texts != m_sections) {
        m_sections = texts;
        Q_EMIT sectionsChanged();
    }
    Q_EMIT changed();
}

void AgentFilterSheetState::choose(int section, int option)
{
    if (section == 0)
        m_filters.status = choiceOf(option, agent::AgentStatusFilter::inactive);
    else if (section == 1)
        m_filters.role = choiceOf(option, agent::AgentRoleFilter::member);
    else if (section == 2)
        m_filters.sort = choiceOf(option, agent::AgentSortOption::nameZA);
    Q_EMIT changed();
}

void AgentFilterSheetState::reset()
{
    m_filters = {};
    Q_EMIT changed();
}

} // namespace kestrum
