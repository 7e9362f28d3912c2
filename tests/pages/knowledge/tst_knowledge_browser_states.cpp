// States of the phone's knowledge browser a person meets through the
// knowledge tab, by touch: the shared-with-me list with nothing shared
// (pulled to refresh), the tag filter of a workspace without tags, and the
// error dialog of a file whose processing failed (Try Again asks for it
// once more, Cancel and a tap beside it do not). Grabbed in both languages.

#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "app/theme/app_colors.h"
#include "pages/knowledge/knowledge_tab.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class BrowserTab : public testing::KnowledgeTab {
public:
    // Only the language part is kept, for the screenshot names: "ko_KR" gives "ko".
    explicit BrowserTab(const QString &locale)
        : KnowledgeTab(locale)
        , m_lang(locale.left(2))
    {
    }

    // Called before positions are read: a touch goes to a scene point computed from where the item
    // is now, and during a slide that point would be out of date by the time the finger lands.
    bool still() { return testing::waitUntilStill(window(), {QStringLiteral("pullToRefreshSpinner")}); }
    // The enabled state is read only after the window has come to rest, so an item that becomes
    // enabled during a transition still counts. True means that the touch was sent, not that
    // something reacted to it; callers wait for the effect themselves.
    bool tap(QQuickItem *item)
    {
        if (!item || !still() || !item->isEnabled())
            return false;
        testing::tapByTouch(window(), testing::centreOf(item));
        return true;
    }
    bool tap(const QString &name) { return waitFor(name) && tap(find(name)); }
    // A finger held on a row until the selection starts.
    bool holdByTouch(QQuickItem *item)
    {
        if (!item || !still())
            return false;
        // Measured once and used for press and release alike, so the finger does not move. A row
        // 300 wide and 60 high is held at (100, 30) of its own area.
        const QPoint at = item->mapToScene(QPointF(item->width() / 3, item->height() / 2)).toPoint();
        QTest::touchEvent(&window(), testing::touchScreen()).press(0, at, &window());
        // The result is kept instead of returned at once, because the finger has to be lifted also
        // when the selection never starts; otherwise touch point 0 would stay down for the events
        // that follow. The wait keeps handling events, which the hold needs to be noticed.
        const bool held = QTest::qWaitFor([this] { return screen()->isSelectionMode(); }, 5000);
        QTest::touchEvent(&window(), testing::touchScreen()).release(0, at, &window());
        return held;
    }
    // A finger's tap, or Tab until the item has the keyboard and then Return.
    bool activate(QQuickItem *item, bool byKeys)
    {
        if (!byKeys)
            return tap(item);
        if (!item || !still())
            return false;
        // The bound turns an item the keyboard can not reach into a false instead of an endless
        // loop. An item that has the focus already gets no Tab at all.
        for (int i = 0; i < 80 && !item->hasActiveFocus(); ++i)
            QTest::keyClick(&window(), Qt::Key_Tab);
        if (!item->hasActiveFocus())
            return false;
        QTest::keyClick(&window(), Qt::Key_Return);
        return true;
    }
    bool activate(const QString &name, bool byKeys) { return waitFor(name) && activate(find(name), byKeys); }
    // Looks once and does not wait, so a check that something has gone after a tap or key belongs
    // in QTRY_VERIFY.
    bool shown(const QString &name) { return find(name) != nullptr; }
    void grab(const QString &what)
    {
        (void)still();
        // "shared-empty" in Korean becomes "knowledge-shared-empty-handheld-ko". The picture is
        // taken even if the window did not come to rest in time, as the result of still() is
        // dropped.
        testing::grabScreenshot(window(), QStringLiteral("knowledge-%1-handheld-%2").arg(what, m_lang));
    }

private:
    QString m_lang;
};

} // namespace

