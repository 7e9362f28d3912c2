#pragma once

// The rows of the desktop conversation panel: the conversations of the
// shared list (HomeProvider), in the service's order. It follows the list:
// a page appended to it becomes rows appended here, so a list that pages in
// keeps its scroll position; a retitled entry changes only its row; any
// other change (a new first page, a search) replaces every row.

#include "core/list_model.h"
#include "models/remote/chat_response/conversation_data_response.h"

#include <QPointer>
#include <qqmlintegration.h>

namespace kestrum {

class HomeProvider;

struct ConversationRow {
    QString id;
    // The title as stored; empty when it has none.
    QString title;
    QString agentId;
    bool operator==(const ConversationRow &) const = default;
};

class ConversationListModel : public core::ListModel<ConversationRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat screen")
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, RawTitleRole };

    explicit ConversationListModel(HomeProvider &home, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // What a row shows for a title: the title, or "Untitled Conversation"
    // when it has none (blanks only count as none).
    static QString shownTitle(const QString &title);

private:
    void follow();
    QVariant roleData(const ConversationRow &row, int role) const override;

    QPointer<HomeProvider> m_home;
};

} // namespace kestrum
