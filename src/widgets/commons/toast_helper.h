#pragma once

#include "app/theme/app_text_style.h"
#include "core/container.h"

#include <QAbstractListModel>
#include <QColor>
#include <QObject>
#include <qqmlintegration.h>

#include <memory>
#include <vector>

namespace kestrum {

namespace core {
class ClockTimer;
}

// Short success and error messages over the current screen. Each toast
// lives two seconds from its own call (or as long as its caller asks). Several in a row are all shown, one
// beside the other (stacked away from the window's edge), so none hides
// another or gets lost. The root view shows them (ToastOverlay).
class ToastHelper : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(ToastHelper)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // Desktop: at the bottom, 24 above the edge; handheld: at the top, 16
    // below it.
    Q_PROPERTY(bool atBottom READ atBottom CONSTANT)
    Q_PROPERTY(qreal edgeMargin READ edgeMargin CONSTANT)
    // The bottom of the window that a control docked there takes (the chat
    // composer under a conversation), as a safe-area inset: desktop toasts
    // stand above it rather than over its buttons.
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY bottomInsetChanged)
    Q_PROPERTY(qreal sideMargin READ sideMargin CONSTANT)
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)
    Q_PROPERTY(qreal minHeight READ minHeight CONSTANT)
    Q_PROPERTY(qreal radius READ radius CONSTANT)
    Q_PROPERTY(qreal padding READ padding CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle textStyle READ textStyle CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    // The colour of a success toast's icon (a check), which its own colour
    // does not give on the dark toast: 5.4:1 on it.
    Q_PROPERTY(QColor iconColor READ iconColor CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
public:
    static constexpr int kLifetimeMs = 2000;
    static constexpr QRgb kSuccessColor = 0xFF252B37;
    static constexpr QRgb kErrorColor = 0xFFB42318;

    enum Kind { Success, Error };
    Q_ENUM(Kind)
    enum Role { MessageRole = Qt::UserRole + 1, KindRole, ColorRole, IconRole, HasIconRole, IconGapRole, IdRole };

    explicit ToastHelper(core::Container &container);
    ~ToastHelper() override;

    // `iconPath` is an asset path drawn before the message (none: no gap).
    Q_INVOKABLE void showSuccess(const QString &message, const QString &iconPath = QString());
    // Errors never show an icon.
    Q_INVOKABLE void showError(const QString &message);
    // The same, living `lifetimeMs` instead of the usual two seconds.
    void showSuccessFor(const QString &message, int lifetimeMs);
    void showErrorFor(const QString &message, int lifetimeMs);

    int count() const { return int(m_toasts.size()); }
    QString messageAt(int row) const;
    int kindAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool atBottom() const;
    qreal edgeMargin() const;
    qreal bottomInset() const { return m_bottomInset; }
    void setBottomInset(qreal inset);
    // How far above the window's bottom edge the toasts stand (desktop): the
    // edge margin above the inset, or, while a modal dialog shows whose
    // bottom edge is `dialogBottom` (0: none), in the middle of the room
    // under it, so that they cover neither the dialog nor each other; low
    // in that room when they do not fit in it.
    Q_INVOKABLE qreal bottomMargin(qreal windowHeight, qreal dialogBottom, qreal stackHeight) const;
    qreal sideMargin() const { return 16; }
    qreal spacing() const { return 8; }
    qreal minHeight() const { return 48; }
    qreal radius() const { return 8; }
    qreal padding() const { return 12; }
    AppTextStyle textStyle() const;
    static QColor textColor();
    static QColor iconColor();
    QColor shadowColor() const;

Q_SIGNALS:
    void countChanged();
    void bottomInsetChanged();

private:
    struct Toast {
        int id = 0;
        QString message;
        Kind kind = Success;
        QString iconPath;
        std::unique_ptr<core::ClockTimer> timer;
    };
    void add(const QString &message, Kind kind, const QString &iconPath, int lifetimeMs = kLifetimeMs);
    void expire(int id);

    core::Container &m_container;
    std::vector<Toast> m_toasts;
    int m_nextId = 1;
    qreal m_bottomInset = 0;
};

} // namespace kestrum
