// The handheld agents tab on a phone, driven as a person does: the filter
// sheet narrows the list to one's own active agents, a new agent goes out
// with exactly the tool and the blocked word that were chosen, an edit of
// only its name sends back the stored model and temperature, and the
// agent is shared with a workspace member as a viewer. The filter sheet's
// Reset and Cancel leave the list alone, and a choice made from the
// keyboard keeps the focus. The share tab tells the access scope. The
// model sheet shows six models until it is unfolded. The screens are
// grabbed in English and Korean.

#include "harness/api_test_env.h"
#include "harness/handheld_settings.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"
#include "standin/request.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

// Both are route patterns, with :id in the place of an agent's own id, so one pattern gathers the
// requests made for different agents. In this test a POST to the collection creates an agent and a
// PATCH to the item edits one.
const QString kAgentCollection = QStringLiteral("/v1/agent");
const QString kAgentItem = QStringLiteral("/v1/agent/:id");

// Minji's active agents in the stand-in's data.
const QStringList kMyActiveAgents{QStringLiteral("HR 도우미"), QStringLiteral("Sales Co-Pilot"),
                                  QStringLiteral("Operations Desk"), QStringLiteral("디자인 리뷰어"),
                                  QStringLiteral("Meeting Notes"), QStringLiteral("Blog Writer"),
                                  QStringLiteral("QA 체크리스트")};

// Searches that name no parent start here, at the item that holds everything the window draws, so
// they are not limited to the page in front.
QQuickItem *root(testing::SignedInApp &app)
{
    return app.window().contentItem();
}

// A null `within` means the whole window, not an empty result. isVisible() is false for an item
// with a hidden ancestor, but true for one that is scrolled out of view or fully transparent, so
// being in this list does not mean a click can reach the item. The list is a snapshot of pointers
// it does not own: look items up again after a sheet closes or a list reloads.
QList<QQuickItem *> visibleNamed(testing::SignedInApp &app, const QString &name, QQuickItem *within = nullptr)
{
    QList<QQuickItem *> shown;
    for (QQuickItem *item : testing::itemsNamed(within ? within : root(app), name)) {
        if (item->isVisible())
            shown.append(item);
    }
    return shown;
}

