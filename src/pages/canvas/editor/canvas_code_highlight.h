#pragma once

// Lays the code block's colours onto a read-only TextEdit showing the code:
// the text goes in plain and each token gets its colour (comments also in
// italics).

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

namespace kestrum::core {
class Clock;
class ClockTimer;
} // namespace kestrum::core

namespace kestrum::desktop {

class CanvasCodeHighlight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *editor READ editor WRITE setEditor NOTIFY changed)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString copyLabel READ copyLabel NOTIFY copiedChanged)
    Q_PROPERTY(QString copyIcon READ copyIcon NOTIFY copiedChanged)
public:
    explicit CanvasCodeHighlight(QObject *parent = nullptr);
    ~CanvasCodeHighlight() override;

    QQuickItem *editor() const { return m_editor; }
    void setEditor(QQuickItem *editor);
    QString code() const { return m_code; }
    void setCode(const QString &code);

    // Puts the code on the clipboard and shows "Copied!" for 2 seconds of
    // the app's clock. Every tap plans its own reset; the earliest one due
    // clears the flag.
    Q_INVOKABLE void copy();
    bool copied() const { return m_copied; }
    QString copyLabel() const { return m_copied ? QStringLiteral("Copied!") : QStringLiteral("Copy"); }
    QString copyIcon() const
    {
        return m_copied ? QStringLiteral("assets/app/svg/check_icon.svg") : QStringLiteral("assets/app/svg/copy_icon.svg");
    }

Q_SIGNALS:
    void changed();
    void copiedChanged();

private:
    void render();
    core::Clock &clock();
    void resetDue();

    QPointer<QQuickItem> m_editor;
    QString m_code;
    bool m_copied = false;
    core::Clock *m_clock = nullptr;
    std::unique_ptr<core::ClockTimer> m_reset;
    QList<qint64> m_resetsDue; // monotonic times, earliest first
};

} // namespace kestrum::desktop
