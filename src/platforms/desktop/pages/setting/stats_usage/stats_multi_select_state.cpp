/*
 * Holds the inputs of a multi-select popover and derives its texts and rows from them on each
 * read, so nothing derived can go stale. open() copies the applied selection into a draft;
 * toggle() and selectAll() change only that draft, and the selection moves only through
 * setSelected(). All properties share the one changed() signal, so the setters return early on an
 * equal value to spare bindings a needless re-read.
 */
#include "platforms/desktop/pages/setting/stats_usage/stats_multi_select_state.h"

#include "core/language.h"
#include "generated/l10n.h"

#include <QVariantMap>

namespace kestrum {

StatsMultiSelectState::StatsMultiSelectState(QObject *parent)
    : QObject(parent)
{
    // buttonText() and footerText() look up S::current() when called, so raising changed() is
    // enough to refresh them in a new language.
    core::followLanguage(this, &StatsMultiSelectState::changed);
}

void StatsMultiSelectState::setOptions(const QVariantList &options)
{
    if (options == m_options)
        return;
    m_options = options;
    Q_EMIT changed();
}

void StatsMultiSelectState::setSelected(const QStringList &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    Q_EMIT changed();
}

void StatsMultiSelectState::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT changed();
}

void StatsMultiSelectState::setCountLabel(const QString &label)
{
    if (label == m_countLabel)
        return;
    m_countLabel = label;
    Q_EMIT changed();
}

QString StatsMultiSelectState::buttonText() const
{
    const S &texts = S::current();
    if (m_selected.isEmpty())
        return texts.statsUsageAll();
    if (m_selected.size() >= 2)
        return QString::number(m_selected.size()) + u' ' + texts.statsUsageSelected();
    for (const QVariant &entry : m_options) {
        const QVariantMap option = entry.toMap();
        if (option.value(QStringLiteral("value")).toString() == m_selected.first())
            return option.value(QStringLiteral("label")).toString();
    }
    // The one selected value may match no option, for example while the options are still empty; a
    // count then stands in for the label.
    return QStringLiteral("1 ") + texts.statsUsageSelected();
}

QString StatsMultiSelectState::countText() const
{
    return QString::number(m_loading ? 0 : m_options.size()) + u' ' + m_countLabel;
}

QString StatsMultiSelectState::footerText() const
{
    const S &texts = S::current();
    if (m_draft.isEmpty())
        return texts.statsUsageAllSelected();
    return texts.statsUsageNOfMSelected(m_draft.size(), m_options.size());
}

QVariantList StatsMultiSelectState::rows() const
{
    QVariantList out;
    if (m_loading)
        return out;
    const QString query = m_query.toLower();
    for (const QVariant &entry : m_options) {
        QVariantMap option = entry.toMap();
        if (!query.isEmpty()) {
            const bool inLabel = option.value(QStringLiteral("label")).toString().toLower().contains(query);
            const bool inSublabel = option.value(QStringLiteral("sublabel")).toString().toLower().contains(query);
            if (!inLabel && !inSublabel)
                continue;
        }
        const bool checked = m_draft.contains(option.value(QStringLiteral("value")).toString());
        option.insert(QStringLiteral("checked"), checked);
        // Marks the row toggle() refuses to clear: with draft {a}, row a is locked; with {a, b},
        // none is. An empty draft means all, yet leaves every row unchecked.
        option.insert(QStringLiteral("locked"), checked && m_draft.size() == 1);
        out.append(option);
    }
    return out;
}

void StatsMultiSelectState::open()
{
    m_draft = m_selected;
    m_query.clear();
    Q_EMIT changed();
}

void StatsMultiSelectState::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT changed();
}

void StatsMultiSelectState::toggle(const QString &value)
{
    // From an empty draft the first tap narrows all to that one value. Removing the last value
    // would silently turn the draft back into all, so that case returns without a signal.
    if (!m_draft.contains(value))
        m_draft.append(value);
    else if (m_draft.size() > 1)
        m_draft.removeAll(value);
    else
        return;
    Q_EMIT changed();
}

void StatsMultiSelectState::selectAll()
{
    m_draft.clear();
    Q_EMIT changed();
}

} // namespace kestrum