class TestKnowledgeBrowserStates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Nothing shared with Minji: the share picture, "No shared items" and
    // where such items will appear; a pull asks again.
    void sharedWithMeEmpty_data() { testing::addLocaleRows(); }
    void sharedWithMeEmpty()
    {
        QFETCH(QString, locale);
        BrowserTab f(locale);
        for (standin::Json &item : standin::drive::items(f.standin()))
            item["isKnowledgeShared"] = false;
        QVERIFY(f.open());
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuEntry_shared")));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeEmptyIcon")));
        QCOMPARE(f.textOf(QStringLiteral("knowledgeEmptyTitle")), S::current().empty_no_shared_items());
        QCOMPARE(f.screen()->emptyMessage(), S::current().empty_items_appear_here());
        f.grab(QStringLiteral("shared-empty"));

        const QString path = QStringLiteral("/v1/knowledge/shared-with-me");
        // Entering the list may have asked already, so the pull is judged by growth from this
        // count and not by a fixed number of requests.
        const qsizetype asked = f.standin().requests("GET", path).size();
        QQuickItem *list = f.find(QStringLiteral("knowledgeList"));
        // Starts a quarter of the height above the centre to leave room for the drag downwards: in
        // a list 600 high centred at y 400 the finger goes from 250 to 550.
        const QPoint from = testing::centreOf(list) - QPoint(0, list->height() / 4);
        const testing::NoLongPress finger;
        QTest::touchEvent(&f.window(), testing::touchScreen()).press(0, from, &f.window());
        // Ten moves of 30 reach 300 below the start, the very point where the finger is then
        // released, so lifting it adds no further movement.
        for (int i = 1; i <= 10; ++i)
            QVERIFY(testing::moveByTouch(f.window(), from + QPoint(0, 30 * i)));
        QTest::touchEvent(&f.window(), testing::touchScreen()).release(0, from + QPoint(0, 300), &f.window());
        QTRY_VERIFY(f.standin().requests("GET", path).size() > asked);
        // The refresh must end in the empty state again; it is retried because the picture may be
        // away while the answer is pending.
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeEmptyIcon")));
    }

    // Typed text unfolds the quick results right under the field, drawn
    // over the header; the list's sort row follows the search bar with no
    // empty band between them.
    void quickResultsUnderTheField_data() { testing::addLocaleRows(); }
    void quickResultsUnderTheField()
    {
        QFETCH(QString, locale);
        BrowserTab f(locale);
        QVERIFY(f.open());
        QQuickItem *field = f.find(QStringLiteral("knowledgeSearchField"));
        QVERIFY(f.tap(field));
        // Typed keys go to whatever has the focus in the window, so the letter would be lost if it
        // were typed before the field has it.
        QTRY_VERIFY(field->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("a"));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeQuickResult")));
        QVERIFY(f.still());
        QQuickItem *panel = f.find(QStringLiteral("knowledgeQuickResults"));
        QVERIFY(panel);
        // The distances are taken from the box around the field, since the field itself may end
        // above the visible lower edge.
        QQuickItem *frame = field->parentItem();
        const qreal fieldBottom = frame->mapToScene(QPointF(0, frame->height())).y();
        const QPointF panelTop = panel->mapToScene(QPointF(panel->width() / 2, 0));
        // One unit of slack for rounding: a field ending at 108 accepts a panel at 108.5 but not
        // at 110. Both values are printed on failure.
        QVERIFY2(qAbs(panelTop.y() - fieldBottom) <= 1, qPrintable(QStringLiteral("%1 %2").arg(panelTop.y()).arg(fieldBottom)));
        // Its top edge is drawn, not the header's white.
        f.grab(QStringLiteral("search-suggestions"));
        // The pixel is looked up with scene coordinates, which fits as long as the picture has one
        // pixel per scene unit. The middle of the edge is used to stay clear of the panel's
        // corners.
        const QImage shot = f.window().grabWindow();
        QVERIFY(shot.pixelColor(int(panelTop.x()), int(panelTop.y())) != QColor(Qt::white));

        QQuickItem *sort = f.find(QStringLiteral("knowledgeSortButton"));
        QVERIFY(sort);
        // Free height between the search box and the sort button: a box ending at 108 and a button
        // starting at 120 give 12. A negative value would mean that they overlap.
        const qreal band = sort->mapToScene(QPointF(0, 0)).y() - fieldBottom;
        QVERIFY2(band >= 0 && band < 30, qPrintable(QString::number(band)));
    }

    // In "Shared with me" the search bar leads with a back arrow and offers
    // no menu; the arrow, by a finger or by Tab and Return, goes back to
    // the drive with its menu.
    void sharedWithMeLeftByItsArrow_data()
    {
        // Two languages times two ways of input make four rows, such as "ko_KR keys".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("byKeys");
        for (const char *locale : {"en_US", "ko_KR"}) {
            QTest::addRow("%s touch", locale) << QString::fromLatin1(locale) << false;
            QTest::addRow("%s keys", locale) << QString::fromLatin1(locale) << true;
        }
    }
    void sharedWithMeLeftByItsArrow()
    {
        QFETCH(QString, locale);
        QFETCH(bool, byKeys);
        BrowserTab f(locale);
        QVERIFY(f.open());
        // Checked before entering the list too, so that finding the arrow later shows it came with
        // the shared view.
        QVERIFY(!f.find(QStringLiteral("knowledgeSharedBack")));
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(f.tap(QStringLiteral("knowledgeMenuEntry_shared")));
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeSharedBack")));
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("knowledgeSearchField")), "placeholderText").toString(),
                     S::current().label_shared_with_me());
        QVERIFY(!f.find(QStringLiteral("knowledgeMenuButton")));
        QQuickItem *arrow = f.find(QStringLiteral("knowledgeSharedBack"));
        QQuickItem *field = f.find(QStringLiteral("knowledgeSearchField"));
        QVERIFY(arrow->mapToScene(QPointF(arrow->width(), 0)).x() <= field->mapToScene(QPointF(0, 0)).x());
        f.grab(byKeys ? QStringLiteral("shared-arrow-keys") : QStringLiteral("shared-arrow"));
        if (byKeys) {
            // Written out instead of calling activate(), so that an arrow Tab does not reach
            // within 40 presses fails on its own line, apart from a Return that has no effect.
            for (int i = 0; i < 40 && !arrow->hasActiveFocus(); ++i)
                QTest::keyClick(&f.window(), Qt::Key_Tab);
            QVERIFY(arrow->hasActiveFocus());
            QTest::keyClick(&f.window(), Qt::Key_Return);
        } else {
            QVERIFY(f.tap(arrow));
        }
        // First the screen's state, then what is drawn from it; both are retried, as the change
        // need not be finished when the tap or key returns.
        QTRY_VERIFY(!f.screen()->isSharedWithMe());
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeMenuButton")));
        QVERIFY(!f.find(QStringLiteral("knowledgeSharedBack")));
        QTRY_COMPARE(testing::propertyOf(f.find(QStringLiteral("knowledgeSearchField")), "placeholderText").toString(),
                     S::current().label_drive());
    }

    // The filter sheet's dropdowns: closed at first under their titles; a
    // type chosen closes its dropdown and names the type, also when the
    // chosen one is tapped again; the chosen status is taken off by a tap;
    // tags stay open for more, show as chips once closed, and a chip's
    // cross takes its tag off.
    void filterDropdowns_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("byKeys");
        for (const char *locale : {"en_US", "ko_KR"}) {
            QTest::addRow("%s touch", locale) << QString::fromLatin1(locale) << false;
            QTest::addRow("%s keys", locale) << QString::fromLatin1(locale) << true;
        }
    }
    void filterDropdowns()
    {
        QFETCH(QString, locale);
        QFETCH(bool, byKeys);
        // Holds the way of input, not the language, which grab() appends itself. The names stay
        // distinct for all four rows, as in "knowledge-filter-type-open-keys-handheld-en".
        const QString lang = byKeys ? QStringLiteral("keys") : QStringLiteral("touch");
        BrowserTab f(locale);
        QVERIFY(f.open());
        QVERIFY(f.tap(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeFilterDropdown_type")));
        const S &texts = S::current();
        QCOMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_type")), texts.label_type());
        QCOMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_tags")), texts.label_tags());
        QVERIFY(!f.shown(QStringLiteral("knowledgeFilterOption_ai_ready")));
        // The tags arrive on their own time. Waiting here lets the later steps pick two of them
        // and find their options in the dropdown.
        QTRY_VERIFY(!f.container().get<TagListNotifier>().state().tags.isEmpty());
        f.grab(QStringLiteral("filter-dropdowns-") + lang);

        // A type.
        const QVariantMap pdf = f.screen()->filterTypes().value(0).toMap();
        // The option's name is built from the first type the screen offers: a value "abc" gives
        // "knowledgeFilterOption_abc". With no types the map is empty, the name ends at the
        // underscore and the wait for it fails.
        const QString type = QStringLiteral("knowledgeFilterOption_") + pdf.value(QStringLiteral("value")).toString();
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterDropdown_type"), byKeys));
        QVERIFY(f.waitFor(type));
        QVERIFY(f.activate(type, byKeys));
        QTRY_VERIFY(!f.shown(type));
        QTRY_COMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_type")), pdf.value(QStringLiteral("label")).toString());
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterDropdown_type"), byKeys));
        // Open, the dropdown shows its title again although a type is chosen; closed, it shows the
        // type's label. The steps before and after check the closed side.
        QTRY_COMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_type")), texts.label_type());
        f.grab(QStringLiteral("filter-type-open-") + lang);
        // Choosing the same type twice keeps it, unlike a status, which the second tap takes off.
        QVERIFY(f.activate(type, byKeys));
        QTRY_COMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_type")), pdf.value(QStringLiteral("label")).toString());

        // A status, then the same one again.
        const QString ready = QStringLiteral("knowledgeFilterOption_ai_ready");
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterDropdown_status"), byKeys));
        QVERIFY(f.activate(ready, byKeys));
        QTRY_VERIFY(!f.shown(ready));
        // A chosen status changes the closed title to one fixed text and not to the status's own
        // label, as a type does.
        QCOMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_status")), texts.label_status_filter());
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterDropdown_status"), byKeys));
        // The option has to exist before its property is read; until the dropdown has opened, the
        // left side is false and the right side is not evaluated.
        QTRY_VERIFY(f.shown(ready) && testing::propertyOf(f.find(ready), "checked").toBool());
        QVERIFY(f.activate(ready, byKeys));
        QTRY_VERIFY(!f.shown(ready));
        // Asked of the screen's data, because the option is no longer shown once the dropdown has
        // closed. It relies on the ready status being the first in the list.
        QVERIFY(f.screen()->filterStatuses().value(0).toMap().value(QStringLiteral("selected")) == false);

        // Two tags, the dropdown open all along; closed, their chips.
        const auto &tags = f.container().get<TagListNotifier>().state().tags;
        QVERIFY(tags.size() >= 2);
        // The ids are copied, so the names built from them below do not depend on the notifier's
        // list staying as it is.
        const QString first = tags.at(0).id;
        const QString second = tags.at(1).id;
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterDropdown_tags"), byKeys));
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterOption_") + first, byKeys));
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterOption_") + second, byKeys));
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("knowledgeFilterOption_") + second), "checked").toBool());
        QCOMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_tags")), texts.label_tags());
        // Chips belong to the closed dropdown only; while it is open the ticks on its options show
        // what is chosen.
        QVERIFY(!f.shown(QStringLiteral("knowledgeFilterChip_") + first));
        f.grab(QStringLiteral("filter-tags-open-") + lang);
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterDropdown_tags"), byKeys));
        QTRY_VERIFY(f.shown(QStringLiteral("knowledgeFilterChip_") + first));
        QVERIFY(f.shown(QStringLiteral("knowledgeFilterChip_") + second));
        // With tags chosen the closed title differs from the plain one seen while the dropdown was
        // open.
        QCOMPARE(f.textOf(QStringLiteral("knowledgeFilterDropdown_tags")), texts.knowledge_filter_tags());
        f.grab(QStringLiteral("filter-tags-chips-") + lang);
        QVERIFY(f.activate(QStringLiteral("knowledgeFilterChipRemove_") + first, byKeys));
        QTRY_VERIFY(!f.shown(QStringLiteral("knowledgeFilterChip_") + first));
        QVERIFY(f.shown(QStringLiteral("knowledgeFilterChip_") + second));
        QVERIFY(f.find(QStringLiteral("knowledgeFilterApply"))->isEnabled());
    }

    // A workspace without tags: the filter's tag section says so.
    void tagFilterWithoutTags_data() { testing::addLocaleRows(); }
    void tagFilterWithoutTags()
    {
        QFETCH(QString, locale);
        BrowserTab f(locale);
        standin::Json &tags = standin::drive::tags(f.standin());
        for (auto it = tags.begin(); it != tags.end();) {
            if (it->value("orgId", "") == testing::kStudioWorkspace.toStdString())
                it = tags.erase(it);
            else
                ++it;
        }
        QVERIFY(f.open());
        QVERIFY(f.tap(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(f.tap(QStringLiteral("knowledgeFilterDropdown_tags")));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeFilterEmpty")));
        QCOMPARE(f.textOf(QStringLiteral("knowledgeFilterEmpty")), S::current().no_tags_available());
        QVERIFY(f.find(QStringLiteral("knowledgeFilterApply"))->height() >= 40);
        // The text may lie below the sheet's visible part; the checks above do not need it in
        // view, the picture does.
        testing::scrollIntoView(f.find(QStringLiteral("knowledgeFilterScroll")), f.find(QStringLiteral("knowledgeFilterEmpty")));
        f.grab(QStringLiteral("filter-no-tags"));
    }

    // The selection bar: seven actions, each with its own icon and a
    // finger's room, side by side within the window and clear of the
    // count; rename and tag no longer look alike.
    void selectionBarTargets_data() { testing::addLocaleRows(); }
    void selectionBarTargets()
    {
        QFETCH(QString, locale);
        BrowserTab f(locale);
        QVERIFY(f.open());
        // Rows can be touched only once the list has made them, so it is scrolled until two
        // fitting ones exist. Their ids are then asked for again, as the lambda keeps none.
        QVERIFY(f.scrollUntil([&] { return f.madeRows(false, 2, true).size() == 2; }));
        const QStringList files = f.madeRows(false, 2, true);
        QVERIFY(f.holdByTouch(f.row(files.at(0))));
        // Once the selection has started by holding, a plain tap adds a row instead of opening it,
        // which brings the count to 2.
        QVERIFY(f.tap(f.row(files.at(1))));
        QTRY_COMPARE(f.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(2));
        QVERIFY(f.still());

        // Keys and icons are parallel lists in the order from left to right: "move" at index 1
        // belongs to "move_file_icon" at index 1. A new action needs an entry at the same place in
        // both.
        const QStringList keys{u"build"_qs, u"move"_qs, u"rename"_qs, u"share"_qs, u"tag"_qs, u"download"_qs, u"delete"_qs};
        const QStringList icons{u"ai_build_knowledge"_qs, u"move_file_icon"_qs, u"rename_icon"_qs, u"share_icon"_qs,
                                u"tag_title_icon"_qs, u"download_icon"_qs, u"move_trash_icon"_qs};
        QQuickItem *count = f.find(QStringLiteral("knowledgeSelectionCount"));
        // The walk from left to right starts at the close button; from then on this holds the area
        // of the action before the current one.
        QRectF previous = f.find(QStringLiteral("knowledgeSelectionClose"))->mapRectToScene(
            QRectF(0, 0, f.find(QStringLiteral("knowledgeSelectionClose"))->width(),
                   f.find(QStringLiteral("knowledgeSelectionClose"))->height()));
        QVERIFY(previous.width() >= 40 && previous.height() >= 40);
        const QRectF countArea = count->mapRectToScene(QRectF(0, 0, count->width(), count->height()));
        // The count must be readable in full, not cut off to make room for the actions.
        QVERIFY(count->property("truncated").toBool() == false);
        for (int i = 0; i < keys.size(); ++i) {
            QQuickItem *action = f.find(QStringLiteral("knowledgeSelectionAction_") + keys.at(i));
            QVERIFY2(action, qPrintable(keys.at(i)));
            const QRectF area = action->mapRectToScene(QRectF(0, 0, action->width(), action->height()));
            QVERIFY2(area.width() >= 40 && area.height() >= 40, qPrintable(keys.at(i)));
            // Half a unit is allowed for rounding between neighbours: after a right edge at 200, a
            // left edge at 199.6 passes and 199.4 fails. As each area is compared with the one
            // before, this also proves the order of the actions.
            QVERIFY2(area.left() >= previous.right() - 0.5 && area.left() >= countArea.right(), qPrintable(keys.at(i)));
            QVERIFY(area.right() <= f.window().width());
            previous = area;
            QString path;
            // An action may hold several icons of this name, of which the visible one counts. If
            // none is visible the path stays empty and the comparison below fails.
            for (QQuickItem *icon : testing::itemsNamed(action, QStringLiteral("knowledgeSelectionActionIcon"))) {
                if (icon->isVisible())
                    path = icon->property("path").toString();
            }
            QVERIFY2(path.contains(icons.at(i)), qPrintable(path));
        }
        f.grab(QStringLiteral("selection"));
    }

    // The tag sheet's add control slides in the page that creates a tag: a
    // name of blanks only can not be created; a name is sent without the
    // blanks around it, and back on the first page the new tag is offered.
    void createATagFromTheTagSheet_data() { testing::addLocaleRows(); }
    void createATagFromTheTagSheet()
    {
        QFETCH(QString, locale);
        BrowserTab f(locale);
        QVERIFY(f.open());
        QVERIFY(f.scrollUntil([&] { return !f.madeRows(false, 1, true).isEmpty(); }));
        const QString file = f.madeRows(false, 1, true).first();
        // Searched within the row, since other rows can have a button of the same name. value(0)
        // gives a null pointer when there is none, and tap() turns that into a failure.
        QVERIFY(f.tap(testing::itemsNamed(f.row(file), QStringLiteral("knowledgeItemMore")).value(0)));
        QVERIFY(f.tap(QStringLiteral("knowledgeFileSheetEntry_tag")));
        QVERIFY(f.clock().advanceUntil([&f] { return f.find(QStringLiteral("knowledgeTagSheetCurrentTitle")); }));
        QTRY_VERIFY(!f.container().get<TagListNotifier>().state().isLoading);

        // The add control stands beside the search field, on its line.
        const auto sceneArea = [](QQuickItem *item) { return item->mapRectToScene(item->boundingRect()); };
        QQuickItem *add = f.find(QStringLiteral("knowledgeTagCreate"));
        const QRectF searchArea = sceneArea(f.find(QStringLiteral("knowledgeTagSearchBox")));
        const QRectF addArea = sceneArea(add);
        QVERIFY(addArea.left() > searchArea.right());
        QVERIFY(qAbs(addArea.center().y() - searchArea.center().y()) < 2);
        QVERIFY(f.tap(add));
        QVERIFY(f.still());
        QQuickItem *title = f.find(QStringLiteral("knowledgeTagCreateTitle"));
        QVERIFY(title);
        // The horizontal place tells which page is in view: a page that has slid away starts left
        // of 0 or at 100 and beyond. The same test serves below for staying on the create page and
        // for the sheet reopened on its tags.
        QVERIFY(title->mapToScene(QPointF(0, 0)).x() >= 0 && title->mapToScene(QPointF(0, 0)).x() < 100);
        // Kept and used again for the second attempt, so the button has to outlive the slide back
        // to the first page.
        QQuickItem *create = testing::firstVisible(f.window().contentItem(), QStringLiteral("knowledgeTagCreateConfirm"));
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeTagNameField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("   "));
        // The red border shows that the blanks have reached the field and were judged, so the tap
        // that follows does not come too early.
        QTRY_VERIFY(testing::propertyOf(f.find(QStringLiteral("knowledgeTagNameBox")), "border").value<QObject *>()->property("color")
                    == AppColors::red600());
        // Sent directly, because tap() refuses a disabled item and would never put the finger on
        // it. Handling the pending events afterwards gives a wrongly sent request the chance to
        // show up.
        testing::tapByTouch(f.window(), testing::centreOf(create));
        testing::drainEvents();
        const QString tags = QStringLiteral("/v1/knowledge/tags");
        QVERIFY(f.standin().requests("POST", tags).isEmpty());
        // The three blanks from before are still in the field, so it now holds "   Launch 2030  ";
        // the request must carry "Launch 2030", without the blanks on either side.
        testing::typeText(f.window(), QStringLiteral("Launch 2030  "));
        f.grab(QStringLiteral("tag-create"));
        QVERIFY(f.tap(create));
        QTRY_COMPARE(f.standin().requests("POST", tags).size(), 1);
        QCOMPARE(f.standin().requests("POST", tags).first().json()["name"], standin::Json("Launch 2030"));
        QVERIFY(f.clock().advanceUntil(
            [&f] { return f.lastToasts().contains(S::current().toast_tag_created_success()); }));
        QVERIFY(f.still());
        // The new tag's id is not known to the test, so it is found by its name in the notifier's
        // list and copied, for use after the loop and after the sheet has been closed and
        // reopened.
        std::optional<models::TagData> made;
        for (const models::TagData &tag : f.container().get<TagListNotifier>().state().tags) {
            if (tag.name == u"Launch 2030")
                made = tag;
        }
        QVERIFY(made);
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeTagAvailable_") + made->id));
        QVERIFY(f.find(QStringLiteral("knowledgeTagSheetCurrentTitle")));
        // Success empties the field, so the next name starts from nothing; a refusal, checked
        // further down, leaves the text in place.
        QCOMPARE(f.find(QStringLiteral("knowledgeTagNameField"))->property("text").toString(), QString());

        // The same name again: the service refuses it, the page says why
        // and keeps the name for another try.
        QVERIFY(f.tap(add));
        QVERIFY(f.still());
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeTagNameField"))->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Launch 2030"));
        QVERIFY(f.tap(create));
        QVERIFY(f.clock().advanceUntil([&f] { return f.lastToasts().contains(S::current().error_tag_exists()); }));
        // Requests add up over the test: the accepted one and the refused one make two, so the
        // refusal was not followed by a silent repeat.
        QTRY_COMPARE(f.standin().requests("POST", tags).size(), 2);
        QVERIFY(f.still());
        QCOMPARE(f.find(QStringLiteral("knowledgeTagNameField"))->property("text").toString(), QStringLiteral("Launch 2030"));
        QVERIFY(title->mapToScene(QPointF(0, 0)).x() >= 0 && title->mapToScene(QPointF(0, 0)).x() < 100);
        QVERIFY(create->isEnabled());

        // Left from the create page, the sheet opens again on its tags.
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("knowledgeTagSheetCurrentTitle")));
        QVERIFY(f.still());
        // The row is looked up anew by its id instead of keeping the item from the first time, as
        // the list may have made its rows again in the meantime.
        QVERIFY(f.tap(testing::itemsNamed(f.row(file), QStringLiteral("knowledgeItemMore")).value(0)));
        QVERIFY(f.tap(QStringLiteral("knowledgeFileSheetEntry_tag")));
        QVERIFY(f.clock().advanceUntil([&f] { return f.find(QStringLiteral("knowledgeTagSheetCurrentTitle")); }));
        QVERIFY(f.still());
        const qreal manageX = f.find(QStringLiteral("knowledgeTagSheetCurrentTitle"))->mapToScene(QPointF(0, 0)).x();
        QVERIFY(manageX >= 0 && manageX < 100);
        QTRY_VERIFY(f.find(QStringLiteral("knowledgeTagAvailable_") + made->id));
    }

    // A failed file's status opens the error dialog: a tap beside it and
    // Cancel leave it be; Try Again closes it and asks for processing again.
    void failedStatusErrorDialog_data() { testing::addLocaleRows(); }
    void failedStatusErrorDialog()
    {
        QFETCH(QString, locale);
        BrowserTab f(locale);
        // A file of the top level, the newest, whose processing failed.
        QString failed;
        // Only the first match is changed, since the id is no longer empty after it. A missing
        // folderId counts as null and so as the top level, folders are passed over, and the file
        // must have its ragFlag set.
        for (standin::Json &item : standin::drive::items(f.standin())) {
            if (failed.isEmpty() && item.value("orgId", "") == testing::kStudioWorkspace.toStdString()
                && item.value("folderId", standin::Json()).is_null() && item.value("mimeType", "") != "folder"
                && item.value("ragFlag", false)) {
                failed = QString::fromStdString(item.value("id", ""));
                item["status"] = "failed";
                item["document"]["memo"] = "The file could not be read.";
                // A date far ahead puts the file at the top of a list sorted by newest, so its row
                // is there without scrolling.
                item["sourceCreatedAt"] = "2030-01-01T00:00:00.000Z";
            }
        }
        QVERIFY(!failed.isEmpty());
        QVERIFY(f.open());
        QTRY_VERIFY(f.row(failed));
        QQuickItem *chip = testing::itemsNamed(f.row(failed), QStringLiteral("knowledgeStatusChip")).value(0);
        QVERIFY(f.tap(chip));
        QVERIFY(f.waitFor(QStringLiteral("knowledgeErrorDetail")));
        QCOMPARE(f.textOf(QStringLiteral("knowledgeErrorTitle")), S::current().status_chunk_failed_title());
        QCOMPARE(f.textOf(QStringLiteral("knowledgeErrorDetail")),
                 S::current().error_type_label() + QStringLiteral(" : The file could not be read."));
        QCOMPARE(f.textOf(QStringLiteral("knowledgeErrorRetry")), S::current().btn_try_again());
        f.grab(QStringLiteral("error-dialog"));

        const QString retry = QStringLiteral("/v1/documents/retry-rag");
        // A bare point near the top of the window, outside the dialog, so there is no item to hand
        // to tap().
        testing::tapByTouch(f.window(), QPoint(195, 60));
        QVERIFY(f.still());
        QVERIFY(f.find(QStringLiteral("knowledgeErrorDetail")));
        QVERIFY(f.tap(QStringLiteral("knowledgeErrorCancel")));
        QTRY_VERIFY(!f.find(QStringLiteral("knowledgeErrorDetail")));
        // Asked once after both ways of leaving the dialog alone, so it covers the tap beside it
        // as well as Cancel.
        QVERIFY(f.standin().requests("POST", retry).isEmpty());

        QVERIFY(f.tap(chip));
        QVERIFY(f.tap(QStringLiteral("knowledgeErrorRetry")));
        QTRY_VERIFY(!f.find(QStringLiteral("knowledgeErrorDetail")));
        QTRY_COMPARE(f.standin().requests("POST", retry).size(), 1);
        // The request names the file by its document id, not by the item id used for the row, so
        // the one is looked up from the other. Searching the raw body leaves the shape of the JSON
        // open.
        QVERIFY(f.standin().requests("POST", retry).first().body.contains(
            f.drive().value(failed).documentId.toUtf8()));
    }
};

// The .moc include after this is needed because a Q_OBJECT class defined in a .cpp file gets its
// meta-object code only that way; without it the program does not link.
KESTRUM_REGISTER_TEST(TestKnowledgeBrowserStates)
#include "tst_knowledge_browser_states.moc"
