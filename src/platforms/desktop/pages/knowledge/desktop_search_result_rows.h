#pragma once

// The rows of the drive's search-result table: each hit with the folder it
// lies in ("All files" at the top level), drawn like a file row with these
// differences: the kind comes from the name alone, a folder shows no status,
// no "Needs review" badge and no retry, and the size is "—" while a file's
// status is failed, temporary (or missing) or processing.

#include "core/list_model.h"
#include "models/remote/knowledge_response/search_result_knowledge_response.h"
#include "platforms/desktop/pages/knowledge/desktop_file_row.h"

#include <QPointer>
#include <qqmlintegration.h>

#include <functional>

namespace kestrum {

class SearchResultProvider;

struct DesktopSearchResultRow {
    models::SearchResultKnowledgeDataResponse hit;
    models::KnowledgeDataResponse item; // the hit as a list entry

    // The folder names of the hit's location joined by " > "; "All files"
    // at the top level.
    QString locationText() const;
    // The folder a click on the location opens: the innermost one; none at
    // the top level.
    std::optional<models::LocationBreadcrumb> locationTarget() const;
};

namespace desktop_search_result_row {
DesktopFileRowLook lookOf(const models::SearchResultKnowledgeDataResponse &hit, const QString &currentUserId,
                          const QDateTime &now);
} // namespace desktop_search_result_row

class DesktopSearchResultRows : public core::ListModel<DesktopSearchResultRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the drive screen")
public:
    enum Role {
        ItemRole = Qt::UserRole + 1,
        IdRole,
        NameRole,
        IsFolderRole,
        StatusChipRole,
        LocationTextRole,
        LocationFolderIdRole,
        LocationFolderNameRole,
        HasLocationRole,
        LookRole, // how the row is drawn (DesktopFileRowLook, setLookOf)
    };

    explicit DesktopSearchResultRows(SearchResultProvider &provider, QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // The hits as list entries, in order.
    const QList<models::KnowledgeDataResponse> &items() const { return m_items; }
    const models::SearchResultKnowledgeDataResponse *hitById(const QString &id) const;
    // How the screen draws a hit (its "look" role).
    using LookOf = std::function<DesktopFileRowLook(const models::SearchResultKnowledgeDataResponse &)>;
    void setLookOf(LookOf lookOf) { m_lookOf = std::move(lookOf); }
    // What the look reads beside the hit changed: every hit is drawn again.
    void looksChanged() { changedRole(LookRole); }

protected:
    void onReset() override { follow(); }

private:
    void follow();
    QVariant roleData(const DesktopSearchResultRow &row, int role) const override;

    QPointer<SearchResultProvider> m_provider;
    QList<models::KnowledgeDataResponse> m_items;
    LookOf m_lookOf;
};

} // namespace kestrum
