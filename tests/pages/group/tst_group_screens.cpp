// The handheld groups and tags pages over the stand-in, as a person uses
// them on a phone: a group is created with two members in one request, one
// of them is taken off again, a tag is renamed, and a failure of any of
// these is told rather than passed over.

#include "harness/handheld_settings.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace group_screens {

// Route patterns rather than paths: one string both arms a fault and picks out the recorded
// requests to count. The :id segment matches a real id, as /v1/permissions/groups/grp_01/members
// does for the members route, so a count tells how many requests went to a route but not which
// group they named.
const QString kGroups = QStringLiteral("/v1/permissions/groups");
const QString kGroup = QStringLiteral("/v1/permissions/groups/:id");
const QString kGroupMembers = QStringLiteral("/v1/permissions/groups/:id/members");
const QString kTag = QStringLiteral("/v1/knowledge/tags/:id");
// These ids also end object names such as chosenMember_ and groupDetailMember_, and they are
// written out again in the JSON the request bodies are compared with. A changed id has to change
// in those literals too.
const QString kDaniel = QStringLiteral("usr_01HX3KA7QF");
const QString kSora = QStringLiteral("usr_01HX3KB0ZC");
// The body of the refused answers. Its message is none of the toast texts expected below, so a
// toast that passed the service's wording straight on would fail these tests.
const QByteArray kBroke = R"({"statusCode":500,"message":"Something broke"})";

// The settings tab's page `page` ("groups" or "tags"), reached as a person
// does: the bar's settings tab, then its menu entry; null when it did not
// show or slide into place.
QQuickItem *openSettingsPage(testing::SignedInApp &app, const QString &page)
{
    // The page's name serves twice: it picks the menu entry, and with "Content" added it names the
    // page to wait for, so "tags" gives "tagsContent". The && chain stops at the first step that
    // fails, and the page is looked up only once the window has stopped moving.
    const QString shown = page + QStringLiteral("Content");
    return testing::openHandheldSettingsPage(app, page) && app.waitFor(shown) && testing::waitUntilStill(app.window())
               ? app.find(shown)
               : nullptr;
}

// Reads the newest message by its index, count - 1. With no toast yet the answer is an empty
// string, so a test can poll this before the first toast is up. Older toasts still held do not
// matter, which lets a test with several steps check one message after another.
QString lastToast(testing::SignedInApp &app)
{
    ToastHelper &toasts = app.container().get<ToastHelper>();
    return toasts.count() > 0 ? toasts.messageAt(toasts.count() - 1) : QString();
}

// Clicks the field and types into it as a person does.
bool typeInto(testing::SignedInApp &app, const QString &field, const QString &text)
{
    // The keys go to the window, not to the field, so they land wherever the focus is; after a
    // failed click that would be some other item, hence the early return. Text already in the
    // field stays: a caller that wants to replace it has to clear it first.
    if (!app.click(field))
        return false;
    testing::typeText(app.window(), text);
    return true;
}

// The row of the group called `name`, once the list shows it.
QQuickItem *groupRow(testing::SignedInApp &app, const QString &name)
{
    // The picture is thrown away. Grabbing the window renders a frame, and with it the pending
    // layout runs, so a list whose model has just changed has made its rows before they are
    // searched.
    app.window().grabWindow();
    // The name label has the same object name in every row, so only its text tells one group from
    // another. An exact match is asked for: "Ops" does not find "Engineering Ops".
    for (QQuickItem *label : testing::itemsNamed(app.window().contentItem(), QStringLiteral("groupItemName"))) {
        if (label->property("text").toString() != name)
            continue;
        // Climbs from the label to the row that holds it. The underscore in the prefix matters:
        // parts of a row such as groupItemName or groupItemOptions do not start with "groupItem_",
        // so the climb cannot stop at one of them.
        for (QQuickItem *up = label; up; up = up->parentItem()) {
            if (up->objectName().startsWith(QLatin1String("groupItem_")))
                return up;
        }
    }
    // Null is the normal answer while the list is loading or after the group has gone, so tests
    // poll this both for a row to appear and for it to vanish.
    return nullptr;
}

// What the row of the group called `name` shows under `part`.
QString rowText(testing::SignedInApp &app, const QString &name, const QString &part)
{
    // The row is looked up anew on each call, so polling follows a list that rebuilds its rows. A
    // missing row, a part that is not visible and an empty text all give the same empty string;
    // compare with a text that is not empty, or a missing row would pass.
    QQuickItem *row = groupRow(app, name);
    QQuickItem *item = row ? testing::firstVisible(row, part) : nullptr;
    return item ? item->property("text").toString() : QString();
}

