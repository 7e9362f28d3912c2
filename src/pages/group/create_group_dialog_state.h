#pragma once

// The create-group dialog: step 1 takes the name (required, up to
// 100 characters) and the description (up to 200), step 2 the members found
// by searching the workspace; one request creates the group with them.
// Made by the dialog each time it opens. Step 1 texts are fixed English.
//
// The handheld sheet (`sheet`) takes everything on one page: it creates
// from the first step, its texts and counters follow the interface
// language, and picking one of several results keeps the others offered.
// A create that fails says so in an error toast, in either layout.

#include "core/notifier.h"
#include "models/remote/member_response/members_response.h"
#include "services/apis/members/members_api.h"

#include <QAbstractItemModel>
#include <QList>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

class KeyedRowListModel;

struct CreateGroupDialogModel {
    int step = 1;
    QString name;
    QString description;
    bool nameTouched = false;
    std::optional<QString> nameError;
    QString searchText;
    bool searching = false;
    bool showsDropdown = false;
    QList<models::MembersResponse> results;
    QList<models::MembersResponse> chosen; // in the order picked
    bool creating = false;

    static CreateGroupDialogModel getDefault() { return {}; }
};

#ifdef Q_MOC_RUN
class CreateGroupDialogState : public kestrum::core::NotifierBase {
#else
class CreateGroupDialogState : public core::Notifier<CreateGroupDialogModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY stateChanged)
    Q_PROPERTY(int step READ step NOTIFY stateChanged)
    Q_PROPERTY(bool onFirstStep READ onFirstStep NOTIFY stateChanged)
    Q_PROPERTY(QString stepText READ stepText NOTIFY stateChanged)
    Q_PROPERTY(QString titleText READ titleText NOTIFY stateChanged)
    Q_PROPERTY(QString mainText READ mainText NOTIFY stateChanged)
    Q_PROPERTY(QString linkText READ linkText NOTIFY stateChanged)
    Q_PROPERTY(bool mainEnabled READ mainEnabled NOTIFY stateChanged)
    Q_PROPERTY(bool showsInvite READ showsInvite NOTIFY stateChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    Q_PROPERTY(QString nameCounter READ nameCounter NOTIFY stateChanged)
    Q_PROPERTY(QString descriptionCounter READ descriptionCounter NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(bool hasNameError READ hasNameError NOTIFY stateChanged)
    Q_PROPERTY(bool canGoNext READ canGoNext NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY stateChanged)
    Q_PROPERTY(bool showsDropdown READ showsDropdown NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY stateChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY stateChanged)
    Q_PROPERTY(bool showsChosen READ showsChosen NOTIFY stateChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *results READ results CONSTANT)
    Q_PROPERTY(QAbstractItemModel *chosen READ chosen CONSTANT)
public:
    static constexpr int kNameMax = 100;
    static constexpr int kDescriptionMax = 200;

    explicit CreateGroupDialogState(QObject *parent = nullptr);
    explicit CreateGroupDialogState(core::Container &container);
    ~CreateGroupDialogState() override;

    bool sheet() const { return m_sheet; }
    void setSheet(bool sheet);
    // The sheet's "Create Group": a name and no create on its way.
    bool canCreate() const { return canGoNext() && !state().creating; }
    int step() const { return state().step; }
    bool onFirstStep() const { return state().step == 1; }
    // Step 1 speaks fixed English, step 2 the interface language.
    QString stepText() const;
    QString titleText() const;
    QString mainText() const;
    QString linkText() const;
    bool mainEnabled() const { return onFirstStep() ? canGoNext() : !state().creating; }
    bool showsInvite() const { return !state().showsDropdown && state().chosen.isEmpty(); }
    QString name() const { return state().name; }
    QString description() const { return state().description; }
    QString nameCounter() const;
    QString descriptionCounter() const;
    QString nameError() const { return state().nameError.value_or(QString()); }
    bool hasNameError() const { return state().nameError.has_value(); }
    bool canGoNext() const { return !state().name.trimmed().isEmpty(); }
    QString searchText() const { return state().searchText; }
    bool searching() const { return state().searching; }
    bool showsDropdown() const { return state().showsDropdown; }
    bool showsNoResults() const { return !state().searching && state().results.isEmpty(); }
    int resultCount() const { return int(state().results.size()); }
    bool showsChosen() const { return !state().showsDropdown && !state().chosen.isEmpty(); }
    bool creating() const { return state().creating; }
    QAbstractItemModel *results() const;
    QAbstractItemModel *chosen() const;

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();
    Q_INVOKABLE void setSearchText(const QString &text);
    Q_INVOKABLE void hideDropdown();
    Q_INVOKABLE void addMember(const QString &memberId);
    Q_INVOKABLE void removeMember(const QString &memberId);
    Q_INVOKABLE void create();
    // The dialog opens (again): everything starts afresh, and answers to
    // what an earlier opening asked are dropped.
    Q_INVOKABLE void restart();
    // The footer's button and link: "Next" or "Create Group", "Cancel" or "Back".
    Q_INVOKABLE void pressMain();
    Q_INVOKABLE void pressLink();
    // A click on no control: hides the results unless the search field has
    // the focus.
    Q_INVOKABLE void outsideTapped(bool searchFocused);

Q_SIGNALS:
    void sheetChanged();
    // The group was created: the dialog closes (told on the next turn of
    // the event loop, so the handler may release this state).
    void done();
    // "Cancel": the dialog closes.
    void cancelled();

protected:
    void started() override;

private:
    void refreshRows();
    void validateName(CreateGroupDialogModel &next) const;
    QCoro::Task<void> search(QString query);
    QCoro::Task<void> send();

    std::unique_ptr<KeyedRowListModel> m_results;
    std::unique_ptr<KeyedRowListModel> m_chosen;
    std::unique_ptr<api::MembersApi> m_members;
    core::Lane m_searches;
    bool m_sheet = false;
};

} // namespace kestrum
