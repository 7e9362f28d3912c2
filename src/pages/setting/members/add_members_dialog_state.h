#pragma once

// The add-members dialog of both layouts: the address being typed with its
// automatic check, and the invite list of AddMembersNotifier as rows.

#include "core/debouncer.h"
#include "core/notifier.h"
#include "pages/setting/members/member_row_model.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class AddMembersNotifier;

struct AddMembersDialogModel {
    QString text;
    QString errorText;
    bool verified = false;
    QString verifiedEmail;
    // The confirmation before sending is shown.
    bool confirming = false;

    static AddMembersDialogModel getDefault() { return {}; }
    bool operator==(const AddMembersDialogModel &) const = default;
};

#ifdef Q_MOC_RUN
class AddMembersDialogState : public kestrum::core::NotifierBase {
#else
class AddMembersDialogState : public core::Notifier<AddMembersDialogModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY stateChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY stateChanged)
    Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY listChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY listChanged)
    Q_PROPERTY(QString sendLabel READ sendLabel NOTIFY listChanged)
    Q_PROPERTY(bool confirming READ confirming NOTIFY stateChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY listChanged)
    // An address already listed, letter case aside, is said so under the
    // field and is not added; once the entry that made it so goes, the
    // address is checked again (kRecheckDelayMs later). The handheld sheet
    // tells so; the desktop dialog passes a listed address (the same
    // text) over without a word.
    Q_PROPERTY(bool tellsListed MEMBER m_tellsListed NOTIFY tellsListedChanged)
public:
    static constexpr int kVerifyDelayMs = 1000;
    static constexpr int kRecheckDelayMs = 300;
    // The message under the field for an address already listed.
    static QString listedMessage();

    explicit AddMembersDialogState(QObject *parent = nullptr);
    explicit AddMembersDialogState(core::Container &container);
    ~AddMembersDialogState() override;

    QAbstractItemModel *rows() { return &m_rows; }
    const MemberRowModel &rowModel() const { return m_rows; }
    QString text() const { return state().text; }
    QString errorText() const { return state().errorText; }
    bool hasError() const { return !state().errorText.isEmpty(); }
    bool canAdd() const;
    bool hasEntries() const;
    bool canSend() const;
    QString sendLabel() const;
    bool confirming() const { return state().confirming; }
    QString confirmText() const;

    // The dialog opens: an empty list, the workspace's roles loaded.
    Q_INVOKABLE void open();
    // Each change of the address field.
    Q_INVOKABLE void setText(const QString &text);
    Q_INVOKABLE void clearText();
    // The Add button or the "done" key.
    Q_INVOKABLE void add();
    Q_INVOKABLE void toggleAi(const QString &email, bool usingAi);
    // A label of an entry's role menu: a role, or "Remove".
    Q_INVOKABLE void chooseRole(const QString &email, const QString &label);
    Q_INVOKABLE void removeEntry(const QString &email);
    // Asks for confirmation (`confirming`); the confirmation's buttons
    // answer through confirmSend.
    Q_INVOKABLE void send();
    Q_INVOKABLE void confirmSend(bool accepted);
    // Cancel: the list is dropped and the dialog closes.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void listChanged();
    void tellsListedChanged();
    // Invitations went to these addresses.
    void sent(const QStringList &invited);
    // The dialog closes: after Cancel, or once everything listed was sent.
    // Entries that could not be sent keep it open with their message.
    void finished();
    // The field should give up the keyboard focus.
    void releaseFocus();

protected:
    void started() override;

private:
    AddMembersNotifier *list() const;
    void resetVerification();
    void showError(const QString &message);
    void refreshRows();
    void verifyTyped(QString email);
    // Whether `email` is listed: the same text, or where listed addresses
    // are told, the same letters in any case.
    bool isListed(const QString &email) const;
    // An entry went: an address it made a listed one is checked again.
    void entryRemoved();
    QCoro::Task<void> submit();

    MemberRowModel m_rows;
    std::unique_ptr<core::Debouncer> m_verify;
    std::unique_ptr<core::Debouncer> m_recheck;
    bool m_tellsListed = false;
    QString m_pending; // the text the verification timer will check
};

} // namespace kestrum
