/*
 * Holds an unapplied choice of file type and day range for QML to bind to. begin copies in the
 * filter in force, the choose, clear and pick methods edit the copy, and each edit emits the one
 * changed signal that the bound properties share. The two range ends are either both valid or both
 * invalid, and hasRange, the texts and the wheel dates rely on that.
 */
#include "pages/knowledge/trash_filter_draft.h"

#include "core/language.h"
#include "generated/l10n.h"
#include "pages/audit_log/date_range_utils.h"
#include "pages/knowledge/knowledge_filters.h"

#include <QTime>
#include <QVariantMap>

namespace kestrum {

namespace {

QDateTime dayStart(const QDate &day)
{
    return QDateTime(day, QTime(0, 0, 0));
}

QDateTime dayEnd(const QDate &day)
{
    return QDateTime(day, QTime(23, 59, 59));
}

} // namespace

TrashFilterDraft::TrashFilterDraft(QObject *parent)
    : QObject(parent)
{
    core::followLanguage(this, &TrashFilterDraft::changed);
}

// Looks for the option whose value equals the chosen type; with no match, the general label for
// the field is shown.
QString TrashFilterDraft::typeLabel() const
{
    for (const QVariant &option : typeOptions()) {
        const QVariantMap map = option.toMap();
        if (map.value(QStringLiteral("value")).toString() == m_type)
            return map.value(QStringLiteral("label")).toString();
    }
    return S::current().label_type();
}

QString TrashFilterDraft::startText() const
{
    return hasRange() ? DateRangeUtils::formatDate(m_start) : S::current().audit_log_select();
}

QString TrashFilterDraft::endText() const
{
    return hasRange() ? DateRangeUtils::formatDate(m_end) : S::current().audit_log_select();
}

QVariantList TrashFilterDraft::typeOptions() const
{
    return knowledge_filters::typeOptions();
}

void TrashFilterDraft::begin(const QString &type, const QDateTime &start, const QDateTime &end)
{
    m_type = type;
    // Half a range counts as none, so a lone valid start is dropped as well.
    const bool ranged = start.isValid() && end.isValid();
    m_start = ranged ? start : QDateTime();
    m_end = ranged ? end : QDateTime();
    // Remembered until the next begin and not cleared by edits, so canApply stays true after the
    // user clears a filter that was in force.
    m_appliedSomething = !m_type.isEmpty() || ranged;
    Q_EMIT changed();
}

void TrashFilterDraft::chooseType(const QString &value)
{
    m_type = value;
    Q_EMIT changed();
}

void TrashFilterDraft::clearType()
{
    m_type.clear();
    Q_EMIT changed();
}

void TrashFilterDraft::clearRange()
{
    m_start = QDateTime();
    m_end = QDateTime();
    Q_EMIT changed();
}

void TrashFilterDraft::pickStart(const QDate &day)
{
    if (!day.isValid())
        return;
    const QDateTime start = dayStart(day);
    // A start after the end, or with no range yet, makes a one-day range.
    if (!hasRange() || m_end < start)
        m_end = dayEnd(day);
    m_start = start;
    Q_EMIT changed();
}

void TrashFilterDraft::pickEnd(const QDate &day)
{
    if (!day.isValid())
        return;
    // An end before the first day is ignored, unlike a late start, which moves the end. Picking
    // the first day itself is allowed and gives a one-day range.
    if (hasRange() && day < m_start.date())
        return;
    if (!hasRange())
        m_start = dayStart(day);
    m_end = dayEnd(day);
    Q_EMIT changed();
}

QDate TrashFilterDraft::startWheelDate(const QDate &today) const
{
    return hasRange() ? m_start.date() : today;
}

QDate TrashFilterDraft::endWheelDate(const QDate &today) const
{
    return hasRange() ? m_end.date() : today;
}

// Keeps the end wheel from offering days that pickEnd would refuse.
QDate TrashFilterDraft::endWheelMinimum() const
{
    return hasRange() ? m_start.date() : earliest();
}

} // namespace kestrum
