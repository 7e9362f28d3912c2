/*
 * Keeps panel rows in step with the home provider's conversations while disturbing the views as
 * little as it can. The provider's stateChanged runs follow(), which builds a fresh row list,
 * compares it with the held one and picks the smallest update that fits. roleData() then answers
 * from the held rows, so the views don't read the provider through this model.
 */
#include "platforms/desktop/pages/chat/conversation_list_model.h"

#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"

namespace kestrum {

ConversationListModel::ConversationListModel(HomeProvider &home, QObject *parent)
    : core::ListModel<ConversationRow>(core::Scope::Workspace, parent)
    , m_home(&home)
{
    connect(&home, &HomeProvider::stateChanged, this, &ConversationListModel::follow);
    // The signal only reports later changes, so conversations already loaded are taken over here.
    follow();
}

QHash<int, QByteArray> ConversationListModel::roleNames() const
{
    return {{IdRole, "conversationId"}, {TitleRole, "title"}, {RawTitleRole, "storedTitle"}};
}

QString ConversationListModel::shownTitle(const QString &title)
{
    return conversation_title::shown(title);
}

QVariant ConversationListModel::roleData(const ConversationRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        return shownTitle(row.title);
    case RawTitleRole:
        return row.title;
    default:
        return {};
    }
}

void ConversationListModel::follow()
{
    if (!m_home)
        return;
    QList<ConversationRow> next;
    next.reserve(m_home->state().conversations.size());
    for (const models::ConversationDataResponse &entry : m_home->state().conversations)
        next.append({entry.id.value_or(QString()), entry.title.value_or(QString()), entry.agentId.value_or(QString())});
    const QList<ConversationRow> &held = rows();
    // Equality covers the agent id too, although no role exposes it.
    if (next == held)
        return;
    const auto sameIds = [&](qsizetype count) {
        for (qsizetype i = 0; i < count; ++i) {
            if (next.at(i).id != held.at(i).id)
                return false;
        }
        return true;
    };
    // Held A, B and next A, B, C appends C; next B, A or only A replaces everything. The size test
    // comes first because sameIds() reads next up to the held count. With nothing held, the ids
    // match trivially and all rows are appended.
    if (next.size() >= held.size() && sameIds(held.size())) {
        // Retitled rows change in place, a further page is appended.
        for (qsizetype i = 0; i < held.size(); ++i) {
            if (!(next.at(i) == held.at(i)))
                replaceRows(int(i), 1, {next.at(i)});
        }
        if (next.size() > held.size())
            replaceRows(int(held.size()), 0, next.mid(held.size()));
        return;
    }
    setRows(std::move(next));
}

} // namespace kestrum
