#include "quick_items.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QTest>
#include <QVarLengthArray>

#include <algorithm>
#include <optional>

namespace kestrum::testing {

namespace {

// What a walk does after visiting an item.
enum class Step {
    Into, // on to the item's children
    Over, // past the item's children: none of them can be what is sought
    Stop, // the item is the one sought
};

// Whether an item is made whole: Qt tells it to the item's own type only
// (a protected member, read here through a pointer named from a subtype).
struct Completion : QQuickItem {
    static constexpr auto complete = &Completion::isComponentComplete;
};

// Visits the items under `root` in the order they are drawn in (each item
// before its children, children in their order) until `visit` says Stop;
// the item it stopped at, or null. One walk, no list per level: the screen
// tests look items up thousands of times in trees of thousands of items.
// An item still being made (a row a list makes ahead of its view, between
// frames) is not there yet, nor is anything under it.
template <typename Visit>
QQuickItem *walk(QQuickItem *root, Visit &&visit)
{
    if (!root)
        return nullptr;
    struct Level {
        QList<QQuickItem *> items;
        qsizetype next = 0;
    };
    QVarLengthArray<Level, 64> stack;
    stack.append(Level{root->childItems()});
    while (!stack.isEmpty()) {
        Level &level = stack.last();
        if (level.next >= level.items.size()) {
            stack.removeLast();
            continue;
        }
        QQuickItem *item = level.items.at(level.next++);
        if (!(item->*Completion::complete)())
            continue;
        const Step step = visit(item);
        if (step == Step::Stop)
            return item;
        if (step == Step::Into)
            stack.append(Level{item->childItems()});
    }
    return nullptr;
}

} // namespace

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    walk(root, [&](QQuickItem *item) {
        if (item->objectName() == objectName)
            found << item;
        return Step::Into;
    });
    return found;
}

QStringList shownTexts(QQuickWindow &window)
{
    QStringList texts;
    walk(window.contentItem(), [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return Step::Over;
        for (const QMetaObject *type = item->metaObject(); type; type = type->superClass()) {
            const QByteArray name = type->className();
            if (name != "QQuickText" && name != "QQuickTextEdit" && name != "QQuickTextInput")
                continue;
            const QString text = item->property("text").toString();
            if (!text.trimmed().isEmpty())
                texts << text;
            break;
        }
        return Step::Into;
    });
    texts.sort();
    return texts;
}

QStringList shownSkeletons(QQuickWindow &window)
{
    QStringList names;
    walk(window.contentItem(), [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return Step::Over;
        if (item->objectName().endsWith(QLatin1String("Skeleton"))) {
            names << item->objectName();
            return Step::Over;
        }
        return Step::Into;
    });
    return names;
}

QStringList clippedTexts(QQuickWindow &window)
{
    const QRectF frame(0, 0, window.width(), window.height());
    QStringList clipped;
    walk(window.contentItem(), [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return Step::Over;
        bool isText = false;
        for (const QMetaObject *type = item->metaObject(); type && !isText; type = type->superClass())
            isText = QByteArray(type->className()) == "QQuickText";
        if (!isText)
            return Step::Into;
        const QString text = item->property("text").toString();
        if (text.trimmed().isEmpty())
            return Step::Over;
        if (item->property("truncated").toBool()) {
            clipped << text + QStringLiteral(" (cut short)");
            return Step::Over;
        }
        // What it paints, by its alignment, against what shows of it.
        const qreal width = item->property("contentWidth").toReal();
        const qreal height = item->property("contentHeight").toReal();
        const int align = item->property("horizontalAlignment").toInt();
        const qreal x = align & Qt::AlignRight ? item->width() - width : align & Qt::AlignHCenter ? (item->width() - width) / 2 : 0;
        const int valign = item->property("verticalAlignment").toInt();
        const qreal y = valign & Qt::AlignBottom ? item->height() - height : valign & Qt::AlignVCenter ? (item->height() - height) / 2 : 0;
        const QRectF painted = item->mapRectToScene(QRectF(x, y, width, height)).adjusted(1, 1, -1, -1);
        QRectF shown = frame;
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->clip())
                shown &= up->mapRectToScene(up->boundingRect());
        }
        // Scrolled out of view altogether is not cut.
        if (shown.intersects(painted) && !shown.contains(painted))
            clipped << text + (frame.contains(painted) ? QStringLiteral(" (clipped)") : QStringLiteral(" (off the window)"));
        return Step::Over;
    });
    return clipped;
}

