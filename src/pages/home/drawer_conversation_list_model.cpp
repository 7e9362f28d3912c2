/*
 * Builds the drawer's rows from the provider's conversations, grouped by how many days ago each
 * last changed. Every state change runs follow(), which dates each entry with sectionOf(),
 * collects the rows per section and hands the joined list to applyRows, keyed by id. The section's
 * text is stored in the row, so roleData() does no date work.
 */
#include "pages/home/drawer_conversation_list_model.h"

#include "core/clock.h"
#include "generated/l10n.h"
#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"

#include <QDateTime>

namespace kestrum {

DrawerConversationListModel::DrawerConversationListModel(HomeProvider &home, const core::Clock &clock,
                                                         QObject *parent)
    : core::ListModel<DrawerConversationRow>(core::Scope::Workspace, parent)
    , m_home(&home)
    , m_clock(clock)
{
    connect(&home, &HomeProvider::stateChanged, this, &DrawerConversationListModel::follow);
    follow();
}

QHash<int, QByteArray> DrawerConversationListModel::roleNames() const
{
    return {{IdRole, "conversationId"}, {TitleRole, "title"}, {StoredTitleRole, "storedTitle"},
            {SectionRole, "section"}};
}

DrawerConversationListModel::Section DrawerConversationListModel::sectionOf(const QString &stamp, QDate today)
{
    QDateTime at = QDateTime::fromString(stamp, Qt::ISODateWithMs);
    if (!at.isValid())
        at = QDateTime::fromString(stamp, Qt::ISODate);
    // A stamp that neither format can read, the empty one included, puts the conversation in the
    // last section instead of dropping it.
    if (!at.isValid())
        return Section::Older;
    // Calendar days in local time count, not spans of 24 hours: a change at 23:50 is Yesterday by
    // 00:10. A stamp dated after today gives a negative count and lands in Today.
    const qint64 daysAgo = at.toLocalTime().date().daysTo(today);
    if (daysAgo <= 0)
        return Section::Today;
    if (daysAgo == 1)
        return Section::Yesterday;
    // Today and yesterday are already taken, so this covers 2 to 6 days ago; 7 to 29 fall to the
    // next case, and 30 is Older.
    if (daysAgo < 7)
        return Section::Last7Days;
    if (daysAgo < 30)
        return Section::Last30Days;
    return Section::Older;
}

QString DrawerConversationListModel::sectionText(Section section)
{
    const S &s = S::current();
    switch (section) {
    case Section::Today:
        return s.period_today();
    case Section::Yesterday:
        return s.period_yesterday();
    case Section::Last7Days:
        return s.period_last_7_days();
    case Section::Last30Days:
        return s.period_last_30_days();
    case Section::Older:
        break;
    }
    return s.label_drawer_section_older();
}

QVariant DrawerConversationListModel::roleData(const DrawerConversationRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        return conversation_title::shown(row.title);
    case StoredTitleRole:
        return row.title;
    case SectionRole:
        return row.section;
    default:
        return {};
    }
}

void DrawerConversationListModel::follow()
{
    if (!m_home)
        return;
    // Read once per pass, so all rows are measured against the same day even if midnight falls in
    // between.
    const QDate today = m_clock.now().toLocalTime().date();
    // Each section's rows together, newest section first, in the service's
    // order within a section.
    QList<QList<DrawerConversationRow>> sections(int(Section::Older) + 1);
    for (const models::ConversationDataResponse &entry : m_home->state().conversations) {
        // The creation time stands in only when there is no update time; with neither, the stamp
        // is empty.
        const QString stamp = entry.updatedAt.value_or(entry.createdAt.value_or(QString()));
        const Section section = sectionOf(stamp, today);
        // The section's number is the index, which relies on Older having the highest value and on
        // the enum running from newest to oldest.
        sections[int(section)].append(
            {entry.id.value_or(QString()), entry.title.value_or(QString()), sectionText(section)});
    }
    QList<DrawerConversationRow> next;
    for (const QList<DrawerConversationRow> &rows : sections)
        next.append(rows);
    applyRows(std::move(next), [](const DrawerConversationRow &row) { return row.id; });
}

} // namespace kestrum
