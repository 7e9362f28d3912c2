#pragma once

// The period picker of the desktop usage page: the button's text and the
// popover's draft (a preset or one month of a year), handed over with Apply.
// The draft never names a month after today: moving the shown year forward
// brings a chosen month that would lie ahead back to today's month.

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

class StatsPeriodPickerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The applied period.
    Q_PROPERTY(QString timeRange READ timeRange WRITE setTimeRange NOTIFY changed)
    Q_PROPERTY(QString startDate READ startDate WRITE setStartDate NOTIFY changed)
    // The day the popover counts from; the app clock's today unless set.
    Q_PROPERTY(QDate today READ today WRITE setToday NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    // The popover's draft.
    Q_PROPERTY(QVariantList presets READ presets NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(QVariantList months READ months NOTIFY changed)
    Q_PROPERTY(QString footerText READ footerText NOTIFY changed)
public:
    explicit StatsPeriodPickerState(QObject *parent = nullptr);

    QString timeRange() const { return m_timeRange; }
    void setTimeRange(const QString &timeRange);
    QString startDate() const { return m_startDate; }
    void setStartDate(const QString &startDate);
    QDate today() const;
    void setToday(QDate today);

    QString buttonText() const;
    QVariantList presets() const;
    int year() const { return m_year; }
    bool canGoForward() const { return m_year < today().year(); }
    QVariantList months() const;
    QString footerText() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void selectPreset(const QString &key);
    Q_INVOKABLE void selectMonth(int month);
    Q_INVOKABLE void previousYear();
    Q_INVOKABLE void nextYear();
    // The draft as a period: timeRange, startDate and endDate ("" for a preset).
    Q_INVOKABLE QVariantMap resolved() const;

Q_SIGNALS:
    void changed();

private:
    bool isFuture(int year, int month) const;

    QString m_timeRange = QStringLiteral("this_month");
    QString m_startDate;
    QDate m_today;
    QString m_draftRange;
    int m_year = 0;
    int m_month = 0; // 1 to 12; 0 while a preset is chosen
};

} // namespace kestrum