QQuickItem *firstVisible(QQuickItem *root, const QString &objectName)
{
    // A hidden item hides everything under it, so its subtree is passed over.
    return walk(root, [&](QQuickItem *item) {
        if (!item->isVisible())
            return Step::Over;
        return item->objectName() == objectName ? Step::Stop : Step::Into;
    });
}

void scrollIntoView(QQuickItem *page, QQuickItem *item)
{
    if (!page || !item || !page->isAncestorOf(item))
        return;
    auto *content = page->property("contentItem").value<QQuickItem *>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal last = std::max(0.0, page->property("contentHeight").toReal() - page->height());
    page->setProperty("contentY", std::clamp(top - page->height() / 3, 0.0, last));
}

namespace {

bool usable(const QQuickItem *item)
{
    return item && item->isVisible() && item->isEnabled();
}

QQuickItem *firstUsable(QQuickItem *root, const QString &objectName)
{
    // Hidden or disabled, an item is so with everything under it.
    return walk(root, [&](QQuickItem *item) {
        if (!usable(item))
            return Step::Over;
        return item->objectName() == objectName ? Step::Stop : Step::Into;
    });
}

// Scrolls every flickable around `item` that shows it only in part, the
// outer ones first, and lets the window place what moved.
void bringIntoView(QQuickWindow &window, QQuickItem *item)
{
    QList<QQuickItem *> flickables;
    for (QQuickItem *above = item->parentItem(); above; above = above->parentItem()) {
        if (above->inherits("QQuickFlickable"))
            flickables.prepend(above);
    }
    bool scrolled = false;
    for (QQuickItem *flickable : std::as_const(flickables)) {
        const QRectF shown = flickable->mapRectToScene(flickable->boundingRect());
        const QRectF place = item->mapRectToScene(item->boundingRect());
        if (shown.contains(place) || place.height() > shown.height())
            continue;
        scrollIntoView(flickable, item);
        scrolled = true;
    }
    if (scrolled)
        (void)window.grabWindow();
}

// The popup (dialog, menu, drawer) `item` lies in, or none.
QObject *popupAround(QQuickItem *item)
{
    for (QQuickItem *above = item; above; above = above->parentItem()) {
        if (above->inherits("QQuickPopupItem"))
            return above->parent() && above->parent()->inherits("QQuickPopup") ? above->parent() : nullptr;
    }
    return nullptr;
}

// The centre of a usable `item`, once it is in view and drawn; none when
// it did not become usable in time.
std::optional<QPoint> aimAt(QQuickWindow &window, QQuickItem *item, int timeoutMs)
{
    if (!item)
        return std::nullopt;
    QPointer<QQuickItem> target(item);
    (void)window.grabWindow();
    if (!usable(target) && !QTest::qWaitFor([&] { return usable(target); }, timeoutMs))
        return std::nullopt;
    // A popup growing into place is aimed at once it has opened: on a busy
    // machine its transition can stand still for two frames before its first
    // step, and the press then lands where the item was not.
    if (QPointer<QObject> popup = popupAround(target); popup && !popup->property("opened").toBool())
        (void)QTest::qWaitFor([&] { return !popup || popup->property("opened").toBool(); }, timeoutMs);
    bringIntoView(window, target);
    (void)window.grabWindow();
    if (!usable(target))
        return std::nullopt;
    // A person presses what stands still: an item still on its way in (a
    // dialog growing into place, a row sliding in) is aimed at once two
    // frames in a row show it in one place; one that never stops (it
    // loops) is aimed at after a second all the same.
    const auto centre = [&target] {
        return target ? target->mapToScene(QPointF(target->width() / 2, target->height() / 2)) : QPointF();
    };
    QPointF last = centre();
    (void)QTest::qWaitFor(
        [&] {
            (void)window.grabWindow();
            const QPointF now = centre();
            const bool still = now == last;
            last = now;
            return still;
        },
        1000);
    if (!usable(target))
        return std::nullopt;
    return centre().toPoint();
}

// Moves the pointer onto `item`, aimed at as aimAt does, and gives the
// point to press at once the item is still under the pointer. The move
// lets the app run: an answer that lands meanwhile can move the item (a
// title that arrives widens what stands before it in a row), and a press
// at the old place reaches whatever came there instead. An item that moved
// away is aimed at anew, as a person follows a button that jumped before
// pressing it; none when it never held still under the pointer in time.
std::optional<QPoint> pointAt(QQuickWindow &window, QQuickItem *item, int timeoutMs)
{
    QPointer<QQuickItem> target(item);
    const QDeadlineTimer deadline(timeoutMs);
    const auto movedAway = [&target](QPoint at) {
        if (!target)
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        return centre.toPoint() != at && !target->contains(target->mapFromScene(QPointF(at)));
    };
    do {
        const std::optional<QPoint> at = aimAt(window, target, int(std::max<qint64>(deadline.remainingTime(), 1)));
        if (!at)
            return std::nullopt;
        QTest::mouseMove(&window, *at);
        if (!movedAway(*at))
            return at;
    } while (!deadline.hasExpired());
    return std::nullopt;
}

} // namespace

