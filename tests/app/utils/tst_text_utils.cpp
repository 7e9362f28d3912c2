/*
 * Checks the helpers for letter case, filtering, role labels, email, folder names and keyboard
 * focus. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
 * row, with QFETCH reading the columns by name. Qt Test runs the slots in the order they are
 * declared, which matters because S::load changes a language that later slots share. The focus
 * test needs a real scene and an active window; the others only compare returned values.
 */
#include "app/utils/member_role_action.h"
#include "app/utils/string_extensions.h"
#include "app/utils/unfocus_keyboard.h"
#include "app/utils/validation_account.h"
#include "app/utils/validation_constants.h"
#include "generated/l10n.h"
#include "harness/metatypes.h"
#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <set>

using namespace kestrum;

// addColumn and QFETCH carry values by meta type, so the optional role has to be declared as one
// before it can be a table column. The macro must stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(std::optional<kestrum::MemberRoleAction>)

class TestTextUtils : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void capitalizeAndLower_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capitalized");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("all capitals") << "ADMIN" << "Admin";
        // Only the first letter of the whole text is raised and everything after it is lowered, so
        // the second word comes out as "world", not "World".
        QTest::newRow("mixed") << "hELLO wORLD" << "Hello world";
        QTest::newRow("one letter") << "a" << "A";
        // A leading digit has no capital form, yet it still counts as the first character: the
        // letters after it are lowered, and "1ST" gives "1st".
        QTest::newRow("leading digit") << "1ST" << "1st";
        QTest::newRow("accented") << "ÉCOLE" << "École";
        QTest::newRow("Korean unchanged") << "관리자" << "관리자";
        // A letter outside the basic plane is one character, not two halves.
        QTest::newRow("supplementary letter") << QString::fromUtf8("\U00010428\U00010400") << QString::fromUtf8("\U00010400\U00010428");
    }
    void capitalizeAndLower()
    {
        QFETCH(QString, text);
        QFETCH(QString, capitalized);
        QCOMPARE(StringXtension::capitalize(text), capitalized);
        QCOMPARE(StringXtension::lower(text), text.toLower());
        // Only the "empty" row expects true here; the others check that text with content is not
        // taken for empty.
        QCOMPARE(DateTimeStringExtendsion::isNullOrEmpty(text), text.isEmpty());
    }

    void filterKeepsOrder()
    {
        const QList<int> numbers{5, 2, 8, 3, 6};
        QCOMPARE(IterableExtensions::filter(numbers, [](int n) { return n % 2 == 0; }), (QList<int>{2, 8, 6}));
        // A std::set iterates in sorted order, here a, b, cc, whatever order it was filled in. The
        // filter keeps the order of iteration, so the result is a, b, and it comes back as a QList
        // although the source is a set.
        const std::set<QString> names{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("cc")};
        QCOMPARE(IterableExtensions::filter(names, [](const QString &s) { return s.size() == 1; }),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        QVERIFY(IterableExtensions::filter(QList<int>{}, [](int) { return true; }).isEmpty());
    }

    void roleLabels()
    {
        // The four texts go in by position: owner, admin, member, remove. Two labels swapped here
        // would make the checks below fail.
        const MemberRoleLabels labels{QStringLiteral("Owner"), QStringLiteral("Admin"), QStringLiteral("Member"),
                                      QStringLiteral("Remove")};
        QCOMPARE(MemberRoleActionX::getLabel(MemberRoleAction::owner, labels), QStringLiteral("Owner"));
        QCOMPARE(MemberRoleActionX::getLabel(MemberRoleAction::remove, labels), QStringLiteral("Remove"));
        QCOMPARE(MemberRoleActionX::allNoOwner(labels),
                 (QStringList{QStringLiteral("Admin"), QStringLiteral("Member"), QStringLiteral("Remove")}));
        QCOMPARE(MemberRoleActionX::allNoOwnerNoRemove(labels),
                 (QStringList{QStringLiteral("Admin"), QStringLiteral("Member")}));
    }

    void roleLabelsOfTheInterfaceLanguage()
    {
        // The overloads without a labels argument take their texts from the loaded language, so it
        // is set here rather than left to whatever ran before.
        S::load(QStringLiteral("en_US"));
        QCOMPARE(MemberRoleActionX::getLabel(MemberRoleAction::owner), QStringLiteral("Owner"));
        QCOMPARE(MemberRoleActionX::allNoOwner(),
                 (QStringList{QStringLiteral("Admin"), QStringLiteral("Member"), QStringLiteral("Remove")}));
        QCOMPARE(MemberRoleActionX::allNoOwnerNoRemove(), (QStringList{QStringLiteral("Admin"), QStringLiteral("Member")}));

        // The labels follow the language switch.
        S::load(QStringLiteral("ko_KR"));
        // Read after the load, so that the expected texts are the Korean ones. Taking them from S
        // keeps this check independent of the exact translation.
        const S &korean = S::current();
        QCOMPARE(MemberRoleActionX::allNoOwner(),
                 (QStringList{korean.user_role_admin(), korean.user_role_member(), korean.member_row_remove()}));
        // Puts English back for the slots that follow. A failed QCOMPARE returns from the slot at
        // once, so after a failure above this line is not reached and Korean stays loaded.
        S::load(QStringLiteral("en_US"));
    }

    void roleFromLabel_data()
    {
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<std::optional<MemberRoleAction>>("expected");
        using R = MemberRoleAction;
        // Surrounding white space and letter case are ignored: " Admin " is trimmed and compared
        // without case, which gives admin.
        QTest::newRow("padded capital") << std::optional<QString>(" Admin ") << std::optional<R>(R::admin);
        QTest::newRow("owner upper") << std::optional<QString>("OWNER") << std::optional<R>(R::owner);
        QTest::newRow("member") << std::optional<QString>("member") << std::optional<R>(R::member);
        QTest::newRow("remove with newline") << std::optional<QString>("remove\n") << std::optional<R>(R::remove);
        // A translated label gives no role, so a text shown in the Korean interface cannot be
        // turned back into a role this way.
        QTest::newRow("Korean label") << std::optional<QString>("관리자") << std::optional<R>();
        QTest::newRow("other role") << std::optional<QString>("viewer") << std::optional<R>();
        // Trimming touches the ends only. The space inside "ad min" stays, and the text matches no
        // role.
        QTest::newRow("inner space") << std::optional<QString>("ad min") << std::optional<R>();
        QTest::newRow("empty") << std::optional<QString>("") << std::optional<R>();
        // An optional without a value is a different input from the empty string above, and both
        // must give no role.
        QTest::newRow("absent") << std::optional<QString>() << std::optional<R>();
    }
    void roleFromLabel()
    {
        QFETCH(std::optional<QString>, label);
        QFETCH(std::optional<MemberRoleAction>, expected);
        QCOMPARE(MemberRoleActionX::fromLabel(label), expected);
    }

    void email_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "jane.doe@example.com" << true;
        QTest::newRow("subdomains") << "a@mail.example.co.kr" << true;
        QTest::newRow("plus and hyphen") << "jane+news@my-site.io" << true;
        QTest::newRow("bracketed address") << "jane@[192.168.0.1]" << true;
        QTest::newRow("quoted local part") << "\"jane doe\"@example.com" << true;
        // This row and the next belong together: "!" is accepted in a run that follows a full stop
        // but refused in the first run of the local part. A simpler pattern that treats all runs
        // alike would break one of the two.
        QTest::newRow("mark after a full stop") << "jane.do!e@example.com" << true;
        QTest::newRow("mark in the first run") << "ja!ne@example.com" << false;
        QTest::newRow("hash in the first run") << "#jane@example.com" << false;
        QTest::newRow("no at") << "jane.example.com" << false;
        QTest::newRow("two ats") << "jane@doe@example.com" << false;
        QTest::newRow("no top-level label") << "jane@example" << false;
        // The last label needs at least two characters, and the next row shows that a digit among
        // them is refused too: "c" and "c0m" both fail, while "io" and "kr" pass above.
        QTest::newRow("one-letter top level") << "jane@example.c" << false;
        QTest::newRow("digit top level") << "jane@example.c0m" << false;
        QTest::newRow("leading full stop") << ".jane@example.com" << false;
        QTest::newRow("double full stop") << "jane..doe@example.com" << false;
        QTest::newRow("space inside") << "jane doe@example.com" << false;
        // In a regular expression "$" also matches just before a final line break, so this row
        // holds only if the pattern is tied to the very end of the text.
        QTest::newRow("trailing line break") << "jane@example.com\n" << false;
        QTest::newRow("no-break space inside") << QString::fromUtf8("jane\u00a0doe@example.com") << false;
        QTest::newRow("quoted over two lines") << "\"jane\ndoe\"@example.com" << false;
        QTest::newRow("non-ASCII domain") << QString::fromUtf8("jane@exämple.com") << false;
        QTest::newRow("capitals") << "JANE@EXAMPLE.COM" << true;
    }
    void email()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(ValidationAccount::isEmailValidated(text), valid);
        // A valid address gives an empty message. QCOMPARE treats a null and an empty QString as
        // equal, so either form passes.
        QCOMPARE(ValidationAccount::emailValidation(text),
                 valid ? QString() : QStringLiteral("Please enter a valid email address"));
    }

    // Empty text is the one case here where the two functions part: it is not valid, yet no
    // message is given. A caller therefore cannot take an empty message as proof of a valid
    // address.
    void emptyEmailIsNotReported()
    {
        QCOMPARE(ValidationAccount::emailValidation(QString()), QString());
        QVERIFY(!ValidationAccount::isEmailValidated(QString()));
    }

    void folderNameCharacters()
    {
        const QRegularExpression &special = ValidationConstants::folderNameSpecialCharsRegex();
        // Each of the nine characters is tried between two letters, so the expression must find it
        // anywhere in the name, not only at an end.
        for (const QChar c : QStringLiteral("/\\:*?\"<>|"))
            QVERIFY2(special.match(QStringLiteral("a") + c + QStringLiteral("b")).hasMatch(), qPrintable(QString(c)));
        // Spaces, full stops, brackets, "#", "&" and Korean letters must stay allowed in names.
        for (const QString &fine : {QStringLiteral("Reports 2026"), QStringLiteral("a.b-c_d (1)"),
                                    QStringLiteral("보고서"), QStringLiteral("#tag&[x]")})
            QVERIFY2(!special.match(fine).hasMatch(), qPrintable(fine));
    }

    void unfocusKeyboardTakesFocusFromAnInput()
    {
        testing::Scene scene({.size = QSize(200, 100)});
        QQuickItem *root = scene.load(R"(
            import QtQuick
            Item {
                width: 200; height: 100
                FocusScope {
                    objectName: "scope"; anchors.fill: parent
                    TextInput { objectName: "input"; width: 100; height: 20 }
                }
                TextInput { objectName: "plain"; y: 50; width: 100; height: 20 }
            })");
        QVERIFY2(root, qPrintable(scene.errors()));
        // An item has active focus only while its window is active. Without this wait the
        // hasActiveFocus checks below could fail for reasons that have nothing to do with
        // unfocusKeyboard.
        scene.window().requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&scene.window()));

        auto *input = root->findChild<QQuickItem *>(QStringLiteral("input"));
        input->forceActiveFocus();
        QVERIFY(input->hasActiveFocus());
        unfocusKeyboard();
        QVERIFY(!input->hasActiveFocus());

        // The same again for an input with no FocusScope around it: there the focus belongs
        // directly to the window's own scope, a separate path from the input nested in "scope".
        auto *plain = root->findChild<QQuickItem *>(QStringLiteral("plain"));
        plain->forceActiveFocus();
        QVERIFY(plain->hasActiveFocus());
        unfocusKeyboard();
        QVERIFY(!plain->hasActiveFocus());

        // With focus on something that takes no text, nothing changes.
        auto *scope = root->findChild<QQuickItem *>(QStringLiteral("scope"));
        scope->forceActiveFocus();
        QVERIFY(scope->hasActiveFocus());
        unfocusKeyboard();
        QVERIFY(scope->hasActiveFocus());
    }
};

KESTRUM_REGISTER_TEST(TestTextUtils)
#include "tst_text_utils.moc"
