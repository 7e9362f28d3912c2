// What the phone opens past a sheet of its own, by the keyboard: a
// profile picture's change and a drive file's download go through the
// app's own file chooser (where the platform has no dialog of its own, as
// under the tests' offscreen platform; where it has one, the keyboard
// leaves the app at that step), the download on to its progress sheet;
// an agent card's members open their sheet. After every step the keyboard
// is on a named control on screen, what opened holds it with every control
// named and in reach, and Escape closes it and gives the keyboard back to
// the control that opened it.

#include "harness/accessible_tree.h"
#include "harness/quick_items.h"
#include "harness/test_registry.h"
#include "os/quick_file_picker.h"
#include "os/quick_image_picker.h"
#include "walk_rows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

// The person's home for the test's length: a folder of the test's own,
// which the chooser opens in and a download is saved into.
class HomeScope {
public:
    explicit HomeScope(const QString &home)
        : m_old(qgetenv("HOME"))
    {
        qputenv("HOME", home.toLocal8Bit());
    }
    ~HomeScope() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

// The phone with the app's own pickers, as the app registers them.
testing::SignedInApp::Options withPickers(const QString &locale = {})
{
    return {.locale = locale, .platform = [](platform::PlatformServices &services) {
                services.add(std::make_unique<platform::QuickFilePicker>());
                services.add(std::make_unique<platform::QuickImagePicker>());
            }};
}

// From the drive's list to the first file's row, its sheet opened by the
// Menu key, then its Download.
QStringList downloadSteps()
{
    return {QStringLiteral("to:knowledgeItemRow"), QStringLiteral("down:knowledgeItemRow[isFolder=false]"),
            QStringLiteral("menu:knowledgeItemRow[isFolder=false]"), QStringLiteral("knowledgeFileSheetEntry_download")};
}

} // namespace

class TestPhoneChooserSheets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    // Each walk, then Escape: what opened closes (the chooser's Escape is
    // its Cancel) and the keyboard is back on `opener`, the control the
    // walk pressed last before it.
    void openedAndGivenBack_data()
    {
        testing::walkColumns();
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("locale");
        // What opened is a popup (else a page, the keyboard back on it).
        QTest::addColumn<bool>("popup");
        for (const char *locale : {"en_US", "ko_KR"}) {
            const QString tag = QString::fromLatin1(locale).left(2);
            const auto add = [&](const char *name, int tab, const QStringList &steps, const char *shown, const char *opener,
                                 bool popup = true) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(name), tag)))
                    << tab << steps << QString::fromLatin1(shown) << QString::fromLatin1(opener) << QString::fromLatin1(locale)
                    << popup;
            };
            add("agent members", 3, {QStringLiteral("agentMembersButton")}, "agentMembersSheetBody", "agentMembersButton");
            add("profile picture", 4, {QStringLiteral("profileImageButton")}, "fileChooserList", "profileImageButton");
            // The picture chosen: the chooser goes, the picture is sent, and
            // the keyboard is on the picture's button again.
            add("profile picture chosen", 4, {QStringLiteral("profileImageButton"), QStringLiteral("fileChooserRow")},
                "profileScreen", "profileImageButton", false);
            add("download place", 1, downloadSteps(), "fileChooserList", "knowledgeItemRow[isFolder=false]");
            add("download progress", 1, downloadSteps() + QStringList{QStringLiteral("fileChooserAccept")},
                "downloadProgressList", "knowledgeItemRow[isFolder=false]");
        }
    }
    void openedAndGivenBack()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, opener);
        QFETCH(QString, locale);
        QFETCH(bool, popup);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        {
            QFile note(home.filePath(QStringLiteral("Trip notes.txt")));
            QVERIFY(note.open(QIODevice::WriteOnly));
            note.write("train at nine");
        }
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(home.filePath(QStringLiteral("Pictures/Beach.png"))));
        HomeScope scope(home.path());
        testing::PhoneWalk app(withPickers(locale));
        QString report;
        const QString shot = QStringLiteral("phone_walk_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString fault = app.walk(tab, steps, shown, &report, shot);
        qInfo().noquote() << QTest::currentDataTag() << ':' << report;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // A screen reader says which sheet or page the keyboard went into.
        if (popup)
            QVERIFY2(!app.openedName.trimmed().isEmpty(), "what opened reads no name of its own");
        // The walk has closed what opened with Escape.
        QVERIFY(app.settle());
        QQuickItem *focused = app.window().activeFocusItem();
        QVERIFY2(!testing::PhoneWalk::popupOf(focused), qPrintable(QDebug::toString(focused)));
        QTRY_VERIFY2_WITH_TIMEOUT(app.named(opener) && app.named(opener)->hasActiveFocus(),
                                  qPrintable(QDebug::toString(app.window().activeFocusItem())), 10000);
        QVERIFY2(app.focusFault().isEmpty(), qPrintable(app.focusFault()));
    }
};

KESTRUM_REGISTER_TEST(TestPhoneChooserSheets)
#include "tst_phone_chooser_sheets.moc"
