// The connector records: the connector list with its message texts, Google
// drives, Slack channels and sync settings, the Slack code exchange and the
// Gmail connect and re-login exchanges.

#include "harness/test_registry.h"
#include "models/record_checks.h"
#include "models/qml_read.h"
#include "models/remote/connect/gmail/login_required_response.h"
#include "models/remote/connect/gmail/sync_gmail_response.h"
#include "models/remote/connect/google_drive/list_drives_response.h"
#include "models/remote/connect/list_connector_response.h"
#include "models/remote/connect/slack/slack_channels_response.h"
#include "models/remote/connect/slack/slack_exchange_code_response.h"
#include "models/remote/connect/slack/slack_sync_settings_response.h"

#include <QTest>

using namespace kestrum;
using namespace kestrum::models;
using kestrum::testing::decodeFailure;
using kestrum::testing::jsonText;

namespace {

// Slack's answer to the sign-in code exchange, as the service may leave it in
// a connector's "message".
const QByteArray slackOauthAnswer = kestrum::testing::answerFile("slack_oauth");

// Splices the message into the body as raw JSON, so a caller passes text with its own quotes: the
// bytes 42 give "message":42, and a quoted word gives a string. Anything that is not valid JSON
// would break the whole body and not just this field.
QByteArray connectorWithMessage(const QByteArray &message)
{
    QByteArray body = R"({"data":[{"id":"cn-1","name":"slack","status":"error")";
    // Empty bytes drop the key altogether, which lets a test tell an absent message apart from one
    // written as null.
    if (!message.isEmpty())
        body += R"(,"message":)" + message;
    return body + "}]}";
}

} // namespace

