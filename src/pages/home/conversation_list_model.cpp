/*
 * Mirrors the provider's conversations as list rows: every state change rebuilds the full row list
 * in follow(), and applyRows, keyed by conversation id, brings the model to it.
 */
#include "pages/home/conversation_list_model.h"

#include "pages/home/conversation_title_rules.h"
#include "pages/home/home_provider.h"

namespace kestrum {

ConversationListModel::ConversationListModel(HomeProvider &home, QObject *parent)
    : core::ListModel<ConversationRow>(core::Scope::Workspace, parent)
    , m_home(&home)
{
    connect(&home, &HomeProvider::stateChanged, this, &ConversationListModel::follow);
    // The connection reports later changes only, so conversations the provider already holds need
    // this first pass.
    follow();
}

QHash<int, QByteArray> ConversationListModel::roleNames() const
{
    return {{IdRole, "conversationId"}, {TitleRole, "title"}, {StoredTitleRole, "storedTitle"}};
}

QVariant ConversationListModel::roleData(const ConversationRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case TitleRole:
        // An empty or blank title gets the untitled label here, while the stored role returns it
        // unchanged.
        return conversation_title::shown(row.title);
    case StoredTitleRole:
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
        next.append({entry.id.value_or(QString()), entry.title.value_or(QString())});
    applyRows(std::move(next), [](const ConversationRow &row) { return row.id; });
}

} // namespace kestrum
