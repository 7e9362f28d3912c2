#pragma once

// The rows of the handheld conversation drawer: the conversations of the
// shared list (HomeProvider) by date section, newest section first and in
// the service's order within one, each with the section it falls in (today, yesterday, the last 7 days, the last 30
// days, older) by its last change, or its creation when it has no change
// stored. It follows the list by differences: a page appended becomes rows
// appended, a retitled entry changes only its row.

#include "core/list_model.h"

#include <QDate>
#include <QPointer>
#include <qqmlintegration.h>

namespace kestrum::core {
class Clock;
}

namespace kestrum {

class HomeProvider;

struct DrawerConversationRow {
    QString id;
    // The title as stored; empty when it has none.
    QString title;
    QString section;
    bool operator==(const DrawerConversationRow &) const = default;
};

class DrawerConversationListModel : public core::ListModel<DrawerConversationRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home screen's state")
public:
    enum Role { IdRole = Qt::UserRole + 1, TitleRole, StoredTitleRole, SectionRole };
    enum class Section { Today, Yesterday, Last7Days, Last30Days, Older };

    DrawerConversationListModel(HomeProvider &home, const core::Clock &clock, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // The section of a conversation last changed at `stamp` (an ISO date
    // and time; empty or unreadable: older), seen on `today` (local dates).
    static Section sectionOf(const QString &stamp, QDate today);
    static QString sectionText(Section section);

private:
    void follow();
    QVariant roleData(const DrawerConversationRow &row, int role) const override;

    QPointer<HomeProvider> m_home;
    const core::Clock &m_clock;
};

} // namespace kestrum