QVariant propertyOf(const QObject *object, const char *name)
{
    return object ? object->property(name) : QVariant();
}

bool allMade(const QQuickItem *item)
{
    const QQmlEngine *engine = item ? qmlEngine(item) : nullptr;
    const QQmlIncubationController *controller = engine ? engine->incubationController() : nullptr;
    return !controller || controller->incubatingObjectCount() == 0;
}

bool waitGrownIn(QQuickItem *item, int timeoutMs)
{
    const auto grows = [](const QQuickItem *candidate) {
        return candidate->property("entrance").metaType().id() == QMetaType::Double;
    };
    QPointer<QQuickItem> growing = item;
    while (growing && !grows(growing))
        growing = growing->parentItem();
    return !growing || QTest::qWaitFor([&] { return !growing || growing->property("entrance").toReal() >= 1; }, timeoutMs);
}

bool clickItem(QQuickWindow &window, QQuickItem *item, Qt::KeyboardModifiers modifiers, Qt::MouseButton button,
               int timeoutMs)
{
    const std::optional<QPoint> at = pointAt(window, item, timeoutMs);
    if (!at)
        return false;
    QTest::mouseClick(&window, button, modifiers, *at);
    return true;
}

bool clickNamed(QQuickWindow &window, QQuickItem *root, const QString &objectName, Qt::KeyboardModifiers modifiers,
                Qt::MouseButton button, int timeoutMs)
{
    (void)window.grabWindow();
    QQuickItem *item = firstUsable(root, objectName);
    if (!item && QTest::qWaitFor([&] { return (item = firstUsable(root, objectName)) != nullptr; }, timeoutMs))
        (void)window.grabWindow();
    return item && clickItem(window, item, modifiers, button, timeoutMs);
}

bool doubleClickItem(QQuickWindow &window, QQuickItem *item, int timeoutMs)
{
    const std::optional<QPoint> at = pointAt(window, item, timeoutMs);
    if (!at)
        return false;
    QTest::mouseDClick(&window, Qt::LeftButton, {}, *at);
    return true;
}

bool holdItem(QQuickWindow &window, QQuickItem *item, const std::function<bool()> &held, int timeoutMs)
{
    const std::optional<QPoint> at = pointAt(window, item, timeoutMs);
    if (!at)
        return false;
    QTest::mousePress(&window, Qt::LeftButton, {}, *at);
    const bool done = QTest::qWaitFor(held, timeoutMs);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, *at);
    return done;
}

void typeText(QQuickWindow &window, const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(&window, c.toLatin1());
}

QColor pixelAt(QQuickWindow &window, QPointF point)
{
    const QImage image = window.grabWindow();
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor((point * ratio).toPoint());
}

