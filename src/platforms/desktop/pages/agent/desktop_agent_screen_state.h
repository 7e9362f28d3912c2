#pragma once

#include "models/remote/agent_response/agent_member_response.h"
#include "pages/agent/agent_cards_state.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;

struct DesktopAgentScreenUIModel {
    enum StatusFilter { AllStatus, Active, Inactive };
    enum RoleFilter { AllRoles, Owner, Member };
    enum SortField { DateCreated, Name };
    enum SortDirection { Newest, Oldest, AToZ, ZToA };

    int currentPage = 1;
    int statusFilter = AllStatus; // asked of the service
    int roleFilter = AllRoles; // on the page in view only
    int sortField = DateCreated; // on the page in view only
    int sortDirection = Newest;
    // The agent whose detail dialog is open, as it was when opened.
    std::optional<models::AgentDataResponse> detailAgent;
    // The agent whose share dialog is open.
    std::optional<models::AgentDataResponse> shareAgent;
    // The card whose members popup shows, and how it came to show.
    QString popupAgentId;
    bool popupHovered = false;
    bool popupPinned = false;
    // The agent form in place of the grid: none, a new agent, or editing
    // `formAgent`.
    enum FormMode { NoForm, CreateForm, EditForm };
    int formMode = NoForm;
    std::optional<models::AgentDataResponse> formAgent;

    static DesktopAgentScreenUIModel getDefault() { return {}; }
    bool operator==(const DesktopAgentScreenUIModel &) const = default;
};

// The agents destination of the desktop layout: the agents screen
// (AgentCardsState) a page of 16 at a time, searched and filtered by status
// through the service, filtered by role and sorted on the page in view; a
// deleted agent brings page 1; its members popup, its detail dialog (with a
// chat started with it), the entry to its share dialog and the agent form
// in place of the grid. Made by the screen: leaving the destination and
// coming back starts afresh. A workspace switch starts afresh too and loads
// the new workspace's first page.
// The base is named in full: the QML type tools look it up by that name.
class DesktopAgentScreenState : public kestrum::AgentCardsState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *popupRows READ popupRows CONSTANT)
    Q_PROPERTY(QAbstractItemModel *shareTabRows READ shareTabRows CONSTANT)
    Q_PROPERTY(bool showsGrid READ showsGrid NOTIFY viewChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY viewChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY viewChanged)
    Q_PROPERTY(bool showsEmptyLine READ showsEmptyLine NOTIFY viewChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY viewChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY viewChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY viewChanged)
    Q_PROPERTY(bool statusActive READ statusActive NOTIFY viewChanged)
    Q_PROPERTY(QVariantList statusOptions READ statusOptions NOTIFY viewChanged)
    Q_PROPERTY(QString roleLabel READ roleFilterLabel NOTIFY viewChanged)
    Q_PROPERTY(bool roleActive READ roleActive NOTIFY viewChanged)
    Q_PROPERTY(QVariantList roleOptions READ roleOptions NOTIFY viewChanged)
    Q_PROPERTY(bool sortActive READ sortActive NOTIFY viewChanged)
    Q_PROPERTY(QVariantList sortSections READ sortSections NOTIFY viewChanged)
    Q_PROPERTY(QString popupAgentId READ popupAgentId NOTIFY viewChanged)
    Q_PROPERTY(bool popupLoading READ popupLoading NOTIFY viewChanged)
    Q_PROPERTY(bool popupEmpty READ popupEmpty NOTIFY viewChanged)
    Q_PROPERTY(bool hasDetail READ hasDetail NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY viewChanged)
    Q_PROPERTY(bool shareTabLoading READ shareTabLoading NOTIFY viewChanged)
    Q_PROPERTY(bool shareTabEmpty READ shareTabEmpty NOTIFY viewChanged)
    Q_PROPERTY(bool hasShareDialog READ hasShareDialog NOTIFY viewChanged)
    Q_PROPERTY(QString shareAgentId READ shareAgentId NOTIFY viewChanged)
    Q_PROPERTY(QString shareAgentName READ shareAgentName NOTIFY viewChanged)
    Q_PROPERTY(bool shareCanEdit READ shareCanEdit NOTIFY viewChanged)
    Q_PROPERTY(bool shareIsOwner READ shareIsOwner NOTIFY viewChanged)
    Q_PROPERTY(bool showsForm READ showsForm NOTIFY viewChanged)
    Q_PROPERTY(QStringList formKeys READ formKeys NOTIFY viewChanged)
