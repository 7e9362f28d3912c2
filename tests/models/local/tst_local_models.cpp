/*
 * Checks the in-memory objects behind a chat: messages copied with some fields replaced, a stream
 * that hands out text piece by piece, and the message and files waiting to be sent. answer() and
 * file() build a fresh sample on each call, so a test can alter its own without touching
 * another's. Message equality means being the same message, so contents are compared field by
 * field through sameFields. The pending models are plain values, and tables of rows state which
 * filled-in fields make them valid.
 */
#include "harness/test_registry.h"
#include "models/local/chat_message.h"
#include "models/local/pending_file_model.h"
#include "models/local/pending_message_model.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

ChatMessage answer()
{
    ChatMessage::Fields fields;
    fields.content = QStringLiteral("Hello");
    fields.title = QStringLiteral("Greeting");
    fields.timestamp = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
    fields.sources = QStringList{QStringLiteral("a.pdf")};
    fields.dataDocs = QVariantMap{{QStringLiteral("doc"), 1}};
    fields.fileAttachments = QList<QVariantMap>{{{QStringLiteral("name"), QStringLiteral("a.pdf")}}};
    fields.followUpQuestions = QStringList{QStringLiteral("Why?")};
    fields.model = QStringLiteral("gpt-4o");
    return ChatMessage(fields);
}

// A field added to ChatMessage::Fields has to be added here too, or a copy that loses it still
// passes. The streams are compared by pointer, not by their text.
bool sameFields(const ChatMessage::Fields &a, const ChatMessage::Fields &b)
{
    return a.content == b.content && a.title == b.title && a.isUser == b.isUser && a.timestamp == b.timestamp
        && a.sources == b.sources && a.isThinking == b.isThinking && a.isStreaming == b.isStreaming
        && a.contentStream == b.contentStream && a.dataDocs == b.dataDocs && a.fileAttachments == b.fileAttachments
        && a.targetConversationName == b.targetConversationName && a.targetConversationId == b.targetConversationId
        && a.canvasConversationId == b.canvasConversationId && a.referencedConversationId == b.referencedConversationId
        && a.referencedConversationTitle == b.referencedConversationTitle && a.followUpQuestions == b.followUpQuestions
        && a.model == b.model;
}

// An agent the test never looks into: only its presence counts.
std::shared_ptr<const models::AgentResponse> someAgent()
{
    static const auto holder = std::make_shared<int>(0);
    // This uses the aliasing constructor of shared_ptr: the result shares ownership of the int and
    // merely carries its address under another type. It is not null, which is what the "agent
    // only" row needs, and it must not be dereferenced.
    return {holder, reinterpret_cast<const models::AgentResponse *>(holder.get())};
}

PendingFileModel file()
{
    return {QStringLiteral("a.pdf"), QStringLiteral("https://files.example.test/a.pdf"), QStringLiteral("folder/a.pdf"),
            QStringLiteral("application/pdf"), QStringLiteral("doc-1")};
}

} // namespace

class TestLocalModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // copyWith() without arguments keeps the fields but gives a message of its own, so the copy is
    // not equal to the original. A plain C++ copy is a second handle to the same message and is
    // equal.
    void copyWithoutChangesIsANewMessage()
    {
        const ChatMessage original = answer();
        const ChatMessage copy = original.copyWith();
        QVERIFY(sameFields(copy.fields(), original.fields()));
        QVERIFY(!(copy == original));
        const ChatMessage handle = original; // the same message, not a copy
        QVERIFY(handle == original);
    }

    void copyWithReplacesOnlyTheGivenFields()
    {
        const ChatMessage placeholder(ChatMessage::Fields{.content = QString(), .isThinking = true});
        auto stream = std::make_shared<TextStream>();
        // A given false counts as given: isThinking goes from true to false here, while isUser and
        // title, which are not named, keep the values of the placeholder.
        const ChatMessage streaming =
            placeholder.copyWith({.content = QStringLiteral("Par"), .isThinking = false, .isStreaming = true,
                                  .contentStream = stream});
        QCOMPARE(streaming.content(), QStringLiteral("Par"));
        QVERIFY(!streaming.isThinking());
        QVERIFY(streaming.isStreaming());
        QCOMPARE(streaming.contentStream(), stream);
        QVERIFY(!streaming.isUser());
        QVERIFY(!streaming.title());
        // The source message is unchanged.
        QVERIFY(placeholder.isThinking());
        QVERIFY(placeholder.content().isEmpty());
        QVERIFY(!placeholder.contentStream());

        const ChatMessage referenced = streaming.copyWith(
            {.referencedConversationId = QStringLiteral("c-1"), .referencedConversationTitle = QStringLiteral("Plan")});
        QCOMPARE(referenced.referencedConversationId(), std::optional<QString>(QStringLiteral("c-1")));
        QCOMPARE(referenced.referencedConversationTitle(), std::optional<QString>(QStringLiteral("Plan")));
        // The second copy holds the same stream object, not a new one, so both messages refer to
        // one source of pieces.
        QCOMPARE(referenced.contentStream(), stream);
    }

    // After close() the stream is silent: three pieces are added but two are signalled, and two
    // closes give one closed signal.
    void textStreamDeliversPiecesUntilClosed()
    {
        TextStream stream;
        // The spies come before the first add because a QSignalSpy records nothing emitted before
        // it exists.
        QSignalSpy pieces(&stream, &TextStream::pieceAdded);
        QSignalSpy closed(&stream, &TextStream::closed);
        stream.add(QStringLiteral("Hel"));
        stream.add(QStringLiteral("lo"));
        stream.close();
        stream.add(QStringLiteral("late"));
        stream.close();
        QCOMPARE(pieces.count(), 2);
        QCOMPARE(pieces.at(1).at(0).toString(), QStringLiteral("lo"));
        QCOMPARE(closed.count(), 1);
        QVERIFY(stream.isClosed());
    }

    // Text, source paths, document ids, an agent or a conversation to continue each make the
    // message valid alone. For the conversation, presence is what counts: its row passes with a
    // null text as the id.
    void pendingMessageValidity_data()
    {
        QTest::addColumn<PendingMessageModel>("model");
        QTest::addColumn<bool>("valid");
        QTest::newRow("nothing") << PendingMessageModel{} << false;
        QTest::newRow("text") << PendingMessageModel{.message = QStringLiteral("Summarise")} << true;
        QTest::newRow("files to send") << PendingMessageModel{.sourcePaths = {QStringLiteral("/tmp/a.pdf")}} << true;
        QTest::newRow("conversation to continue") << PendingMessageModel{.targetConversationId = QString()} << true;
        QTest::newRow("documents") << PendingMessageModel{.documentIds = {QStringLiteral("d-1")}} << true;
        QTest::newRow("agent only") << PendingMessageModel{.agent = someAgent()} << true;
        QTest::newRow("attachment descriptions only")
            << PendingMessageModel{.fileAttachments = {{{QStringLiteral("name"), QStringLiteral("a.pdf")}}}} << false;
        // Choices that go with a message do not make one: sources, templates, tool and even the
        // conversation's name leave it invalid. The enum values made from 0 serve as something
        // set; which member they stand for does not matter.
        QTest::newRow("sources and templates only")
            << PendingMessageModel{.selectedSources = {models::SourceType::web},
                                   .templateKind = FormTemplate(0),
                                   .templateFileKey = QStringLiteral("k"),
                                   .tool = ToolSelected(0),
                                   .templateKey = QStringLiteral("report"),
                                   .targetConversationName = QStringLiteral("Plan")}
            << false;
    }
    void pendingMessageValidity()
    {
        QFETCH(PendingMessageModel, model);
        QFETCH(bool, valid);
        QCOMPARE(model.isValid(), valid);
    }

    // The text gives lists by their length and an absent name as null. The two empty maps in
    // fileAttachments still count as 2.
    void pendingMessageText()
    {
        const PendingMessageModel model{.message = QStringLiteral("Hi"),
                                        .fileAttachments = {{}, {}},
                                        .sourcePaths = {QStringLiteral("/a")},
                                        .selectedSources = {models::SourceType::upload, models::SourceType::web},
                                        .targetConversationId = QStringLiteral("c-1"),
                                        .documentIds = {QStringLiteral("d-1"), QStringLiteral("d-2"), QStringLiteral("d-3")}};
        QCOMPARE(model.toString(),
                 QStringLiteral("PendingMessageModel(message: Hi, fileAttachments: 2, sourcePaths: 1, selectedSources: 2, "
                                "documentIds: 3, targetConversationId: c-1, targetConversationName: null)"));
    }

    // Name, address and path must all be non-empty; the last row shows that type and document id
    // may be absent. Each invalid row starts from a complete file and clears one field, so the
    // result depends on that field alone.
    void pendingFileValidity_data()
    {
        QTest::addColumn<PendingFileModel>("model");
        QTest::addColumn<bool>("valid");
        QTest::newRow("complete") << file() << true;
        PendingFileModel noPath = file();
        noPath.filePath.clear();
        QTest::newRow("empty path") << noPath << false;
        PendingFileModel noName = file();
        noName.fileName.clear();
        QTest::newRow("empty name") << noName << false;
        PendingFileModel noUrl = file();
        noUrl.fileUrl.clear();
        QTest::newRow("empty address") << noUrl << false;
        PendingFileModel bare = file();
        bare.mimeType.reset();
        bare.documentId.reset();
        QTest::newRow("no type or document") << bare << true;
    }
    void pendingFileValidity()
    {
        QFETCH(PendingFileModel, model);
        QFETCH(bool, valid);
        QCOMPARE(model.isValid(), valid);
    }

    void pendingFileEquality()
    {
        PendingFileModel other = file();
        QCOMPARE(other, file());
        // Equal files must hash alike, or the QSet below could keep both results of file(). Three
        // files go into it and two stay, since other differs by its type.
        QCOMPARE(qHash(other), qHash(file()));
        other.mimeType = QStringLiteral("text/plain");
        QVERIFY(other != file());
        PendingFileModel untyped = file();
        untyped.mimeType.reset();
        QVERIFY(untyped != file());
        // An absent type differs from an empty one.
        PendingFileModel emptyType = file();
        emptyType.mimeType = QString();
        QVERIFY(emptyType != untyped);
        const QSet<PendingFileModel> set{file(), file(), other};
        QCOMPARE(set.size(), 2);
    }

    void pendingFileText()
    {
        PendingFileModel model = file();
        model.documentId.reset();
        QCOMPARE(model.toString(),
                 QStringLiteral("PendingFileModel(fileName: a.pdf, fileUrl: https://files.example.test/a.pdf, "
                                "filePath: folder/a.pdf, mimeType: application/pdf, documentId: null)"));
    }
};

KESTRUM_REGISTER_TEST(TestLocalModels)
#include "tst_local_models.moc"
