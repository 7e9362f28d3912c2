#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QObject>
#include <QSizeF>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// What an avatar shows, decided from its record.
struct AvatarFace {
    Q_GADGET
    QML_VALUE_TYPE(avatarFace)
    Q_PROPERTY(int content MEMBER content CONSTANT)
    Q_PROPERTY(QString initial MEMBER initial CONSTANT)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl CONSTANT)
public:
    int content = 0; // Avatars::Content
    QString initial;
    QString imageUrl; // trimmed; empty when there is no picture

    bool operator==(const AvatarFace &) const = default;
};

struct RoleTagLook {
    Q_GADGET
    QML_VALUE_TYPE(roleTagLook)
    Q_PROPERTY(int role MEMBER role CONSTANT)
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(QColor text MEMBER text CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle textStyle MEMBER textStyle CONSTANT)
    Q_PROPERTY(qreal horizontalPadding MEMBER horizontalPadding CONSTANT)
    Q_PROPERTY(qreal verticalPadding MEMBER verticalPadding CONSTANT)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
public:
    int role = 0;
    QString label;
    QColor background;
    QColor text;
    AppTextStyle textStyle;
    qreal horizontalPadding = 10;
    qreal verticalPadding = 4;
    qreal radius = 4;

    bool operator==(const RoleTagLook &) const = default;
};

// The rules of the member avatar, the role tag and the workspace avatar.
// Records come as QML reads them (a member or workspace record, or a map
// with "name", "email", "avatar" / "logo").
class Avatars : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString nonUserPicture READ nonUserPicture CONSTANT)
    Q_PROPERTY(QColor initialBackground READ initialBackground CONSTANT)
    Q_PROPERTY(QColor memberInitialColor READ memberInitialColor CONSTANT)
    Q_PROPERTY(QColor workspaceInitialColor READ workspaceInitialColor CONSTANT)
    Q_PROPERTY(qreal workspaceRadius READ workspaceRadius CONSTANT)
public:
    enum Content { Initial, Picture, NonUser };
    Q_ENUM(Content)
    // In menu order.
    enum Role { Owner, Admin, Member, Remove };
    Q_ENUM(Role)

    using QObject::QObject;

    // The member's initial: the first character of the name in upper case,
    // else of the e-mail, else nothing.
    static QString memberInitial(const QString &name, const QString &email);
    // Non-user picture for an e-mail without name and picture; the picture
    // when there is one; otherwise the initial.
    static AvatarFace memberFace(const QString &name, const QString &email, const QString &avatarUrl);
    Q_INVOKABLE static kestrum::AvatarFace memberFaceOf(const QVariant &member);
    // The workspace's logo, else its initial (first letter of the name in
    // upper case, or nothing).
    static AvatarFace workspaceFace(const QString &name, const QString &logoUrl);
    Q_INVOKABLE static kestrum::AvatarFace workspaceFaceOf(const QVariant &workspace);

    // The initial shows for an avatar without picture and for one whose
    // picture failed (`pictureView`: NetworkImages::View).
    Q_INVOKABLE static bool showsInitial(int content, int pictureView);
    // The avatar's box: as given with `useExactSize`, else 48 x 48 on the
    // desktop and in design units on a handheld.
    Q_INVOKABLE static QSizeF memberAvatarSize(qreal width, qreal height, bool useExactSize, qreal wUnit, qreal hUnit);
    // 24-point semi-bold on the desktop, 14-point medium on a handheld.
    Q_INVOKABLE static kestrum::AppTextStyle memberInitialStyle();
    // 16-point semi-bold through the responsive text rule.
    Q_INVOKABLE static kestrum::AppTextStyle workspaceInitialStyle();

    // " Admin " names admin; any label that names no role gives member.
    Q_INVOKABLE static int roleFromLabel(const QString &label);
    Q_INVOKABLE static kestrum::RoleTagLook roleTag(int role);

    static QString nonUserPicture() { return QStringLiteral("assets/app/svg/avatar_non_user.svg"); }
    static QColor initialBackground();
    static QColor memberInitialColor();
    static QColor workspaceInitialColor();
    static qreal workspaceRadius() { return 4; }
};

} // namespace kestrum
