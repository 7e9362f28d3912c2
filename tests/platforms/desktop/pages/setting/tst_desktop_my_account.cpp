// The desktop "My account" page as a state over the stand-in: the name
// rules, and each change telling its own outcome.

#include "app/storage/cache_auth.h"
#include "harness/account_env.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/test_registry.h"
#include "os/fake_image_picker.h"
#include "pages/profile/providers/profile_provider.h"
#include "platforms/desktop/pages/setting/my_account/desktop_my_account_provider.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QColor>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using kestrum::testing::AccountEnv;

namespace {

// The same path text arms a fault and looks up the recorded requests, so a failed change and a
// counted one concern the same route.
const QString kUser = QStringLiteral("/v1/user");
// The message in this body differs from the texts the tests expect, so a page that passed the
// service's wording on to the person would fail them.
const QByteArray kBroke = R"({"statusCode":500,"message":"Something broke"})";

} // namespace

// Each test function builds its own AccountEnv, so the stored user, the armed faults and the
// recorded requests start afresh for every data row.
class TestDesktopMyAccount : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The name as typed: trimmed, 1 to 100 characters.
    void nameRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("error");
        QTest::newRow("name") << "Alex" << "";
        QTest::newRow("blanks only") << "   " << "Name cannot be empty";
        // 2 + 100 + 1 = 103 characters are typed and 100 remain after trimming: the limit counts
        // the trimmed name, not the field's raw text.
        QTest::newRow("100 after trimming") << "  " + QString(100, QLatin1Char('a')) + " " << "";
        QTest::newRow("101") << QString(101, QLatin1Char('a')) << "Name cannot exceed 100 characters";
    }
    void nameRules()
    {
        QFETCH(QString, typed);
        QFETCH(QString, error);
        AccountEnv a;
        DesktopMyAccountProvider page(a.env.container());
        // One more than the longest allowed name. With a limit of 100 the field would stop the
        // typing first, and the message about exceeding 100 characters could not be reached from
        // the keyboard.
        QCOMPARE(page.fieldMaxLength(), 101);
        page.startEdit();
        QCOMPARE(page.nameText(), QStringLiteral("민아 Park"));
        page.setNameText(typed);
        QCOMPARE(page.nameError(), error);
        // saveEdit() answers at once and says only whether the name passed the rules; the
        // service's own answer comes later.
        QCOMPARE(page.saveEdit(), error.isEmpty());
        testing::drainEvents();
        if (!error.isEmpty()) {
            QVERIFY(page.editing());
            QCOMPARE(a.env.count("PUT", kUser), 0);
        } else {
            // Editing ends with a successful answer, so once it has ended the PUT is on record and
            // constFirst() has an element to give.
            QTRY_VERIFY(!page.editing());
            QCOMPARE(a.standin().requests("PUT", kUser).constFirst().json()["name"], typed.trimmed().toStdString());
        }
        // Cancel brings back the stored name and clears the error.
        page.startEdit();
        // An empty name raises the error first, so that cancelEdit() has something to clear in
        // every row, including the valid ones.
        page.setNameText(QString());
        page.cancelEdit();
        QVERIFY(page.nameError().isEmpty());
        // Compared with userName() rather than a fixed text, because the valid rows have stored
        // another name by now.
        QCOMPARE(page.nameText(), page.userName());
    }

    // A name the service refused: the message under the field, the field
    // wants the focus back, editing goes on and the stored name stays.
    void nameRefused()
    {
        AccountEnv a;
        DesktopMyAccountProvider page(a.env.container());
        QSignalSpy focus(&page, &DesktopMyAccountProvider::nameFocusWanted);
        a.standin().faults().failWith("PUT", kUser, 500, kBroke);
        page.startEdit();
        page.setNameText(QStringLiteral("Alex Morgan"));
        // True although the service is about to refuse: the name keeps the rules, so the save
        // starts.
        QVERIFY(page.saveEdit());
        QTRY_COMPARE(page.nameError(), QStringLiteral("Failed to update name. Please try again."));
        // Read without waiting: the signal must have gone out by the time the error stands, and
        // exactly once.
        QCOMPARE(focus.size(), 1);
        QVERIFY(page.editing());
        QCOMPARE(page.userName(), QStringLiteral("민아 Park"));
    }

    // A picture text that is blank or holds "null" in any case is none.
    void avatarAbsent_data()
    {
        QTest::addColumn<QVariant>("avatar");
        QTest::addColumn<bool>("absent");
        // An invalid QVariant stands for a user with no avatar value, which the test body turns
        // into nullopt; the blank row covers a value that is there but empty.
        QTest::newRow("missing") << QVariant() << true;
        QTest::newRow("null") << QVariant(QStringLiteral(" NULL ")) << true;
        QTest::newRow("blanks") << QVariant(QStringLiteral("   ")) << true;
        // A whole "null" path segment counts too, so comparing the trimmed text with "null" would
        // not be enough.
        QTest::newRow("null inside") << QVariant(QStringLiteral("avatar_user/null/me.png")) << true;
        QTest::newRow("picture") << QVariant(QStringLiteral(" avatar_user/3/me.png ")) << false;
    }
    void avatarAbsent()
    {
        QFETCH(QVariant, avatar);
        QFETCH(bool, absent);
        AccountEnv a;
        models::UserResponse user = *a.env.auth().user();
        user.avatar = avatar.isValid() ? std::optional<QString>(avatar.toString()) : std::nullopt;
        user.name = QString();
        // Saved before the page is built, so the page starts from this user. The empty name is
        // what makes initial() fall back to "U" below.
        a.env.auth().saveAuthWithNewUserResponse(user);
        DesktopMyAccountProvider page(a.env.container());
        QCOMPARE(page.avatarAbsent(), absent);
        QCOMPARE(page.imageButtonLabel(), absent ? QStringLiteral("Upload") : QStringLiteral("Change"));
        QCOMPARE(page.avatar(), absent ? QString() : QStringLiteral("avatar_user/3/me.png"));
        QCOMPARE(page.initial(), QStringLiteral("U"));
    }

    // The picture's changes say what really happened: an upload the
    // storage refused shows the error dialog, a removal the service
    // refused an error toast with the picture kept.
    void pictureOutcomes()
    {
        AccountEnv a;
        auto &picker = a.env.platform().add(std::make_unique<platform::FakeImagePicker>());
        // The folder is removed with this object, so it has to outlive both uploads that read the
        // picture from it.
        QTemporaryDir dir;
        const QString picture = dir.filePath(QStringLiteral("me.png"));
        QImage image(32, 32, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels; filling it gives the file defined contents.
        image.fill(QColor(0x44, 0x22, 0x88));
        QVERIFY(image.save(picture));
        DesktopMyAccountProvider page(a.env.container());
        DialogHost &dialogs = a.env.container().get<DialogHost>();
        ToastHelper &toasts = a.env.container().get<ToastHelper>();

        picker.setPickedPaths({picture});
        // The storage refuses the bytes while the user route stays healthy, so the avatar must
        // remain absent although nothing is wrong with the account.
        a.standin().faults().failWith("PUT", QStringLiteral("/storage/*key"), 403);
        page.uploadImage();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.request(dialogs.topId())->title, QStringLiteral("Error"));
        QCOMPARE(dialogs.request(dialogs.topId())->message, QStringLiteral("Failed to upload image. Please try again."));
        QVERIFY(page.avatarAbsent());
        // Closed here so that the counts of 0 and 1 further down speak of later dialogs alone.
        dialogs.close(dialogs.topId());

        picker.setPickedPaths({picture});
        // The fault was used up by the first upload, so the same steps now go through without
        // clearing it.
        page.uploadImage();
        QTRY_VERIFY(!page.avatarAbsent());
        QCOMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Image uploaded successfully"));
        QCOMPARE(dialogs.count(), 0);

        const QString avatar = page.avatar();
        a.standin().faults().failWith("PUT", kUser, 500, kBroke);
        // This merely opens the question; the removal starts when the dialog's primary button is
        // pressed.
        page.confirmDeleteAvatar();
        QCOMPARE(dialogs.count(), 1);
        dialogs.primaryPressed(dialogs.topId());
        // The last toast is still the upload's success until the refusal arrives, hence the wait
        // on its text.
        QTRY_COMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Failed to remove image. Please try again."));
        QCOMPARE(page.avatar(), avatar);

        page.confirmDeleteAvatar();
        // topId() is read again because the second question is a new dialog with its own id.
        dialogs.primaryPressed(dialogs.topId());
        QTRY_VERIFY(page.avatarAbsent());
        QCOMPARE(toasts.messageAt(toasts.count() - 1), QStringLiteral("Image removed successfully"));
    }

};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
KESTRUM_REGISTER_TEST(TestDesktopMyAccount)
#include "tst_desktop_my_account.moc"
