#pragma once

// The filename question of an agent answer: the candidate files of a name
// the service could not pin down, the row the person picks, and the lock
// on the confirmed file ("Change selection" opens it again). Owned by the
// answer's bubble state, so the selection lives as long as the bubble.
//
// Confirming hands over exactly the candidate the person picked: when the
// picked file is no longer among the candidates nothing is confirmed (no
// other file stands in for it).

#include "models/remote/agent_response/filename_resolution.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <qqmlintegration.h>

namespace kestrum::agentview {

// What the row of a candidate shows beside the candidate's own fields.
struct CandidateDetail {
    QString ownerName;
    QString ownerAvatar;
    QStringList folderPath;
};

class FilenameCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the agent answer's bubble")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool notFound READ notFound NOTIFY changed)
    Q_PROPERTY(QString notFoundText READ notFoundText NOTIFY changed)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString changeSelectionText READ changeSelectionText NOTIFY changed)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY changed)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY changed)

public:
    using DetailLookup = std::function<CandidateDetail(const models::FilenameCandidate &)>;

    explicit FilenameCardState(QObject *parent = nullptr);

    // The resolution of the message (none: no card). Keeps the selection.
    void setResolution(std::optional<models::FilenameResolution> resolution);
    const std::optional<models::FilenameResolution> &resolution() const { return m_resolution; }
    // Where owners and folder paths come from; rows are rebuilt on refresh().
    void setDetailLookup(DetailLookup lookup) { m_lookup = std::move(lookup); }
    void refresh() { Q_EMIT changed(); }

    bool shown() const;
    bool notFound() const;
    QString notFoundText() const;
    QString bannerText() const;
    QString title() const;
    QString subtitle() const;
    bool locked() const;
    bool canConfirm() const { return !locked() && m_selected.has_value(); }
    QVariantList rows() const;
    QString changeSelectionText() const;
    QString cancelText() const;
    QString confirmText() const;
    std::optional<QString> selectedDocId() const { return m_selected; }
    bool reselecting() const { return m_reselecting; }
    // The candidate with `docId` in received order, or null.
    const models::FilenameCandidate *candidate(const QString &docId) const;

    // A tap on an enabled row picks it, or clears the pick when it was picked.
    Q_INVOKABLE void tapRow(const QString &docId);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void changeSelection();
    Q_INVOKABLE void cancel();
    // The file name of an accessible candidate with a document asks for a preview.
    Q_INVOKABLE void preview(const QString &docId);
    // The folder line asks to open the candidate's folder.
    Q_INVOKABLE void openLocation(const QString &docId);

Q_SIGNALS:
    void changed();
    // The candidate with this document id was confirmed; candidate() has it.
    void confirmed(const QString &docId);
    void previewRequested(const QString &docId);
    void locationRequested(const QString &docId);

private:
    bool isEnabled(const models::FilenameCandidate &candidate) const;

    std::optional<models::FilenameResolution> m_resolution;
    std::optional<QString> m_selected;
    bool m_reselecting = false;
    DetailLookup m_lookup;
};

} // namespace kestrum::agentview
