#pragma once

#include "core/notifier.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "pages/composer/knowledge_picker_rows.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {
class KnowledgeBottomSheetNotifier;
struct KnowledgeBottomSheetState;
namespace core {
class ClockTimer;
}
} // namespace kestrum

namespace kestrum::composer {

struct PickerFolder {
    QString id;
    QString name;
    bool operator==(const PickerFolder &) const = default;
};

struct KnowledgePickerUIModel {
    int tab = 0; // 0 recently, 1 all locations
    QList<PickerFolder> folderPath;
    QList<models::KnowledgeDataResponse> selection; // in the order of picking
    QString searchText;
    bool allowMultiple = false;
    // Choosing the context files: only files ready to be read (and folders
    // to open) are listed, the selection stays across folders and tabs,
    // and Select is offered once it differs from the files chosen before.
    bool forContext = false;
    QList<models::KnowledgeDataResponse> initial;

    static KnowledgePickerUIModel getDefault() { return {}; }
    bool operator==(const KnowledgePickerUIModel &) const = default;
};

// The composer's knowledge picker: the suggested documents ("Recently") and
// the knowledge tree ("All locations") with its folders, searched 1 s after
// the last keystroke and paged as the list is scrolled to its end. The
// lists are the chat's knowledge picker state; this state keeps the tab,
// the open folders, the search text and the picked files.
#ifdef Q_MOC_RUN
class KnowledgePickerState : public kestrum::core::NotifierBase {
#else
class KnowledgePickerState : public core::Notifier<KnowledgePickerUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab NOTIFY stateChanged)
    Q_PROPERTY(bool inFolder READ inFolder NOTIFY stateChanged)
    Q_PROPERTY(QString folderName READ folderName NOTIFY stateChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY listsChanged)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY stateChanged)
    Q_PROPERTY(int selectionCount READ selectionCount NOTIFY stateChanged)
    Q_PROPERTY(kestrum::composer::KnowledgePickerRows *rows READ rows CONSTANT)
public:
    static constexpr int kSearchDelayMs = 1000;

    explicit KnowledgePickerState(QObject *parent = nullptr);
    explicit KnowledgePickerState(core::Container &container, QObject *parent = nullptr);
    ~KnowledgePickerState() override;

    int tab() const { return state().tab; }
    bool inFolder() const { return !state().folderPath.isEmpty(); }
    QString folderName() const;
    QString searchText() const { return state().searchText; }
    bool isLoading() const;
    bool canSelect() const;
    int selectionCount() const { return int(state().selection.size()); }
    KnowledgePickerRows *rows() const { return m_rows; }
    const QList<models::KnowledgeDataResponse> &selection() const { return state().selection; }

    // A fresh start on the "Recently" tab: nothing picked, no search, the
    // lists emptied and loaded again.
    Q_INVOKABLE void open(bool allowMultiple);
    // A fresh start for choosing the context files, several at once, with
    // the files chosen before (maps with "id", "originalFilename",
    // "storagePath", "documentId") picked.
    Q_INVOKABLE void openForContext(const QVariantList &chosen);
    // Another tab: back to its top level with no search and nothing picked
    // (the context files stay picked). The tab already shown changes
    // nothing.
    Q_INVOKABLE void selectTab(int tab);
    // Every keystroke: the search runs 1 s after the last one.
    Q_INVOKABLE void setSearchText(const QString &text);
    // The search box's ×: empties the search and loads at once.
    Q_INVOKABLE void clearSearch();
    // A tap on the row at `index`: a folder opens (the selection empties,
    // unless context files are chosen); a file is picked or unpicked.
    Q_INVOKABLE void tapRow(int index);
    // Up to the folder above (the selection empties unless context files
    // are chosen; the search stays).
    Q_INVOKABLE void back();
    // The list was scrolled to within reach of its end: the next page of
    // "All locations", unless one is loading.
    Q_INVOKABLE void reachedEnd();
    // The list scrolled to `offset` of at most `maxOffset`: within 200 px
    // of the end the next page is asked for.
    Q_INVOKABLE void scrolled(qreal offset, qreal maxOffset);
    // The picked files as maps for the composer ("id", "originalFilename",
    // "storagePath", "documentId", "mimeType"), in the order of picking
    // (context files: those chosen before first, as long as they stay).
    Q_INVOKABLE QVariantList pickedItems() const;

    // The row's detail line: the owner (8 letters at most), the date label
    // and, for a file, its size.
    static QString detailLine(const models::KnowledgeDataResponse &item, const QDateTime &now);
    // Whether a row takes a tap: a folder always, a file once it is ready
    // for the assistant or at least active.
    static bool isPickable(const models::KnowledgeDataResponse &item);
    // The row's AI badge: "ready", "failed", "processing" or none.
    static QString aiStatusOf(const models::KnowledgeDataResponse &item);
    // Whether the context files' list shows an entry: a folder that names
    // its folder, a file that is ready to be read.
    static bool isListedForContext(const models::KnowledgeDataResponse &item);

Q_SIGNALS:
    void listsChanged();

protected:
    void started() override;
    void onReset() override;

private:
    void attach(core::Container &container);
    KnowledgeBottomSheetNotifier &lists() const;
    std::optional<QString> keyword() const;
    std::optional<QString> currentFolderId() const;
    void loadCurrentTab();
    void search();
    const QList<models::KnowledgeDataResponse> &shownItems() const;
    // What the rows show: the shown items, for the context files only
    // those listed for it.
    QList<models::KnowledgeDataResponse> listedItems() const;
    void refreshRows();

    KnowledgePickerRows *m_rows;
    KnowledgeBottomSheetNotifier *m_lists = nullptr;
    core::Container *m_container = nullptr;
    std::unique_ptr<core::ClockTimer> m_searchTimer;
};

} // namespace kestrum::composer
