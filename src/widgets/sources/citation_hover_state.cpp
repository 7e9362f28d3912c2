/*
 * Drives the hover card of a citation badge. A hover marks the badge, looks for its source in the
 * answer's list, and either shows the result at once or starts a lookup that pauses, asks the
 * document service and then fills the card. Both waits of the lookup belong to one lane, and
 * taking that lane makes a running lookup stop without touching the card. The card's row lives in
 * its own model beside the notifier state, so the two are updated in separate steps.
 */
#include "widgets/sources/citation_hover_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "services/apis/document/document_api.h"
#include "widgets/sources/source_list_rules.h"

#include <QCoro/QCoroTask>

#include <algorithm>

namespace kestrum::sources {

using models::EnrichedSource;

CitationHoverState::CitationHoverState(QObject *parent)
    : core::Notifier<CitationHoverUIModel>(core::Scope::Workspace, CitationHoverUIModel::getDefault(), parent)
{
}

CitationHoverState::CitationHoverState(core::Container &container, QObject *parent)
    : core::Notifier<CitationHoverUIModel>(container, core::Scope::Workspace, CitationHoverUIModel::getDefault(),
                                           parent)
{
}

CitationHoverState::~CitationHoverState() = default;

// Keeps the list twice: as given, for the property, and parsed, for the search in hoverStart(). A
// card already showing is not redone.
void CitationHoverState::setSources(const QVariantList &sources)
{
    m_sourcesVariant = sources;
    m_sources = sourcesFromVariant(sources);
    Q_EMIT sourcesChanged();
}

// "Report: Q3: draft" gives the name "Report" and the description "Q3"; text after a second colon
// is dropped. Without a colon the whole title is the name and no description is set.
EnrichedSource CitationHoverState::titleOnlySource(const QString &docId, const QString &title)
{
    const qsizetype colon = title.indexOf(u':');
    EnrichedSource source;
    if (!docId.isEmpty())
        source.docId = docId;
    const QString name = (colon < 0 ? title : title.left(colon)).trimmed();
    source.fileName = name;
    source.originalFilename = name;
    if (colon >= 0) {
        const QString rest = title.mid(colon + 1);
        source.fileDescription = rest.section(u':', 0, 0).trimmed();
    }
    return source;
}

void CitationHoverState::show(const EnrichedSource &source, bool found)
{
    // The row is set before loading ends, so the card does not leave its loading form with the
    // previous source still in it.
    m_card.setRows({SourceCardRow{source, 0, false}});
    update([found](CitationHoverUIModel &model) {
        model.isLoading = false;
        model.found = found;
    });
}

void CitationHoverState::hoverStart(const QString &number, const QString &docId, const QString &title)
{
    // A repeated enter event for the same badge must not restart the pause.
    if (state().isHovering && state().number == number)
        return;
    update([&number](CitationHoverUIModel &model) {
        model.isHovering = true;
        model.number = number;
    });

    std::optional<EnrichedSource> known;
    // A document identifier decides alone: if no source has it, the number is not tried, since it
    // could point to another document. The first match wins.
    if (!docId.isEmpty()) {
        for (const EnrichedSource &source : m_sources) {
            if (source.docId == docId) {
                known = source;
                break;
            }
        }
    } else {
        bool ok = false;
        // Badges count from 1, the list from 0, so "1" is the first source. Text that is no number
        // clears ok and finds nothing.
        const int index = number.toInt(&ok) - 1;
        if (ok && index >= 0 && index < m_sources.size())
            known = m_sources.at(index);
    }

    if (docId.isEmpty() || !container()) {
        m_lane.take(); // an earlier hover's answer is stale
        show(known ? *known : titleOnlySource(docId, title), known.has_value());
        return;
    }
    update([](CitationHoverUIModel &model) { model.isLoading = true; });
    run(lookUp(docId, known, title), [] {});
}

void CitationHoverState::hoverEnd()
{
    if (!state().isHovering)
        return;
    // Drops the lookup before the state is cleared, so a late answer cannot fill a card that is
    // closed. The row itself stays in the model.
    m_lane.take();
    update([](CitationHoverUIModel &model) {
        model.isHovering = false;
        model.isLoading = false;
        model.number.clear();
    });
}

// The parameters are taken by value because the coroutine goes on after hoverStart() has returned
// and its arguments are gone.
QCoro::Task<void> CitationHoverState::lookUp(QString docId, std::optional<EnrichedSource> known, QString title)
{
    // The pause and the request are of one lane: a later hover or the
    // pointer leaving drops both.
    const bool waited = co_await guarded(m_lane, container()->clock().sleep(kPauseMs));
    if (!waited)
        co_return;
    if (!m_api)
        m_api = std::make_unique<api::DocumentApi>(*container());
    const QStringList ids{docId};
    bool failed = false;
    auto answer = co_await guarded(m_lane, m_api->listDocumentsByIds(ids), [&failed](const QString &message) {
        qCDebug(lcState) << "no details for a cited document:" << message;
        failed = true;
    });
    // No answer and no failure means the lane was taken by another hover or by the pointer
    // leaving, so the card is no longer this lookup's to change. A real failure goes on and shows
    // what is known.
    if (!answer && !failed)
        co_return;
    const EnrichedSource base = known ? *known : titleOnlySource(docId, title);
    if (answer) {
        const bool matched = std::any_of(answer->data.cbegin(), answer->data.cend(),
                                         [&docId](const models::DocumentData &d) { return d.id == docId; });
        show(enrichSources({base}, answer->data).constFirst(), matched || known.has_value());
    } else {
        show(base, known.has_value());
    }
}

// The rows are no part of the notifier's state, so they have to be emptied here.
void CitationHoverState::onReset()
{
    m_card.setRows({});
}

} // namespace kestrum::sources