public:
    static constexpr int kPageSize = 16;
    static constexpr int kSearchDebounceMs = kSearchDelayMs;
    static constexpr int kPopupMembers = 10;
    static constexpr qreal kPopupWidth = 268;

    explicit DesktopAgentScreenState(QObject *parent = nullptr);
    explicit DesktopAgentScreenState(core::Container &container);
    ~DesktopAgentScreenState() override;

    // The desktop's own view record (the shared one is AgentCardsState's).
    const DesktopAgentScreenUIModel &state() const { return m_view; }

    QAbstractItemModel *popupRows() const;
    QAbstractItemModel *shareTabRows() const;
    bool showsGrid() const;
    bool showsEmpty() const;
    QString emptyTitle() const;
    bool showsEmptyLine() const;
    int currentPage() const { return state().currentPage; }
    int pageCount() const;
    QString statusLabel() const;
    bool statusActive() const { return state().statusFilter != DesktopAgentScreenUIModel::AllStatus; }
    QVariantList statusOptions() const;
    QString roleFilterLabel() const;
    bool roleActive() const { return state().roleFilter != DesktopAgentScreenUIModel::AllRoles; }
    QVariantList roleOptions() const;
    bool sortActive() const;
    QVariantList sortSections() const;
    QString popupAgentId() const { return state().popupAgentId; }
    bool popupLoading() const;
    bool popupEmpty() const;
    bool hasDetail() const { return state().detailAgent.has_value(); }
    QVariantMap detail() const;
    bool shareTabLoading() const;
    bool shareTabEmpty() const;
    bool hasShareDialog() const { return state().shareAgent.has_value(); }
    QString shareAgentId() const;
    QString shareAgentName() const;
    bool shareCanEdit() const;
    bool shareIsOwner() const;

    // The loaded page after the role filter and the sort.
    QList<models::AgentDataResponse> visibleAgents() const;

    Q_INVOKABLE void applyStatusFilter(int filter);
    Q_INVOKABLE void applyRoleFilter(int filter);
    // "field:<SortField>" or "direction:<SortDirection>".
    Q_INVOKABLE void chooseSort(const QString &entry);
    Q_INVOKABLE void goToPage(int page);

    // The members icon of a card: the pointer entered or left it, or it was
    // tapped; a tap anywhere else while the popup shows.
    Q_INVOKABLE void membersHovered(const QString &agentId, bool hovered);
    Q_INVOKABLE void membersTapped(const QString &agentId);
    Q_INVOKABLE void popupBarrierTapped();
    // Where the popup's left edge goes for an icon at `iconX` (window
    // coordinates): 8 left of the icon, kept 8 inside the window.
    Q_INVOKABLE static qreal popupX(qreal iconX, qreal windowWidth);

    // The detail dialog: opened by a tap on a card; its Share tab loads the
    // agent's members at once.
    Q_INVOKABLE void openDetail(const QString &agentId);
    Q_INVOKABLE void closeDetail();
    // The detail dialog's Start chat: closes the dialog and tells that it
    // is coming soon; no chat opens from here.
    Q_INVOKABLE void startChat();
    // The Share tab's add-people action (not offered to a viewer).
    Q_INVOKABLE void openShareDialog();
    Q_INVOKABLE void closeShareDialog();
    // The detail dialog's Delete: closes the dialog, then asks.
    Q_INVOKABLE void deleteDetailAgent();

    // The agent form: a new agent (not for a plain member), or editing one
    // the person may edit; leaving it brings the grid back as it was, a
    // save brings page 1.
    bool showsForm() const { return state().formMode != DesktopAgentScreenUIModel::NoForm; }
    // "create" or "edit-<id>" while the form shows: another key is a fresh
    // form.
    QStringList formKeys() const;
    std::optional<models::AgentDataResponse> formAgent() const { return state().formAgent; }
    Q_INVOKABLE void openCreateForm();
    Q_INVOKABLE void openEditForm(const QString &agentId);
    // The detail dialog's Edit: closes the dialog, then opens the form.
    Q_INVOKABLE void editDetailAgent();
    Q_INVOKABLE void closeForm();
    Q_INVOKABLE void formSaved();

    // Requests `page` of the current search and status filter.
    void fetchPage(int page = 1);

Q_SIGNALS:
    // The grid goes back to its top.
    void scrollToTop();

protected:
    void attach(core::Container &container) override;
    void started() override;
    void onReset() override;
    void resetState() override;
    QList<models::AgentDataResponse> shownAgents() const override;
    void searchSettled() override;
    AgentProvider::ListFetch openingFetch() const override;
    void rebuilt() override;
    void agentDeleted() override;

private:
    void showPopup();
    // `page` of the current search and status filter, replacing the list.
    AgentProvider::ListFetch fetchOf(int page) const;
    void takeCreateRequest();

    DesktopAgentScreenUIModel m_view;
    std::unique_ptr<KeyedRowListModel> m_popupRows;
    std::unique_ptr<KeyedRowListModel> m_shareTabRows;
    // Members of each card's popup, fetched once; none while loading.
    QHash<QString, std::optional<QList<models::AgentMemberResponse>>> m_popupMembers;
    bool m_reloadQueued = false;
};

} // namespace kestrum