// Finds a person by search text but clicks the result by id, so other matches in the results do
// not matter. Nothing here clears the search field, and typeInto adds to what it holds, so two
// picks in a row count on the sheet having emptied it after the first. False when either the field
// or the result could not be clicked.
bool pickMember(testing::SignedInApp &app, const QString &search, const QString &memberId)
{
    if (!typeInto(app, QStringLiteral("groupMemberSearch"), search))
        return false;
    return app.click(QStringLiteral("memberResult_") + memberId);
}

class TestGroupScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two members picked one after another go out in the one request that
    // creates the group; taking one off later sends only that one.
    void createsAGroupAndTakesAMemberOff()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QVERIFY(app.waitFor(QStringLiteral("groupsContent")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));

        // A finger on the add button.
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::tapByTouch(app.window(), testing::centreOf(app.find(QStringLiteral("groupsAddButton"))));
        QVERIFY(app.waitFor(QStringLiteral("createGroupSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // With no name entered the sheet must not offer to create anything.
        QVERIFY(!app.find(QStringLiteral("createGroupButton"))->property("enabled").toBool());
        // The spaces around the name are there on purpose: the request must carry "Launch crew",
        // so this also checks that the name is trimmed on its way out.
        QVERIFY(typeInto(app, QStringLiteral("groupNameField"), QStringLiteral("  Launch crew ")));
        QVERIFY(pickMember(app, QStringLiteral("daniel"), kDaniel));
        // Waits until the first pick has been taken up before the second search is typed, so the
        // two do not run into each other.
        QVERIFY(app.waitFor(QStringLiteral("chosenMember_") + kDaniel));
        QVERIFY(pickMember(app, QStringLiteral("sora"), kSora));
        QVERIFY(app.waitFor(QStringLiteral("chosenMember_") + kSora));
        QVERIFY(app.click(QStringLiteral("createGroupButton")));

        QTRY_COMPARE(app.standin().requests("POST", kGroups).size(), 1);
        const auto created = app.standin().requests("POST", kGroups).constFirst().json();
        QCOMPARE(created["name"], "Launch crew");
        // Arrays compare in order, so the ids must go out in the order they were picked: Daniel,
        // then Sora.
        QCOMPARE(created["memberIds"], standin::Json::parse(R"(["usr_01HX3KA7QF","usr_01HX3KB0ZC"])"));
        QTRY_COMPARE(lastToast(app), QStringLiteral("Group created successfully"));
        QTRY_VERIFY(!app.find(QStringLiteral("createGroupSheetContent")));
        // The row's count is read from the list behind the sheet, so it shows that the list took
        // in the new group with both members, not just that the request went well.
        QTRY_COMPARE(rowText(app, QStringLiteral("Launch crew"), QStringLiteral("groupItemMembers")),
                     QStringLiteral("2 members"));

        // The group's options, then its members: Sora is taken off.
        QVERIFY(testing::waitUntilStill(app.window()));
        // The options button has the same object name in every row, so it is looked for inside the
        // row of this group; a search of the whole window could open another group's options.
        QVERIFY(app.click(testing::firstVisible(groupRow(app, QStringLiteral("Launch crew")), QStringLiteral("groupItemOptions"))));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("groupOptionMember")));
        QVERIFY(app.waitFor(QStringLiteral("manageMembersSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The sheet opens with the group's present members already chosen, which is what the later
        // save is measured against.
        QCOMPARE(app.textOf(QStringLiteral("groupMembersCount")), QStringLiteral("2 members selected"));
        QQuickItem *sora = app.find(QStringLiteral("groupMember_") + kSora);
        QVERIFY(sora);
        // Taking the chip off changes the choice held in the sheet, as the counter shows; it is
        // the save button that sends it.
        QVERIFY(app.click(testing::firstVisible(sora, QStringLiteral("memberChipRemove"))));
        QTRY_COMPARE(app.textOf(QStringLiteral("groupMembersCount")), QStringLiteral("1 members selected"));
        QVERIFY(app.click(QStringLiteral("saveMembersButton")));

        QTRY_COMPARE(app.standin().requests("PUT", kGroupMembers).size(), 1);
        // The body holds the difference between the members at opening and at saving: from Daniel
        // and Sora to Daniel alone gives Sora to remove and nobody to add. The side without
        // changes is still sent, as an empty array.
        const auto changed = app.standin().requests("PUT", kGroupMembers).constFirst().json();
        QCOMPARE(changed["removeMemberIds"], standin::Json::parse(R"(["usr_01HX3KB0ZC"])"));
        QCOMPARE(changed["addMemberIds"], standin::Json::array());
        QTRY_COMPARE(lastToast(app), QStringLiteral("Members updated successfully"));
        QTRY_VERIFY(!app.find(QStringLiteral("manageMembersSheetContent")));
        QTRY_COMPARE(rowText(app, QStringLiteral("Launch crew"), QStringLiteral("groupItemMembers")),
                     QStringLiteral("1 member"));
        // The requests were not cleared in between, so one POST over the whole test means that
        // changing the members did not create the group a second time.
        QCOMPARE(app.standin().requests("POST", kGroups).size(), 1);
    }

    // A refused create and a refused change of members leave their sheet
    // open with what was entered, and say so.
    void failuresAreTold_data()
    {
        // The step names the request that is refused. For "members" the create goes through first,
        // since a group is needed before its members can be changed.
        QTest::addColumn<QString>("step");
        QTest::newRow("create") << "create";
        QTest::newRow("members") << "members";
    }
    void failuresAreTold()
    {
        QFETCH(QString, step);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QVERIFY(app.waitFor(QStringLiteral("groupsContent")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));

        QVERIFY(app.click(QStringLiteral("groupsAddButton")));
        QVERIFY(app.waitFor(QStringLiteral("createGroupSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(typeInto(app, QStringLiteral("groupNameField"), QStringLiteral("Ops")));
        QVERIFY(pickMember(app, QStringLiteral("daniel"), kDaniel));
        // Armed at the last moment, once the form is filled in, so the fault meets the request of
        // the button pressed next.
        if (step == QLatin1String("create"))
            app.standin().faults().failWith("POST", kGroups, 500, kBroke);
        QVERIFY(app.click(QStringLiteral("createGroupButton")));
        if (step == QLatin1String("create")) {
            // The toast marks the answer as dealt with, so the sheet and its chosen member can be
            // checked at once after it. The button is polled, as it may come back a moment later;
            // it has to be enabled again or the person could not retry.
            QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
            QVERIFY(app.find(QStringLiteral("createGroupSheetContent")));
            QVERIFY(app.find(QStringLiteral("chosenMember_") + kDaniel));
            QTRY_VERIFY(testing::propertyOf(app.find(QStringLiteral("createGroupButton")), "enabled").toBool());
            return;
        }
        // From here on only the "members" row runs. Its create was not refused, so "Ops" is in the
        // list with Daniel as its one member.
        QTRY_VERIFY(groupRow(app, QStringLiteral("Ops")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(testing::firstVisible(groupRow(app, QStringLiteral("Ops")), QStringLiteral("groupItemOptions"))));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("groupOptionMember")));
        QVERIFY(app.waitFor(QStringLiteral("manageMembersSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(testing::firstVisible(app.find(QStringLiteral("groupMember_") + kDaniel),
                                                QStringLiteral("memberChipRemove"))));
        // The create has already been answered, and this fault is for PUT on the members route, so
        // it is the save that meets it.
        app.standin().faults().failWith("PUT", kGroupMembers, 500, kBroke);
        QVERIFY(app.click(QStringLiteral("saveMembersButton")));
        QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
        // The refused save must leave the sheet up and its button usable, so the change can be
        // sent again without being made anew.
        QVERIFY(app.find(QStringLiteral("manageMembersSheetContent")));
        QTRY_VERIFY(testing::propertyOf(app.find(QStringLiteral("saveMembersButton")), "enabled").toBool());
    }

    // A list that cannot be loaded, a rename and a deletion the service
    // refuses each say so; the refused ones keep the group as it was.
    void groupFailuresAreTold_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("load") << "load";
        QTest::newRow("edit") << "edit";
        QTest::newRow("delete") << "delete";
    }
    void groupFailuresAreTold()
    {
        QFETCH(QString, step);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        if (step == QLatin1String("load")) {
            // Start-up is left to finish before the fault is set, so a broken list cannot get in
            // the way of reaching the home screen.
            QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
            // The fault has to be there before the page opens, or the list could load first.
            // kAlways makes it hold for every GET of the list, however often the app asks; without
            // it a fault is used up by one request and a second try would fill the page.
            app.standin().faults().failWith("GET", kGroups, 500, kBroke, standin::FaultSwitches::kAlways);
            QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
            QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
            // A failed load leaves the same empty text as an account without groups, so the toast
            // is the only thing here that tells the two apart.
            QTRY_COMPARE(app.textOf(QStringLiteral("groupsEmpty")), QStringLiteral("No groups yet"));
            app.standin().faults().clear();
            return;
        }
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(testing::firstVisible(groupRow(app, QStringLiteral("Engineering")), QStringLiteral("groupItemOptions"))));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        if (step == QLatin1String("edit")) {
            QVERIFY(app.click(QStringLiteral("groupOptionEdit")));
            QVERIFY(app.waitFor(QStringLiteral("editGroupSheetContent")));
            QVERIFY(testing::waitUntilStill(app.window()));
            // The click puts the cursor wherever it lands in the text; the End key then moves it
            // behind the last letter, so the typed " Ops" turns "Engineering" into "Engineering
            // Ops" rather than splitting the word.
            QVERIFY(app.click(QStringLiteral("groupNameField")));
            QTest::keyClick(&app.window(), Qt::Key_End);
            testing::typeText(app.window(), QStringLiteral(" Ops"));
            app.standin().faults().failWith("PUT", kGroup, 500, kBroke);
            QVERIFY(app.click(QStringLiteral("updateGroupButton")));
            // A refused request is recorded as well, so the count of one shows that the edit
            // really was sent and that the toast is the answer to it.
            QTRY_COMPARE(app.standin().requests("PUT", kGroup).size(), 1);
            QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
            QVERIFY(app.find(QStringLiteral("editGroupSheetContent")));
            // The field must hold what was typed, not the old name: a refusal that reset the form
            // would lose the person's work.
            QCOMPARE(app.find(QStringLiteral("groupNameField"))->property("text").toString(), QStringLiteral("Engineering Ops"));
            QTRY_VERIFY(testing::propertyOf(app.find(QStringLiteral("updateGroupButton")), "enabled").toBool());
            return;
        }
        QVERIFY(app.click(QStringLiteral("groupOptionDelete")));
        QTRY_COMPARE(app.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Delete this group?"));
        // The dialog is up while the options sheet is still leaving. Both have to settle before
        // the dialog's button is clicked, or the click could meet the sheet instead.
        QTRY_VERIFY(!app.find(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        app.standin().faults().failWith("DELETE", kGroup, 500, kBroke);
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(app.standin().requests("DELETE", kGroup).size(), 1);
        QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
        // groupRow renders a fresh frame before it looks, so a row found here is one the list
        // holds now, not one left over from before the deletion was refused.
        QVERIFY(groupRow(app, QStringLiteral("Engineering")));
    }

    // Delete asks first, over the page: called off, the options are back and
    // nothing is sent; confirmed, the group goes and the list follows.
    void deletesAGroupOnceConfirmed()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(testing::firstVisible(groupRow(app, QStringLiteral("Engineering")), QStringLiteral("groupItemOptions"))));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("groupOptionDelete")));
        QTRY_COMPARE(app.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Delete this group?"));
        QTRY_VERIFY(!app.find(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // The options went after the confirmation came: it keeps the keys.
        QCOMPARE(app.window().activeFocusItem(), testing::firstVisible(app.window().contentItem(), QStringLiteral("dialogPrimary")));
        // The second button calls the deletion off. The options that come back must be those of
        // the same group, which the name in the sheet shows.
        QVERIFY(app.click(QStringLiteral("dialogSecondary")));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QCOMPARE(app.textOf(QStringLiteral("groupOptionsName")), QStringLiteral("Engineering"));
        QTRY_VERIFY(!app.find(QStringLiteral("dialogTitle")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Counted after the dialog has gone and the window is still, so a request set off by the
        // cancel button has had time to show up.
        QCOMPARE(app.standin().requests("DELETE", kGroup).size(), 0);

        // The second try starts from the options that came back, so it also shows that they still
        // work after a deletion was called off.
        QVERIFY(app.click(QStringLiteral("groupOptionDelete")));
        QTRY_COMPARE(app.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Delete this group?"));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(app.standin().requests("DELETE", kGroup).size(), 1);
        QTRY_COMPARE(lastToast(app), QStringLiteral("Group deleted successfully"));
        QTRY_VERIFY(!groupRow(app, QStringLiteral("Engineering")));
        QTRY_COMPARE(app.textOf(QStringLiteral("groupsCount")), QStringLiteral("1 groups"));
    }

    // A group's page lists its members; taking one off asks first and sends
    // that member alone, a refused removal keeps the row and says so.
    void takesAMemberOffOnTheGroupPage_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("removed") << false;
        QTest::newRow("refused") << true;
    }
    void takesAMemberOffOnTheGroupPage()
    {
        QFETCH(bool, refused);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // groupItemOpen leads to the group's own page, while groupItemOptions in the same row
        // opens the sheet; the two must not be mixed up here.
        QVERIFY(app.click(testing::firstVisible(groupRow(app, QStringLiteral("Engineering")), QStringLiteral("groupItemOpen"))));
        QVERIFY(app.waitFor(QStringLiteral("groupDetailPage")));
        QCOMPARE(app.textOf(QStringLiteral("groupDetailName")), QStringLiteral("Engineering"));
        QTRY_VERIFY(app.find(QStringLiteral("groupDetailMember_") + kDaniel));
        // Daniel is the only member at the start, so removing him also brings out the page's empty
        // text further down.
        QCOMPARE(app.textOf(QStringLiteral("groupDetailCount")), QStringLiteral("1 members"));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(testing::firstVisible(app.find(QStringLiteral("groupDetailMember_") + kDaniel),
                                                QStringLiteral("groupDetailRemove"))));
        QTRY_COMPARE(app.textOf(QStringLiteral("dialogTitle")), QStringLiteral("Remove this member?"));
        // Set while the question is on screen, so the refusal meets the removal that the
        // confirmation sends.
        if (refused)
            app.standin().faults().failWith("PUT", kGroupMembers, 500, kBroke);
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));

        // Both rows of data come through here: refused or not, exactly one request must go out,
        // with only the member whose row was used.
        QTRY_COMPARE(app.standin().requests("PUT", kGroupMembers).size(), 1);
        QCOMPARE(app.standin().requests("PUT", kGroupMembers).constFirst().json()["removeMemberIds"],
                 standin::Json::parse(R"(["usr_01HX3KA7QF"])"));
        if (refused) {
            QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
            // Checked after the toast, so the row must still be there, or be back, by the time the
            // failure is told.
            QVERIFY(app.find(QStringLiteral("groupDetailMember_") + kDaniel));
            return;
        }
        QTRY_COMPARE(lastToast(app), QStringLiteral("Member removed successfully"));
        QTRY_COMPARE(app.textOf(QStringLiteral("groupDetailEmpty")), QStringLiteral("No members in this group"));
        QVERIFY(app.click(QStringLiteral("groupDetailBack")));
        QTRY_VERIFY(!app.find(QStringLiteral("groupDetailPage")));
        // The removal was made on the group's page, yet the row in the list behind it has to
        // follow. The row words its count by number: "2 members", "1 member" and, with nobody
        // left, "No member".
        QTRY_COMPARE(rowText(app, QStringLiteral("Engineering"), QStringLiteral("groupItemMembers")), QStringLiteral("No member"));
    }

    // The keyboard reaches the add button from the search, opens the sheet
    // with the name field taking the keys, and Escape closes it again, the
    // keys going back to the add button.
    void theKeyboardOpensAndClosesTheCreateSheet()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));
        // Clicking the search field gives the keyboard a known place to start, so one Tab must
        // reach the add button. Another control put between the two would break this.
        QVERIFY(app.click(QStringLiteral("groupsSearchField")));
        QTest::keyClick(&app.window(), Qt::Key_Tab);
        // The pointer is kept for the whole test: the same button must get the focus back once the
        // sheet has closed, so the page under the sheet has to keep it alive.
        QQuickItem *add = app.find(QStringLiteral("groupsAddButton"));
        QTRY_VERIFY(add->hasActiveFocus());
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("createGroupSheetContent")));
        QTRY_COMPARE(app.window().activeFocusItem(), app.find(QStringLiteral("groupNameField")));
        testing::typeText(app.window(), QStringLiteral("Ops"));
        // The text was typed without a click on the field, so three letters counted of the 100
        // allowed show that the keys really arrive there.
        QTRY_COMPARE(app.textOf(QStringLiteral("groupNameFieldCounter")), QStringLiteral("3/100"));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("createGroupSheetContent")));
        QTRY_VERIFY(add->hasActiveFocus());
        // Closing by Escape drops the name that was typed: nothing may have been created.
        QCOMPARE(app.standin().requests("POST", kGroups).size(), 0);
    }

    // From a row's options the keyboard opens the edit sheet: the closing
    // options leave the keys in its name field, and once the edit sheet is
    // gone they are back on the row's options button.
    void theKeyboardGoesFromTheOptionsToTheEditSheet()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Kept until the end, where the focus must return to this very button. That works because
        // nothing is saved here, so the list has no cause to rebuild its rows.
        QQuickItem *options = testing::firstVisible(groupRow(app, QStringLiteral("Engineering")), QStringLiteral("groupItemOptions"));
        // Puts the focus on the button with the reason a Tab key would give, so the test need not
        // walk through the whole page to get there.
        options->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&app.window(), Qt::Key_Space);
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        // The first entry takes the keys when the options open, and one Tab leads on to the edit
        // entry, so the order of the entries matters here.
        QTRY_COMPARE(app.window().activeFocusItem(), app.find(QStringLiteral("groupOptionMember")));
        QTest::keyClick(&app.window(), Qt::Key_Tab);
        QTRY_COMPARE(app.window().activeFocusItem(), app.find(QStringLiteral("groupOptionEdit")));
        QTest::keyClick(&app.window(), Qt::Key_Return);
        QVERIFY(app.waitFor(QStringLiteral("editGroupSheetContent")));
        QTRY_VERIFY(!app.find(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        // Compared once, after the options have gone and all is still. Polling would also pass if
        // the field had the focus only for a moment and the closing options then took it away.
        QCOMPARE(app.window().activeFocusItem(), app.find(QStringLiteral("groupNameField")));
        QTest::keyClick(&app.window(), Qt::Key_End);
        testing::typeText(app.window(), QStringLiteral(" Ops"));
        // "Engineering" has 11 characters and " Ops" adds 4, the space included, which makes 15.
        QTRY_COMPARE(app.textOf(QStringLiteral("groupNameFieldCounter")), QStringLiteral("15/100"));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("editGroupSheetContent")));
        // The edit entry that opened the sheet went with the options, so the focus has to go
        // further back, to the button on the row.
        QTRY_VERIFY(options->hasActiveFocus());
        QCOMPARE(app.standin().requests("PUT", kGroup).size(), 0);
    }

    // A tag's options lead to the tag sheet, which sends the new name
    // trimmed; the list then shows it.
    void renamesATag()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("tags")));
        QVERIFY(app.waitFor(QStringLiteral("tagsContent")));
        // Exactly one list by this name must exist before it is looked up, or the lookup could
        // give a list other than the one on show.
        QTRY_VERIFY(testing::itemsNamed(app.window().contentItem(), QStringLiteral("tagsList")).size() == 1);
        QQuickItem *list = app.find(QStringLiteral("tagsList"));
        QTRY_VERIFY(list && list->property("count").toInt() > 0);
        // A count above zero speaks of the model, not of the rows. Rendering a frame gets the rows
        // made, so that one can be found and tapped.
        app.window().grabWindow();
        QQuickItem *row = nullptr;
        // The assignment inside the macro runs again on every try and keeps the last result for
        // the tap. The doubled parentheses mark it as an assignment that is meant, not a mistyped
        // comparison.
        QTRY_VERIFY((row = testing::firstVisible(list, QStringLiteral("tagRow_tag_l1"))));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::tapByTouch(app.window(), testing::centreOf(row));
        QVERIFY(app.waitFor(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("tagOptionEdit")));
        QVERIFY(app.waitFor(QStringLiteral("updateTagSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("tagNameField")));
        // Select all and Backspace empty the field with keys, as a person would, which brings up
        // the error for a missing name. The error must go again once there is a name.
        QTest::keySequence(&app.window(), QKeySequence::SelectAll);
        QTest::keyClick(&app.window(), Qt::Key_Backspace);
        QTRY_COMPARE(app.textOf(QStringLiteral("tagNameFieldError")), QStringLiteral("Tag name is required"));
        testing::typeText(app.window(), QStringLiteral(" Launch plan "));
        QTRY_VERIFY(app.textOf(QStringLiteral("tagNameFieldError")).isEmpty());
        QVERIFY(app.click(QStringLiteral("saveTagButton")));

        QTRY_COMPARE(app.standin().requests("PUT", kTag).size(), 1);
        // The name was typed as " Launch plan ", so the spaces on both sides must be gone from the
        // request, and from the row that shows it afterwards.
        QCOMPARE(app.standin().requests("PUT", kTag).constFirst().json()["name"], "Launch plan");
        QTRY_COMPARE(lastToast(app), QStringLiteral("Tag updated successfully"));
        QTRY_VERIFY(!app.find(QStringLiteral("updateTagSheetContent")));
        QTRY_COMPARE(app.textOf(QStringLiteral("tagRowName_tag_l1")), QStringLiteral("Launch plan"));
    }

    // A rename or a deletion the service refuses says so and keeps the tag.
    void tagFailuresAreTold_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("rename") << "rename";
        QTest::newRow("delete") << "delete";
    }
    void tagFailuresAreTold()
    {
        QFETCH(QString, step);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("tags")));
        QQuickItem *row = nullptr;
        QTRY_VERIFY((row = app.find(QStringLiteral("tagRow_tag_l1"))));
        // The name is read from the row instead of being written into the test, so the checks
        // below hold whatever the tag is called at the start.
        const QString name = app.textOf(QStringLiteral("tagRowName_tag_l1"));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(row));
        QVERIFY(app.waitFor(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        if (step == QLatin1String("rename")) {
            QVERIFY(app.click(QStringLiteral("tagOptionEdit")));
            QVERIFY(app.waitFor(QStringLiteral("updateTagSheetContent")));
            QVERIFY(testing::waitUntilStill(app.window()));
            QVERIFY(app.click(QStringLiteral("tagNameField")));
            QTest::keyClick(&app.window(), Qt::Key_End);
            testing::typeText(app.window(), QStringLiteral("2"));
            app.standin().faults().failWith("PUT", kTag, 500, kBroke);
            QVERIFY(app.click(QStringLiteral("saveTagButton")));
            QTRY_COMPARE(app.standin().requests("PUT", kTag).size(), 1);
            // A refused rename has a message of its own; the refused deletion further down gives
            // the general one.
            QTRY_COMPARE(lastToast(app), QStringLiteral("Failed to update tag"));
            QVERIFY(app.find(QStringLiteral("updateTagSheetContent")));
            // The old name with a 2 behind it: the sheet must keep the refused text ready for
            // another try.
            QCOMPARE(app.find(QStringLiteral("tagNameField"))->property("text").toString(), name + QStringLiteral("2"));
            QTRY_VERIFY(testing::propertyOf(app.find(QStringLiteral("saveTagButton")), "enabled").toBool());
            return;
        }
        QVERIFY(app.click(QStringLiteral("tagOptionDelete")));
        QTRY_VERIFY(app.find(QStringLiteral("dialogPrimary")));
        QTRY_VERIFY(!app.find(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        app.standin().faults().failWith("DELETE", kTag, 500, kBroke);
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(app.standin().requests("DELETE", kTag).size(), 1);
        QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
        // The row must still be there and still show the name read at the start.
        QCOMPARE(app.textOf(QStringLiteral("tagRowName_tag_l1")), name);
    }

    // Delete asks first, over the page: called off, the tag's options are
    // back and nothing is sent; confirmed, the tag leaves the list.
    void deletesATagOnceConfirmed()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(openSettingsPage(app, QStringLiteral("tags")));
        QTRY_VERIFY(app.find(QStringLiteral("tagRow_tag_l1")));
        const QString name = app.textOf(QStringLiteral("tagRowName_tag_l1"));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("tagRow_tag_l1")));
        QVERIFY(app.waitFor(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("tagOptionDelete")));
        QTRY_VERIFY(app.find(QStringLiteral("dialogSecondary")));
        QTRY_VERIFY(!app.find(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("dialogSecondary")));
        QVERIFY(app.waitFor(QStringLiteral("tagOptionsSheetContent")));
        // The options that return must be those of the tag whose deletion was called off.
        QCOMPARE(app.textOf(QStringLiteral("tagOptionsName")), name);
        QTRY_VERIFY(!app.find(QStringLiteral("dialogSecondary")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QCOMPARE(app.standin().requests("DELETE", kTag).size(), 0);

        QVERIFY(app.click(QStringLiteral("tagOptionDelete")));
        QTRY_VERIFY(app.find(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("dialogPrimary")));
        QTRY_COMPARE(app.standin().requests("DELETE", kTag).size(), 1);
        QTRY_COMPARE(lastToast(app), QStringLiteral("Tag deleted successfully"));
        // The row is named after the tag's id, so this holds for that very tag, even if another
        // one had the same name.
        QTRY_VERIFY(!app.find(QStringLiteral("tagRow_tag_l1")));
    }

    // A tag list that cannot be loaded says so.
    void aFailedTagLoadIsTold()
    {
        testing::SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("homeScreen")));
        // This is the route of the whole list, not kTag, which stands for a single tag. It is set
        // before the page opens and holds until it is cleared, so a repeated load fails too.
        app.standin().faults().failWith("GET", QStringLiteral("/v1/knowledge/tags"), 500, kBroke,
                                        standin::FaultSwitches::kAlways);
        QVERIFY(openSettingsPage(app, QStringLiteral("tags")));
        QTRY_COMPARE(lastToast(app), QStringLiteral("Something went wrong. Please try again."));
        app.standin().faults().clear();
    }

    // A walk through the handheld pages that saves a picture of each stop, once per language. The
    // short code also ends the picture's file name, so the two runs do not overwrite each other.
    void screens_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en";
        QTest::newRow("ko") << "ko";
    }
    void screens()
    {
        QFETCH(QString, locale);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale == QLatin1String("ko") ? QStringLiteral("ko_KR") : QString()});
        QVERIFY(openSettingsPage(app, QStringLiteral("groups")));
        QVERIFY(app.waitFor(QStringLiteral("groupsContent")));
        // The list has loaded and the loading overlay has gone.
        QTRY_VERIFY(groupRow(app, QStringLiteral("Engineering")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("groupsAddButton")));
        QVERIFY(app.waitFor(QStringLiteral("createGroupSheetContent")));
        QVERIFY(typeInto(app, QStringLiteral("groupNameField"), QStringLiteral("Design")));
        QVERIFY(pickMember(app, QStringLiteral("daniel"), kDaniel));
        // Every picture in this walk is taken after such a wait, so none of them shows a sheet
        // halfway through its slide.
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("group-create-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("createGroupButton")));
        QTRY_VERIFY(!app.find(QStringLiteral("createGroupSheetContent")));
        QTRY_VERIFY(app.find(QStringLiteral("groupItemName")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("groups-handheld-") + locale);
        // Clicked by the shared name and not inside a named row: the steps that follow need some
        // group's options, and no check depends on which group it is.
        QVERIFY(app.click(QStringLiteral("groupItemOptions")));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("group-options-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("groupOptionDelete")));
        QTRY_VERIFY(!app.find(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("group-delete-confirm-handheld-") + locale);
        // Calling the deletion off keeps the group and brings the options back, so the walk can go
        // on from there to the members.
        QVERIFY(app.click(QStringLiteral("dialogSecondary")));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("groupOptionMember")));
        QVERIFY(app.waitFor(QStringLiteral("manageMembersSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("group-members-handheld-") + locale);
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("manageMembersSheetContent")));
        // Closing the members sheet does not bring the options back, so they are opened anew for
        // the edit sheet.
        QVERIFY(app.click(QStringLiteral("groupItemOptions")));
        QVERIFY(app.waitFor(QStringLiteral("groupOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("groupOptionEdit")));
        QVERIFY(app.waitFor(QStringLiteral("editGroupSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("group-edit-handheld-") + locale);
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("editGroupSheetContent")));
        QVERIFY(app.click(QStringLiteral("groupItemOpen")));
        QVERIFY(app.waitFor(QStringLiteral("groupDetailPage")));
        QTRY_VERIFY(app.find(QStringLiteral("groupDetailMembers")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("group-detail-handheld-") + locale);
        // The back key goes to the groups, and from there to the menu.
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("groupDetailPage")));
        QVERIFY(app.find(QStringLiteral("groupsContent")));
        QTest::keyClick(&app.window(), Qt::Key_Escape);
        QTRY_VERIFY(!app.find(QStringLiteral("groupsContent")));

        // The second Escape has left the groups page, so the tags are reached through the menu in
        // the same running app.
        QVERIFY(openSettingsPage(app, QStringLiteral("tags")));
        QVERIFY(app.waitFor(QStringLiteral("tagsContent")));
        QTRY_VERIFY(app.find(QStringLiteral("tagRow_tag_l1")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("tags-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("tagRow_tag_l1")));
        QVERIFY(app.waitFor(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("tag-options-handheld-") + locale);
        QVERIFY(app.click(QStringLiteral("tagOptionDelete")));
        QTRY_VERIFY(!app.find(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("tag-delete-confirm-handheld-") + locale);
        // As with the group, the tag is kept and its options come back, which leads on to the last
        // picture, the edit sheet.
        QVERIFY(app.click(QStringLiteral("dialogSecondary")));
        QVERIFY(app.waitFor(QStringLiteral("tagOptionsSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.click(QStringLiteral("tagOptionEdit")));
        QVERIFY(app.waitFor(QStringLiteral("updateTagSheetContent")));
        QVERIFY(testing::waitUntilStill(app.window()));
        testing::grabScreenshot(app.window(), QStringLiteral("tag-edit-handheld-") + locale);
    }
};

// Stands inside the namespace, where the class can be named without a prefix.
KESTRUM_REGISTER_TEST(TestGroupScreens)

} // namespace group_screens

#include "tst_group_screens.moc"