// The first visible item called `name` whose text is `text`.
QQuickItem *withText(testing::SignedInApp &app, const QString &name, const QString &text, QQuickItem *within = nullptr)
{
    // The text has to match exactly, case included, and the first match in search order wins. An
    // item without a `text` property reads as an empty string, so it can match only an empty
    // `text`.
    for (QQuickItem *item : visibleNamed(app, name, within)) {
        if (item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

// Takes the first visible match below `within`, or null when there is none. Through visibleNamed()
// a null `within` widens the search to the whole window, so a parent that was not found can still
// lead to a match elsewhere; check the parent first where that matters.
QQuickItem *inside(testing::SignedInApp &app, QQuickItem *within, const QString &name)
{
    const auto found = visibleNamed(app, name, within);
    return found.isEmpty() ? nullptr : found.first();
}

// Returns false at the first step that fails, so a caller's single QVERIFY covers the whole way to
// a filled agent list.
bool openAgentsTab(testing::SignedInApp &app)
{
    if (!app.waitFor(QStringLiteral("homeScreen")))
        return false;
    // The home screen can be there while navigation is still under way, so the tap on the tab
    // waits until the navigator reports that it has settled, for at most 10 seconds.
    if (!QTest::qWaitFor([&app] { return app.app().navigatorSettled(); }, 10000))
        return false;
    const auto tabs = testing::itemsNamed(root(app), QStringLiteral("bottomTab"));
    // The agents tab is the fourth, index 3. The size is tested first because at() must not be
    // called with an index past the end; with three tabs or fewer the function returns false
    // instead.
    if (tabs.size() < 4 || !app.click(tabs.at(3)))
        return false;
    // The page alone is not enough: callers read the card names or search right afterwards, so the
    // first card is waited for as well.
    return app.waitFor(QStringLiteral("agentListPage")) && app.waitFor(QStringLiteral("agentCard"));
}

// The agents tab, then the create page's empty form, settled.
bool openNewAgentForm(testing::SignedInApp &app)
{
    // The order matters, as && stops at the first failure: the create button belongs to the agents
    // tab, and the form has to be at rest before callers take positions from it for clicks and
    // swipes.
    return openAgentsTab(app) && app.click(QStringLiteral("agentCreateButton"))
        && app.waitFor(QStringLiteral("agentFormPage")) && testing::waitUntilStill(app.window());
}

// Clicks a field and types into it.
bool typeInto(testing::SignedInApp &app, QQuickItem *field, const QString &text)
{
    // The click gives the field the focus and sets the cursor; the keys then go to the window,
    // which passes them to whatever has the focus. Text already in the field stays, and the new
    // text goes in at the cursor. True means that the click worked, not that the field took the
    // text.
    if (!app.click(field))
        return false;
    testing::typeText(app.window(), text);
    return true;
}

// The items from the top of the screen down (a list that reuses its cards
// keeps them in no order of their own).
QList<QQuickItem *> topDown(QList<QQuickItem *> items)
{
    // Sorts by the scene position of each item's top edge, since y() is relative to the parent and
    // would not compare between items with different parents. Items at the same height keep the
    // order they came in. The list is taken by value, so the caller's own list stays as it was.
    std::stable_sort(items.begin(), items.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return items;
}

// The names of the agent cards shown, from the top of the list down.
QStringList shownCardNames(testing::SignedInApp &app)
{
    // Names only the cards that exist as visible items. A list that builds its cards on demand has
    // them just for the part around the viewport, so this can be fewer than all agents that match.
    QStringList names;
    for (QQuickItem *card : topDown(visibleNamed(app, QStringLiteral("agentCard"))))
        names.append(card->property("text").toString());
    return names;
}

// Gives the body of the latest matching request, or a null value when none was made. Callers
// therefore wait until the request has been recorded before they read fields from the result.
standin::Json lastBody(testing::SignedInApp &app, QByteArrayView method, const QString &path)
{
    const auto requests = app.standin().requests(method, path);
    return requests.isEmpty() ? standin::Json() : requests.last().json();
}

// A member row of the share sheet names `name`.
bool sheetShowsMember(testing::SignedInApp &app, const QString &name)
{
    // Also false when the sheet is closed or its rows have not loaded yet. To prove that a member
    // was removed, a test has to check as well that the sheet is still open, as
    // removalAskedOverTheShareSheet() does.
    const QList<QQuickItem *> rows = visibleNamed(app, QStringLiteral("agentShareMember"));
    return std::any_of(rows.cbegin(), rows.cend(),
                       [&name](QQuickItem *row) { return row->property("memberName").toString() == name; });
}

// The filter option (or other named item) that holds the keyboard focus.
QQuickItem *focusedNamed(testing::SignedInApp &app, const QString &name)
{
    // The focus may sit on an item inside the option, so the search climbs from the focused item
    // through its parents to the first one with this name. The result is null when nothing has the
    // focus or no ancestor carries the name.
    for (QQuickItem *item = app.window().activeFocusItem(); item; item = item->parentItem()) {
        if (item->objectName() == name)
            return item;
    }
    return nullptr;
}

// A closed filter section tells its choice in a summary, so this list shows both what is chosen
// and which sections are closed. With the default choices it holds just the order, "Recently
// Updated".
QStringList shownSummaries(testing::SignedInApp &app)
{
    QStringList texts;
    for (QQuickItem *summary : visibleNamed(app, QStringLiteral("agentFilterSummary")))
        texts.append(summary->property("text").toString());
    return texts;
}

// The model cards shown in the model sheet, from the top down.
QList<QQuickItem *> shownModelCards(testing::SignedInApp &app)
{
    // Cards folded away are not visible and so are left out; the index of a card here is its
    // position on the screen, counted from the top.
    return topDown(visibleNamed(app, QStringLiteral("agentModelCard")));
}

// With `onlyChecked` the result is the chosen model, but only while its card is shown: a chosen
// model among the folded ones gives an empty list, which modelSheetFoldsAfterSixModels() relies
// on.
QStringList shownModelNames(testing::SignedInApp &app, bool onlyChecked = false)
{
    QStringList names;
    for (QQuickItem *card : shownModelCards(app)) {
        if (!onlyChecked || card->property("checked").toBool())
            names.append(card->property("text").toString());
    }
    return names;
}

// Whether `item` lies wholly within the visible part of the flickable `view`.
bool withinView(QQuickItem *view, QQuickItem *item)
{
    // Both rectangles are mapped to the scene so that they can be compared whatever the nesting
    // and scroll position. Touching edges count as inside, but an item taller or wider than the
    // view can never pass.
    const QRectF shown = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    const QRectF at = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return shown.contains(at);
}

// Swipes the flickable `view` up by touch until `item` shows wholly in it.
bool swipeUntilShown(testing::SignedInApp &app, QQuickItem *view, QQuickItem *item)
{
    // Each swipe starts at the middle of the view and moves the finger 200 pixels up. The position
    // is tested before each swipe, so an item already in view causes none, and the limit of six
    // ends the loop when the content can move no further. Waiting for rest matters because a flick
    // goes on after the finger lifts. Swipes go one way only: an item above the view is not
    // brought back.
    const QPoint from = testing::centreOf(view);
    for (int i = 0; i < 6 && !withinView(view, item); ++i) {
        if (!testing::dragByTouch(app.window(), app.clock(), from, from - QPoint(0, 200), 10, 16)
            || !testing::waitUntilStill(app.window()))
            return false;
    }
    return withinView(view, item);
}

} // namespace

// Each test function starts its own SignedInApp and then runs as one ordered sequence; a slot
// ending in _data supplies the rows for the slot of the same name. After a step that moves things,
// waitUntilStill() comes before the next click, because a click aims at where the item is at that
// moment. The QTRY checks wait for answers and closing sheets, while a plain QVERIFY or QCOMPARE
// looks once.
class TestAgentScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One long sequence in which later steps need earlier ones: the filter stays applied while the
    // agent is created, so finding it again shows that it counts as the user's own and active, and
    // the body sent on creation is what the later edit is compared with.
    void filterCreateEditShare()
    {
        // The user is fixed to Minji because the Owner filter is checked against kMyActiveAgents,
        // the list of her agents.
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = QStringLiteral("en_US"), .userId = testing::kMinjiId});
        QVERIFY(openAgentsTab(app));
        QVERIFY(!app.find(QStringLiteral("agentFilterDot")));

        // My active agents: Status → Active, Role → Owner, Apply.
        QVERIFY(app.click(QStringLiteral("agentFilterButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentFilterSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterSectionHeader"), QStringLiteral("Status"))));
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterOption"), QStringLiteral("Active"))));
        // The sections open one at a time, so after this click only the options of Role are
        // visible. That is why the count that follows is three and not the sum of both sections.
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterSectionHeader"), QStringLiteral("Role"))));
        // Opening Role closed Status, which now tells its choice.
        QCOMPARE(visibleNamed(app, QStringLiteral("agentFilterOption")).size(), 3);
        QVERIFY(withText(app, QStringLiteral("agentFilterSummary"), QStringLiteral("Active")));
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterOption"), QStringLiteral("Owner"))));
        // Reset is offered only once a choice differs from the defaults;
        // filterSheetKeepsOrAppliesChoices() checks that it is absent before that.
        QVERIFY(app.find(QStringLiteral("agentFilterReset")));
        QVERIFY(app.click(QStringLiteral("agentFilterApply")));
        QTRY_VERIFY(!app.find(QStringLiteral("agentFilterSheetBody")));
        QVERIFY(app.find(QStringLiteral("agentFilterDot")));
        // The list has to hold a card before the loops below run: over an empty list they would
        // pass without checking anything.
        QTRY_VERIFY(!shownCardNames(app).isEmpty());
        // Checks that no foreign or inactive agent is shown, not that all seven of kMyActiveAgents
        // are, since cards further down may not exist as items yet.
        for (const QString &name : shownCardNames(app))
            QVERIFY2(kMyActiveAgents.contains(name), qPrintable(name));
        for (QQuickItem *status : visibleNamed(app, QStringLiteral("agentStatusText")))
            QCOMPARE(status->property("text").toString(), QStringLiteral("Active"));
        // Nothing of the filter went to the service.
        for (const auto &request : app.standin().requests("GET", kAgentCollection))
            QVERIFY(!request.query.hasQueryItem(QStringLiteral("status")));

        // A new agent with one tool and one blocked word.
        QVERIFY(app.click(QStringLiteral("agentCreateButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentFormPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The pointer is kept for the whole stay on the form to follow the button as fields are
        // filled in: disabled when empty, still disabled with only a name, enabled once there are
        // instructions too.
        QQuickItem *save = app.find(QStringLiteral("agentFormSave"));
        QVERIFY(save && !save->isEnabled());
        // "agentNameField" names the frame around the input, so the text input itself is looked up
        // inside it. "agentInstructionsField", used below, is typed into directly.
        QVERIFY(typeInto(app, inside(app, app.find(QStringLiteral("agentNameField")), QStringLiteral("agentFieldInput")),
                         QStringLiteral("Helper")));
        QVERIFY(!save->isEnabled()); // no instructions yet
        // The instructions lie below the fold: the page is scrolled to them first.
        testing::scrollIntoView(app.find(QStringLiteral("agentFormScroll")), app.find(QStringLiteral("agentInstructionsField")));
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentInstructionsField")), QStringLiteral("Be kind")));
        QTRY_VERIFY(save->isEnabled());

        QQuickItem *tools = app.find(QStringLiteral("agentToolsCard"));
        // The tools card starts folded. Its header opens it, and the switches can be found only
        // after that, so the test waits for one to appear and then for the card to stop growing
        // before it clicks.
        QVERIFY(app.click(inside(app, tools, QStringLiteral("agentAdvancedHeader"))));
        QTRY_VERIFY(inside(app, tools, QStringLiteral("agentToolSwitch")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(withText(app, QStringLiteral("agentToolSwitch"), QStringLiteral("Web Search"), tools)));

        QQuickItem *safety = app.find(QStringLiteral("agentSafetyCard"));
        QVERIFY(app.click(inside(app, safety, QStringLiteral("agentAdvancedSwitch")))); // on, and open
        QTRY_VERIFY(inside(app, safety, QStringLiteral("agentTagField")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The search narrows step by step, from the safety card to the keyword input to its button
        // and field, so that an add button or tag field belonging to another part of the card is
        // not taken by mistake.
        QQuickItem *keywordInput = inside(app, safety, QStringLiteral("agentKeywordInput"));
        QQuickItem *add = inside(app, keywordInput, QStringLiteral("agentTagAdd"));
        QVERIFY(add && !add->isEnabled());
        // The spaces around the word are deliberate: typed as "  salary ", it has to arrive in the
        // request as "salary", which the check of blocked_keywords below compares exactly.
        QVERIFY(typeInto(app, inside(app, keywordInput, QStringLiteral("agentTagField")), QStringLiteral("  salary ")));
        QVERIFY(app.click(add));
        QTRY_COMPARE(visibleNamed(app, QStringLiteral("agentKeywordChip"), safety).size(), 1);
        QVERIFY(app.click(withText(app, QStringLiteral("agentGuardrailSwitch"),
                                   QStringLiteral("Blocked Words"), safety)));

        QVERIFY(app.click(save));
        // Waits for the request to be recorded, since lastBody() on the next line would otherwise
        // return a null value.
        QTRY_COMPARE(app.standin().requests("POST", kAgentCollection).size(), qsizetype(1));
        const standin::Json created = lastBody(app, "POST", kAgentCollection);
        QCOMPARE(created.value("name", std::string()), std::string("Helper"));
        QCOMPARE(created.value("instructionPrompt", std::string()), std::string("Be kind"));
        // The array is compared as a whole, so a tool that was not switched on but sent all the
        // same would fail the test, as would a missing one.
        QCOMPARE(created["agentTools"], standin::Json::array({"web_search"}));
        const standin::Json &guardrail = created["guardrailConfig"];
        QCOMPARE(guardrail["blocked_keywords"], standin::Json::array({"salary"}));
        // Rules that were left alone still go out, as empty arrays and as false, and are not
        // simply absent from the body.
        QCOMPARE(guardrail["denied_topics"], standin::Json::array());
        QCOMPARE(guardrail["pii_handling"], standin::Json::array());
        QCOMPARE(guardrail["prompt_injection_detection"], standin::Json(false));
        // The form has to be gone before the search below, because the search field belongs to the
        // list page that it covers.
        QTRY_VERIFY(!app.find(QStringLiteral("agentFormPage")));

        // The new agent is one of mine: searched for, the filtered list shows
        // it. Only its name is edited.
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentSearchField")), QStringLiteral("Helper")));
        // Typing alone sends no search: it is delayed by 500 ms on the app's clock, which the test
        // moves forward itself. Without this step the list would not be searched for the typed
        // text.
        app.clock().advance(500);
        QTRY_VERIFY(withText(app, QStringLiteral("agentCard"), QStringLiteral("Helper")));
        QQuickItem *card = withText(app, QStringLiteral("agentCard"), QStringLiteral("Helper"));
        // The edit button is looked up inside the card of this agent, because each card has its
        // own and the first one in the window could belong to another agent.
        QVERIFY(app.click(inside(app, card, QStringLiteral("agentEditButton"))));
        QVERIFY(app.waitFor(QStringLiteral("agentFormPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(app.textOf(QStringLiteral("agentFormTitle")), QStringLiteral("Helper"));
        QQuickItem *name = inside(app, app.find(QStringLiteral("agentNameField")), QStringLiteral("agentFieldInput"));
        QVERIFY(app.click(name));
        // The click may set the cursor anywhere in the name. End moves it behind the last
        // character, so that " Bot" turns "Helper" into "Helper Bot" and does not land in the
        // middle.
        QTest::keyClick(&app.window(), Qt::Key_End);
        testing::typeText(app.window(), QStringLiteral(" Bot"));
        QVERIFY(app.click(QStringLiteral("agentFormSave")));
        QTRY_COMPARE(app.standin().requests("PATCH", kAgentItem).size(), qsizetype(1));
        const standin::Json edited = lastBody(app, "PATCH", kAgentItem);
        QCOMPARE(edited.value("name", std::string()), std::string("Helper Bot"));
        // The model and temperature are compared with what the creation sent, not with fixed
        // values, so the check holds whatever the defaults are. It fails if an edit of the name
        // drops or changes either of them.
        QCOMPARE(edited["model"], created["model"]);
        QCOMPARE(edited["temperature"], created["temperature"]);
        QCOMPARE(edited["agentTools"], standin::Json::array({"web_search"}));
        QTRY_VERIFY(!app.find(QStringLiteral("agentFormPage")));

        // Shared with Daniel, a workspace member, as a viewer.
        QTRY_VERIFY(withText(app, QStringLiteral("agentCard"), QStringLiteral("Helper Bot")));
        QVERIFY(app.click(withText(app, QStringLiteral("agentCard"), QStringLiteral("Helper Bot"))));
        QVERIFY(app.waitFor(QStringLiteral("agentDetailPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(withText(app, QStringLiteral("agentDetailTab"), QStringLiteral("Share"))));
        // Not shared with the workspace, the tab says so.
        QTRY_COMPARE(app.textOf(QStringLiteral("agentShareAccessScope")), QStringLiteral("Only invited members"));
        QVERIFY(app.click(QStringLiteral("agentShareOpen")));
        QVERIFY(app.waitFor(QStringLiteral("agentShareSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Opening the share controls makes no share link.
        QCOMPARE(app.standin().requests("POST", QStringLiteral("/v1/agent/:id/share-link")).size(), qsizetype(0));
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentShareSearch")), QStringLiteral("Daniel")));
        app.clock().advance(1000);
        QVERIFY(app.waitFor(QStringLiteral("agentShareResult")));
        // Tapping the result is all it takes to share: no role is picked and nothing is confirmed,
        // and the request that follows carries "viewer" as the role.
        QVERIFY(app.click(QStringLiteral("agentShareResult")));
        QTRY_COMPARE(app.standin().requests("POST", QStringLiteral("/v1/agent/:id/members")).size(), qsizetype(1));
        const standin::Json shared = lastBody(app, "POST", QStringLiteral("/v1/agent/:id/members"));
        QCOMPARE(shared.value("entityId", std::string()), std::string("usr_01HX3KA7QF"));
        QCOMPARE(shared.value("entityType", std::string()), std::string("user"));
        QCOMPARE(shared.value("role", std::string()), std::string("viewer"));
        // The row appears only after the member has been added and the sheet has caught up, so
        // this check is given 10 seconds in place of the 5 that QTRY_VERIFY allows.
        QTRY_VERIFY_WITH_TIMEOUT(sheetShowsMember(app, QStringLiteral("Daniel Park")), 10000);
    }

    // Removing a member from the share sheet asks first: the question shows
    // over the open sheet and its button takes the tap, which removes the
    // member while the sheet stays open.
    // A finger that lands in one of the form's text boxes and swipes up
    // scrolls the form, as it does anywhere else on it; a box holding more
    // than it shows scrolls its own text first.
    void aSwipeInATextBoxScrollsTheForm_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("longText");
        // This row starts the swipe on a button and not in a text box. It gives the ordinary
        // behaviour that the two rows with short text have to match.
        QTest::newRow("beside the boxes") << "agentTemplateButton" << false;
        QTest::newRow("description") << "agentDescriptionField" << false;
        QTest::newRow("instructions") << "agentInstructionsField" << false;
        QTest::newRow("instructions longer than the box") << "agentInstructionsField" << true;
    }
    // Puts the box at mid-screen, swipes up from its centre and compares how far the form has
    // scrolled. With long text, the box's own view has to reach its end before the form moves.
    void aSwipeInATextBoxScrollsTheForm()
    {
        QFETCH(QString, box);
        QFETCH(bool, longText);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = QStringLiteral("en_US"), .userId = testing::kMinjiId});
        QVERIFY(openNewAgentForm(app));
        QQuickItem *scroll = app.find(QStringLiteral("agentFormScroll"));
        QVERIFY(scroll);
        QQuickItem *field = app.find(box);
        if (box == QStringLiteral("agentDescriptionField"))
            field = inside(app, field, QStringLiteral("agentFieldInput"));
        QVERIFY(field);
        if (longText) {
            // Thirty sentences joined by spaces make one wrapped paragraph, with no line break to
            // type, that is taller than the box.
            QStringList lines;
            for (int i = 1; i <= 30; ++i)
                lines << QStringLiteral("Line %1 of what the agent does.").arg(i);
            testing::scrollIntoView(scroll, field);
            QVERIFY(typeInto(app, field, lines.join(u' ')));
            // Takes the focus out of the box after typing, so the swipe starts on a box that is
            // not being edited, as in the other rows.
            scroll->forceActiveFocus();
        }
        // The box in the lower half of the screen, room to swipe up.
        const auto y = [](QQuickItem *view) { return view->property("contentY").toReal(); };
        QQuickItem *content = scroll->property("contentItem").value<QQuickItem *>();
        // Scrolls the form so that the top of the box is half a view below the top. With a box at
        // 900 in the content and a view 600 high, contentY becomes 600 and the box starts at 300.
        // A box in the first half view would give a negative value, so the result is held at 0.
        // Mapping to the content item makes the position independent of the current scrolling.
        scroll->setProperty("contentY", std::max(0.0, field->mapToItem(content, QPointF()).y() - scroll->height() / 2));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Read only after the form has come to rest, so that movement left over from positioning
        // is not counted as the effect of the swipe.
        const qreal before = y(scroll);
        const QPoint from = testing::centreOf(field);
        QVERIFY(testing::dragByTouch(app.window(), app.clock(), from, from - QPoint(0, 240), 12, 16));
        QVERIFY(testing::waitUntilStill(app.window()));
        if (!longText) {
            // The finger travels 240 pixels but only more than 100 are asked for, as part of the
            // way is used up before a touch counts as a drag. Starting from 300, for example, the
            // form has to end beyond 400.
            QVERIFY2(y(scroll) > before + 100, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(y(scroll))));
        } else {
            // The box's own text moved; swiped again once it is at its end,
            // the form moves.
            QQuickItem *inner = field->parentItem()->parentItem(); // the box's own scrolling view
            // A Flickable puts its children under a content item of its own, so the view is two
            // parents up from the text editor: first the content item, then the view.
            QVERIFY(inner);
            QTRY_VERIFY(y(inner) > 0);
            // One swipe need not bring the text to its end, so up to six more follow from the same
            // point on the screen. The loop stops as soon as the form has moved by more than 100,
            // which keeps it from scrolling the box away from under the finger.
            for (int i = 0; i < 6 && y(scroll) <= before + 100; ++i) {
                QVERIFY(testing::dragByTouch(app.window(), app.clock(), from, from - QPoint(0, 240), 12, 16));
                QVERIFY(testing::waitUntilStill(app.window()));
            }
            // A view is at its end when contentY equals contentHeight minus its height; one pixel
            // is allowed for rounding. With 500 of text in a view of 200, that means at least 299.
            // Together with the next check it shows that the form took over only once the text had
            // no further to go.
            QVERIFY(y(inner) >= inner->property("contentHeight").toReal() - inner->height() - 1);
            QVERIFY(y(scroll) > before + 100);
        }
    }

    // Leaving an edited agent asks first: "Continue editing" keeps the form
    // as typed, "Discard changes" leaves it.
    void leavingAnEditAsks_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keepEditing");
        QTest::newRow("en") << "en_US" << "Continue editing";
        QTest::newRow("ko") << "ko_KR" << "계속 편집";
    }
    // Goes through the same question twice on one form: the secondary button stays, the primary
    // one leaves. The second round also shows that answering once does not switch the question
    // off.
    void leavingAnEditAsks()
    {
        QFETCH(QString, locale);
        QFETCH(QString, keepEditing);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(openAgentsTab(app));
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentSearchField")), QStringLiteral("Sales")));
        app.clock().advance(500);
        QTRY_VERIFY(withText(app, QStringLiteral("agentCard"), QStringLiteral("Sales Co-Pilot")));
        QVERIFY(app.click(withText(app, QStringLiteral("agentCard"), QStringLiteral("Sales Co-Pilot"))));
        QVERIFY(app.waitFor(QStringLiteral("agentDetailPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("agentDetailEdit")));
        QVERIFY(app.waitFor(QStringLiteral("agentFormPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QQuickItem *name = inside(app, app.find(QStringLiteral("agentNameField")), QStringLiteral("agentFieldInput"));
        QVERIFY(typeInto(app, name, QStringLiteral("!")));
        // The exact text also proves that the typed character went in at the end, behind the
        // stored name, and that the form now differs from the stored agent.
        QTRY_COMPARE(name->property("text").toString(), QStringLiteral("Sales Co-Pilot!"));

        QVERIFY(app.click(QStringLiteral("agentFormBack")));
        QVERIFY(app.waitFor(QStringLiteral("dialogSecondary")));
        QCOMPARE(app.textOf(QStringLiteral("dialogSecondary")), keepEditing);
        QVERIFY(testing::waitUntilStill(app.window()));
        // Waits for the dialog to come to rest first, as a picture taken earlier would catch it
        // half open. The file name ends in the first two letters of the locale, so "en_US" gives
        // "en"; the test itself asks only that a picture was made.
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-discard-handheld-") + locale.left(2)).isEmpty());
        QVERIFY(app.click(QStringLiteral("dialogSecondary")));
        QTRY_VERIFY(!app.find(QStringLiteral("dialogSecondary")));
        QVERIFY(app.find(QStringLiteral("agentFormPage")));
        // Uses the same `name` item as before the dialog, so the check covers the form that was
        // open all along and not one loaded anew.
        QCOMPARE(name->property("text").toString(), QStringLiteral("Sales Co-Pilot!"));

        QVERIFY(app.click(QStringLiteral("agentFormBack")));
        QVERIFY(app.waitFor(QStringLiteral("dialogPrimary")));
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        QTRY_VERIFY(!app.find(QStringLiteral("agentFormPage")));
    }

    // Each tool row's question mark tells what the tool does, and the
    // instruction override rule's tells what it blocks.
    void formTipsTellWhatTheyDo_data()
    {
        // The expected texts are looked for as parts of what the bubble shows, so a row may hold
        // just the beginning of a sentence, as the English ones do.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("webSearch");
        QTest::addColumn<QString>("override");
        QTest::addColumn<QString>("example");
        QTest::newRow("en") << "en_US" << "Searches the web for real-time news" << "Detects and blocks attempts to"
                            << "• e.g. \"ignore previous instructions\"";
        QTest::newRow("ko") << "ko_KR" << "현재 정보, 뉴스 및 실시간 데이터를 위해 웹을 검색합니다."
                            << "에이전트 명령을 재정의하려는 시도를 감지하고 차단합니다." << "• 예: \"이전 지시사항을 무시하세요\"";
    }
    void formTipsTellWhatTheyDo()
    {
        QFETCH(QString, locale);
        QFETCH(QString, webSearch);
        QFETCH(QString, override);
        QFETCH(QString, example);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale, .userId = testing::kMinjiId});
        QVERIFY(openNewAgentForm(app));
        QQuickItem *scroll = app.find(QStringLiteral("agentFormScroll"));
        // The texts of the open bubble behind a question mark.
        const auto bubbleText = [](QQuickItem *trigger) {
            // The bubble is reached through a property of the question mark, because a popup is
            // not among the child items of what opens it. A missing or closed bubble gives an
            // empty string, so the same function serves to wait for it to open and to close.
            auto *bubble = trigger->property("bubble").value<QObject *>();
            if (!bubble || !bubble->property("opened").toBool())
                return QString();
            QStringList texts;
            // Walks the bubble's items level by level. A hidden item is skipped together with
            // everything below it, so only text that can be seen is collected. inherits() is used
            // because a Text type defined in QML has a class name of its own but still derives
            // from QQuickText.
            QList<QQuickItem *> items{bubble->property("contentItem").value<QQuickItem *>()};
            while (!items.isEmpty()) {
                QQuickItem *item = items.takeFirst();
                if (!item || !item->isVisible())
                    continue;
                if (item->inherits("QQuickText"))
                    texts << item->property("text").toString();
                items << item->childItems();
            }
            return texts.join(u'\n');
        };

        QQuickItem *tools = app.find(QStringLiteral("agentToolsCard"));
        testing::scrollIntoView(scroll, tools);
        QVERIFY(testing::waitUntilStill(app.window()));
        // The card starts folded, and its question marks are counted only after it has been
        // opened, one for each of the four tools.
        QVERIFY(app.click(inside(app, tools, QStringLiteral("agentAdvancedHeader"))));
        QVERIFY(testing::waitUntilStill(app.window()));
        const QList<QQuickItem *> toolTips = visibleNamed(app, QStringLiteral("agentToolTip"), tools);
        QCOMPARE(toolTips.size(), 4);
        testing::scrollIntoView(scroll, toolTips.first());
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(toolTips.first()));
        QTRY_VERIFY(bubbleText(toolTips.first()).contains(webSearch));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-form-tool-tip-handheld-") + locale.left(2)).isEmpty());
        // Closes the first bubble and waits until it is gone, so that the clicks on the safety
        // card do not meet a popup that is still open.
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(bubbleText(toolTips.first()).isEmpty());

        QQuickItem *safety = app.find(QStringLiteral("agentSafetyCard"));
        testing::scrollIntoView(scroll, safety);
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(inside(app, safety, QStringLiteral("agentAdvancedHeader"))));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Searched within the injection row, since a tip found anywhere in the form would not show
        // that it belongs to this rule.
        QQuickItem *overrideTip = inside(app, app.find(QStringLiteral("agentInjectionRow")), QStringLiteral("agentGuardrailTip"));
        QVERIFY(overrideTip);
        testing::scrollIntoView(scroll, overrideTip);
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(overrideTip));
        QTRY_VERIFY(bubbleText(overrideTip).contains(override));
        QVERIFY(bubbleText(overrideTip).contains(example));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-form-override-tip-handheld-") + locale.left(2)).isEmpty());
        // The other rules have none.
        QVERIFY(!inside(app, app.find(QStringLiteral("agentKeywordsRow")), QStringLiteral("agentGuardrailTip")));
    }

    // The avatar sheet offers a photo from the device on its card ("Choose
    // file", the types and size it takes) above the sixteen AI themes; the
    // theme chosen is framed when the sheet opens again.
    void avatarSheetOffersAPhotoAndThemes_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("chooseFile");
        QTest::addColumn<QString>("fileTypes");
        QTest::newRow("en") << "en_US" << "Choose file" << "JPG, PNG, WebP · Max 5MB";
        QTest::newRow("ko") << "ko_KR" << "파일 선택" << "JPG, PNG, WebP · 최대 5MB";
    }
    void avatarSheetOffersAPhotoAndThemes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, chooseFile);
        QFETCH(QString, fileTypes);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale, .userId = testing::kMinjiId});
        QVERIFY(openNewAgentForm(app));
        QVERIFY(app.click(QStringLiteral("agentAvatarButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentAvatarPhoto")));
        QCOMPARE(app.textOf(QStringLiteral("agentAvatarChooseFile")), chooseFile);
        QCOMPARE(app.textOf(QStringLiteral("agentAvatarFileTypes")), fileTypes);
        // Counts the visible theme items, including those below the edge of the sheet, because
        // scrolling out of view does not make an item invisible.
        QCOMPARE(visibleNamed(app, QStringLiteral("agentAvatarTheme")).size(), 16);
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-avatar-sheet-handheld-") + locale.left(2)).isEmpty());
        // The fourth theme is confirmed as not chosen before the click. Had it been the default
        // already, finding it framed later would prove nothing.
        QQuickItem *theme = visibleNamed(app, QStringLiteral("agentAvatarTheme")).at(3);
        QVERIFY(!theme->property("chosen").toBool());
        QVERIFY(app.click(theme));
        // Choosing a theme closes the sheet by itself, with no button to confirm.
        QTRY_VERIFY(!app.find(QStringLiteral("agentAvatarPhoto")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("agentAvatarButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentAvatarPhoto")));
        // The themes are looked up again and `theme` is not reused, since the sheet was closed in
        // between and its old items may be gone. The neighbour checked on the next line shows that
        // the frame marks one theme and not all of them.
        QTRY_VERIFY(visibleNamed(app, QStringLiteral("agentAvatarTheme")).at(3)->property("chosen").toBool());
        QVERIFY(!visibleNamed(app, QStringLiteral("agentAvatarTheme")).at(2)->property("chosen").toBool());
        // The card closes the sheet for the device's picture chooser.
        QVERIFY(app.click(QStringLiteral("agentAvatarPhoto")));
        QTRY_VERIFY(!app.find(QStringLiteral("agentAvatarPhoto")));
    }

    // Follows a removal from the row's role menu through the question to the request, and checks
    // the sheet both while the question is open and after the member has gone.
    void removalAskedOverTheShareSheet()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = QStringLiteral("en_US"), .userId = testing::kMinjiId});
        QVERIFY(openAgentsTab(app));
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentSearchField")), QStringLiteral("HR")));
        app.clock().advance(500);
        QTRY_VERIFY(withText(app, QStringLiteral("agentCard"), QStringLiteral("HR 도우미")));
        QVERIFY(app.click(withText(app, QStringLiteral("agentCard"), QStringLiteral("HR 도우미"))));
        QVERIFY(app.waitFor(QStringLiteral("agentDetailPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(withText(app, QStringLiteral("agentDetailTab"), QStringLiteral("Share"))));
        QVERIFY(app.click(QStringLiteral("agentShareOpen")));
        QVERIFY(app.waitFor(QStringLiteral("agentShareSheetBody")));
        // The sheet can be open before its members have arrived, so the row is waited for here;
        // the loop below would otherwise find no one.
        QTRY_VERIFY_WITH_TIMEOUT(sheetShowsMember(app, QStringLiteral("Bo Kim")), 10000);
        QVERIFY(testing::waitUntilStill(app.window()));

        QQuickItem *bo = nullptr;
        for (QQuickItem *row : visibleNamed(app, QStringLiteral("agentShareMember"))) {
            if (row->property("memberName").toString() == QStringLiteral("Bo Kim"))
                bo = row;
        }
        // Each member row has its own role button, so it is looked up inside the row found above.
        QVERIFY(app.click(inside(app, bo, QStringLiteral("agentShareRoleButton"))));
        QVERIFY(app.waitFor(QStringLiteral("agentShareRoleRemove")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("agentShareRoleRemove")));
        QVERIFY(app.waitFor(QStringLiteral("dialogCard")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The sheet has to be there together with the question. If it closed for the dialog, this
        // would fail although the removal itself might work.
        QVERIFY(app.find(QStringLiteral("agentShareSheetBody")));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-share-remove-handheld-en")).isEmpty());
        QCOMPARE(app.textOf(QStringLiteral("dialogPrimary")), QStringLiteral("Remove"));
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(app.standin().requests("DELETE", QStringLiteral("/v1/agent/:id/members/:memberId")).size(),
                     qsizetype(1));
        QTRY_VERIFY(!app.find(QStringLiteral("dialogCard")));
        QTRY_VERIFY(!sheetShowsMember(app, QStringLiteral("Bo Kim")));
        // Needed beside the check above it, because a closed sheet shows no member either.
        QVERIFY(app.find(QStringLiteral("agentShareSheetBody")));
    }

    // Reset and Cancel leave the list's choices as they were; an order
    // chosen from the keyboard keeps the focus on its row and, applied,
    // orders the cards and marks the filter button.
    void filterSheetKeepsOrAppliesChoices()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = QStringLiteral("en_US"), .userId = testing::kMinjiId});
        QVERIFY(openAgentsTab(app));
        // The order under the default choices. It has to be unchanged after Cancel and different
        // after Apply.
        const QStringList firstCards = shownCardNames(app);

        QVERIFY(app.click(QStringLiteral("agentFilterButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentFilterSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The defaults: no Reset, only the order is told, every section closed.
        QVERIFY(!app.find(QStringLiteral("agentFilterReset")));
        // Compared as a whole list, so a summary for status or role would fail it too: their
        // defaults are not told.
        QCOMPARE(shownSummaries(app), QStringList{QStringLiteral("Recently Updated")});
        QCOMPARE(visibleNamed(app, QStringLiteral("agentFilterOption")).size(), 0);

        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterSectionHeader"), QStringLiteral("Sort"))));
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterOption"), QStringLiteral("Name A \u2192 Z"))));
        QVERIFY(app.find(QStringLiteral("agentFilterReset")));
        // Reset acts inside the open sheet: the default order is checked again and the button
        // itself goes away, while the sheet stays open and the list is left alone.
        QVERIFY(app.click(QStringLiteral("agentFilterReset")));
        QTRY_VERIFY(!app.find(QStringLiteral("agentFilterReset")));
        QVERIFY(withText(app, QStringLiteral("agentFilterOption"), QStringLiteral("Recently Updated"))->property("checked").toBool());
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterSectionHeader"), QStringLiteral("Status"))));
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterOption"), QStringLiteral("Inactive"))));
        // Drops a choice that is still pending. "Inactive" was picked but not applied, so neither
        // the filter button's dot nor the cards may show any of it.
        QVERIFY(app.click(QStringLiteral("agentFilterCancel")));
        QTRY_VERIFY(!app.find(QStringLiteral("agentFilterSheetBody")));
        QVERIFY(!app.find(QStringLiteral("agentFilterDot")));
        QCOMPARE(shownCardNames(app), firstCards);

        // Opened again, the sheet starts from the list's values.
        QVERIFY(app.click(QStringLiteral("agentFilterButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentFilterSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The "Inactive" picked before Cancel must not come back here: if the sheet kept its own
        // choices, a second summary would show.
        QCOMPARE(shownSummaries(app), QStringList{QStringLiteral("Recently Updated")});
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterSectionHeader"), QStringLiteral("Sort"))));
        QVERIFY(testing::waitUntilStill(app.window()));
        const QString zToA = QStringLiteral("Name Z \u2192 A");
        // Tab is pressed until the wanted option has the focus, so the test does not depend on how
        // many stops lie before it. Twenty presses are the limit, and the checks after the loop
        // tell whether it was reached or the presses ran out.
        for (int presses = 0; presses < 20; ++presses) {
            QQuickItem *focused = focusedNamed(app, QStringLiteral("agentFilterOption"));
            if (focused && focused->property("text").toString() == zToA)
                break;
            QTest::keyClick(&app.window(), Qt::Key_Tab);
        }
        // A QPointer turns null when its item is destroyed. If choosing an option rebuilt the
        // rows, the pressed row would go and the focus with it, and this pointer makes that
        // visible instead of being left dangling.
        const QPointer<QQuickItem> option = focusedNamed(app, QStringLiteral("agentFilterOption"));
        QVERIFY(option);
        QCOMPARE(option->property("text").toString(), zToA);
        QTest::keyClick(&app.window(), Qt::Key_Space);
        // The pressed row stays, chosen and still holding the focus.
        QTRY_VERIFY(!option || option->property("checked").toBool());
        // The wait above ends either when the row is checked or when it has been destroyed, so a
        // lost row is never read through. This line tells the two apart.
        QVERIFY(option);
        // Compares the items themselves, not their texts: a new row with the same text would not
        // do.
        QCOMPARE(focusedNamed(app, QStringLiteral("agentFilterOption")), option.data());
        QVERIFY(!withText(app, QStringLiteral("agentFilterOption"), QStringLiteral("Recently Updated"))->property("checked").toBool());
        // Closing the section tells the new order.
        QVERIFY(app.click(withText(app, QStringLiteral("agentFilterSectionHeader"), QStringLiteral("Sort"))));
        QCOMPARE(visibleNamed(app, QStringLiteral("agentFilterOption")).size(), 0);
        QCOMPARE(shownSummaries(app), QStringList{zToA});
        QVERIFY(app.click(QStringLiteral("agentFilterApply")));
        QTRY_VERIFY(!app.find(QStringLiteral("agentFilterSheetBody")));
        QVERIFY(app.find(QStringLiteral("agentFilterDot")));
        // The sheet can close before the cards are in their new order, so the change is waited for
        // before the order is read.
        QTRY_VERIFY(shownCardNames(app) != firstCards);
        const QStringList ordered = shownCardNames(app);
        // With a single card the loop below would have no pair to compare and would pass without
        // checking the order.
        QVERIFY(ordered.size() > 1);
        // Compares each name with the one before it; equal names are allowed. Lower-casing keeps
        // capitals from deciding the order. The comparison goes by character code, in which Korean
        // letters lie above Latin ones, so Korean names have to come first from Z to A.
        for (qsizetype i = 1; i < ordered.size(); ++i)
            QVERIFY2(ordered.at(i - 1).toLower() >= ordered.at(i).toLower(), qPrintable(ordered.join(u", ")));
    }

    // The model sheet on a phone: six cards with their tier badges and
    // "More models (3)" until the toggle shows all nine and "Show less". A
    // tapped card chooses its model for the saved agent; opened again, the
    // sheet is folded, and the chosen folded model shows marked only once
    // the list is unfolded. A dismissed sheet changes nothing.
    void modelSheetFoldsAfterSixModels_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("less");
        // The 3 in the label is the number of models folded away: nine in all, less the six that
        // are shown.
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("More models (3)") << QStringLiteral("Show less");
        QTest::newRow("ko") << QStringLiteral("ko_KR") << QStringLiteral("\uBAA8\uB378 \uB354 \uBCF4\uAE30 (3)")
                            << QStringLiteral("\uC811\uAE30");
    }
    void modelSheetFoldsAfterSixModels()
    {
        QFETCH(QString, locale);
        QFETCH(QString, more);
        QFETCH(QString, less);
        // All nine names in the order of the sheet. The first six are the ones shown while it is
        // folded, so all.mid(0, 6) is the folded list, and the names are the same in both
        // languages.
        const QStringList all{QStringLiteral("GPT 5.5"),          QStringLiteral("Claude Opus 4.8"),
                              QStringLiteral("Gemini 3.1 PRO"),   QStringLiteral("GPT 5.4"),
                              QStringLiteral("Claude Sonnet 5"),  QStringLiteral("Gemini 3.5 Flash"),
                              QStringLiteral("GPT 5.4 Nano"),     QStringLiteral("Claude Haiku"),
                              QStringLiteral("Gemini 3.1 Flash Lite")};
        const QString suffix = locale.left(2);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale, .userId = testing::kMinjiId});
        QVERIFY(openNewAgentForm(app));
        QQuickItem *form = app.find(QStringLiteral("agentFormScroll"));
        // This row belongs to the form, which stays open under the sheet, so the pointer is used
        // to the end to read which model is chosen. Items of the sheet are looked up again each
        // time it opens.
        QQuickItem *modelRow = app.find(QStringLiteral("agentModelRow"));
        QVERIFY(form && modelRow);
        testing::scrollIntoView(form, modelRow);
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(modelRow->property("text").toString(), QStringLiteral("GPT 5.4"));

        QVERIFY(testing::tapItem(app.window(), modelRow));
        QVERIFY(app.waitFor(QStringLiteral("agentModelSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(shownModelNames(app), all.mid(0, 6));
        // The default model is fourth in the list and so is visible and marked while the sheet is
        // folded. The model chosen later is not, which is what makes the second opening different.
        QCOMPARE(shownModelNames(app, true), QStringList{QStringLiteral("GPT 5.4")});
        QStringList badges;
        for (QQuickItem *card : shownModelCards(app))
            badges.append(inside(app, card, QStringLiteral("agentModelTierBadge"))->property("text").toString());
        // Read from the top down, one badge for each of the six cards. The tier names are expected
        // in English in the Korean row too.
        QCOMPARE(badges, (QStringList{"Powerful", "Powerful", "Powerful", "Balanced", "Balanced", "Lite"}));
        // Index 3 is the first card with the "Balanced" badge.
        QCOMPARE(inside(app, shownModelCards(app).at(3), QStringLiteral("agentModelTierBadge"))->property("color").value<QColor>(),
                 QColor(0xFF6938EF));
        QCOMPARE(visibleNamed(app, QStringLiteral("agentModelCheck")).size(), 1);
        QCOMPARE(app.textOf(QStringLiteral("agentModelToggle")), more);
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-model-sheet-handheld-") + suffix).isEmpty());

        // Swiped up to the toggle, unfolded, then swiped up to the last cards.
        QQuickItem *sheetScroll = app.find(QStringLiteral("agentModelScroll"));
        QQuickItem *toggle = app.find(QStringLiteral("agentModelToggle"));
        // The toggle lies at the end of the list and has to be wholly in view before it is tapped,
        // as a tap aims at the item's place on the screen.
        QVERIFY(swipeUntilShown(app, sheetScroll, toggle));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-model-sheet-toggle-handheld-") + suffix)
                     .isEmpty());
        QVERIFY(testing::tapItem(app.window(), toggle));
        QTRY_COMPARE(shownModelNames(app), all);
        QCOMPARE(app.textOf(QStringLiteral("agentModelToggle")), less);
        QVERIFY(testing::waitUntilStill(app.window()));
        // Looked up only after unfolding: "Claude Haiku" is the eighth of the nine and not visible
        // before. Choosing a folded model is what the second opening depends on.
        QQuickItem *haiku = withText(app, QStringLiteral("agentModelCard"), QStringLiteral("Claude Haiku"));
        QVERIFY(haiku);
        QVERIFY(swipeUntilShown(app, sheetScroll, haiku));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-model-sheet-unfolded-handheld-") + suffix)
                     .isEmpty());
        QVERIFY(testing::tapItem(app.window(), haiku));
        // A tap on a card chooses the model and closes the sheet in one go; the form's row then
        // takes over the name.
        QTRY_VERIFY(!app.find(QStringLiteral("agentModelSheetBody")));
        QTRY_COMPARE(modelRow->property("text").toString(), QStringLiteral("Claude Haiku"));

        // Opened again: folded, the chosen model among the hidden three.
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(testing::tapItem(app.window(), modelRow));
        QVERIFY(app.waitFor(QStringLiteral("agentModelSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The sheet does not stay unfolded for the sake of the choice: it shows the first six
        // again. As the chosen model is not among them, no card is checked and no check mark is
        // visible.
        QCOMPARE(shownModelNames(app), all.mid(0, 6));
        QCOMPARE(shownModelNames(app, true), QStringList());
        QCOMPARE(visibleNamed(app, QStringLiteral("agentModelCheck")).size(), 0);
        QCOMPARE(app.textOf(QStringLiteral("agentModelToggle")), more);
        // Fetched again along with the toggle below, since the sheet was closed in between and its
        // earlier items may no longer exist.
        sheetScroll = app.find(QStringLiteral("agentModelScroll"));
        QCOMPARE(sheetScroll->property("contentY").toReal(), 0.0); // back at the top
        toggle = app.find(QStringLiteral("agentModelToggle"));
        QVERIFY(swipeUntilShown(app, sheetScroll, toggle));
        QVERIFY(testing::tapItem(app.window(), toggle));
        // Unfolding brings the mark back, which shows that the choice was only hidden and not
        // lost. Escape then closes the sheet without touching it.
        QTRY_COMPARE(shownModelNames(app, true), QStringList{QStringLiteral("Claude Haiku")});
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("agentModelSheetBody")));
        QCOMPARE(modelRow->property("text").toString(), QStringLiteral("Claude Haiku"));

        // Saved, the agent runs on the chosen model.
        QVERIFY(typeInto(app, inside(app, app.find(QStringLiteral("agentNameField")), QStringLiteral("agentFieldInput")),
                         QStringLiteral("Quick Helper")));
        testing::scrollIntoView(form, app.find(QStringLiteral("agentInstructionsField")));
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentInstructionsField")), QStringLiteral("Answer briefly")));
        QTRY_VERIFY(app.find(QStringLiteral("agentFormSave"))->isEnabled());
        QVERIFY(app.click(QStringLiteral("agentFormSave")));
        QTRY_VERIFY(!app.standin().requests("POST", kAgentCollection).isEmpty());
        // The request carries the model's id, not the name shown on its card, so this also checks
        // that the chosen name leads to the right id.
        QCOMPARE(lastBody(app, "POST", kAgentCollection).value("model", std::string()),
                 std::string("claude-haiku-4-5-20251001"));
    }

    // The detail's instruction box draws its scroll handle only for
    // instructions longer than the box: one line shows none.
    void shortInstructionShowsNoScrollHandle()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openAgentsTab(app));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(typeInto(app, app.find(QStringLiteral("agentSearchField")), QStringLiteral("Sales")));
        app.clock().advance(500);
        QTRY_VERIFY(withText(app, QStringLiteral("agentCard"), QStringLiteral("Sales Co-Pilot")));
        QVERIFY(app.click(withText(app, QStringLiteral("agentCard"), QStringLiteral("Sales Co-Pilot"))));
        QVERIFY(app.waitFor(QStringLiteral("agentDetailPage")));
        // The instruction is waited for in full, because a box that is still empty would show no
        // handle either and the test would pass without meaning anything.
        QTRY_COMPARE(app.textOf(QStringLiteral("agentSettingsInstruction")), QStringLiteral("You are Sales Co-Pilot."));
        QVERIFY(testing::waitUntilStill(app.window()));
        QQuickItem *box = app.find(QStringLiteral("agentSettingsInstruction"))->parentItem();
        QQuickItem *bar = nullptr;
        // Climbs from the text's parent and looks through the children of each ancestor until one
        // of them is a scroll bar. The nearest one is wanted: further up, the page may have a
        // scroll bar of its own.
        for (QQuickItem *item = box; item && !bar; item = item->parentItem()) {
            for (QQuickItem *child : item->childItems()) {
                if (child->inherits("QQuickScrollBar"))
                    bar = child;
            }
        }
        QVERIFY(bar);
        auto *handle = bar->property("contentItem").value<QQuickItem *>();
        QVERIFY(handle);
        // The handle counts as hidden in any of three ways: the bar is invisible, the handle is
        // invisible, or it is fully transparent. It is waited for because a handle may fade out.
        // On failure the message gives the bar's size, the share of the text that fits in the box,
        // where 1 means all of it.
        QTRY_VERIFY2(!bar->isVisible() || !handle->isVisible() || handle->opacity() == 0,
                 qPrintable(QStringLiteral("handle shown: size %1, opacity %2").arg(bar->property("size").toReal()).arg(handle->opacity())));
    }

    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("everyoneInWorkspace");
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("en") << QStringLiteral("Everyone in workspace");
        QTest::newRow("ko") << QStringLiteral("ko_KR") << QStringLiteral("ko")
                            << QStringLiteral("\uC6CC\uD06C\uC2A4\uD398\uC774\uC2A4\uC758 \uBAA8\uB4E0 \uC0AC\uB78C");
    }
    // Walks from the list to the filter, the detail, the share sheet and the edit form, and takes
    // a picture at each stop once nothing moves. Sheets are closed with Escape and waited out
    // before the next step.
    void screens()
    {
        QFETCH(QString, locale);
        QFETCH(QString, suffix);
        QFETCH(QString, everyoneInWorkspace);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QVERIFY(openAgentsTab(app));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-list-handheld-") + suffix).isEmpty());

        QVERIFY(app.click(QStringLiteral("agentFilterButton")));
        QVERIFY(app.waitFor(QStringLiteral("agentFilterSheetBody")));
        // The section is picked by position because its title depends on the language. value()
        // gives null where at() would stop the program, so with fewer than three sections the test
        // passes a null item to the click.
        QVERIFY(app.click(visibleNamed(app, QStringLiteral("agentFilterSectionHeader")).value(2)));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-filter-handheld-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("agentFilterSheetBody")));

        QVERIFY(typeInto(app, app.find(QStringLiteral("agentSearchField")), QStringLiteral("Sales")));
        app.clock().advance(500);
        QTRY_VERIFY(withText(app, QStringLiteral("agentCard"), QStringLiteral("Sales Co-Pilot")));
        QVERIFY(app.click(withText(app, QStringLiteral("agentCard"), QStringLiteral("Sales Co-Pilot"))));
        QVERIFY(app.waitFor(QStringLiteral("agentDetailPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The page can be open before the agent's settings have arrived, so the model's name is
        // waited for; the picture would otherwise show an unfilled page.
        QTRY_VERIFY(!app.textOf(QStringLiteral("agentSettingsModel")).isEmpty());
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-detail-handheld-") + suffix).isEmpty());
        QVERIFY(app.click(visibleNamed(app, QStringLiteral("agentDetailTab")).value(1)));
        // Shared with the whole workspace, the tab's access scope says so.
        QTRY_COMPARE(app.textOf(QStringLiteral("agentShareAccessScope")), everyoneInWorkspace);
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-detail-share-handheld-") + suffix).isEmpty());
        QVERIFY(app.click(QStringLiteral("agentShareOpen")));
        QVERIFY(app.waitFor(QStringLiteral("agentShareSheetBody")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-share-handheld-") + suffix).isEmpty());
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("agentShareSheetBody")));

        // The edit form, one section after another.
        QVERIFY(app.click(QStringLiteral("agentDetailEdit")));
        QVERIFY(app.waitFor(QStringLiteral("agentFormPage")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QQuickItem *scroll = app.find(QStringLiteral("agentFormScroll"));
        const QStringList sections{QStringLiteral("agentIdentitySection"), QStringLiteral("agentInstructionsSection"),
                                   QStringLiteral("agentAiBrainSection"), QStringLiteral("agentSafetyCard")};
        QQuickItem *safety = app.find(QStringLiteral("agentSafetyCard"));
        // The safety card is opened before the loop so that its picture, the last of the four
        // sections, shows the rules and not a folded header.
        QVERIFY(app.click(inside(app, safety, QStringLiteral("agentAdvancedHeader"))));
        QVERIFY(testing::waitUntilStill(app.window()));
        for (const QString &section : sections) {
            testing::scrollIntoView(scroll, app.find(section));
            QVERIFY(testing::waitUntilStill(app.window()));
            // mid(5) drops the leading "agent" from the section's name, so "agentIdentitySection"
            // gives "agent-form-identitysection-handheld-en" in English. A section whose name
            // starts otherwise would lose five letters of its own.
            QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-form-") + section.mid(5).toLower()
                                                               + QStringLiteral("-handheld-") + suffix)
                         .isEmpty());
        }
        // The tools and memory cards, opened.
        for (const QString &card : {QStringLiteral("agentToolsCard"), QStringLiteral("agentMemoryCard")}) {
            // Scrolled to twice, before the click so that the header can be reached, and again
            // after opening, because the card has grown and may run past the edge of the view.
            testing::scrollIntoView(scroll, app.find(card));
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(inside(app, app.find(card), QStringLiteral("agentAdvancedHeader"))));
            QVERIFY(testing::waitUntilStill(app.window()));
            testing::scrollIntoView(scroll, app.find(card));
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-form-") + card.mid(5).toLower()
                                                               + QStringLiteral("-handheld-") + suffix)
                         .isEmpty());
        }
        testing::scrollIntoView(scroll, safety);
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(visibleNamed(app, QStringLiteral("agentInfoButton")).value(0)));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("agent-form-info-handheld-") + suffix).isEmpty());
    }
};

// Qt Test finds the test slots through the class's meta-object. As the class is declared in a
// source file and not in a header, the generated .moc file has to be included here, after the
// class.
KESTRUM_REGISTER_TEST(TestAgentScreens)
#include "tst_agent_screens.moc"
