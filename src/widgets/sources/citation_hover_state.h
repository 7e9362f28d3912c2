#pragma once

// The card that floats over a citation badge while the pointer rests on it:
// the cited source, found by its document identifier among the answer's
// sources and completed with the document's details from the service
// after a short pause. A citation whose document cannot be found shows its
// own title and nothing more: no web page is made up for it.

#include "core/notifier.h"
#include "models/remote/enriched_source.h"
#include "widgets/sources/source_cards_model.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum::api {
class DocumentApi;
}

namespace kestrum::sources {

struct CitationHoverUIModel {
    Q_GADGET
    QML_VALUE_TYPE(citationHoverUIModel)
    Q_PROPERTY(bool isHovering MEMBER isHovering)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool found MEMBER found)
    Q_PROPERTY(QString number MEMBER number)
public:
    bool isHovering = false; // the card is shown
    bool isLoading = false; // the card shows its loading form
    bool found = false; // the card shows a known source, not only the title
    QString number; // the hovered citation

    static CitationHoverUIModel getDefault() { return {}; }
    bool operator==(const CitationHoverUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class CitationHoverState : public kestrum::core::NotifierBase {
#else
class CitationHoverState : public core::Notifier<CitationHoverUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::sources::CitationHoverUIModel state READ state NOTIFY stateChanged)
    // The answer's sources (maps with the source record's keys), if known.
    Q_PROPERTY(QVariantList sources WRITE setSources READ sources NOTIFY sourcesChanged)
    // At most one row: the source the card shows.
    Q_PROPERTY(kestrum::sources::SourceCardsModel *card READ card CONSTANT)

public:
    static constexpr int kPauseMs = 300;

    explicit CitationHoverState(QObject *parent = nullptr);
    CitationHoverState(core::Container &container, QObject *parent = nullptr);
    ~CitationHoverState() override;

    QVariantList sources() const { return m_sourcesVariant; }
    void setSources(const QVariantList &sources);
    SourceCardsModel *card() { return &m_card; }

    // The pointer rests on the badge of citation `number` (1-based) with
    // `docId` (may be empty) and `title` as written in the answer.
    Q_INVOKABLE void hoverStart(const QString &number, const QString &docId, const QString &title);
    Q_INVOKABLE void hoverEnd();

    // What a citation shows when its document is not known: the part of
    // the title before the first ":" as its name, the part after as its
    // description; no address.
    static models::EnrichedSource titleOnlySource(const QString &docId, const QString &title);

Q_SIGNALS:
    void sourcesChanged();

protected:
    void onReset() override;

private:
    QCoro::Task<void> lookUp(QString docId, std::optional<models::EnrichedSource> known, QString title);
    void show(const models::EnrichedSource &source, bool found);

    QVariantList m_sourcesVariant;
    QList<models::EnrichedSource> m_sources;
    SourceCardsModel m_card;
    core::Lane m_lane;
    std::unique_ptr<api::DocumentApi> m_api;
};

} // namespace kestrum::sources