// Qt Test runs the private slots one by one, and a slot whose name ends in _data fills the table
// for the slot of the same name. The cases share no state: each decodes its own JSON text, then
// checks the fields, the written JSON or the path in the error.
class TestConnectorRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listReadsARealAnswer()
    {
        // The first connector carries a full set of keys with some nulls, the second leaves many
        // out, so one answer covers both ways a value can be missing.
        const ListConnectorResponse list = listConnectorResponseFromJson(R"({
          "status": true,
          "data": [
            {"id": "cn-1", "createdBy": "u-1", "createdAt": "2025-02-01T10:00:00.000Z",
             "updatedAt": "2025-03-06T07:00:00.000Z", "isLoggedIn": true, "orgId": "o-1", "name": "google_drive",
             "isConnected": true, "isOwnerConnector": true, "emailOwnerConnector": "mina@example.com",
             "syncFrequency": 3600, "lastSyncAt": "2025-03-06T07:00:00.000Z", "teamName": null, "percentSync": 100,
             "statusSync": "completed", "isSelectedChannel": null, "message": null, "status": "active",
             "isOwnerMessage": false},
            {"id": "cn-2", "name": "slack", "isLoggedIn": true, "isConnected": true, "teamName": "Acme",
             "percentSync": 40, "statusSync": "syncing", "isSelectedChannel": true, "status": "active"}
          ]
        })");
        QCOMPARE(list.status, true);
        QCOMPARE(list.data.size(), 2);
        const ConnectorData &drive = list.data.at(0);
        QCOMPARE(drive.syncFrequency, 3600);
        QCOMPARE(drive.emailOwnerConnector, QStringLiteral("mina@example.com"));
        // An explicit null leaves the field unset, not holding an empty text.
        QVERIFY(!drive.message);
        QVERIFY(!drive.teamName);
        const ConnectorData &slack = list.data.at(1);
        QCOMPARE(slack.teamNameText(), QStringLiteral("Acme"));
        QCOMPARE(slack.percentSyncValue(), QVariant(qint64(40)));
        QVERIFY(slack.selectedChannel());
        // The second connector has no isOwnerConnector key, and the accessor answers false for it.
        QVERIFY(!slack.ownerConnector());
    }

    void messageIsHeldAsText_data()
    {
        // The message column is raw JSON for connectorWithMessage, so the string row needs its
        // inner quotes while the number and boolean rows have none.
        QTest::addColumn<QByteArray>("message"); // empty: left out
        QTest::addColumn<QVariant>("held"); // invalid: none
        QTest::newRow("code") << QByteArray(R"("NOT_ORGANIZATION")") << QVariant("NOT_ORGANIZATION");
        // A scalar is not refused but kept as its JSON text: the number 42 becomes the text "42",
        // and false becomes "false", which is still a held message.
        QTest::newRow("number") << QByteArray("42") << QVariant("42");
        QTest::newRow("boolean") << QByteArray("false") << QVariant("false");
        QTest::newRow("absent") << QByteArray() << QVariant();
        QTest::newRow("null") << QByteArray("null") << QVariant();
        // An object is reduced to a fixed marker, so a reader learns that one arrived without
        // getting its contents. The next row shows that even an object with no keys counts as a
        // message.
        QTest::newRow("slack answer object") << slackOauthAnswer << QVariant(ConnectorData::messageObjectMarker);
        QTest::newRow("empty object") << QByteArray("{}") << QVariant(ConnectorData::messageObjectMarker);
    }

    void messageIsHeldAsText()
    {
        QFETCH(QByteArray, message);
        QFETCH(QVariant, held);
        const ConnectorData connector = listConnectorResponseFromJson(connectorWithMessage(message)).data.at(0);
        QCOMPARE(optionalVariant(connector.message), held);
        // Reading and writing must agree: null is written exactly when nothing is held. For the
        // row "boolean" the held text is "false", a valid variant, so the written value must not
        // be null.
        QCOMPARE(connector.toJson()["message"].is_null(), !held.isValid());
    }

    void slackTokensAreNeitherKeptNorWritten()
    {
        const ListConnectorResponse list = listConnectorResponseFromJson(connectorWithMessage(slackOauthAnswer));
        QVERIFY(list.data.at(0).message != QStringLiteral("NOT_ORGANIZATION"));
        const QString written = jsonText(list.toJson());
        // The search covers the whole written list, so a token that slipped into some other field
        // would fail here too.
        QVERIFY2(!written.contains("secret"), qPrintable(written));
        // The marker is spelled out here instead of taken from the constant, so changing the
        // constant's text breaks this check. The match also relies on jsonText being compact, with
        // no space after the colon.
        QVERIFY(written.contains(R"("message":"CONNECTOR_MESSAGE_OBJECT")"));

        // The connector keeps just the marker, so the fields of the answer are checked by decoding
        // the same bytes directly as a ConnectorMessage.
        const ConnectorMessage message = ConnectorMessage::fromJson(json::parse(slackOauthAnswer));
        QCOMPARE(message.ok, true);
        QCOMPARE(message.botUserId, QStringLiteral("U0KRQLJ9H"));
        QCOMPARE(message.isEnterpriseInstall, false);
        // Comparing the full text fixes the key order as well as the values, and shows
        // access_token and authed_user written as null.
        QCOMPARE(jsonText(message.toJson()),
                 QStringLiteral(R"({"ok":true,"team":null,"scope":"channels:history,channels:read","app_id":"A0KRD7HC3",)"
                                R"("channels":[],"token_type":"bot","authed_user":null,"bot_user_id":"U0KRQLJ9H",)"
                                R"("access_token":null,"is_enterprise_install":false})"));
    }

    void connectorFailures_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("path");
        // The object is checked field by field even though the connector holds no more than a
        // marker for it, so a bad "ok" inside still fails the whole list.
        QTest::newRow("message object of the wrong shape") << connectorWithMessage(R"({"ok":"yes"})")
                                                           << "data[0].message.ok";
        // A fraction is an error and is not cut down to 40.
        QTest::newRow("percent with a fraction") << QByteArray(R"({"data":[{"percentSync":40.5}]})")
                                                 << "data[0].percentSync";
        QTest::newRow("connected as text") << QByteArray(R"({"data":[{"isConnected":"true"}]})")
                                           << "data[0].isConnected";
        // The empty first object decodes without trouble, so the path must name index 1, the
        // element that is not an object.
        QTest::newRow("second connector a text") << QByteArray(R"({"data":[{},"slack"]})") << "data[1]";
        QTest::newRow("data an object") << QByteArray(R"({"data":{}})") << "data";
    }

    void connectorFailures()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, path);
        const QString failure = decodeFailure([&] { listConnectorResponseFromJson(body); });
        // The colon ends the path. Without it the expected path "data" would also accept a failure
        // at "data[1]". If nothing is thrown, the failure text is null and this check fails as
        // well.
        QVERIFY2(failure.startsWith(path + u':'), qPrintable(failure));
    }

    void emptyConnectorWritesNineteenNulls()
    {
        const ConnectorData connector = ConnectorData::fromJson(json::Json::object());
        // Decoding an object with no keys must give the same record as default construction, so
        // defaults in the type and in the decoder have to stay in step.
        QCOMPARE(connector, ConnectorData{});
        const json::Json written = connector.toJson();
        // Unset fields are written as null and not left out. A field added to the written record
        // changes this count and the slot's name.
        QCOMPARE(int(written.size()), 19);
        for (const auto &[key, value] : written.items())
            QVERIFY2(value.is_null(), key.c_str());
        // The first 60 characters end inside the fourth value, hence "nul". Together with the
        // ending checked below, this fixes the key order at both ends without spelling out all the
        // keys.
        QCOMPARE(jsonText(written).left(60), QStringLiteral(R"({"id":null,"createdBy":null,"createdAt":null,"updatedAt":nul)"));
        QVERIFY(jsonText(written).endsWith(R"("message":null,"status":null,"isOwnerMessage":null})"));
    }

    void drives()
    {
        const ListDrivesResponse drives = listDrivesResponseFromJson(R"({
          "status": true,
          "data": [
            {"id": "0AAx", "name": "Marketing", "kind": "drive\u0023drive", "colorRgb": "\u00234986e7",
             "backgroundImageLink": "https:\/\/lh3.example.com/bg.png", "hidden": false, "isSelected": true},
            {"id": "d", "name": null}
          ]
        })");
        QCOMPARE(drives.data.size(), 2);
        // Here the compiler resolves the escape. It takes exactly four hex digits, 0023, so the
        // digits 4986e7 after it stay as text.
        QCOMPARE(drives.data.at(0).colorRgb, QStringLiteral("\u00234986e7"));
        QCOMPARE(drives.data.at(0).hidden, false);
        // An ordinary literal is used because the written JSON must hold the hash sign and the
        // slashes themselves, not their escaped forms.
        QCOMPARE(jsonText(drives.data.at(0).toJson()),
                 QStringLiteral("{\"id\":\"0AAx\",\"name\":\"Marketing\",\"kind\":\"drive\u0023drive\","
                                "\"colorRgb\":\"\u00234986e7\",\"backgroundImageLink\":\"https://lh3.example.com/bg.png\","
                                "\"hidden\":false,\"isSelected\":true}"));
        // Unlike a connector, a drive leaves its unset kind, colour, image link and hidden keys
        // out. A null name becomes an empty text, and isSelected is written as false.
        QCOMPARE(jsonText(drives.data.at(1).toJson()), QStringLiteral(R"({"id":"d","name":"","isSelected":false})"));

        const QString failure = decodeFailure([] { listDrivesResponseFromJson(R"({"data":[{"hidden":"no"}]})"); });
        QVERIFY2(failure.startsWith("data[0].hidden:"), qPrintable(failure));
    }

    void slackChannelsAndSettings()
    {
        const SlackChannelsResponse channels = slackChannelsResponseFromJson(R"({
          "status": true,
          "data": [{"id": "C1", "name": "general", "numMembers": 42, "isPrivate": false},
                   {"id": null, "numMembers": null}]
        })");
        QCOMPARE(channels.data.at(0).numMembers, 42);
        // Nulls fall back to plain defaults here: an empty id and a count of 0.
        QCOMPARE(channels.data.at(1).id, QString());
        QCOMPARE(channels.data.at(1).numMembers, 0);
        // A null result would mean the body decoded, so this requires an error: the text "42" is
        // not converted to a number.
        QVERIFY(!decodeFailure([] { slackChannelsResponseFromJson(R"({"data":[{"numMembers":"42"}]})"); }).isNull());

        const SlackSyncSettingsResponse settings = slackSyncSettingsResponseFromJson(
            R"({"status":true,"data":{"channels":["C1","C2"],"isIncludeNewChannel":true,"teamName":"Acme"}})");
        QCOMPARE(settings.data->channels, QStringList({"C1", "C2"}));
        QCOMPARE(settings.data->teamName, QStringLiteral("Acme"));
        // The team name is read from the answer but is not part of what is written back.
        QCOMPARE(jsonText(settings.data->toJson()), QStringLiteral(R"({"channels":["C1","C2"],"isIncludeNewChannel":true})"));

        const SlackSyncSettingsResponse bare = slackSyncSettingsResponseFromJson(R"({"data":{}})");
        // An empty data object still yields settings, with defaults inside, while a body without
        // data yields none. Callers must therefore test data before dereferencing it.
        QVERIFY(bare.data->channels.isEmpty());
        QCOMPARE(bare.data->isIncludeNewChannel, false);
        QVERIFY(!slackSyncSettingsResponseFromJson("{}").data);

        const QString failure =
            decodeFailure([] { slackSyncSettingsResponseFromJson(R"({"data":{"channels":["C1",1]}})"); });
        // The path reaches the element inside the list: index 1 is the number among the texts.
        QVERIFY2(failure.startsWith("data.channels[1]:"), qPrintable(failure));
    }

    // Each exchange counts as done only on an explicit success.
    void exchangesCountOnlyExplicitSuccess_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("done");
        QTest::newRow("slack status true") << "slack" << QByteArray(R"({"status":true,"data":{"is_owner":true}})") << true;
        QTest::newRow("slack owner without status") << "slack" << QByteArray(R"({"data":{"is_owner":true}})") << false;
        // A null status decodes as not done instead of raising an error. Wrong types are covered
        // by exchangeFailures.
        QTest::newRow("slack status null") << "slack" << QByteArray(R"({"status":null})") << false;
        QTest::newRow("update success") << "update" << QByteArray(R"({"data":{"message":"success"},"status":true})")
                                        << true;
        QTest::newRow("update other message") << "update" << QByteArray(R"({"data":{"message":"Success"}})") << false;
        // The outer status does not stand in for the result inside data, and the same holds for
        // the Gmail rows.
        QTest::newRow("update no data") << "update" << QByteArray(R"({"status":true})") << false;
        QTest::newRow("gmail success") << "gmail" << QByteArray(R"({"data":{"success":true},"status":true})") << true;
        QTest::newRow("gmail status only") << "gmail" << QByteArray(R"({"status":true})") << false;
        QTest::newRow("gmail success null") << "gmail" << QByteArray(R"({"data":{"success":null}})") << false;
        QTest::newRow("relogin success") << "relogin" << QByteArray(R"({"data":{"success":true},"status":true})")
                                         << true;
        QTest::newRow("relogin failed") << "relogin"
                                        << QByteArray(R"({"data":{"success":false},"status":true,"message":"expired"})")
                                        << false;
        QTest::newRow("relogin empty") << "relogin" << QByteArray("{}") << false;
    }

    void exchangesCountOnlyExplicitSuccess()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, body);
        QFETCH(bool, done);
        // The Slack code exchange is judged by its status field, the other three by a method on
        // the response. A kind that matches no branch is decoded as a re-login answer, so a new
        // kind needs its own branch.
        if (kind == u"slack")
            QCOMPARE(slackExchangeCodeResponseFromJson(body).status, done);
        else if (kind == u"update")
            QCOMPARE(slackSyncSettingsUpdateResponseFromJson(body).isUpdated(), done);
        else if (kind == u"gmail")
            QCOMPARE(syncGmailResponseFromJson(body).isConnected(), done);
        else
            QCOMPARE(loginRequiredResponseFromJson(body).isDone(), done);
    }

    void exchangeFailures()
    {
        QVERIFY(decodeFailure([] { slackExchangeCodeResponseFromJson(R"({"status":"true"})"); }).startsWith("status:"));
        QVERIFY(decodeFailure([] { slackExchangeCodeResponseFromJson(R"({"data":{"is_owner":1}})"); })
                    .startsWith("data.is_owner:"));
        QVERIFY(decodeFailure([] { syncGmailResponseFromJson(R"({"data":{"success":"true"}})"); })
                    .startsWith("data.success:"));
        // A number is refused as a message here, whereas a connector's message turns 42 into text.
        QVERIFY(decodeFailure([] { loginRequiredResponseFromJson(R"({"message":404})"); }).startsWith("message:"));
    }

    void gmailRequestsAndAnswers()
    {
        // The caller sets just the token; the provider type is filled in by the request itself.
        QCOMPARE(jsonText(LoginRequiredRequest{.token = "ya29.token"}.toJson()),
                 QStringLiteral(R"({"token":"ya29.token","providerType":"gmail"})"));
        // Designated initialisers must follow the order in which the members are declared, so
        // reordering the struct's members can stop this from compiling.
        QCOMPARE(jsonText(SyncGmailRequest{.subject = "mina@acme.com", .hd = "acme.com", .token = "ya29.token"}.toJson()),
                 QStringLiteral(R"({"subject":"mina@acme.com","hd":"acme.com","token":"ya29.token"})"));
        // Missing parts of an answer are written as null, so the keys stay the same whatever
        // arrived.
        QCOMPARE(jsonText(loginRequiredResponseFromJson(R"({"status":true})").toJson()),
                 QStringLiteral(R"({"data":null,"status":true,"message":null})"));
        QCOMPARE(jsonText(syncGmailResponseFromJson(R"({"data":{"success":true}})").toJson()),
                 QStringLiteral(R"({"data":{"success":true},"status":null})"));
    }

    void viewsReadAConnector()
    {
        const ConnectorData connector = listConnectorResponseFromJson(connectorWithMessage(slackOauthAnswer)).data.at(0);
        const QVariant record = QVariant::fromValue(connector);
        QCOMPARE(kestrum::testing::qmlRead(record, "record.message"), QVariant(ConnectorData::messageObjectMarker));
        // The strict comparison tells an unset percentage apart from null and 0, while the missing
        // isConnected below reads as plain false.
        QCOMPARE(kestrum::testing::qmlRead(record, "record.percentSync === undefined"), QVariant(true));
        QCOMPARE(kestrum::testing::qmlRead(record, "record.isConnected"), QVariant(false));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
KESTRUM_REGISTER_TEST(TestConnectorRecords)
#include "tst_connector_records.moc"