bool hasDrawn(QQuickItem *item)
{
    if (!item || !item->window())
        return false;
    QQuickWindow *window = item->window();
    const QImage image = window->grabWindow();
    const qreal ratio = image.devicePixelRatio();
    const QRect area = QRectF(item->mapToScene(QPointF(0, 0)) * ratio, item->size() * ratio).toRect() & image.rect();
    if (area.isEmpty())
        return false;
    const QRgb background = image.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != background)
                return true;
        }
    }
    return false;
}

bool waitUntilStill(QQuickWindow &window, const QStringList &ignoring, int timeoutMs)
{
    // What is ignored is blacked out in every picture compared, over every
    // place it has been during the wait: an item that grows or moves as it
    // loops (a ping, a shimmer) would otherwise change the blacked-out
    // shape itself from one picture to the next.
    QRegion hidden;
    const auto grab = [&window, &ignoring, &hidden] {
        QImage image = window.grabWindow();
        // The items' places are the scene's: on a scaled window the
        // picture holds more pixels than the scene has points.
        if (!image.isNull() && image.devicePixelRatio() != window.effectiveDevicePixelRatio())
            image.setDevicePixelRatio(window.effectiveDevicePixelRatio());
        for (const QString &name : ignoring) {
            for (QQuickItem *item : itemsNamed(window.contentItem(), name)) {
                if (item->isVisible())
                    hidden += item->mapRectToScene(item->boundingRect()).toAlignedRect();
            }
        }
        return image;
    };
    const auto masked = [&hidden](QImage image) {
        if (!image.isNull() && !hidden.isEmpty()) {
            QPainter painter(&image);
            for (const QRect &area : hidden)
                painter.fillRect(area, Qt::black);
        }
        return image;
    };
    // Still: the same picture in three grabs in a row over at least a tenth
    // of a second (an animation that eases in shows nothing new at first).
    // A grab copies the whole window: one every 30 ms is enough to see
    // motion, and leaves the processor to the tests running beside.
    QImage last;
    int same = 0;
    QElapsedTimer unchanged;
    QElapsedTimer sinceGrab;
    return QTest::qWaitFor(
        [&] {
            if (sinceGrab.isValid() && sinceGrab.elapsed() < 30)
                return false;
            sinceGrab.start();
            const QImage now = grab();
            if (now.isNull() || last.isNull() || masked(now) != masked(last)) {
                same = 0;
                unchanged.start();
            } else {
                ++same;
            }
            last = now;
            return same >= 2 && unchanged.elapsed() >= 100;
        },
        timeoutMs);
}

bool pageStacksBusy(QQuickWindow &window)
{
    // A hidden item hides the stacks under it, which take no press either.
    return walk(window.contentItem(), [](QQuickItem *item) {
               if (!item->isVisible())
                   return Step::Over;
               return item->inherits("QQuickStackView") && item->property("busy").toBool() ? Step::Stop : Step::Into;
           })
        != nullptr;
}

bool timersIdle(const QObject *root)
{
    const QList<QObject *> all = root ? root->findChildren<QObject *>() : QList<QObject *>();
    return std::none_of(all.begin(), all.end(), [](const QObject *object) {
        return object->inherits("QQmlTimer") && object->property("running").toBool();
    });
}

QRectF popupRect(QQuickItem *item)
{
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

bool clickCitationBadge(QQuickWindow &window, QQuickItem *root)
{
    for (QQuickItem *text : itemsNamed(root, QStringLiteral("answerText"))) {
        QString plain;
        QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                                  Q_ARG(int, text->property("length").toInt()));
        const qsizetype at = plain.indexOf(QChar(0xFFFC));
        if (at < 0 || !text->isVisible())
            continue;
        QRectF badge;
        QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, badge), Q_ARG(int, int(at)));
        QTest::mouseClick(&window, Qt::LeftButton, {}, text->mapToScene(badge.center() + QPointF(badge.height() / 2, 0)).toPoint());
        return true;
    }
    return false;
}

} // namespace kestrum::testing
