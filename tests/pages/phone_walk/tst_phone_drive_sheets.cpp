// The phone's drive tab by the keyboard: every sheet, page and dialog a
// person opens there (an item's sheet and what its entries open, the
// upload, sort, filter and menu sheets, the trash and its sheets, the
// preview), each opened by the control pressed; after every step the
// keyboard is on a named control on screen, and what opened holds it with
// every control named and in reach.

#include "harness/test_registry.h"
#include "walk_rows.h"

#include <QTest>

using namespace kestrum;
using testing::walkRow;

namespace {

// From the drive's list to the first file's row, its sheet opened by the
// Menu key; then `more`.
QStringList fileSheet(const QStringList &more = {})
{
    return QStringList{QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
                       QStringLiteral("menu:knowledgeItemRow[isFolder=false]")}
        + more;
}

} // namespace

class TestPhoneDriveItemSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void itemSheet_data()
    {
        testing::walkColumns();
        walkRow("item sheet", 1, fileSheet(), "knowledgeFileSheetEntry_rename");
        walkRow("item sheet from its more button", 1,
                {QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
                 QStringLiteral("right:knowledgeItemMore"), QStringLiteral("key:Return")},
                "knowledgeFileSheetEntry_rename");
        walkRow("rename", 1, fileSheet({QStringLiteral("knowledgeFileSheetEntry_rename")}), "addFolderField");
        walkRow("move", 1, fileSheet({QStringLiteral("knowledgeFileSheetEntry_move")}), "moveFilesPage");
        walkRow("tags", 1, fileSheet({QStringLiteral("knowledgeFileSheetEntry_tag"), QStringLiteral("clock:200")}), "knowledgeTagSheetClose");
        walkRow("share", 1, fileSheet({QStringLiteral("knowledgeFileSheetEntry_share")}), "shareSearchField");
        walkRow("delete", 1, fileSheet({QStringLiteral("knowledgeFileSheetEntry_delete")}), "dialogCard");
        walkRow("preview", 1, {QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
                               QStringLiteral("knowledgeItemRow[isFolder=false]")},
                "filePreviewSheetClose");
    }
    void itemSheet() { testing::walkTheRow(); }
};

class TestPhoneDriveSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void driveSheets_data()
    {
        testing::walkColumns();
        walkRow("upload", 1, {QStringLiteral("knowledgeUploadButton")}, "knowledgeUploadEntry_file");
        walkRow("sort", 1, {QStringLiteral("knowledgeSortButton")}, "knowledgeSortOption");
        walkRow("filter", 1, {QStringLiteral("knowledgeFilterButton")}, "knowledgeFilterApply");
        walkRow("drive menu", 1, {QStringLiteral("knowledgeMenuButton")}, "knowledgeMenuEntry_trash");
        walkRow("analysis scope", 1, {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_analyze")},
                "analyzeScopeConfirm");
        walkRow("analysis folder picker", 1,
                {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_analyze"),
                 QStringLiteral("analyzeScopeOption_folder")},
                "analyzeFolderPickerPage");
        walkRow("duplicate review", 1, {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_review")},
                "duplicateReviewPage");
        walkRow("trash", 1, {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash")}, "trashPage");
        walkRow("trash filter", 1,
                {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash"), QStringLiteral("trashFilter")},
                "trashFilterClose");
        walkRow("trash item sheet", 1,
                {QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash"),
                 QStringLiteral("menu:trashItemRow")},
                "trashActionSheetName");
        // An entry of the person's own: its sheet's choices, and what they ask.
        const QStringList ownEntry{QStringLiteral("knowledgeMenuButton"), QStringLiteral("knowledgeMenuEntry_trash"),
                                   QStringLiteral("to:trashItemRow"), QStringLiteral("down:trashItemRow[canAct=true]"),
                                   QStringLiteral("menu:trashItemRow[canAct=true]")};
        walkRow("own trash item sheet", 1, ownEntry, "trashAction_restore");
        walkRow("delete forever question", 1, ownEntry + QStringList{QStringLiteral("trashAction_delete")}, "dialogCard");
    }
    void driveSheets() { testing::walkTheRow(); }
};

KESTRUM_REGISTER_TEST(TestPhoneDriveItemSheets)
KESTRUM_REGISTER_TEST(TestPhoneDriveSheets)
#include "tst_phone_drive_sheets.moc"
