#pragma once

// What the knowledge base tells about the candidate files of filename
// questions, learned once and shared by every card: each document's
// folder, owner and file address, and the name and parent of every folder
// listed, from which a candidate's folder path is built.
//
// It belongs to the workspace: a workspace switch or a sign-out empties it,
// and answers of requests made before are dropped, so no folder name,
// owner or file address of one workspace or person shows in the next.

#include "core/container.h"
#include "core/notifier.h"
#include "models/remote/agent_response/filename_resolution.h"
#include "pages/agent_answer/filename_card_state.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <optional>

namespace kestrum::agentview {

struct CandidateDetailsModel {
    struct Owner {
        QString name;
        QString avatar;
        bool operator==(const Owner &) const = default;
    };
    QHash<QString, QString> docFolderId; // document -> its folder
    QHash<QString, QString> docFileUrl; // document -> its file's address
    QHash<QString, Owner> owners; // document -> its owner
    QHash<QString, QString> folderName;
    QHash<QString, QString> folderParent; // folder -> parent; "" at the top level
    QSet<QString> queriedParents; // parents whose folders were listed; "" is the top level

    static CandidateDetailsModel getDefault() { return {}; }
    bool operator==(const CandidateDetailsModel &) const = default;
};

class CandidateDetailsStore : public core::Notifier<CandidateDetailsModel> {
    Q_OBJECT
public:
    // At most this many folder-list requests per load, pages per parent, folders per page.
    static constexpr int kRequestBudget = 120;
    static constexpr int kMaxPages = 20;
    static constexpr int kPageSize = 100;
    // What one workspace keeps at most: documents learned, folders named.
    // Past that the oldest knowledge is dropped and asked again when needed.
    static constexpr int kMaxDocuments = 200;
    static constexpr int kMaxFolders = 5000;

    explicit CandidateDetailsStore(core::Container &container);
    ~CandidateDetailsStore() override;

    // Learns, in the background, the details of the candidates not known
    // yet (one request at a time) and then the folders they sit in.
    void enrich(QList<models::FilenameCandidate> candidates);
    // The owner and folder path a row shows: the candidate's own values
    // first, else what was learned.
    CandidateDetail detailFor(const models::FilenameCandidate &candidate) const;
    // The folder names from the top level down to `folderId`; empty when
    // the folder is not known.
    QStringList breadcrumb(const QString &folderId) const;
    // The folder of a document, when learned.
    std::optional<QString> folderOf(const QString &docId) const;
    // The address of a document's file: learned, else asked for (empty when
    // that fails).
    QCoro::Task<QString> fileUrlFor(QString docId);

    // Runs one enrichment to its end (tests await it).
    QCoro::Task<void> enrichDetails(QList<models::FilenameCandidate> candidates);

Q_SIGNALS:
    void folderTreeLoaded();

protected:
    void onReset() override;

private:
    QCoro::Task<void> ensureFolderTree(QSet<QString> needed);
    QCoro::Task<void> loadFolderTree(QSet<QString> needed);
    bool allNamed(const QSet<QString> &needed) const;
    void learnDocument(const QString &docId, const models::DocumentDetailData &detail);

    api::KnowledgeApi m_api;
    QSet<QString> m_detailInFlight;
    bool m_treeLoading = false;
};

} // namespace kestrum::agentview
