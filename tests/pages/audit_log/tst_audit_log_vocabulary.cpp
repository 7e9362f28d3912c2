// How the audit log names and draws what the service records: action names
// (known codes, verbs moved to the front, unknown words kept), action icons
// by the first matching word, resource icons and sizes in both layouts,
// the handheld filter options and byte sizes.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "pages/audit_log/audit_log_vocabulary.h"

#include <QTest>

using namespace kestrum;

// Pins the texts, icon names and sizes that the lookup functions of AuditLogAction,
// ResourceTypeConfigs, AuditLogConstants and AuditLogPageTypes return. Qt Test runs a function
// with a matching _data function once per row, so a new case is usually just a new row. The
// language loaded through S is shared by the whole class: tests that switch it load English again
// at their end, and resourceTypes relies on finding English.
class TestAuditLogVocabulary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { S::load(QStringLiteral("en_US")); }
    // QCOMPARE returns from the test function on a mismatch, which skips the reload at its end;
    // this one still runs, so later test classes don't start in Korean.
    void cleanupTestCase() { S::load(QStringLiteral("en_US")); }

    void actionNames_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("known code") << "en_US" << "AUTH_LOGIN" << "Logged In";
        QTest::newRow("known code, Korean") << "ko_KR" << "PAYMENT_FAILED" << QStringLiteral("결제 실패");
        QTest::newRow("single word known") << "en_US" << "PAYMENT" << "Made Payment";
        QTest::newRow("two words, verb first") << "en_US" << "DOCUMENT_DELETE" << "Deleted Document";
        QTest::newRow("two words, Korean verb") << "ko_KR" << "FOLDER_UPDATE"
                                                << QStringLiteral("업데이트됨 Folder");
        // With two words the second goes first even when it has no known past form, so UPLOAD
        // stays "Upload" where DELETE becomes "Deleted".
        QTest::newRow("unknown verb still first") << "en_US" << "DOCUMENT_UPLOAD" << "Upload Document";
        QTest::newRow("three words, verb last") << "en_US" << "FOLDER_PERMISSION_UPDATE" << "Updated Folder Permission";
        // With three words only a known verb moves: UPDATE in the row above goes to the front,
        // while UPLOAD leaves the words in their order.
        QTest::newRow("three words, no verb") << "en_US" << "KNOWLEDGE_FILE_UPLOAD" << "Knowledge File Upload";
        QTest::newRow("lower case") << "en_US" << "document_share" << "Shared Document";
        QTest::newRow("unshare is not share") << "en_US" << "FILE_UNSHARE" << "Unshared File";
        // A single unknown word comes back exactly as given, without the title case that longer
        // codes get.
        QTest::newRow("one word") << "en_US" << "LOGIN" << "LOGIN";
        QTest::newRow("empty") << "en_US" << "" << "";
        // Empty parts are dropped from the text, but the verb is neither moved nor changed: the
        // same two words without stray separators give "Deleted Document".
        QTest::newRow("empty parts") << "en_US" << "_DOCUMENT__DELETE_" << "Document Delete";
        QTest::newRow("only a separator") << "en_US" << "_" << "";
    }
    void actionNames()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        QFETCH(QString, name);
        // Must come before the call, since the name is built in the language loaded at that
        // moment.
        S::load(locale);
        QCOMPARE(AuditLogAction::formatActionName(code), name);
        S::load(QStringLiteral("en_US"));
    }

    // The first word of the list the code holds decides; lower case matches
    // nothing.
    void actionIcons_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("icon");
        QTest::newRow("permanent delete") << "DOCUMENT_DELETE_PERMANENTLY" << "delete_forever_outlined";
        QTest::newRow("create") << "CHAT_CONVERSATION_CREATE" << "add_circle_outline";
        QTest::newRow("update before sync") << "CONNECTOR_SETTINGS_UPDATE" << "edit_outlined";
        // SYNC decides the icon; the FAILED after it has no effect.
        QTest::newRow("sync failed") << "CONNECTOR_SYNC_FAILED" << "sync_outlined";
        // REMOVE contains MOVE, so testing for MOVE first would give a removed member the
        // file-move icon. UNSHARE and SHARE below depend on order in the same way.
        QTest::newRow("remove before move") << "ORG_MEMBER_REMOVE" << "person_remove_outlined";
        QTest::newRow("move") << "DOCUMENT_MOVE" << "drive_file_move_outline";
        QTest::newRow("unshare before share") << "FOLDER_UNSHARE" << "link_off_outlined";
        QTest::newRow("share") << "FOLDER_SHARE" << "share_outlined";
        QTest::newRow("logout") << "AUTH_LOGOUT" << "login_outlined";
        QTest::newRow("payment") << "PAYMENT_SUCCESS" << "payment_outlined";
        QTest::newRow("assign") << "ROLE_ASSIGN" << "assignment_ind_outlined";
        QTest::newRow("disconnect") << "CONNECTOR_DISCONNECT" << "cable_outlined";
        // The fallback icon, returned when no listed word occurs in the code.
        QTest::newRow("nothing known") << "SYSTEM_MAINTENANCE" << "description_outlined";
        QTest::newRow("lower case") << "document_delete" << "description_outlined";
    }
    void actionIcons()
    {
        QFETCH(QString, code);
        QFETCH(QString, icon);
        QCOMPARE(AuditLogAction::getActionIcon(code), icon);
        // The icon name goes between a fixed prefix and suffix: share_outlined becomes
        // assets/app/svg/md_share_outlined.svg.
        QCOMPARE(AuditLogAction::iconPath(icon), QStringLiteral("assets/app/svg/md_") + icon + QStringLiteral(".svg"));
    }

    void resourceTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("handheld");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<QString>("label");
        QTest::newRow("user") << "user" << "user_group_icon.svg" << 16 << 24 << "User";
        QTest::newRow("integration") << "integration" << "trash_icon.svg" << 18 << 28 << "Integration";
        QTest::newRow("knowledge") << "knowledge" << "knowledge_audit_log_icon.svg" << 20 << 32 << "Knowledge";
        QTest::newRow("payment") << "payment" << "payment_filter_icon.svg" << 16 << 22 << "Payment";
        QTest::newRow("message") << "message" << "conversation_filter_icon.svg" << 18 << 26 << "Message";
        // Lookup is case-sensitive: a capital letter leads to the fallback icon with sizes 16 and
        // 24, and the label is the text that was passed in. The empty type below takes the same
        // path and gets an empty label.
        QTest::newRow("capital letter") << "Document" << "all_filter_icon.svg" << 16 << 24 << "Document";
        QTest::newRow("empty") << "" << "all_filter_icon.svg" << 16 << 24 << "";
    }
    void resourceTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, icon);
        QFETCH(int, handheld);
        QFETCH(int, desktop);
        QFETCH(QString, label);
        const QString path = QStringLiteral("assets/app/svg/") + icon;
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced value at its commas into more macro arguments. Both layouts share path and label;
        // only the size differs.
        QCOMPARE(ResourceTypeConfigs::getConfig(type, DeviceType::Mobile), (ResourceTypeConfig{path, handheld, label}));
        QCOMPARE(ResourceTypeConfigs::getConfig(type, DeviceType::Desktop), (ResourceTypeConfig{path, desktop, label}));
    }

    // Labels follow the interface language at the moment of the call.
    void labelsFollowTheLanguage()
    {
        // Adding or removing a resource type means changing this count, and likewise the count in
        // filterOptions if the filter offers it.
        QCOMPARE(ResourceTypeConfigs::getConfigs().size(), 19);
        S::load(QStringLiteral("ko_KR"));
        QCOMPARE(ResourceTypeConfigs::getConfig(QStringLiteral("invoice")).label, QStringLiteral("청구서"));
        // The whole map is checked as well as the single lookup, so neither may keep labels built
        // for an earlier language.
        QCOMPARE(ResourceTypeConfigs::getConfigs().value(QStringLiteral("subscription")).label, QStringLiteral("구독"));
        S::load(QStringLiteral("en_US"));
        QCOMPARE(ResourceTypeConfigs::getConfig(QStringLiteral("invoice")).label, QStringLiteral("Invoice"));
    }

    void filterOptions()
    {
        const QList<ResourceTypeOption> options = AuditLogConstants::getResourceTypesList();
        // Checked first because a mismatch ends the test here, before first() and at() could reach
        // outside a shorter list.
        QCOMPARE(options.size(), 20);
        QCOMPARE(options.first(), (ResourceTypeOption{"all", "All Resources", "all_inclusive"}));
        // Positions 7 and 9 pin the order of the options, not just their presence.
        QCOMPARE(options.at(7).value, QStringLiteral("permission"));
        QCOMPARE(options.at(9).value, QStringLiteral("integration"));
        QCOMPARE(options.last(), (ResourceTypeOption{"agent", "Agent", QString()}));
    }

    void fileSizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Zero gives an empty text, not "0.00 B". The qint64 casts are required because Qt Test
        // expects each value to have exactly its column's type.
        QTest::newRow("zero") << qint64(0) << "";
        QTest::newRow("one byte") << qint64(1) << "1.00 B";
        QTest::newRow("below a KB") << qint64(1023) << "1023.00 B";
        QTest::newRow("one KB") << qint64(1024) << "1.00 KB";
        QTest::newRow("half") << qint64(1536) << "1.50 KB";
        QTest::newRow("one MB") << qint64(1048576) << "1.00 MB";
        // Units stop at GB, so 5 * 1024 GB prints as 5120.00 GB. Casting the first factor keeps
        // the whole product in 64 bits.
        QTest::newRow("GB is the largest") << qint64(5) * 1024 * 1024 * 1024 * 1024 << "5120.00 GB";
    }
    void fileSizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(AuditLogConstants::formatFileSize(bytes), text);
        // A missing size gives the same empty text as zero.
        QCOMPARE(AuditLogConstants::formatFileSize(std::nullopt), QString());
    }

    void pageTitles()
    {
        QCOMPARE(AuditLogPageTypes::getTitle(AuditLogPageType::overview), QStringLiteral("Overview"));
        QCOMPARE(AuditLogPageTypes::getSubtitle(AuditLogPageType::activityLogs), QStringLiteral("View recent audit activity log"));
    }
};

KESTRUM_REGISTER_TEST(TestAuditLogVocabulary)
#include "tst_audit_log_vocabulary.moc"
