// The phone's agents and profile tabs and an open canvas by the keyboard:
// every sheet, menu, page and dialog a person opens there (the agents'
// filter, an agent's page and sharing, the agent form's
// sheets; the profile's languages and account deletion; the
// canvas's menu and what its entries open, its refining), each opened by
// the control pressed; after every step the keyboard is on a named control
// on screen, and what opened holds it with every control named and in reach.

#include "harness/test_registry.h"
#include "walk_rows.h"

#include <QTest>

using namespace kestrum;
using testing::walkRow;

namespace {

// The first canvas, opened from the conversation drawer's shortcut, then `more`.
QStringList inCanvas(const QStringList &more)
{
    return QStringList{QStringLiteral("chatMenuButton"), QStringLiteral("drawerCanvasShortcut"),
                       QStringLiteral("canvasItem")}
        + more;
}

} // namespace

class TestPhoneAgentSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void agents_data()
    {
        testing::walkColumns();
        walkRow("agent filter", 3, {QStringLiteral("agentFilterButton")}, "agentFilterSection");
        walkRow("agent page", 3, {QStringLiteral("agentCard")}, "agentDetailPage");
        walkRow("agent sharing", 3, {QStringLiteral("agentCard"), QStringLiteral("agentDetailTab[index=1]"), QStringLiteral("agentShareOpen")},
                "agentShareSheetBody");
        walkRow("agent sharing access", 3,
                {QStringLiteral("agentCard"), QStringLiteral("agentDetailTab[index=1]"), QStringLiteral("agentShareOpen"),
                 QStringLiteral("agentShareAccessButton")},
                "agentShareAccessEveryone");
        walkRow("agent form", 3, {QStringLiteral("agentCreateButton")}, "agentFormPage");
        walkRow("agent picture", 3, {QStringLiteral("agentCreateButton"), QStringLiteral("agentAvatarButton")},
                "agentAvatarSheetBody");
        walkRow("agent model", 3, {QStringLiteral("agentCreateButton"), QStringLiteral("agentModelRow")}, "agentModelSheetBody");
        walkRow("agent style", 3, {QStringLiteral("agentCreateButton"), QStringLiteral("agentStyleRow")}, "agentOptionSheetBody");
    }
    void agents() { testing::walkTheRow(); }
};

class TestPhoneProfileAndCanvasSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void profile_data()
    {
        testing::walkColumns();
        walkRow("profile language", 4, {QStringLiteral("profileLanguage")}, "option_*");
        walkRow("voice language", 4, {QStringLiteral("profileVoiceLanguage")}, "option_*");
        walkRow("delete account", 4, {QStringLiteral("profileDeleteAccount")}, "deleteAccountReviewSheetContent");
        walkRow("delete account, next", 4, {QStringLiteral("profileDeleteAccount"), QStringLiteral("deleteAccountReviewNext")},
                "finalDeleteAccountSheetContent");
    }
    void profile() { testing::walkTheRow(); }

    void canvas_data()
    {
        testing::walkColumns();
        walkRow("canvas menu", 0, inCanvas({QStringLiteral("canvasMoreButton")}), "canvasMenu_download");
        walkRow("canvas download", 0, inCanvas({QStringLiteral("canvasMoreButton"), QStringLiteral("canvasMenu_download")}),
                "downloadOption_*");
        walkRow("canvas rename", 0, inCanvas({QStringLiteral("canvasMoreButton"), QStringLiteral("canvasMenu_changeName")}),
                "renameCanvasField");
        walkRow("canvas to the drive", 0,
                inCanvas({QStringLiteral("canvasMoreButton"), QStringLiteral("canvasMenu_addKnowledge")}),
                "addToKnowledgeCurrent");
        walkRow("canvas delete", 0, inCanvas({QStringLiteral("canvasMoreButton"), QStringLiteral("canvasMenu_delete")}),
                "dialogCard");
    }
    void canvas() { testing::walkTheRow(); }

    // The refine sheet, from the toolbar with the first line selected by keys.
    void canvasRefine_data()
    {
        testing::walkColumns();
        const QStringList selected = inCanvas({QStringLiteral("canvasBlockList"), QStringLiteral("key:End"),
                                               QStringLiteral("key:Shift+Home"), QStringLiteral("key:Escape"),
                                               QStringLiteral("toolbarRefine")});
        walkRow("canvas refine", 0, selected, "refinePromptField");
        walkRow("canvas refine's languages", 0, selected + QStringList{QStringLiteral("refineTranslate")}, "refineLanguage_*");
        walkRow("canvas refine's answer", 0, selected + QStringList{QStringLiteral("refineTool_improve_writing")},
                "refineReplace");
        walkRow("canvas refine's other tools", 0,
                selected + QStringList{QStringLiteral("refineTool_improve_writing"), QStringLiteral("refineMore")}, "refineMoreTool_*");
    }
    void canvasRefine() { testing::walkTheRow(); }
};

KESTRUM_REGISTER_TEST(TestPhoneAgentSheets)
KESTRUM_REGISTER_TEST(TestPhoneProfileAndCanvasSheets)
#include "tst_phone_agent_profile_canvas_sheets.moc"
