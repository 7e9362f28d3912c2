// What a stored agent conversation shows of its messages: suggestions and
// file questions of earlier turns are not offered again, a canvas carried
// by several messages shows once, on the first, and the answer that
// followed a confirmed file gets that file back as its resolved source;
// an older page put before the messages shown leaves them as they are.

#include "harness/test_registry.h"
#include "services/chat_engine/agent_history.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::chat;
using json::Json;

namespace {

// A message of a stored conversation: "u" or "a", its id, its metadata.
AgentMessageModel stored(const char *role, const char *id, const char *metadata = "null")
{
    AgentMessageModel message = AgentMessageModel::assistantStub(QDateTime(), MessageStatus::complete);
    message.id = QString::fromLatin1(id);
    if (role[0] == 'u')
        message.authorId = AgentMessageModel::kUser;
    message.setMetadata(json::parse(QByteArray(metadata)));
    return message;
}

// "id:key,key" for each message: the metadata keys it keeps, sorted, and
// the resolved file's name after "=".
QStringList keysOf(const QList<AgentMessageModel> &messages)
{
    QStringList out;
    for (const AgentMessageModel &message : messages) {
        QStringList keys;
        if (message.metadata) {
            for (const auto &[key, value] : message.metadata->items()) {
                QString entry = QString::fromStdString(key);
                if (key == "resolvedSource")
                    entry += u'=' + QString::fromStdString(value.value("fileName", "")) + u'/'
                        + QString::fromStdString(value.value("docId", ""));
                keys << entry;
            }
        }
        keys.sort();
        out << message.id + u':' + keys.join(u',');
    }
    return out;
}

const char *const kQuestion = R"({"filenameResolution":{"status":"ambiguous","candidates":[
    {"doc_id":"doc-51","file_name":"Q3-budget.xlsx"},{"doc_id":"doc-52","file_name":"Q3-draft.xlsx"}]}})";

} // namespace

Q_DECLARE_METATYPE(QList<kestrum::chat::AgentMessageModel>)

class TestAgentHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shown_data()
    {
        QTest::addColumn<QList<AgentMessageModel>>("messages");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("suggestions and questions go, the rest stays")
            << QList<AgentMessageModel>{stored("u", "u1"),
                                        stored("a", "a1", R"({"reasoning":["r"],"followUpQuestions":["next?"],)"
                                                          R"("filenameResolution":{"status":"not_found"},"toolCalls":[{}]})")}
            << QStringList{u"u1:"_qs, u"a1:reasoning,toolCalls"_qs};
        QTest::newRow("a message with only suggestions has none left")
            << QList<AgentMessageModel>{stored("a", "a1", R"({"followUpQuestions":["next?"]})")} << QStringList{u"a1:"_qs};
        QTest::newRow("a canvas shows on its first message")
            << QList<AgentMessageModel>{stored("a", "a1", R"({"canvas":{"id":"cv-1"}})"),
                                        stored("a", "a2", R"({"canvas":{"id":"cv-1"},"reasoning":["r"]})"),
                                        stored("a", "a3", R"({"canvas":{"id":"cv-2"}})")}
            << QStringList{u"a1:canvas"_qs, u"a2:reasoning"_qs, u"a3:canvas"_qs};
        QTest::newRow("the answer after a confirmed file gets it back")
            << QList<AgentMessageModel>{stored("a", "a1", kQuestion), stored("u", "u2", R"({"documentIds":["doc-x","doc-52"]})"),
                                        stored("a", "a2")}
            << QStringList{u"a1:"_qs, u"u2:documentIds"_qs, u"a2:resolvedSource=Q3-draft.xlsx/doc-52"_qs};
        QTest::newRow("a prompt sent with no candidate resolves nothing")
            << QList<AgentMessageModel>{stored("a", "a1", kQuestion), stored("u", "u2", R"({"documentIds":["doc-x"]})"),
                                        stored("a", "a2")}
            << QStringList{u"a1:"_qs, u"u2:documentIds"_qs, u"a2:"_qs};
        QTest::newRow("a question without its answer yet resolves nothing")
            << QList<AgentMessageModel>{stored("a", "a1", kQuestion), stored("u", "u2", R"({"documentIds":["doc-51"]})")}
            << QStringList{u"a1:"_qs, u"u2:documentIds"_qs};
    }
    void shown()
    {
        QFETCH(QList<AgentMessageModel>, messages);
        QFETCH(QStringList, kept);
        QSet<QString> canvases;
        const QList<AgentMessageModel> out = history::shown(messages, canvases, history::resolvedSources(messages));
        QCOMPARE(keysOf(out), kept);
        // Text, order and everything else stay.
        for (qsizetype i = 0; i < out.size(); ++i) {
            QCOMPARE(out.at(i).id, messages.at(i).id);
            QCOMPARE(out.at(i).authorId, messages.at(i).authorId);
        }
    }

    // A canvas whose card already shows keeps it where it is.
    void canvasAlreadyShown()
    {
        QSet<QString> canvases{u"cv-1"_qs};
        const QList<AgentMessageModel> out =
            history::shown({stored("a", "a0", R"({"canvas":{"id":"cv-1"}})")}, canvases, {});
        QCOMPARE(keysOf(out), QStringList{u"a0:"_qs});
    }
};

KESTRUM_REGISTER_TEST(TestAgentHistory)
#include "tst_agent_history.moc"
