#pragma once

// What the trash filter sheet edits before it is applied: the file type and
// the range of deletion days. A range runs from 00:00:00 of its first day
// to 23:59:59 of its last (local time). Made by the sheet.

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

namespace core {
class Clock;
}

class TrashFilterDraft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type NOTIFY changed)
    Q_PROPERTY(QDateTime start READ start NOTIFY changed)
    Q_PROPERTY(QDateTime end READ end NOTIFY changed)
    Q_PROPERTY(bool hasRange READ hasRange NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY changed)
    Q_PROPERTY(QString startText READ startText NOTIFY changed)
    Q_PROPERTY(QString endText READ endText NOTIFY changed)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT)
public:
    explicit TrashFilterDraft(QObject *parent = nullptr);

    QString type() const { return m_type; }
    QDateTime start() const { return m_start; }
    QDateTime end() const { return m_end; }
    bool hasRange() const { return m_start.isValid() && m_end.isValid(); }
    // Something is chosen, or the list is filtered now and the sheet would
    // take the filter off.
    bool canApply() const { return !m_type.isEmpty() || hasRange() || m_appliedSomething; }
    QString typeLabel() const;
    QString startText() const;
    QString endText() const;
    QVariantList typeOptions() const;

    // The filter the list shows now.
    Q_INVOKABLE void begin(const QString &type, const QDateTime &start, const QDateTime &end);
    Q_INVOKABLE void chooseType(const QString &value);
    Q_INVOKABLE void clearType();
    Q_INVOKABLE void clearRange();
    // A day chosen on the From or the To wheels.
    Q_INVOKABLE void pickStart(const QDate &day);
    Q_INVOKABLE void pickEnd(const QDate &day);
    // Where the wheels stand when they open, and the earliest day they offer.
    Q_INVOKABLE QDate startWheelDate(const QDate &today) const;
    Q_INVOKABLE QDate endWheelDate(const QDate &today) const;
    Q_INVOKABLE QDate endWheelMinimum() const;
    Q_INVOKABLE QDate earliestDay() const { return earliest(); }
    static QDate earliest() { return QDate(2000, 1, 1); }

Q_SIGNALS:
    void changed();

private:
    QString m_type;
    QDateTime m_start;
    QDateTime m_end;
    bool m_appliedSomething = false;
};

} // namespace kestrum
