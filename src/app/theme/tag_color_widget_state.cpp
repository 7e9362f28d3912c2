/*
 * Reduces a tag list of mixed kinds to plain names and keeps the floating box's open flag in step
 * with them. Hovering, tapping and outside taps all end in the same private setter, which signals
 * real changes alone. Sizes are computed when read, so the layout signal is sent when the window's
 * scale changes or when tags appear or vanish.
 */
#include "app/theme/tag_color_widget_state.h"

#include "app/device_type_detector.h"
#include "app/theme/app_text_styles.h"
#include "app/theme/size_extension.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QSequentialIterable>

namespace kestrum {

namespace {

constexpr qreal kIconSize = 14;

// Tries text, map, object pointer and gadget in turn. A null string means that no name was found,
// which differs from an empty name.
QString nameOf(const QVariant &tag)
{
    if (tag.metaType() == QMetaType::fromType<QString>())
        return tag.toString();
    if (tag.metaType() == QMetaType::fromType<QVariantMap>())
        return tag.toMap().value(QStringLiteral("name")).toString();
    if (tag.metaType().flags() & QMetaType::PointerToQObject) {
        const QObject *object = tag.value<QObject *>();
        return object ? object->property("name").toString() : QString();
    }
    // A record (Q_GADGET) with a `name` property.
    if (const QMetaObject *meta = tag.metaType().metaObject()) {
        const int index = meta->indexOfProperty("name");
        if (index >= 0)
            return meta->property(index).readOnGadget(tag.constData()).toString();
    }
    return {};
}

} // namespace

TagColorWidgetState::TagColorWidgetState(QObject *parent)
    : QObject(parent)
{
    connect(&SizeExtension::instance(), &SizeExtension::changed, this, &TagColorWidgetState::layoutChanged);
}

QStringList TagColorWidgetState::namesOf(const QVariant &tags)
{
    QVariant list = tags;
    // Arrays handed over from QML can arrive wrapped in a QJSValue and must be unwrapped before
    // they can be walked as a list.
    if (list.metaType() == QMetaType::fromType<QJSValue>())
        list = list.value<QJSValue>().toVariant();
    QStringList names;
    if (!list.canConvert<QVariantList>())
        return names;
    const QSequentialIterable iterable = list.value<QSequentialIterable>();
    for (const QVariant &tag : iterable) {
        // Tests for null rather than empty, so a tag explicitly named "" keeps its place in the
        // list.
        const QString name = nameOf(tag);
        if (!name.isNull())
            names << name;
    }
    return names;
}

void TagColorWidgetState::setTags(const QVariant &tags)
{
    m_tags = tags;
    const QStringList names = namesOf(tags);
    // Read before the names are replaced, as hasTags() looks at m_names.
    const bool hadTags = hasTags();
    m_names = names;
    // An open box closes with its last tag, and openChanged is sent before tagsChanged.
    if (!hasTags())
        removeTooltip();
    Q_EMIT tagsChanged();
    // The icon's size depends on whether there are tags, not on how many: going from 2 to 3 sends
    // no layout change, going from 0 to 2 does.
    if (hadTags != hasTags())
        Q_EMIT layoutChanged();
}

void TagColorWidgetState::setOpen(bool open)
{
    if (open == m_open)
        return;
    m_open = open;
    Q_EMIT openChanged();
}

void TagColorWidgetState::showTooltip()
{
    // Without tags the request is ignored, so the box cannot open empty.
    if (hasTags())
        setOpen(true);
}

void TagColorWidgetState::removeTooltip()
{
    setOpen(false);
}

void TagColorWidgetState::toggleTooltip()
{
    if (m_open)
        removeTooltip();
    else
        showTooltip();
}

void TagColorWidgetState::setHovered(bool hovered)
{
    if (hovered)
        showTooltip();
    else
        removeTooltip();
}

bool TagColorWidgetState::opensOnHover()
{
    return DeviceTypeDetector::instance().isDesktop();
}

qreal TagColorWidgetState::iconWidth() const
{
    if (!hasTags())
        return 0;
    // The desktop icon stays 14 wide; on a handheld 780 wide it becomes 28.
    return opensOnHover() ? kIconSize : SizeExtension::W(kIconSize);
}

qreal TagColorWidgetState::iconHeight() const
{
    if (!hasTags())
        return 0;
    // Height follows the window's height and width its width, so a handheld icon is square only
    // when both scale alike.
    return opensOnHover() ? kIconSize : SizeExtension::H(kIconSize);
}

qreal TagColorWidgetState::rowHorizontalPadding() const
{
    return opensOnHover() ? 0 : SizeExtension::W(12);
}

qreal TagColorWidgetState::rowVerticalPadding() const
{
    return SizeExtension::H(4);
}

qreal TagColorWidgetState::boxHorizontalPadding() const
{
    return SizeExtension::W(4);
}

qreal TagColorWidgetState::boxVerticalPadding() const
{
    return SizeExtension::H(4);
}

AppTextStyle TagColorWidgetState::nameStyle()
{
    return AppTextStyles::text14Medium();
}

} // namespace kestrum
