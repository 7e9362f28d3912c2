#pragma once

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

namespace core {
class ClockTimer;
}
class KnowledgeListState;
class KnowledgeProvider;

struct DesktopSearchBarUIModel {
    QString lastQuery; // the last trimmed text acted on
    bool isDropdownOpen = false;
    bool dialogShown = false; // a dialog is up over the screen
    QString parentFolderId; // where the quick search looks; empty: the top level

    static DesktopSearchBarUIModel getDefault() { return {}; }
    bool operator==(const DesktopSearchBarUIModel &) const = default;
};

// The drive header's search box: while the person types it searches the open
// folder once per 400 ms pause and shows the first five results under the
// box; a result opens through the screen, "See all results" and Enter hand the
// query to the screen, and a cleared box tells the screen the query is empty.
// It never filters the main list itself. The results live in the knowledge
// state; of overlapping searches only the newest one's answer is shown.
#ifdef Q_MOC_RUN
class DesktopSearchBarState : public kestrum::core::NotifierBase {
#else
class DesktopSearchBarState : public core::Notifier<DesktopSearchBarUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString parentFolderId READ parentFolderId WRITE setParentFolderId NOTIFY stateChanged)
    Q_PROPERTY(bool isDropdownOpen READ isDropdownOpen NOTIFY stateChanged)
    // Set by the view while a dialog is up: the dropdown closes, the box
    // gives up the focus, and the dropdown does not open again until the
    // dialog has gone.
    Q_PROPERTY(bool dialogShown READ dialogShown WRITE setDialogShown NOTIFY stateChanged)
    Q_PROPERTY(bool showsSpinner READ showsSpinner NOTIFY resultsChanged)
    Q_PROPERTY(bool showsNoResults READ showsNoResults NOTIFY resultsChanged)
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)
public:
    explicit DesktopSearchBarState(QObject *parent = nullptr);
    explicit DesktopSearchBarState(core::Container &container, QObject *parent = nullptr);
    ~DesktopSearchBarState() override;

    QString parentFolderId() const { return state().parentFolderId; }
    void setParentFolderId(const QString &folderId);
    bool isDropdownOpen() const { return state().isDropdownOpen; }
    bool dialogShown() const { return state().dialogShown; }
    void setDialogShown(bool shown);
    bool showsSpinner() const;
    bool showsNoResults() const;
    // The first five results: "item", "title", "subtitle", "icon", "isFolder"
    // and "statusChip".
    QVariantList results() const;

    // Every change of the box's text; `hasFocus`: the field has the focus.
    Q_INVOKABLE void onTextChanged(const QString &text, bool hasFocus);
    // `reason`: how the focus came (Qt::FocusReason). A focus handed back to
    // the field by a dialog or a menu as it closes opens no results: the
    // person chose one of them or the box gave up the focus for the dialog.
    Q_INVOKABLE void onFocusChanged(bool hasFocus, const QString &text, int reason);
    // "See all results" or Enter.
    Q_INVOKABLE void seeAll(const QString &text);
    // The × button.
    Q_INVOKABLE void clear();
    // A click outside the dropdown.
    Q_INVOKABLE void dismiss() { closeDropdown(); }
    // A row of the dropdown.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void resultsChanged();
    // The query became empty.
    void queryEmptied();
    void submitted();
    void resultChosen(const QVariant &item);
    // The field gives up the focus; the box is to be emptied.
    void releaseFocus();
    void clearText();

protected:
    void started() override;
    void onReset() override;

private:
    KnowledgeProvider &provider() const;
    void search(const QString &query);
    void openDropdown();
    void closeDropdown();

    // The quick searches go out from here.
    KnowledgeListState *m_list = nullptr;
    std::unique_ptr<core::ClockTimer> m_debounce;
    std::unique_ptr<core::ClockTimer> m_blurClose;
    QString m_pendingQuery;
    bool m_hasFocus = false;
};

} // namespace kestrum
