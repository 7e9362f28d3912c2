// The drive's item rules without a service: names typed in the create and
// rename dialogs, the extension a renamed file keeps, the tag change a save
// sends, the entries of the item and selection menus, and where the menu
// opens at each edge of the window.

#include "harness/test_registry.h"
#include "pages/knowledge/drive_item_rules.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"

#include <QTest>

using namespace kestrum;

Q_DECLARE_METATYPE(QList<QPointF>)

class TestDriveItemRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before folderNames() and then calls that method once for each row added
    // here. An empty message stands for a name that is accepted.
    void folderNames_data()
    {
        const QString required = QStringLiteral("Folder name is required");
        const QString tooLong = QStringLiteral("Up to 100 characters");
        const QString special = QStringLiteral("Folder names can't include special characters (/ \\ : * ? \" < > |)");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << required;
        // A name is taken as typed: blanks count as characters.
        QTest::newRow("one blank") << QStringLiteral(" ") << QString();
        QTest::newRow("three blanks") << QStringLiteral("   ") << QString();
        // The blanks alone would pass, as the row above shows; the tab and the line break are what
        // get this name refused.
        QTest::newRow("blanks, a tab and a line break") << QStringLiteral("  \t\n ") << special;
        QTest::newRow("a name") << QStringLiteral("Reports") << QString();
        QTest::newRow("blanks around a name") << QStringLiteral("  Reports ") << QString();
        QTest::newRow("100 characters") << QString(100, u'a') << QString();
        QTest::newRow("101 characters") << QString(101, u'a') << tooLong;
        // The extension counts towards the limit: 96 letters and the 4 characters of ".pdf" make
        // exactly 100, and one letter more in the next row is refused.
        QTest::newRow("100 with an extension") << QString(96, u'a') + QStringLiteral(".pdf") << QString();
        QTest::newRow("101 with an extension") << QString(97, u'a') + QStringLiteral(".pdf") << tooLong;
        // Each syllable is one QChar but three bytes in UTF-8, so this row would fail if the limit
        // were measured in encoded bytes.
        QTest::newRow("100 Korean syllables") << QString(100, QChar(0xD55C)) << QString();
        // 101 colons break both rules at once. Only one message can come back, and the length rule
        // has to win.
        QTest::newRow("too long beats special") << QString(101, u':') << tooLong;
        // Adds nine rows, one for each refused printable character, so a failure names the
        // character: "a/b" is tested under "with /".
        for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
            QTest::newRow(qPrintable(QStringLiteral("with %1").arg(c))) << QStringLiteral("a%1b").arg(c) << special;
        QTest::newRow("a tab inside") << QStringLiteral("a\tb") << special;
        // A line break at the end is refused and not trimmed away, in line with names being taken
        // as typed.
        QTest::newRow("a line break after") << QStringLiteral("Reports\n") << special;
        // The null is joined as a QChar so that the string really is three characters long;
        // QString keeps its own length and does not stop at a null.
        QTest::newRow("a null inside") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << special;
        // The hex escape ends at "[", so the text is a, the escape character, then "[0mb". None of
        // the nine printable characters is in it, so the refusal comes from the control character
        // alone.
        QTest::newRow("an escape inside") << QStringLiteral("a\x1b[0mb") << special;
        QTest::newRow("dots and dashes") << QStringLiteral("v1.2 - final_(new)") << QString();
    }
    void folderNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // QString compares a null and an empty string as equal, so an accepted name may give back
        // either.
        QCOMPARE(folder_name::validate(text), message);
    }

    void keptExtension_data()
    {
        // Columns are the name typed in the dialog, the name the file had before, and the name
        // expected to be kept.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("old");
        QTest::addColumn<QString>("stored");
        QTest::newRow("added") << QStringLiteral("Budget 2") << QStringLiteral("Budget.xlsx") << QStringLiteral("Budget 2.xlsx");
        // The old extension is looked for without regard to case. It is found here, so nothing is
        // appended and the typed capitals stay, rather than giving "budget 2.XLSX.xlsx".
        QTest::newRow("typed in other case") << QStringLiteral("budget 2.XLSX") << QStringLiteral("Budget.xlsx")
                                             << QStringLiteral("budget 2.XLSX");
        QTest::newRow("typed with it") << QStringLiteral("summary.pdf") << QStringLiteral("report.pdf") << QStringLiteral("summary.pdf");
        // Only the part from the last dot is kept: "a.tar.gz" hands on ".gz", and ".tar" is lost
        // with the old name.
        QTest::newRow("last dot counts") << QStringLiteral("b") << QStringLiteral("a.tar.gz") << QStringLiteral("b.gz");
        QTest::newRow("a folder-like name") << QStringLiteral("New") << QStringLiteral("Old") << QStringLiteral("New");
        // A dot in first place starts no extension; otherwise "env" would come out as "env.env".
        QTest::newRow("only a leading dot") << QStringLiteral("env") << QStringLiteral(".env") << QStringLiteral("env");
        // Nothing follows the dot in "notes.", so there is no extension to keep and no bare dot is
        // added to "x".
        QTest::newRow("a trailing dot") << QStringLiteral("x") << QStringLiteral("notes.") << QStringLiteral("x");
        // A different extension is treated as part of the new name, so typing one cannot replace
        // the file's own: "a.txt" still gets ".pdf" after it.
        QTest::newRow("other extension typed") << QStringLiteral("a.txt") << QStringLiteral("b.pdf") << QStringLiteral("a.txt.pdf");
    }
    void keptExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, old);
        QFETCH(QString, stored);
        QCOMPARE(folder_name::withOriginalExtension(typed, old), stored);
    }

    // What one save sends for all items: tags of only some items stay out
    // unless removed; a tag added and removed again sends nothing.
    void tagDifference_data()
    {
        QTest::addColumn<QStringList>("initial");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("removed");
        QTest::newRow("nothing changed") << QStringList{"a", "b"} << QStringList{"a", "b"} << QStringList{} << QStringList{};
        QTest::newRow("one added") << QStringList{"a"} << QStringList{"a", "c"} << QStringList{"c"} << QStringList{};
        QTest::newRow("one removed") << QStringList{"a", "b"} << QStringList{"b"} << QStringList{} << QStringList{"a"};
        // Added tags follow the order of the current list (e, d) and removed ones that of the
        // initial list (a, c). The lists are compared in order, so a sorted result would fail.
        QTest::newRow("added and removed, in their orders") << QStringList{"a", "b", "c"} << QStringList{"b", "e", "d"}
                                                            << QStringList{"e", "d"} << QStringList{"a", "c"};
        // The comparison sees only the two end states, so a tag that came and went in between
        // leaves no trace to send.
        QTest::newRow("added then taken off again") << QStringList{"a"} << QStringList{"a"} << QStringList{} << QStringList{};
        QTest::newRow("all taken off") << QStringList{"a", "b"} << QStringList{} << QStringList{} << QStringList{"a", "b"};
        QTest::newRow("none at first") << QStringList{} << QStringList{"x"} << QStringList{"x"} << QStringList{};
    }
    void tagDifference()
    {
        QFETCH(QStringList, initial);
        QFETCH(QStringList, current);
        QFETCH(QStringList, added);
        QFETCH(QStringList, removed);
        const tag_changes::Difference difference = tag_changes::between(initial, current);
        QCOMPARE(difference.added, added);
        QCOMPARE(difference.removed, removed);
        // isEmpty() has to take both lists into account: a removal with nothing added is still a
        // change.
        QCOMPARE(difference.isEmpty(), added.isEmpty() && removed.isEmpty());
    }

    // Placement in a 1366 x 768 window of a menu of 7 entries (30 each and
    // 16: 226 high) and 204 wide.
    void placement_data()
    {
        QTest::addColumn<QRectF>("anchor");
        QTest::addColumn<bool>("anchored");
        QTest::addColumn<QPointF>("at");
        // For a button, the menu's right edge meets the button's: 600 + 28 - 204 = 424. It opens 8
        // below the button: 300 + 28 + 8 = 336.
        QTest::newRow("button in the middle: below, right edges met") << QRectF(600, 300, 28, 28) << true << QPointF(424, 336);
        // Below, the menu would end at 736 + 226 = 962, past 768. It flips to end 8 above the
        // button: 700 - 8 - 226 = 466.
        QTest::newRow("button near the bottom: above") << QRectF(600, 700, 28, 28) << true << QPointF(424, 466);
        // Meeting right edges would give 38 - 204 = -166, so x is held at the margin of 8.
        QTest::newRow("button at the left edge: kept 8 in") << QRectF(10, 300, 28, 28) << true << QPointF(8, 336);
        // 1358 - 204 = 1154 is also the furthest right the menu may stand, since 1366 - 204 - 8 =
        // 1154; the clamp changes nothing here.
        QTest::newRow("button at the right edge") << QRectF(1330, 100, 28, 28) << true << QPointF(1154, 136);
        // A pointer is an anchor of no size. The menu's top left corner goes right on it, without
        // the 8 gap a button gets.
        QTest::newRow("pointer in the middle") << QRectF(700, 300, 0, 0) << false << QPointF(700, 300);
        QTest::newRow("pointer near the right edge: pushed left") << QRectF(1300, 300, 0, 0) << false << QPointF(1154, 300);
        QTest::newRow("pointer at the left edge") << QRectF(2, 300, 0, 0) << false << QPointF(8, 300);
        // Flipped above a pointer, the menu ends exactly at it: 700 - 226 = 474.
        QTest::newRow("pointer near the bottom: above") << QRectF(500, 700, 0, 0) << false << QPointF(500, 474);
        // Both corrections apply at once: x is pushed left to 1154, and y flips to 760 - 226 =
        // 534.
        QTest::newRow("pointer at the bottom right corner") << QRectF(1360, 760, 0, 0) << false << QPointF(1154, 534);
        // 542 + 226 = 768, exactly the window's height. Touching the bottom edge still counts as
        // fitting, so the side margin of 8 has no counterpart here.
        QTest::newRow("pointer just fits below") << QRectF(500, 542, 0, 0) << false << QPointF(500, 542);
        // No margin is kept at the top either: y stays 0, whereas x would be moved to 8.
        QTest::newRow("pointer at the top") << QRectF(500, 0, 0, 0) << false << QPointF(500, 0);
        QTest::newRow("little room either way: below") << QRectF(500, 383, 0, 0) << false << QPointF(500, 383);
    }
    void placement()
    {
        QFETCH(QRectF, anchor);
        QFETCH(bool, anchored);
        QFETCH(QPointF, at);
        QCOMPARE(file_context_menu::place(anchor, anchored, QSizeF(1366, 768), 7), at);
    }

    // The single-item entries by role, workspace role and delete mode.
    void itemEntries_data()
    {
        // Role and mode travel as int and are cast back to their enums in itemEntries(). The
        // "enabled" column lists the actions that may be used, in menu order.
        QTest::addColumn<int>("role");
        QTest::addColumn<bool>("member");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("deleteLabel");
        QTest::newRow("owner, admin") << int(DriveRole::owner) << false << int(DeleteMode::moveToTrash)
                                      << QStringLiteral("rename,move,tag,share,download,delete") << QStringLiteral("Delete");
        // Being a workspace member takes away tagging alone, even from the item's owner.
        QTest::newRow("owner, member: no tags") << int(DriveRole::owner) << true << int(DeleteMode::moveToTrash)
                                                << QStringLiteral("rename,move,share,download,delete") << QStringLiteral("Delete");
        // Delete follows the delete mode and not the editing rights: a viewer may still use it,
        // under another label, to take the item off the list.
        QTest::newRow("viewer of a shared file") << int(DriveRole::viewer) << false << int(DeleteMode::removeFromList)
                                                 << QStringLiteral("download,delete") << QStringLiteral("Remove from list");
        // A disabled delete keeps its place in the menu and reads "Remove from list", not
        // "Delete".
        QTest::newRow("viewer of an unshared file") << int(DriveRole::viewer) << false << int(DeleteMode::disabled)
                                                    << QStringLiteral("download") << QStringLiteral("Remove from list");
    }
    void itemEntries()
    {
        QFETCH(int, role);
        QFETCH(bool, member);
        QFETCH(int, mode);
        QFETCH(QString, enabled);
        QFETCH(QString, deleteLabel);
        const bool edits = role != int(DriveRole::viewer);
        file_context_menu::ItemMenuInput input;
        // Filled by position, so these values depend on the order of the members in
        // DrivePermissionSet; swapping two flags there would still compile and change what is
        // tested. A viewer gets false for each flag set from `edits`, yet download is expected to
        // stay on.
        input.permissions = DrivePermissionSet{DriveRole(role), edits, edits, edits, edits, false, edits, role == 0};
        input.deleteMode = DeleteMode(mode);
        input.isWorkspaceMember = member;
        const QList<FileMenuEntry> entries = file_context_menu::itemEntries(input);
        QStringList actions;
        QStringList on;
        for (const FileMenuEntry &entry : entries) {
            actions.append(entry.action);
            if (entry.enabled)
                on.append(entry.action);
            else
                QCOMPARE(entry.disabledReason, QStringLiteral("You don't have permission to access this item"));
        }
        // The same six actions are expected in every row: missing rights switch an entry off but
        // do not hide it. A failed QCOMPARE leaves the method, so constLast() below is reached
        // only with a filled list.
        QCOMPARE(actions.join(u','), QStringLiteral("rename,move,tag,share,download,delete"));
        QCOMPARE(on.join(u','), enabled);
        QCOMPARE(entries.constLast().label, deleteLabel);
        // The danger mark belongs to a delete that can be used. A key missing from the map reads
        // as false, so a disabled entry may simply leave it out.
        QCOMPARE(entries.constLast().toMap().value(QStringLiteral("danger")).toBool(), entries.constLast().enabled);
    }

    // A folder known only by its path entry: its rights as the path gives them.
    void defaultEntries_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("editor");
        QTest::addColumn<bool>("sharedFolder");
        QTest::addColumn<bool>("member");
        QTest::addColumn<QString>("actions");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("deleteLabel");
        QTest::newRow("no role given: everything")
            << true << false << false << false << QStringLiteral("rename,move,tag,share,download,createSubfolder,delete")
            << QStringLiteral("rename,move,tag,share,download,createSubfolder,delete") << QStringLiteral("Delete");
        // With both update and editor set, everything but delete is on; the entry stays last and
        // keeps the label "Delete".
        QTest::newRow("owner standing: no delete from the path")
            << true << true << false << false << QStringLiteral("rename,move,tag,share,download,createSubfolder,delete")
            << QStringLiteral("rename,move,tag,share,download,createSubfolder") << QStringLiteral("Delete");
        QTest::newRow("member: no tags") << true << false << false << true
                                         << QStringLiteral("rename,move,tag,share,download,createSubfolder,delete")
                                         << QStringLiteral("rename,move,share,download,createSubfolder,delete")
                                         << QStringLiteral("Delete");
        // Without the update right, "createSubfolder" is not in the list at all, while the other
        // refused actions are present but off.
        QTest::newRow("viewer of a shared folder: download and share")
            << false << false << true << false << QStringLiteral("rename,move,tag,share,download,delete")
            << QStringLiteral("share,download") << QStringLiteral("Remove from list");
    }
    void defaultEntries()
    {
        QFETCH(bool, update);
        QFETCH(bool, editor);
        QFETCH(bool, sharedFolder);
        QFETCH(bool, member);
        QFETCH(QString, actions);
        QFETCH(QString, enabled);
        QFETCH(QString, deleteLabel);
        file_context_menu::DefaultMenuInput input;
        input.isPermissionUpdate = update;
        input.isFolderEditor = editor;
        input.isShareFolder = sharedFolder;
        input.isWorkspaceMember = member;
        // Tied to the update right, which is why the rows with update expect seven actions and the
        // viewer's row six.
        input.showCreateSubfolder = update;
        const QList<FileMenuEntry> entries = file_context_menu::defaultEntries(input);
        QStringList all;
        QStringList on;
        for (const FileMenuEntry &entry : entries) {
            all.append(entry.action);
            if (entry.enabled)
                on.append(entry.action);
        }
        // The whole list is compared before the enabled part, so an entry that is gone is told
        // apart from one that is merely off.
        QCOMPARE(all.join(u','), actions);
        QCOMPARE(on.join(u','), enabled);
        QCOMPARE(entries.constLast().label, deleteLabel);
    }

    void selectionEntries()
    {
        file_context_menu::SelectionMenuInput input;
        // Just the move right and the delete label are set; the other members keep the defaults of
        // SelectionMenuInput. Move and download are the two entries expected to be on.
        input.canMove = true;
        input.deleteLabel = QStringLiteral("Remove from list");
        const QList<FileMenuEntry> entries = file_context_menu::selectionEntries(input);
        // Each entry becomes its label, with the reason in brackets if it is off, so one
        // comparison covers order, labels, state and reasons together.
        QStringList summary;
        for (const FileMenuEntry &entry : entries)
            summary.append(entry.label + (entry.enabled ? QString() : QStringLiteral(" [%1]").arg(entry.disabledReason)));
        const QString noPermission = QStringLiteral("You don't have permission to access this item");
        // Rename and share give their own one-at-a-time reasons instead of the permission text,
        // and the delete label passed in is shown even though the entry is off. The parentheses
        // around the list keep the macro from splitting it at its commas.
        QCOMPARE(summary, (QStringList{QStringLiteral("Build AI Knowledge [%1]").arg(noPermission),
                                       QStringLiteral("Change name [Rename one item at a time]"),
                                       QStringLiteral("Move to"), QStringLiteral("Edit tags [%1]").arg(noPermission),
                                       QStringLiteral("Share [Share one item at a time]"), QStringLiteral("Download"),
                                       QStringLiteral("Remove from list [%1]").arg(noPermission)}));
    }
};

KESTRUM_REGISTER_TEST(TestDriveItemRules)
#include "tst_drive_item_rules.moc"
