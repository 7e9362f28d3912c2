#pragma once

#include <functional>

#include <QColor>
#include <QList>
#include <Qt>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace kestrum::testing {

// Every item below `root` in the visual tree called `objectName` (rows made
// by a Repeater or a ListView are not QObject children of the screen).
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName);
// The first of them that is visible; none when none is.
QQuickItem *firstVisible(QQuickItem *root, const QString &objectName);

// Scrolls the flickable `page` so that `item`, when it lies inside it, stands
// a third of the way down, as a person scrolls to what they are about to click.
void scrollIntoView(QQuickItem *page, QQuickItem *item);

// Waits (up to `timeoutMs`) until the item around `item` that grows into
// place as it shows (a number `entrance` going from 0 to 1, as the
// workspace rows have) has grown: until then a press lands where the item
// is not yet. True at once when nothing around `item` grows in.
bool waitGrownIn(QQuickItem *item, int timeoutMs = 10000);
// Whether the engine of `item` has nothing left to make between frames (the
// rows its lists make ahead of their views): until then a row found may be
// one still being made, not yet in its place.
bool allMade(const QQuickItem *item);

// The property `name` of `object`, or nothing when there is no object (not
// made yet, or gone as its view is made again): a wait that reads it goes on
// waiting instead of reading through a null pointer.
QVariant propertyOf(const QObject *object, const char *name);

// A click as a person makes it: waits (up to `timeoutMs`) until `item` is
// visible and enabled, scrolls it into view when a flickable around it shows
// it only in part, lets the window lay out and draw, moves the pointer onto
// its centre and clicks there once the item is still under the pointer (an
// item that moved while the pointer came is aimed at again). False, and
// nothing sent, when the item is missing, never became visible and
// enabled, or never held still under the pointer.
bool clickItem(QQuickWindow &window, QQuickItem *item, Qt::KeyboardModifiers modifiers = {},
               Qt::MouseButton button = Qt::LeftButton, int timeoutMs = 5000);
// The same for the first visible and enabled item below `root` called
// `objectName`, waiting for one to show.
bool clickNamed(QQuickWindow &window, QQuickItem *root, const QString &objectName,
                Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton, int timeoutMs = 5000);
// A double click at the centre of `item`, on the same terms.
bool doubleClickItem(QQuickWindow &window, QQuickItem *item, int timeoutMs = 5000);
// A press held at the centre of `item`, aimed on the same terms, until
// `held` is true (up to `timeoutMs`), then let go. False when the item could
// not be aimed at or `held` never became true.
bool holdItem(QQuickWindow &window, QQuickItem *item, const std::function<bool()> &held, int timeoutMs = 5000);

// Clicks the first citation badge of an answer's text below `root`: an
// inline picture in one of its visible text blocks ("answerText"). False
// when there is none.
bool clickCitationBadge(QQuickWindow &window, QQuickItem *root);

// Types `text` (Latin-1) into the window's focused item, key by key.
void typeText(QQuickWindow &window, const QString &text);

// The colour of the window's pixel at `point` (logical coordinates).
QColor pixelAt(QQuickWindow &window, QPointF point);

// Whether the window shows more than one colour where `item` lies: a
// picture or an animation has drawn its first frame over its backdrop.
bool hasDrawn(QQuickItem *item);

// Waits until the window's picture stops changing (the same in three
// grabs in a row, over a tenth of a second at least): transitions, fades and
// pictures that load have ended. What the items named in `ignoring` show is left out (a clip or an
// animation that loops for ever).
bool waitUntilStill(QQuickWindow &window, const QStringList &ignoring = {}, int timeoutMs = 5000);

// Whether a page stack (a StackView) that shows in `window` is still
// bringing a page in or taking one away: until its pages stand still it
// takes no press. The stacks are found in the window's visual tree: the
// handheld tabs' stacks (made by a Repeater's loaders) are not QObject
// children of the window's content.
bool pageStacksBusy(QQuickWindow &window);

// Whether every QML Timer below `root` has run out (a view's delays: a
// hover grace, a close delay), so a test waits for the delay itself.
bool timersIdle(const QObject *root);

// The texts on the window: of every shown text item (a label, a field's text
// or its placeholder) that is not see-through, those scrolled out of view
// included, sorted.
QStringList shownTexts(QQuickWindow &window);

// The loading skeletons on show (items named "…Skeleton"): a page that
// shows one has not all its contents yet, though nothing on it moves.
QStringList shownSkeletons(QQuickWindow &window);

// The texts on show that a person cannot read whole: cut with an ellipsis
// or at a line limit, or running past the window or past an item that
// clips its children (the reason follows each text). A text scrolled out
// of view altogether is not counted.
QStringList clippedTexts(QQuickWindow &window);

// Where the popup (menu, dropdown, dialog) that shows `item` lies, in the
// window's coordinates: the rectangle of its item in the overlay.
QRectF popupRect(QQuickItem *item);

} // namespace kestrum::testing
