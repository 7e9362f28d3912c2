#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One open dialog as the dialog layer draws it: its kind, texts, actions,
// barrier and look. Made by DialogHost.
struct DialogRequest {
    Q_GADGET
    QML_VALUE_TYPE(dialogRequest)
    Q_PROPERTY(int id MEMBER id CONSTANT)
    Q_PROPERTY(int kind MEMBER kind CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(QQmlComponent *messageView READ messageViewComponent CONSTANT)
    // The message text has a line of its own (none for an empty message).
    Q_PROPERTY(bool showsMessageText READ showsMessageText CONSTANT)
    Q_PROPERTY(QString accessibleName READ accessibleName CONSTANT)
    Q_PROPERTY(QString iconPath MEMBER iconPath CONSTANT)
    Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
    Q_PROPERTY(QString primaryLabel MEMBER primaryLabel CONSTANT)
    Q_PROPERTY(QString secondaryLabel MEMBER secondaryLabel CONSTANT)
    Q_PROPERTY(bool twoActions MEMBER twoActions CONSTANT)
    Q_PROPERTY(bool primaryIsCommonButton MEMBER primaryIsCommonButton CONSTANT)
    Q_PROPERTY(QColor primaryColor MEMBER primaryColor CONSTANT)
    Q_PROPERTY(QColor primaryLabelColor MEMBER primaryLabelColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor MEMBER secondaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryBorderColor MEMBER secondaryBorderColor CONSTANT)
    Q_PROPERTY(QColor secondaryLabelColor MEMBER secondaryLabelColor CONSTANT)
    Q_PROPERTY(QColor barrierColor MEMBER barrierColor CONSTANT)
    Q_PROPERTY(QColor cardColor MEMBER cardColor CONSTANT)
    Q_PROPERTY(QColor cardBorderColor MEMBER cardBorderColor CONSTANT)
    Q_PROPERTY(QColor titleColor MEMBER titleColor CONSTANT)
    Q_PROPERTY(QColor messageColor MEMBER messageColor CONSTANT)
    Q_PROPERTY(bool dismissible MEMBER dismissible CONSTANT)
    Q_PROPERTY(qreal width MEMBER width CONSTANT)
    Q_PROPERTY(qreal sideInset MEMBER sideInset CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
    Q_PROPERTY(qreal padding MEMBER padding CONSTANT)
    Q_PROPERTY(qreal spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(qreal actionsGap MEMBER actionsGap CONSTANT)
    Q_PROPERTY(qreal buttonHeight MEMBER buttonHeight CONSTANT)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle titleStyle MEMBER titleStyle CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle messageStyle MEMBER messageStyle CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle buttonStyle MEMBER buttonStyle CONSTANT)
    Q_PROPERTY(int transitionMs MEMBER transitionMs CONSTANT)
    Q_PROPERTY(qreal startScale MEMBER startScale CONSTANT)
public:
    enum Kind { General, Confirm, Delete };
    Q_ENUM(Kind)

    int id = 0;
    int kind = General;
    QString title;
    QString message;
    // Shown instead of the message text when set (a delete confirmation
    // whose message needs more than plain text).
    QPointer<QQmlComponent> messageView;
    QQmlComponent *messageViewComponent() const { return messageView.data(); }
    bool showsMessageText() const { return !messageView && !message.isEmpty(); }
    // What a screen reader calls the dialog: its title, or its message
    // where it has none.
    QString accessibleName() const { return title.trimmed().isEmpty() ? message : title; }
    // An icon above the title (none when empty), drawn in `iconColor`.
    QString iconPath;
    QColor iconColor;
    QString primaryLabel;
    QString secondaryLabel;
    bool twoActions = false;
    // One-action general dialogs use the common primary button (xl).
    bool primaryIsCommonButton = false;
    QColor primaryColor;
    QColor primaryLabelColor;
    QColor secondaryColor;
    QColor secondaryBorderColor;
    QColor secondaryLabelColor;
    QColor barrierColor;
    QColor cardColor;
    QColor cardBorderColor;
    QColor titleColor;
    QColor messageColor;
    // A tap on the barrier (or Escape) closes it.
    bool dismissible = false;
    // The card is `width` wide, at most the window less `sideInset` on
    // each side; without a width it is the window less the insets.
    qreal width = 0;
    qreal sideInset = 24;
    qreal radius = 16;
    qreal padding = 24;
    qreal spacing = 8;
    qreal actionsGap = 24;
    qreal buttonHeight = 36;
    qreal buttonRadius = 8;
    AppTextStyle titleStyle;
    AppTextStyle messageStyle;
    AppTextStyle buttonStyle;
    int transitionMs = 150;
    qreal startScale = 1;

    // The card's width in a window `windowWidth` wide.
    Q_INVOKABLE qreal cardWidth(qreal windowWidth) const;
};

} // namespace kestrum
