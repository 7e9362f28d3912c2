/*
 * Decides what an avatar or a role tag shows and in which sizes, styles and colours. The two
 * ...FaceOf functions read text fields out of whatever record QML passes and give them to
 * memberFace or workspaceFace, which choose between picture, initial and non-user picture. The
 * view then calls showsInitial with that choice and the state of its picture. Some sizes and text
 * styles also depend on whether the device is a desktop.
 */
#include "widgets/commons/avatars.h"

#include "app/device_type_detector.h"
#include "app/theme/app_colors.h"
#include "app/theme/app_text_styles.h"
#include "app/theme/responsive_utils.h"
#include "app/utils/member_role_action.h"
#include "widgets/images/network_images.h"

#include <QJSValue>
#include <QMetaProperty>

namespace kestrum {

namespace {

// A text field of a record gadget, a QObject or a map; empty when absent.
QString fieldOf(const QVariant &record, const char *name)
{
    // A script object arrives wrapped in a QJSValue, so its property is read through the JS
    // interface. Undefined, null and numbers count as absent; toString alone would turn undefined
    // into the text "undefined".
    if (record.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = record.value<QJSValue>().property(QLatin1String(name));
        return value.isString() ? value.toString() : QString();
    }
    if (record.metaType().id() == QMetaType::QVariantMap)
        return record.toMap().value(QLatin1String(name)).toString();
    if (QObject *object = record.value<QObject *>())
        return object->property(name).toString();
    // A gadget has no object to ask, so its property is found in the meta-object and read straight
    // from the memory the variant holds. The index is -1 for a name the type lacks.
    if (const QMetaObject *meta = record.metaType().metaObject()) {
        const int index = meta->indexOfProperty(name);
        if (index >= 0)
            return meta->property(index).readOnGadget(record.constData()).toString();
    }
    return QString();
}

QString firstUpper(const QString &text)
{
    if (text.isEmpty())
        return QString();
    // A character outside the basic plane is two UTF-16 units.
    const qsizetype length = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    // Cutting a surrogate pair in half would leave an invalid character, hence the length of 2.
    // The upper case can be longer than the input: "ß" gives "SS".
    return text.left(length).toUpper();
}

} // namespace

QString Avatars::memberInitial(const QString &name, const QString &email)
{
    return !name.isEmpty() ? firstUpper(name) : firstUpper(email);
}

AvatarFace Avatars::memberFace(const QString &name, const QString &email, const QString &avatarUrl)
{
    AvatarFace face;
    face.initial = memberInitial(name, email);
    face.imageUrl = avatarUrl.trimmed();
    // Blank text counts as missing here. A name of " " with an e-mail and no picture gives
    // NonUser, while the same name with a picture gives Picture.
    if (name.trimmed().isEmpty() && face.imageUrl.isEmpty() && !email.trimmed().isEmpty())
        face.content = NonUser;
    else if (!face.imageUrl.isEmpty())
        face.content = Picture;
    else
        face.content = Initial;
    return face;
}

AvatarFace Avatars::memberFaceOf(const QVariant &member)
{
    return memberFace(fieldOf(member, "name"), fieldOf(member, "email"), fieldOf(member, "avatar"));
}

AvatarFace Avatars::workspaceFace(const QString &name, const QString &logoUrl)
{
    AvatarFace face;
    face.initial = firstUpper(name);
    face.imageUrl = logoUrl.trimmed();
    face.content = face.imageUrl.isEmpty() ? Initial : Picture;
    return face;
}

AvatarFace Avatars::workspaceFaceOf(const QVariant &workspace)
{
    return workspaceFace(fieldOf(workspace, "name"), fieldOf(workspace, "logo"));
}

bool Avatars::showsInitial(int content, int pictureView)
{
    // This works because the faces carry their initial even when the content is Picture, so a
    // failed download has a letter to fall back on. NonUser never shows one.
    return content == Initial || (content == Picture && pictureView == NetworkImages::Failure);
}

QSizeF Avatars::memberAvatarSize(qreal width, qreal height, bool useExactSize, qreal wUnit, qreal hUnit)
{
    if (useExactSize)
        return QSizeF(width, height);
    if (DeviceTypeDetector::instance().isDesktop())
        return QSizeF(48, 48);
    // Width and height scale separately: 40 x 40 with units 1.5 and 1.2 gives 60 x 48.
    return QSizeF(width * wUnit, height * hUnit);
}

AppTextStyle Avatars::memberInitialStyle()
{
    return DeviceTypeDetector::instance().isDesktop() ? AppTextStyles::text24SemiBold() : AppTextStyles::text14Medium();
}

AppTextStyle Avatars::workspaceInitialStyle()
{
    return ResponsiveUtils::convertTextResponsive(AppTextStyles::text16SemiBold());
}

int Avatars::roleFromLabel(const QString &label)
{
    const std::optional<MemberRoleAction> action = MemberRoleActionX::fromLabel(label);
    return action ? int(*action) : int(Member);
}

RoleTagLook Avatars::roleTag(int role)
{
    RoleTagLook look;
    // A number outside Owner to Remove becomes Member before it is used, so the cast below and the
    // colour switch see only known roles: 7 gives role 2.
    look.role = role >= Owner && role <= Remove ? role : Member;
    // The cast goes by number, so Role and MemberRoleAction must list their roles with the same
    // values; roleFromLabel relies on this in the other direction.
    look.label = MemberRoleActionX::getLabel(MemberRoleAction(look.role));
    look.textStyle = DeviceTypeDetector::instance().isDesktop() ? AppTextStyles::text16Medium()
                                                                : AppTextStyles::text12Medium();
    switch (look.role) {
    case Owner:
        look.background = QColor::fromRgb(0xEBE9FE), look.text = QColor::fromRgb(0x5925DC);
        break;
    case Admin:
        look.background = QColor::fromRgb(0xFEF0C7), look.text = QColor::fromRgb(0xB54708);
        break;
    case Remove:
        look.background = QColor::fromRgb(0xFEE4E2), look.text = QColor::fromRgb(0xB42318);
        break;
    default:
        look.background = QColor::fromRgb(0xD1FADF), look.text = QColor::fromRgb(0x027A48);
        break;
    }
    return look;
}

QColor Avatars::initialBackground()
{
    return AppColors::gray200();
}

QColor Avatars::memberInitialColor()
{
    return AppColors::gray800();
}

QColor Avatars::workspaceInitialColor()
{
    return AppColors::gray500();
}

} // namespace kestrum
