#pragma once

#include "pages/agent/agent_list_rules.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

// The filter sheet of the handheld agent list: a copy of the list's
// status, creator and order choices that the sheet edits, the three
// sections with their choices, the summary a closed section shows (none
// for "All", the order always), and whether Reset is offered. The list
// takes the values only on Apply. Made by the sheet.
//
// The sections' titles and labels are read once per opening, apart from
// the chosen values, so that a choice does not rebuild the rows (the row
// that was pressed keeps the keyboard focus).
class AgentFilterSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int status READ status NOTIFY changed)
    Q_PROPERTY(int role READ role NOTIFY changed)
    Q_PROPERTY(int sort READ sort NOTIFY changed)
    Q_PROPERTY(bool nonDefault READ nonDefault NOTIFY changed)
    Q_PROPERTY(QList<int> chosen READ chosen NOTIFY changed)
    Q_PROPERTY(QStringList summaries READ summaries NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
public:
    explicit AgentFilterSheetState(QObject *parent = nullptr);

    int status() const { return int(m_filters.status); }
    int role() const { return int(m_filters.role); }
    int sort() const { return int(m_filters.sort); }
    bool nonDefault() const { return m_filters.isNonDefault(); }
    // The chosen option of status, role and sort, in that order.
    QList<int> chosen() const { return {status(), role(), sort()}; }
    // What each closed section's header tells, in the same order.
    QStringList summaries() const;
    // {title, options: [label]} for status, role and sort.
    QVariantList sections() const { return m_sections; }

    // The list's values when the sheet opens; the texts in the current
    // language.
    Q_INVOKABLE void start(int status, int role, int sort);
    Q_INVOKABLE void choose(int section, int option);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void changed();
    void sectionsChanged();

private:
    agent::AgentListFilters m_filters;
    QVariantList m_sections;
};

} // namespace kestrum
