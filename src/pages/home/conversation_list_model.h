#pragma once

// The rows of a conversation list, the phone's drawer and the desktop's
// panel alike: the conversations of the shared list (HomeProvider), in the
// service's order. It follows the list by differences: a page appended
// becomes rows appended (a list that pages in keeps its scroll position), a
// new conversation's entry is one row put in at the top, a retitled entry
// changes only its row.

#include "core/list_model.h"

#include <QPointer>
#include <qqmlintegration.h>

namespace kestrum {

class HomeProvider;

struct ConversationRow {
    QString id;
    // The title as stored; empty when it has none.
    QString title;
    bool operator==(const ConversationRow &) const = default;
};

class ConversationListModel : public core::ListModel<ConversationRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the conversation selection's state")
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, StoredTitleRole };

    explicit ConversationListModel(HomeProvider &home, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

private:
    void follow();
    QVariant roleData(const ConversationRow &row, int role) const override;

    QPointer<HomeProvider> m_home;
};

} // namespace kestrum
