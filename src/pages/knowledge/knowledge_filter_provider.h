#pragma once

// The knowledge filters as one value that every list of the drive reads and
// changes: the folder list's filter (the handheld list and the desktop drive
// both show it) and the drive-wide search's filter. Each holder of a filter
// property (KnowledgeProvider, SearchResultProvider, the desktop drive) reads
// it from here and writes it here, so a choice made in one is seen by all.
// Workspace state: a switch or a sign-out clears both.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrum {

namespace core {
class Container;
}

// One set of filter choices.
struct KnowledgeFilter {
    std::optional<QString> source; // a KnowledgeSource wire value
    std::optional<QString> type; // a FilterFileType wire value
    std::optional<QString> updated; // an UpdatePeriod key
    QStringList tags; // tag identifiers
    QStringList statuses; // RagStatusOption wire values

    bool operator==(const KnowledgeFilter &) const = default;

    // A choice of the panel is made (the search text does not count).
    bool isActive() const { return source || type || updated || !tags.isEmpty() || !statuses.isEmpty(); }
};

struct KnowledgeFilterUIModel {
    KnowledgeFilter list; // the folder list's filter
    KnowledgeFilter search; // the drive-wide search's filter (it has no status filter)

    static KnowledgeFilterUIModel getDefault() { return {}; }
    bool operator==(const KnowledgeFilterUIModel &) const = default;
};

class KnowledgeFilterProvider : public core::Notifier<KnowledgeFilterUIModel> {
    Q_OBJECT
public:
    explicit KnowledgeFilterProvider(core::Container &container);

    const KnowledgeFilter &list() const { return state().list; }
    const KnowledgeFilter &search() const { return state().search; }

    // Changes the folder list's filter; nothing is told when it stays the same.
    void changeList(const std::function<void(KnowledgeFilter &)> &change);
    void changeSearch(const std::function<void(KnowledgeFilter &)> &change);
    // Drops the choices of a filter, the status choices of the list too.
    void clearList() { changeList([](KnowledgeFilter &filter) { filter = {}; }); }
    void clearSearch() { changeSearch([](KnowledgeFilter &filter) { filter = {}; }); }
    // Drops the list's source, type, period and tags; its statuses stay.
    void clearListKeepingStatuses();
};

} // namespace kestrum
