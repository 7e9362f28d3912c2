#pragma once

#include "app/theme/app_text_style.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <qqmlintegration.h>

namespace kestrum {

// The state and look of the tag indicator of a knowledge item
// (TagColorWidget): the tag names, whether the floating box is open, and
// the sizes of the layout in use. On the desktop the pointer opens and
// closes the box; on a handheld a tap toggles it. Any tap outside the icon
// and the box closes it (the view reports that with `removeTooltip`).
class TagColorWidgetState : public QObject {
    Q_OBJECT
    // The item's tags: records with a `name`, maps with "name", or texts.
    Q_PROPERTY(QVariant tags READ tags WRITE setTags NOTIFY tagsChanged)
    Q_PROPERTY(QStringList names READ names NOTIFY tagsChanged)
    Q_PROPERTY(bool hasTags READ hasTags NOTIFY tagsChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

    Q_PROPERTY(bool opensOnHover READ opensOnHover CONSTANT)
    Q_PROPERTY(bool opensOnTap READ opensOnTap CONSTANT)
    // The icon: 0 x 0 without tags.
    Q_PROPERTY(qreal iconWidth READ iconWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal iconHeight READ iconHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowHorizontalPadding READ rowHorizontalPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowVerticalPadding READ rowVerticalPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal boxHorizontalPadding READ boxHorizontalPadding NOTIFY layoutChanged)
    Q_PROPERTY(qreal boxVerticalPadding READ boxVerticalPadding NOTIFY layoutChanged)

    Q_PROPERTY(qreal boxWidth READ boxWidth CONSTANT)
    Q_PROPERTY(qreal boxShift READ boxShift CONSTANT)
    Q_PROPERTY(qreal boxMargin READ boxMargin CONSTANT)
    Q_PROPERTY(QColor boxBorderColor READ boxBorderColor CONSTANT)
    Q_PROPERTY(qreal boxRadius READ boxRadius CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(qreal shadowOffsetY READ shadowOffsetY CONSTANT)
    Q_PROPERTY(qreal shadowBlur READ shadowBlur CONSTANT)
    Q_PROPERTY(kestrum::AppTextStyle nameStyle READ nameStyle CONSTANT)
    Q_PROPERTY(QColor nameColor READ nameColor CONSTANT)
public:
    explicit TagColorWidgetState(QObject *parent = nullptr);

    QVariant tags() const { return m_tags; }
    void setTags(const QVariant &tags);
    QStringList names() const { return m_names; }
    bool hasTags() const { return !m_names.isEmpty(); }
    bool isOpen() const { return m_open; }

    // Opens the box unless it is open; closes and forgets it; either.
    Q_INVOKABLE void showTooltip();
    Q_INVOKABLE void removeTooltip();
    Q_INVOKABLE void toggleTooltip();
    // Desktop: the pointer entered (true) or left (false) the icon.
    Q_INVOKABLE void setHovered(bool hovered);

    static bool opensOnHover();
    static bool opensOnTap() { return !opensOnHover(); }
    qreal iconWidth() const;
    qreal iconHeight() const;
    qreal rowHorizontalPadding() const;
    qreal rowVerticalPadding() const;
    qreal boxHorizontalPadding() const;
    qreal boxVerticalPadding() const;

    static qreal boxWidth() { return 200; }
    static qreal boxShift() { return 8; }
    static qreal boxMargin() { return 8; }
    static QColor boxBorderColor() { return QColor::fromRgba(0xFFD5D7DA); }
    static qreal boxRadius() { return 8; }
    static QColor shadowColor() { return QColor::fromRgba(0x1A000000); }
    static qreal shadowOffsetY() { return 2; }
    static qreal shadowBlur() { return 8; }
    static AppTextStyle nameStyle();
    static QColor nameColor() { return QColor::fromRgba(0xFF252B37); }

    // The names of a tag list, in order; entries without a name are skipped.
    static QStringList namesOf(const QVariant &tags);

Q_SIGNALS:
    void tagsChanged();
    void openChanged();
    void layoutChanged();

private:
    void setOpen(bool open);

    QVariant m_tags;
    QStringList m_names;
    bool m_open = false;
};

} // namespace kestrum
