/*
 * Holds what the filename question card shows and turns the person's taps into signals. The
 * resolution comes in through setResolution(); the selection and the reselecting flag are kept
 * here, and texts and rows are computed from these at each call, so a view reads them again on
 * changed. confirm() announces the choice but does not store it: a first choice locks the card
 * once a resolution carrying the confirmed document arrives.
 */
#include "pages/agent_answer/filename_card_state.h"

#include "app/assets/file_type_knowledge.h"
#include "core/language.h"
#include "generated/l10n.h"
#include "pages/agent_answer/candidate_row_text.h"

#include <QLocale>
#include <QVariantMap>

namespace kestrum::agentview {

FilenameCardState::FilenameCardState(QObject *parent)
    : QObject(parent)
{
    core::followLanguage(this, &FilenameCardState::changed);
}

void FilenameCardState::setResolution(std::optional<models::FilenameResolution> resolution)
{
    // An equal resolution is dropped, so views do not rebuild their rows for nothing. A new one
    // leaves the selection as it was, which may then name a document the new resolution lacks.
    if (resolution == m_resolution)
        return;
    m_resolution = std::move(resolution);
    Q_EMIT changed();
}

bool FilenameCardState::shown() const
{
    // An ambiguous answer without candidates shows no card, as there would be nothing to pick.
    return m_resolution && (m_resolution->isNotFound() || (m_resolution->isAmbiguous() && !m_resolution->candidates.isEmpty()));
}

bool FilenameCardState::notFound() const
{
    return m_resolution && m_resolution->isNotFound();
}

QString FilenameCardState::notFoundText() const
{
    return notFound() ? S::current().filenameResolution_notFound(m_resolution->queryText) : QString();
}

QString FilenameCardState::bannerText() const
{
    if (!m_resolution)
        return {};
    const S &s = S::current();
    if (m_resolution->isSingleSuggestion())
        return s.filenameResolution_bannerPossibleMatch(m_resolution->queryText);
    return s.filenameResolution_bannerAmbiguous(m_resolution->candidates.size(), m_resolution->queryText);
}

QString FilenameCardState::title() const
{
    return S::current().filenameResolution_cardTitle();
}

QString FilenameCardState::subtitle() const
{
    if (!m_resolution)
        return {};
    const S &s = S::current();
    if (locked())
        return s.filenameResolution_resolved();
    if (m_resolution->isSingleSuggestion())
        return s.filenameResolution_subtitlePossibleMatch();
    return s.filenameResolution_subtitleResults(m_resolution->candidates.size());
}

bool FilenameCardState::locked() const
{
    // A confirmed document locks the card until changeSelection() sets the flag; cancel() or
    // confirm() clears it and the lock is back.
    return m_resolution && m_resolution->confirmedDocId && !m_reselecting;
}

QString FilenameCardState::changeSelectionText() const
{
    return S::current().filenameResolution_changeSelection();
}

QString FilenameCardState::cancelText() const
{
    return S::current().filenameResolution_cancel();
}

QString FilenameCardState::confirmText() const
{
    return S::current().filenameResolution_confirm();
}

bool FilenameCardState::isEnabled(const models::FilenameCandidate &candidate) const
{
    return !locked() && !candidate.inaccessible;
}

QVariantList FilenameCardState::rows() const
{
    QVariantList rows;
    // Past this point the resolution is ambiguous and has at least one candidate, as shown()
    // admits nothing else but the not-found case.
    if (!m_resolution || !shown() || notFound())
        return rows;
    const S &s = S::current();
    const QList<models::FilenameCandidate> sorted = m_resolution->sortedCandidates();
    const QString bestMatch = m_resolution->hasStrictBestMatch() ? sorted.first().docId : QString();
    const bool isLocked = locked();
    const QString confirmedId = m_resolution->confirmedDocId.value_or(QString());
    for (const models::FilenameCandidate &candidate : sorted) {
        CandidateDetail detail;
        if (m_lookup)
            detail = m_lookup(candidate);
        // A candidate without a document is never the chosen one.
        const bool named = !candidate.docId.isEmpty();
        const bool selected = named && (isLocked ? candidate.docId == confirmedId : m_selected == candidate.docId);
        // On a locked card each row but the confirmed one is dimmed: with A, B and C and B
        // confirmed, A and C. On an open card it is the inaccessible rows, unless selected.
        const bool dimmed = isLocked ? !selected : candidate.inaccessible && !selected;
        // Missing parts leave no stray separator: owner Ann, no date and 1536 bytes give Ann and
        // "1.5 KB" with one dot between them.
        QStringList info;
        if (!detail.ownerName.isEmpty())
            info << detail.ownerName;
        if (candidate.processedAt && !candidate.processedAt->isNull())
            info << QLocale().toString(candidate.processedAt->toQDateTime().toLocalTime().date(), QLocale::ShortFormat);
        if (const QString size = candidateSizeText(candidate.fileSize); !size.isEmpty())
            info << size;
        QVariantMap row;
        row[QStringLiteral("docId")] = candidate.docId;
        row[QStringLiteral("fileName")] = candidate.fileName;
        row[QStringLiteral("icon")] = FileTypeKnowledgeX::icon(FileTypeKnowledgeX::fromFileName(candidate.fileName)).path;
        // Best match wins over no access when both hold. The test for an empty id keeps rows
        // without a document from matching when there is no best match.
        row[QStringLiteral("badge")] = candidate.docId == bestMatch && !bestMatch.isEmpty() ? s.filenameResolution_bestMatch()
            : candidate.inaccessible                                                     ? s.filenameResolution_noAccess()
                                                                                         : QString();
        row[QStringLiteral("bestMatch")] = candidate.docId == bestMatch && !bestMatch.isEmpty();
        row[QStringLiteral("selected")] = selected;
        row[QStringLiteral("dimmed")] = dimmed;
        row[QStringLiteral("enabled")] = isEnabled(candidate);
        row[QStringLiteral("canPreview")] = !candidate.inaccessible && !candidate.docId.isEmpty();
        row[QStringLiteral("folderPath")] = detail.folderPath.join(QStringLiteral(" › "));
        row[QStringLiteral("infoLine")] = info.join(QStringLiteral("  ·  "));
        row[QStringLiteral("ownerName")] = detail.ownerName;
        row[QStringLiteral("ownerAvatar")] = detail.ownerAvatar;
        row[QStringLiteral("avatarLetter")] = avatarLetter(detail.ownerName);
        row[QStringLiteral("snippet")] =
            candidate.snippet ? highlightedSnippet(*candidate.snippet, m_resolution->queryText) : QString();
        rows << row;
    }
    return rows;
}

// The pointer leads into the resolution's own list, so it is valid only until the resolution is
// replaced.
const models::FilenameCandidate *FilenameCardState::candidate(const QString &docId) const
{
    // An empty id names no candidate, not every candidate without one.
    if (!m_resolution || docId.isEmpty())
        return nullptr;
    for (const models::FilenameCandidate &each : m_resolution->candidates) {
        if (each.docId == docId)
            return &each;
    }
    return nullptr;
}

void FilenameCardState::tapRow(const QString &docId)
{
    const models::FilenameCandidate *tapped = candidate(docId);
    if (!tapped || !isEnabled(*tapped))
        return;
    // A second tap on the selected row clears the selection.
    if (m_selected == docId)
        m_selected.reset();
    else
        m_selected = docId;
    Q_EMIT changed();
}

void FilenameCardState::confirm()
{
    if (!m_selected || locked())
        return;
    // Looked up again because the resolution may have changed since the tap.
    const models::FilenameCandidate *picked = candidate(*m_selected);
    if (!picked)
        return;
    // Copied because a listener of changed may replace the resolution, which would leave the
    // pointer dangling. The state is settled before both signals, so listeners read the finished
    // card.
    const QString chosen = picked->docId;
    m_reselecting = false;
    m_selected.reset();
    Q_EMIT changed();
    Q_EMIT confirmed(chosen);
}

void FilenameCardState::changeSelection()
{
    if (!locked())
        return;
    m_reselecting = true;
    // Starts from the confirmed row, so confirming at once announces the same document again.
    m_selected = m_resolution->confirmedDocId;
    Q_EMIT changed();
}

void FilenameCardState::cancel()
{
    m_reselecting = false;
    m_selected.reset();
    Q_EMIT changed();
}

void FilenameCardState::preview(const QString &docId)
{
    const models::FilenameCandidate *wanted = candidate(docId);
    // Does not ask isEnabled(), so a locked card still previews its files.
    if (wanted && !wanted->inaccessible && !wanted->docId.isEmpty())
        Q_EMIT previewRequested(docId);
}

void FilenameCardState::openLocation(const QString &docId)
{
    // Inaccessible candidates pass too; an id that names no candidate is refused.
    if (candidate(docId))
        Q_EMIT locationRequested(docId);
}

} // namespace kestrum::agentview
