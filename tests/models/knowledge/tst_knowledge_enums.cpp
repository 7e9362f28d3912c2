// The knowledge enumerations the records are read with, and the preview test
// of files.

#include "generated/l10n.h"
#include "harness/test_registry.h"
#include "models/domain/document_status.h"
#include "models/domain/permission_action.h"
#include "models/domain/share_access_level.h"
#include "models/domain/share_entity_type.h"
#include "models/domain/share_permission_type.h"
#include "models/domain/source_helpers.h"

#include <QTest>

using namespace kestrum;

// Reads service texts into enumeration values, turns values back into texts and labels, and
// decides from MIME type and file name whether a file can be previewed. Two kinds of reading are
// held apart: fromString falls back to a default on unknown text, while match gives nothing, so a
// caller can tell that the text was unknown. The status and preview cases run from tables, the
// others as direct comparisons.
class TestKnowledgeEnums : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Case does not matter, and neither does the underscore in the queue status: in_queue,
    // IN_QUEUE and inqueue give the same value.
    void documentStatus_data()
    {
        QTest::addColumn<QString>("text");
        // The status travels as an int, so the enumeration needs no metatype of its own to be a
        // column.
        QTest::addColumn<int>("status");
        QTest::newRow("in_queue") << QStringLiteral("in_queue") << int(DocumentStatus::inQueue);
        QTest::newRow("IN_QUEUE") << QStringLiteral("IN_QUEUE") << int(DocumentStatus::inQueue);
        QTest::newRow("inqueue") << QStringLiteral("inqueue") << int(DocumentStatus::inQueue);
        QTest::newRow("processing") << QStringLiteral("processing") << int(DocumentStatus::processing);
        QTest::newRow("active") << QStringLiteral("active") << int(DocumentStatus::active);
        QTest::newRow("failed") << QStringLiteral("Failed") << int(DocumentStatus::failed);
        // Both ai_ready and an empty text read as temporary, so that value alone does not tell
        // which text was received.
        QTest::newRow("ai_ready") << QStringLiteral("ai_ready") << int(DocumentStatus::temporary);
        QTest::newRow("empty") << QString() << int(DocumentStatus::temporary);
    }

    void documentStatus()
    {
        QFETCH(QString, text);
        QFETCH(int, status);
        QCOMPARE(int(document_status::fromByString(text)), status);
    }

    // Each fallback is tested beside the strict match on the same text. "admin" reads as viewer
    // through fromString but gives nothing through match.
    void shareKinds()
    {
        QCOMPARE(share_permission_type::fromString("EDITOR"), SharePermissionType::editor);
        QCOMPARE(share_permission_type::fromString("admin"), SharePermissionType::viewer);
        QCOMPARE(share_permission_type::match("admin"), std::nullopt);
        QCOMPARE(share_permission_type::value(SharePermissionType::owner), QStringLiteral("owner"));

        QCOMPARE(share_entity_type::fromString("Group"), ShareEntityType::group);
        QCOMPARE(share_entity_type::fromString("team"), ShareEntityType::user); // for display only
        QCOMPARE(share_entity_type::match("team"), std::nullopt);
        // The strict match still ignores case; it is strict about unknown words, not about
        // capitals.
        QCOMPARE(share_entity_type::match("ORGANIZATION"), ShareEntityType::organization);
        QCOMPARE(share_entity_type::value(ShareEntityType::organization), QStringLiteral("organization"));

        QCOMPARE(share_access_level::value(ShareAccessLevel::restricted), QStringLiteral("restricted"));
        QCOMPARE(share_access_level::value(ShareAccessLevel::organization), QStringLiteral("organization"));
        // The trailing underscore is there because delete is a C++ keyword. The text sent does not
        // carry it.
        QCOMPARE(permission_action::value(PermissionAction::delete_), QStringLiteral("delete"));
        QCOMPARE(permission_action::value(PermissionAction::editor), QStringLiteral("editor"));
    }

    // Labels are compared with the catalogue entries and not with fixed words, so a reworded
    // translation does not break the test.
    void labelsComeFromTheCatalogue()
    {
        S::load(QStringLiteral("en"));
        QCOMPARE(share_permission_type::getDisplayName(SharePermissionType::owner), S::current().permission_owner());
        QCOMPARE(share_entity_type::getDisplayName(ShareEntityType::group), S::current().entity_group());
        QCOMPARE(permission_action::getLabel(PermissionAction::delete_), S::current().action_delete());
        QVERIFY(!permission_action::getLabel(PermissionAction::viewer).isEmpty());
    }

    // A known MIME type or a known extension is enough. Report.PDF passes without a type, and scan
    // passes on its type without an extension.
    void previews_data()
    {
        QTest::addColumn<QVariant>("mimeType"); // null: none
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("previewable");
        QTest::newRow("extension in capitals") << QVariant() << QStringLiteral("Report.PDF") << true;
        QTest::newRow("text type without extension") << QVariant("text/x-log") << QStringLiteral("README") << true;
        QTest::newRow("octet stream") << QVariant("application/octet-stream") << QStringLiteral("archive.bin") << false;
        // This type is an empty text and not a missing one, so it reaches canPreview as a value.
        // Together with a name without an extension it gives no preview.
        QTest::newRow("nothing known") << QVariant("") << QStringLiteral("README") << false;
        QTest::newRow("MIME in capitals") << QVariant("APPLICATION/PDF") << QStringLiteral("scan") << true;
        QTest::newRow("hangul document") << QVariant() << QStringLiteral("memo.hwp") << true;
        QTest::newRow("dockerfile") << QVariant() << QStringLiteral("build.Dockerfile") << true;
        // The dot is there but nothing follows it, so there is no extension to go by.
        QTest::newRow("a name ending in a dot") << QVariant() << QStringLiteral("notes.") << false;
    }

    void previews()
    {
        QFETCH(QVariant, mimeType);
        QFETCH(QString, fileName);
        QFETCH(bool, previewable);
        // A null variant becomes an empty optional, while QVariant("") becomes an optional holding
        // an empty text. The table needs both cases, which a plain QString column would blur.
        const std::optional<QString> type = mimeType.isNull() ? std::nullopt : std::optional(mimeType.toString());
        QCOMPARE(SourceHelpers::canPreview(type, fileName), previewable);
    }

    // The result keeps its dot and covers just the last part, so a.tar.gz gives .gz. A name
    // without a dot and an empty name both give an empty text.
    void fileExtensions()
    {
        QCOMPARE(SourceHelpers::getFileExtension("a.tar.gz"), QStringLiteral(".gz"));
        QCOMPARE(SourceHelpers::getFileExtension("README"), QString());
        QCOMPARE(SourceHelpers::getFileExtension(QString()), QString());
    }
};

KESTRUM_REGISTER_TEST(TestKnowledgeEnums)
#include "tst_knowledge_enums.moc"
