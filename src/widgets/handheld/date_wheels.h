#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum {

// The year, month and day wheels of a date picker: what each wheel holds
// for the chosen date between `minimumDate` and `maximumDate` (the day
// wheel as long as the month, leap years included; the first and last
// year only their months in range), where each stands, and the date a
// turn of one wheel makes (the day kept when the month has it, else its
// last day). Indexes count from each wheel's first entry.
class DateWheels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // QML reads and sets the dates as dates and times (the day counts,
    // at local midnight); C++ as dates.
    Q_PROPERTY(QDateTime minimumDate READ minimumDateTime WRITE setMinimumDateTime NOTIFY changed)
    Q_PROPERTY(QDateTime maximumDate READ maximumDateTime WRITE setMaximumDateTime NOTIFY changed)
    // The chosen date, always within the range.
    Q_PROPERTY(QDateTime date READ dateTime WRITE setDateTime NOTIFY changed)
    // The month wheel's texts from January on; numbers when not given.
    Q_PROPERTY(QStringList monthNames READ monthNames WRITE setMonthNames NOTIFY changed)
    Q_PROPERTY(int yearCount READ yearCount NOTIFY changed)
    Q_PROPERTY(int monthCount READ monthCount NOTIFY changed)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY changed)
    // What each wheel shows, entry by entry.
    Q_PROPERTY(QStringList yearTexts READ yearTexts NOTIFY yearTextsChanged)
    Q_PROPERTY(QStringList monthTexts READ monthTexts NOTIFY monthTextsChanged)
    Q_PROPERTY(QStringList dayTexts READ dayTexts NOTIFY dayTextsChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY changed)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY changed)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY changed)
public:
    explicit DateWheels(QObject *parent = nullptr);

    QDate minimumDate() const { return m_minimum; }
    void setMinimumDate(const QDate &date);
    QDate maximumDate() const { return m_maximum; }
    void setMaximumDate(const QDate &date);
    QDate date() const { return m_date; }
    void setDate(const QDate &date);
    QDateTime minimumDateTime() const { return m_minimum.startOfDay(); }
    void setMinimumDateTime(const QDateTime &date) { setMinimumDate(date.date()); }
    QDateTime maximumDateTime() const { return m_maximum.startOfDay(); }
    void setMaximumDateTime(const QDateTime &date) { setMaximumDate(date.date()); }
    QDateTime dateTime() const { return m_date.startOfDay(); }
    void setDateTime(const QDateTime &date) { setDate(date.date()); }
    QStringList monthNames() const { return m_monthNames; }
    void setMonthNames(const QStringList &names);

    int yearCount() const;
    int monthCount() const;
    int dayCount() const;
    int yearIndex() const;
    int monthIndex() const;
    int dayIndex() const;

    QStringList yearTexts() const { return m_yearTexts; }
    QStringList monthTexts() const { return m_monthTexts; }
    QStringList dayTexts() const { return m_dayTexts; }

    // A wheel turned to `index`: the date it makes becomes the chosen one
    // (`dateChosen` when it differs).
    Q_INVOKABLE void pickYear(int index);
    Q_INVOKABLE void pickMonth(int index);
    Q_INVOKABLE void pickDay(int index);

Q_SIGNALS:
    void changed();
    void yearTextsChanged();
    void monthTextsChanged();
    void dayTextsChanged();
    // The person turned a wheel to a new date.
    void dateChosen(const QDate &date);

private:
    int firstMonth(int year) const;
    int lastMonth(int year) const;
    int firstDay(int year, int month) const;
    int lastDay(int year, int month) const;
    QDate within(const QDate &date) const;
    // The date of `year`, `month` with `day` kept where it can be.
    QDate compose(int year, int month, int day) const;
    void choose(const QDate &date);
    // The wheels' texts anew, each list told only when it changed.
    void update();

    QDate m_minimum;
    QDate m_maximum;
    QDate m_date;
    QStringList m_monthNames;
    QStringList m_yearTexts;
    QStringList m_monthTexts;
    QStringList m_dayTexts;
    bool m_updating = false;
};

} // namespace kestrum
