#pragma once

// The rows of one knowledge list for a view: the top level, the open folder
// or the search results of a KnowledgeProvider. The rows follow the list by
// differences only: a page appended becomes rows inserted at the end, a
// renamed item changes its own row, a removed item takes out its row, a new
// first page replaces the rows that went; the model is never reset, so a
// view keeps its scroll position and its delegates.

#include "core/list_model.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QPointer>
#include <qqmlintegration.h>

#include <functional>

namespace kestrum {

class KnowledgeProvider;

class KnowledgeItemRows : public core::ListModel<models::KnowledgeDataResponse> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the knowledge screens")
public:
    enum class Source { root, folder, filter };
    Q_ENUM(Source)

    enum Role {
        ItemRole = Qt::UserRole + 1,
        IdRole,
        NameRole,
        IsFolderRole,
        StatusChipRole, // the desktop chip (KnowledgeStatusChip)
        LookRole, // how the screen draws the row (setLookOf); invalid without one
    };

    KnowledgeItemRows(KnowledgeProvider &provider, Source source, QObject *parent = nullptr);

    Source source() const { return m_source; }
    // Follows another of the provider's lists from now on.
    void setSource(Source source);

    QHash<int, QByteArray> roleNames() const override;

    // How the screen showing the rows draws one (its "look" role): made once
    // per row as the view asks, so a row scrolled in reads plain values.
    using LookOf = std::function<QVariant(const models::KnowledgeDataResponse &)>;
    void setLookOf(LookOf lookOf) { m_lookOf = std::move(lookOf); }
    // What the look reads beside the row changed (who is signed in): every
    // row is drawn again.
    void looksChanged() { changedRole(LookRole); }

protected:
    // A reset empties the rows by differences too, and follows the list again.
    void resetState() override;
    void onReset() override { follow(); }

private:
    void follow();
    QVariant roleData(const models::KnowledgeDataResponse &row, int role) const override;

    QPointer<KnowledgeProvider> m_provider;
    LookOf m_lookOf;
    Source m_source;
    // The revision of the list last followed (ListChange); -1: none yet.
    int m_revision = -1;
};

} // namespace kestrum
