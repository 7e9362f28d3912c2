// The canvas destination through the real shell over the stand-in: a new
// canvas is created, typed into, left for another canvas and opened again
// with its text; it is exported as a PDF saved where the person chose and
// added to the knowledge base; the stand-in holds the text. Screens of the
// list, the header at each width and the dialogs, in English and Korean.

#include "generated/locale_controller.h"
#include "app/theme/app_colors.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "pages/canvas/canvas_list_page_provider.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/knowledge/share_dialog_controller.h"
#include "platforms/desktop/pages/canvas/desktop_canvas_content_provider.h"

#include <QAccessible>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

using namespace kestrum;
using standin::Json;

namespace {

const QString kSavePath = QStringLiteral("/v2/canvas/save");
// What loops for ever on the canvas screen: the AI chat button's ping and
// the shimmer of a loading chat history.
const QStringList kLoops{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton")};

class CanvasShell : public testing::SignedInApp {
public:
    explicit CanvasShell(const QString &locale = QString())
        : SignedInApp({.locale = locale})
    {
        picker = &app().platform().add(std::make_unique<platform::FakeFilePicker>());
    }

    QQuickItem *find(const QString &name)
    {
        (void)window().grabWindow();
        return testing::firstVisible(window().contentItem(), name);
    }
    // Top to bottom as they show: a list's delegates are not made in the
    // order of their rows.
    QList<QQuickItem *> shown(const QString &name)
    {
        (void)window().grabWindow();
        QList<QQuickItem *> out;
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                out << item;
        }
        std::stable_sort(out.begin(), out.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        return out;
    }
    bool openCanvas()
    {
        if (!openDestination(QStringLiteral("canvas")))
            return false;
        return QTest::qWaitFor([this] { return shown(QStringLiteral("canvasListItem")).size() >= 2; }, 10000)
            && testing::waitUntilStill(window(), kLoops);
    }
    DesktopCanvasContentProvider *content()
    {
        QQuickItem *pane = find(QStringLiteral("desktopCanvasContent"));
        return pane ? pane->findChild<DesktopCanvasContentProvider *>(QStringLiteral("desktopCanvasContentProvider")) : nullptr;
    }
    bool showsCanvas()
    {
        return QTest::qWaitFor([this] {
            return content() && content()->view() == DesktopCanvasContentProvider::Canvas && content()->editor()
                && content()->editor()->property("ready").toBool();
        }, 10000);
    }
    int saves() { return countOf("POST", kSavePath); }
    int countOf(const char *method, const QString &pattern)
    {
        return int(standin().requests(QByteArray(method), pattern).size());
    }
    Json *canvas(const std::string &externalId)
    {
        for (Json &item : standin().data()[QStringLiteral("canvas")]["canvases"]) {
            if (item.value("externalCanvasId", "") == externalId)
                return &item;
        }
        return nullptr;
    }
    void screenshot(const QString &name)
    {
        QVERIFY(testing::waitUntilStill(window(), kLoops));
        QVERIFY(!testing::grabScreenshot(window(), name).isEmpty());
    }
    // A turn of the mouse wheel over `target`, `notches` up (positive) or
    // down (negative).
    void wheel(QQuickItem *target, int notches)
    {
        const QPointF at = testing::centreOf(target);
        QTest::mouseMove(&window(), at.toPoint());
        QWheelEvent event(at, window().mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Lists tell a wheel's speed by the time between its notches.
        m_wheelTime += 400;
        event.setTimestamp(m_wheelTime);
        QGuiApplication::sendEvent(&window(), &event);
    }
    // Whether a text item reading `text` shows anywhere in the window (a
    // tip lies in the overlay).
    int textsShowing(const QString &text)
    {
        const std::function<int(QQuickItem *)> countIn = [&countIn, &text](QQuickItem *item) {
            if (!item->isVisible() || item->opacity() <= 0)
                return 0;
            int count = item->inherits("QQuickText") && item->property("text").toString() == text ? 1 : 0;
            for (QQuickItem *child : item->childItems())
                count += countIn(child);
            return count;
        };
        return countIn(window().contentItem());
    }
    // The list row showing the canvas `externalId`.
    QQuickItem *row(const QString &externalId)
    {
        for (QQuickItem *item : shown(QStringLiteral("canvasListItem"))) {
            if (item->property("canvasId").toString() == externalId)
                return item;
        }
        return nullptr;
    }
    // Adds `count` canvases of Minji's, older than the seeded ones.
    void seedCanvases(int count)
    {
        Json &all = standin().data()[QStringLiteral("canvas")]["canvases"];
        const Json model = all.front();
        for (int i = 0; i < count; ++i) {
            Json canvas = model;
            const std::string n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
            canvas["id"] = "cv-old-" + n;
            canvas["externalCanvasId"] = "ext-cv-old-" + n;
            canvas["title"] = "Weekly notes " + n;
            canvas["createdAt"] = "2025-01-" + QStringLiteral("%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')).toStdString()
                + "T0" + std::to_string(i / 28) + ":00:00.000Z";
            canvas["content"] = "Notes " + n;
            all.push_back(canvas);
        }
    }
    int listRequests(int page)
    {
        int count = 0;
        for (const standin::Request &request : standin().requests("GET", QStringLiteral("/v2/canvas/knowledge/list")))
            count += request.queryValue(QStringLiteral("page")) == QString::number(page) ? 1 : 0;
        return count;
    }

    platform::FakeFilePicker *picker = nullptr;

private:
    ulong m_wheelTime = 1000;
};

} // namespace

class TestDesktopCanvasScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A canvas row's whole title shows in the desktop lists' one tooltip
    // (the conversations' dark bubble) after the pointer rests on it, and
    // goes at a click on the row.
    void rowTooltipGoesAtAClick()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        QQuickItem *row = f.shown(QStringLiteral("canvasListItem")).at(1);
        const QString title = row->property("title").toString();
        QTest::mouseMove(&f.window(), testing::centreOf(row));
        QTRY_VERIFY_WITH_TIMEOUT(f.find(QStringLiteral("desktopRowTooltipBubble")), 10000);
        QCOMPARE(f.find(QStringLiteral("desktopRowTooltipText"))->property("text").toString(), title);
        QCOMPARE(f.find(QStringLiteral("desktopRowTooltipBubble"))->property("color").value<QColor>(), AppColors::gray900());
        QVERIFY(f.click(row));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopRowTooltipBubble")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!f.find(QStringLiteral("desktopRowTooltipBubble")));
    }

    // A canvas with a table, exported as PDF and as DOCX from its download
    // menu: the files hold the header and the rows, and no row of dashes
    // for the line under the header (the editor writes it "|-|-|").
    void exportedTableHasNoSeparatorRow()
    {
        CanvasShell f;
        for (Json &canvas : f.standin().data()[QStringLiteral("canvas")]["canvases"])
            canvas["content"] = "Leave days\n\n| Kind | Days |\n|-|-|\n| Annual | 15 |\n| Sick | 10 |\n";
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QVERIFY(f.showsCanvas());
        QTRY_VERIFY(f.content()->markdown().contains(QStringLiteral("Annual")));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString kind : {QStringLiteral("pdf"), QStringLiteral("docx")}) {
            const QString path = folder.filePath(QStringLiteral("leave.") + kind);
            f.picker->savePaths << QUrl::fromLocalFile(path);
            QVERIFY(testing::waitUntilStill(f.window(), kLoops));
            QVERIFY(f.click(QStringLiteral("canvasDownloadButtonArea")));
            QTRY_VERIFY(f.find(QStringLiteral("canvasDownloadOption_") + kind));
            QVERIFY(f.click(QStringLiteral("canvasDownloadOption_") + kind));
            QTRY_VERIFY(QFile::exists(path) && QFileInfo(path).size() > 0);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // A PDF shows text as "(text) Tj"; a DOCX package (stored
            // entries) as "<w:t ...>text</w:t>".
            const QByteArray dash = kind == u"pdf" ? QByteArray("(-)") : QByteArray(">-</w:t>");
            const QByteArray annual = kind == u"pdf" ? QByteArray("(Annual)") : QByteArray(">Annual</w:t>");
            QVERIFY2(bytes.contains(annual), qPrintable(kind));
            QVERIFY2(!bytes.contains(dash), qPrintable(kind + QStringLiteral(": a row of dashes")));
        }
    }

    void createTypeSwitchExportAdd()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        const int rowsBefore = f.shown(QStringLiteral("canvasListItem")).size();

        // A new canvas opens at the top of the list.
        QVERIFY(f.click(QStringLiteral("canvasNewButtonArea")));
        QTRY_VERIFY(f.content() && !f.content()->canvasId().isEmpty());
        QVERIFY(f.showsCanvas());
        QTRY_COMPARE(f.shown(QStringLiteral("canvasListItem")).size(), rowsBefore + 1);
        const QString created = f.content()->canvasId();
        QVERIFY(!created.isEmpty());
        // The canvas was made by a save of its own.
        const int madeBy = f.saves();
        QCOMPARE(madeBy, 1);

        // Typed into its first block.
        QQuickItem *block = f.find(QStringLiteral("canvasBlockEditor"));
        QVERIFY(f.click(block));
        QTRY_VERIFY(block->hasActiveFocus());
        for (const char c : QByteArrayLiteral("Plans for the spring"))
            QTest::keyClick(&f.window(), c);
        QTRY_VERIFY(f.content()->markdown().contains(QStringLiteral("Plans for the spring")));

        // Another canvas at once, within the auto-save delay: the new one is saved first.
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(1)));
        QTRY_VERIFY(f.content()->canvasId() != created);
        QVERIFY(f.showsCanvas());
        QTRY_VERIFY(QString::fromStdString(f.canvas(created.toStdString())->value("content", "")).contains(QStringLiteral("Plans for the spring")));
        QCOMPARE(f.saves(), madeBy + 1);

        // Back to it: the text is there.
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QTRY_COMPARE(f.content()->canvasId(), created);
        QVERIFY(f.showsCanvas());
        QTRY_VERIFY(f.content()->markdown().contains(QStringLiteral("Plans for the spring")));

        // Exported as a PDF into the chosen place.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("spring.pdf"));
        f.picker->savePaths << QUrl::fromLocalFile(path);
        QVERIFY(f.click(QStringLiteral("canvasDownloadButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasDownloadOption_pdf")));
        QVERIFY(f.click(QStringLiteral("canvasDownloadOption_pdf")));
        QTRY_VERIFY(QFile::exists(path));
        QCOMPARE(f.picker->saveRequests.size(), 1);
        QCOMPARE(f.picker->saveRequests[0].title, QStringLiteral("Save pdf file"));
        QVERIFY(f.picker->saveRequests[0].suggestedName.endsWith(QStringLiteral(".pdf")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);

        // Added to the top of the knowledge base.
        QVERIFY(f.click(QStringLiteral("canvasAddToKnowledgeButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("addToKnowledgeCurrent")));
        QTRY_VERIFY(f.find(QStringLiteral("addToKnowledgeCurrentCheck")));
        QVERIFY(f.click(QStringLiteral("addToKnowledgeAddArea")));
        QTRY_VERIFY(f.canvas(created.toStdString())->value("addedToKnowledge", false));
        QTRY_VERIFY(!f.find(QStringLiteral("addToKnowledgeCurrent")));
        QTRY_VERIFY(f.content()->addedToKnowledge());
        QVERIFY(QString::fromStdString(f.canvas(created.toStdString())->value("content", "")).contains(QStringLiteral("Plans for the spring")));

        // In the knowledge base it can be shared: the drive's share dialog opens for it.
        QTRY_VERIFY(f.find(QStringLiteral("canvasShareButton")));
        QVERIFY(f.click(QStringLiteral("canvasShareButton")));
        QTRY_VERIFY(f.find(QStringLiteral("sharePage")));
        const ShareDialogController &sharing = f.container().get<ShareDialogController>();
        QCOMPARE(sharing.knowledgeIds(), QStringList{f.content()->externalCanvasId()});
        QCOMPARE(sharing.title(), f.content()->title());
        f.screenshot(QStringLiteral("desktop-canvas-share"));
    }

    // "Add new folder" in the add-to-knowledge dialog: the drive's
    // create-folder dialog over it, the new folder listed and selected, and
    // the canvas added into it.
    void addToANewFolder_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }
    void addToANewFolder()
    {
        QFETCH(QString, locale);
        const QString tag = locale.left(2);
        CanvasShell f(locale);
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(QStringLiteral("canvasNewButtonArea")));
        QTRY_VERIFY(f.content() && !f.content()->canvasId().isEmpty());
        QVERIFY(f.showsCanvas());
        const QString created = f.content()->canvasId();

        QVERIFY(f.click(QStringLiteral("canvasAddToKnowledgeButtonArea")));
        QTRY_VERIFY(!f.shown(QStringLiteral("addToKnowledgeFolder")).isEmpty());
        QVERIFY(f.click(QStringLiteral("addToKnowledgeNewFolder")));
        QTRY_VERIFY(f.find(QStringLiteral("desktopFolderNameField")));
        QCOMPARE(f.textOf(QStringLiteral("desktopFolderNameDialogTitle")), QStringLiteral("Create new folder"));
        QQuickItem *field = f.find(QStringLiteral("desktopFolderNameField"));
        QVERIFY(f.click(field));
        QTRY_VERIFY(field->hasActiveFocus());
        for (const char c : QByteArrayLiteral("Roadmap drafts"))
            QTest::keyClick(&f.window(), c);
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("Roadmap drafts"));
        f.screenshot(QStringLiteral("canvas_add_new_folder_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("desktopFolderNameSave")));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopFolderNameField")));

        // Listed at the top level and selected.
        const auto selectedRow = [&f]() -> QQuickItem * {
            for (QQuickItem *row : f.shown(QStringLiteral("addToKnowledgeFolder"))) {
                if (row->property("selected").toBool())
                    return row;
            }
            return nullptr;
        };
        QTRY_VERIFY(selectedRow());
        QCOMPARE(selectedRow()->property("name").toString(), QStringLiteral("Roadmap drafts"));
        QVERIFY(!f.find(QStringLiteral("addToKnowledgeCurrentCheck")));
        const QString folderId = selectedRow()->property("folderId").toString();
        f.screenshot(QStringLiteral("canvas_add_to_new_folder_%1").arg(tag));

        QVERIFY(f.click(QStringLiteral("addToKnowledgeAddArea")));
        QTRY_VERIFY(f.canvas(created.toStdString())->value("addedToKnowledge", false));
        QCOMPARE(QString::fromStdString(f.canvas(created.toStdString())->value("folderId", "")), folderId);
        QTRY_VERIFY(!f.find(QStringLiteral("addToKnowledgeCurrent")));
    }

    // A canvas opened again, after its text was clicked, shows no focus
    // frame: the frame is for the keyboard's Tab alone.
    void aReopenedCanvasShowsNoFocusFrame()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        const QList<QQuickItem *> items = f.shown(QStringLiteral("canvasListItem"));
        QVERIFY(f.click(items.at(0)));
        QVERIFY(f.showsCanvas());
        QQuickItem *block = f.find(QStringLiteral("canvasBlockEditor"));
        QVERIFY(f.click(block));
        QTRY_VERIFY(block->hasActiveFocus());
        const QString first = f.content()->canvasId();
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(1)));
        QTRY_VERIFY(f.content()->canvasId() != first);
        QVERIFY(f.showsCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QTRY_COMPARE(f.content()->canvasId(), first);
        QVERIFY(f.showsCanvas());
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!f.find(QStringLiteral("canvasBlockListFocusRing")));
        // Back to the list by the keyboard, it does show, round the text.
        QQuickItem *list = f.find(QStringLiteral("canvasBlockList"));
        QVERIFY(list && list->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_Tab);
        QTRY_VERIFY(!list->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(list->hasActiveFocus());
        QTRY_VERIFY(f.find(QStringLiteral("canvasBlockListFocusRing")));
        QVERIFY(f.find(QStringLiteral("canvasBlockListFocusRing"))->mapToScene({}).x() < list->mapToScene({}).x());
        f.screenshot(QStringLiteral("desktop-canvas-list-focus-frame"));
        // Into the text and out with Escape: shown again.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(!f.find(QStringLiteral("canvasBlockListFocusRing")));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(f.find(QStringLiteral("canvasBlockListFocusRing")));
    }

    // A row added to a table whose column is centred lines up with it, and
    // still does once the canvas is saved and opened again.
    void anAddedRowKeepsItsColumnsAlignment()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        const auto open = [&f](const QString &title) {
            for (QQuickItem *item : f.shown(QStringLiteral("canvasListItem"))) {
                const QQuickItem *name = testing::firstVisible(item, QStringLiteral("canvasListItemTitle"));
                if (name && name->property("text").toString() == title)
                    return f.click(item) && f.showsCanvas();
            }
            return false;
        };
        const auto blockReading = [&f](const QString &text) -> QQuickItem * {
            for (QQuickItem *item : f.shown(QStringLiteral("canvasBlockEditor"))) {
                auto *document = item->property("textDocument").value<QQuickTextDocument *>();
                if (document && document->textDocument()->toRawText() == text)
                    return item;
            }
            return nullptr;
        };
        QVERIFY(open(QStringLiteral("Launch plan one-pager")));
        QTRY_VERIFY(blockReading(QStringLiteral("Low")));
        QQuickItem *low = blockReading(QStringLiteral("Low"));
        const int centred = low->property("horizontalAlignment").toInt();
        QCOMPARE(centred, int(Qt::AlignHCenter));
        QVERIFY(f.click(low));
        QTRY_VERIFY(low->hasActiveFocus());
        QVERIFY(f.click(QStringLiteral("canvasTableMenuTap")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasMenuItem_add_row")));
        QVERIFY(f.click(QStringLiteral("canvasMenuItem_add_row")));
        // The new row's cell under "Low", empty and centred.
        const auto cellUnder = [&f](QQuickItem *above) -> QQuickItem * {
            const qreal x = above->mapToScene({}).x();
            QQuickItem *below = nullptr;
            for (QQuickItem *item : f.shown(QStringLiteral("canvasBlockEditor"))) {
                if (qAbs(item->mapToScene({}).x() - x) < 2 && item->mapToScene({}).y() > above->mapToScene({}).y()
                    && (!below || item->mapToScene({}).y() < below->mapToScene({}).y()))
                    below = item;
            }
            return below;
        };
        const auto newCell = [&] {
            QQuickItem *above = blockReading(QStringLiteral("Low"));
            return above ? cellUnder(above) : nullptr;
        };
        QTRY_VERIFY(newCell() && newCell()->property("text").toString().isEmpty());
        QCOMPARE(newCell()->property("horizontalAlignment").toInt(), centred);
        const QString id = f.content()->canvasId();
        f.clock().advance(2000);
        QTRY_VERIFY(QString::fromStdString(f.canvas(id.toStdString())->value("content", ""))
                        .contains(QStringLiteral("[null,\"center\"],[null,\"center\"],[null,\"center\"],[null,\"center\"]")));

        QVERIFY(open(QStringLiteral("Pricing FAQ")));
        QVERIFY(open(QStringLiteral("Launch plan one-pager")));
        QTRY_VERIFY(newCell());
        QCOMPARE(newCell()->property("horizontalAlignment").toInt(), centred);
    }

    // A refine answer replacing a passage of a list item or a quote lands
    // inside it: the block keeps its kind and its marks, on screen and in
    // what is saved, and undo brings the passage back.
    void refineReplacesInsideItsBlock_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<int>("passage");
        QTest::addColumn<QString>("saved");
        QTest::newRow("quote") << "Owner: Minji" << 5 << "> Owner: 분기 매출이 12% 증가했습니다.";
        QTest::newRow("numbered item with its underline") << "Reach 200 pilot teams" << 15
                                                          << "1. Reach <u>분기 매출이 12% 증가했습니다.</u>";
    }
    void refineReplacesInsideItsBlock()
    {
        QFETCH(QString, block);
        QFETCH(int, passage);
        QFETCH(QString, saved);
        CanvasShell f;
        QVERIFY(f.openCanvas());
        QQuickItem *launch = nullptr;
        for (QQuickItem *item : f.shown(QStringLiteral("canvasListItem"))) {
            const QQuickItem *title = testing::firstVisible(item, QStringLiteral("canvasListItemTitle"));
            if (title && title->property("text").toString() == QStringLiteral("Launch plan one-pager"))
                launch = item;
        }
        QVERIFY(f.click(launch));
        QVERIFY(f.showsCanvas());
        const auto blockReading = [&](const QString &text) -> QQuickItem * {
            for (QQuickItem *item : f.shown(QStringLiteral("canvasBlockEditor"))) {
                auto *document = item->property("textDocument").value<QQuickTextDocument *>();
                if (document && document->textDocument()->toRawText() == text)
                    return item;
            }
            return nullptr;
        };
        QTRY_VERIFY(blockReading(block));
        QQuickItem *editing = blockReading(block);
        QVERIFY(f.click(editing));
        QTRY_VERIFY(editing->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_End);
        for (int i = 0; i < passage; ++i)
            QTest::keyClick(&f.window(), Qt::Key_Left, Qt::ShiftModifier);
        QTRY_VERIFY(f.content()->editor()->property("hasSelection").toBool());
        const QString before = f.content()->markdown();

        QVERIFY(f.click(QStringLiteral("canvasRefine")));
        QTRY_VERIFY(f.find(QStringLiteral("refineMenuItem_translate")));
        QQuickItem *translate = f.find(QStringLiteral("refineMenuItem_translate"));
        QTest::mouseMove(&f.window(), translate->mapToScene({20, translate->height() / 2}).toPoint());
        QTRY_VERIFY(f.find(QStringLiteral("refineLanguage_korean")));
        QQuickItem *korean = f.find(QStringLiteral("refineLanguage_korean"));
        QTest::mouseMove(&f.window(), korean->mapToScene({10, korean->height() / 2}).toPoint());
        QVERIFY(f.click(korean));
        QTRY_VERIFY(f.find(QStringLiteral("refineInsertChevron")) && f.find(QStringLiteral("refineInsertChevron"))->isEnabled());
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(f.click(QStringLiteral("refineInsertChevron")));
        QTRY_VERIFY(f.find(QStringLiteral("refineReplace")));
        QVERIFY(f.click(QStringLiteral("refineReplace")));
        QTRY_VERIFY(!f.find(QStringLiteral("refineDialog")));
        QTRY_VERIFY2(f.content()->markdown().contains(saved), qPrintable(f.content()->markdown()));
        // The rest of the canvas as it was: the list still counts from 1.
        QVERIFY(f.content()->markdown().contains(QStringLiteral("1. Ship the beta on")));
        QVERIFY(f.content()->markdown().contains(QStringLiteral("> Owner:")));
        f.screenshot(QStringLiteral("desktop-canvas-refine-replaced-%1").arg(QString::fromLatin1(QTest::currentDataTag()).section(u' ', 0, 0)));
        f.clock().advance(2000);
        QTRY_VERIFY(QString::fromStdString(f.canvas(f.content()->canvasId().toStdString())->value("content", "")).contains(saved));

        QVERIFY(f.click(QStringLiteral("canvasUndo")));
        QTRY_COMPARE(f.content()->markdown(), before);
    }

    // The AI refine and the canvas chat act on the canvas the destination
    // shows: a paragraph translated and replaced, then the chat opened from
    // the header and its answer inserted.
    // The refine dialog stands over the whole window: a click on another
    // canvas of the list meets its barrier, which closes it, and the canvas
    // it refines stays open.
    void refineDialogHoldsItsCanvas()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        QTRY_VERIFY(f.shown(QStringLiteral("canvasListItem")).size() >= 2);
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QVERIFY(f.showsCanvas());
        const QString refined = f.content()->canvasId();
        QQuickItem *block = f.find(QStringLiteral("canvasBlockEditor"));
        QVERIFY(f.click(block));
        QTRY_VERIFY(block->hasActiveFocus());
        const QString original = block->property("text").toString();
        QMetaObject::invokeMethod(block, "select", Q_ARG(int, 0), Q_ARG(int, int(original.size())));
        QTRY_VERIFY(f.content()->editor()->property("hasSelection").toBool());
        QVERIFY(f.click(QStringLiteral("canvasRefine")));
        QTRY_VERIFY(f.find(QStringLiteral("refineMenu")));
        QVERIFY(f.click(f.find(QStringLiteral("refineMenuItem_improve_writing"))));
        QTRY_VERIFY(f.find(QStringLiteral("refineDialog")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QQuickItem *barrier = f.find(QStringLiteral("refineDialogBarrier"));
        QVERIFY(barrier);
        QCOMPARE(barrier->mapRectToScene(QRectF(0, 0, barrier->width(), barrier->height())).toRect(),
                 QRect(QPoint(0, 0), f.window().size()));
        f.screenshot(QStringLiteral("desktop-canvas-refine-over-the-window"));
        QQuickItem *other = f.shown(QStringLiteral("canvasListItem")).at(1);
        QTest::mouseClick(&f.window(), Qt::LeftButton, {},
                          other->mapToScene(QPointF(other->width() / 2, other->height() / 2)).toPoint());
        QTRY_VERIFY(!f.find(QStringLiteral("refineDialog")));
        testing::drainEvents();
        QCOMPARE(f.content()->canvasId(), refined);
    }

    void refineAndChatInTheDestination()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QVERIFY(f.showsCanvas());
        QQuickItem *block = f.find(QStringLiteral("canvasBlockEditor"));
        QVERIFY(f.click(block));
        QTRY_VERIFY(block->hasActiveFocus());
        const QString original = block->property("text").toString();
        QVERIFY(original.size() >= 4);
        QMetaObject::invokeMethod(block, "select", Q_ARG(int, 0), Q_ARG(int, int(original.size())));
        QObject *editor = f.content()->editor();
        QTRY_VERIFY(editor->property("hasSelection").toBool());

        QVERIFY(f.click(QStringLiteral("canvasRefine")));
        QTRY_VERIFY(f.find(QStringLiteral("refineMenu")));
        QQuickItem *translate = f.find(QStringLiteral("refineMenuItem_translate"));
        QVERIFY(translate);
        QTest::mouseMove(&f.window(), translate->mapToScene({20, translate->height() / 2}).toPoint());
        QTRY_VERIFY(f.find(QStringLiteral("refineLanguage_korean")));
        QQuickItem *korean = f.find(QStringLiteral("refineLanguage_korean"));
        QTest::mouseMove(&f.window(), korean->mapToScene({10, korean->height() / 2}).toPoint());
        QVERIFY(f.click(korean));
        QTRY_VERIFY(f.find(QStringLiteral("refineDialog")));
        QTRY_COMPARE(f.find(QStringLiteral("refineResult")) ? f.find(QStringLiteral("refineResult"))->property("text").toString()
                                                            : QString(),
                     QStringLiteral("분기 매출이 12% 증가했습니다."));
        const Json sent = f.standin().requests("POST", QStringLiteral("/v1/chat/completion")).last().json();
        QCOMPARE(QString::fromStdString(sent.value("canvas_id", "")), f.content()->canvasId());
        QTRY_VERIFY(f.find(QStringLiteral("refineInsertChevron")) && f.find(QStringLiteral("refineInsertChevron"))->isEnabled());
        QVERIFY(f.click(QStringLiteral("refineInsertChevron")));
        QTRY_VERIFY(f.find(QStringLiteral("refineReplace")));
        QVERIFY(f.click(QStringLiteral("refineReplace")));
        QTRY_VERIFY(!f.find(QStringLiteral("refineDialog")));
        QTRY_VERIFY(f.content()->markdown().contains(QStringLiteral("분기 매출이 12% 증가했습니다.")));
        QVERIFY(!f.content()->markdown().contains(original));

        // The chat beside the canvas, from the header.
        QVERIFY(f.click(QStringLiteral("canvasChatButton")));
        QTRY_VERIFY(f.content()->chatOpen());
        QTRY_VERIFY(f.find(QStringLiteral("canvasChatPrompt")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops)); // the panel has slid in
        QQuickItem *input = testing::firstVisible(f.find(QStringLiteral("canvasChatPrompt")), QStringLiteral("composerField"));
        QVERIFY(f.click(input));
        QTRY_VERIFY(input->hasActiveFocus());
        input->setProperty("text", QStringLiteral("Tell me about this canvas"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(f.find(QStringLiteral("messageInsert")));
        f.screenshot(QStringLiteral("desktop-canvas-destination-ai"));
        QVERIFY(f.click(QStringLiteral("messageInsert")));
        QTRY_VERIFY(f.content()->markdown().contains(QStringLiteral("The canvas plans the third quarter.")));

        // Another canvas within the auto-save delay: what the AI wrote is saved.
        const QString shownId = f.content()->canvasId();
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(1)));
        QTRY_VERIFY(f.content()->canvasId() != shownId);
        QTRY_VERIFY(QString::fromStdString(f.canvas(shownId.toStdString())->value("content", ""))
                        .contains(QStringLiteral("분기 매출이 12% 증가했습니다.")));
        QVERIFY(QString::fromStdString(f.canvas(shownId.toStdString())->value("content", ""))
                    .contains(QStringLiteral("The canvas plans the third quarter.")));
    }

    // A canvas in the knowledge base shared with seven people, whose AI
    // chat already has a conversation: five faces with their pictures (the
    // initial where there is none or it fails, "?" without a name), each
    // named by its tooltip; the chat button shrinks while pressed, opens the
    // chat only when let go over it and keeps pinging; the history loads
    // under its skeleton, and stored and streamed answers offer their
    // sources in the drawer.
    void sharedCanvasFacesAndChatSources_data() { screens_data(); }
    void sharedCanvasFacesAndChatSources()
    {
        QFETCH(QString, locale);
        const QString tag = locale.left(2);
        CanvasShell f(locale);
        f.standin().faults().delay("GET", QStringLiteral("/v1/agent/conversations/:id"), 2500);
        QVERIFY(f.openCanvas());
        QQuickItem *row = nullptr;
        for (QQuickItem *item : f.shown(QStringLiteral("canvasListItem"))) {
            if (item->property("title").toString() == u"Launch plan one-pager")
                row = item;
        }
        QVERIFY(row);
        QVERIFY(f.click(row));
        QVERIFY(f.showsCanvas());

        // Five faces, 108 wide, the first on top; no count of the others.
        QTRY_COMPARE(f.shown(QStringLiteral("canvasSharedAvatar")).size(), 5);
        QCOMPARE(f.find(QStringLiteral("canvasSharedAvatars"))->width(), 108.0);
        QList<QQuickItem *> faces = f.shown(QStringLiteral("canvasSharedAvatar"));
        std::sort(faces.begin(), faces.end(), [](QQuickItem *a, QQuickItem *b) { return a->x() < b->x(); });
        for (int i = 0; i < faces.size(); ++i) {
            QCOMPARE(faces[i]->x(), 20.0 * i);
            QCOMPARE(faces[i]->width(), 28.0);
            if (i > 0)
                QVERIFY(faces[i - 1]->z() > faces[i]->z());
        }
        const auto initialShown = [](QQuickItem *face) {
            QQuickItem *initial = testing::itemsNamed(face, QStringLiteral("canvasSharedAvatarInitial")).value(0);
            return initial && initial->isVisible() ? initial->property("text").toString() : QString();
        };
        const auto pictureShown = [](QQuickItem *face) {
            QQuickItem *picture = testing::itemsNamed(face, QStringLiteral("networkPicture")).value(0);
            return picture && picture->isVisible() && picture->property("status").toInt() == 1 /* Image.Ready */;
        };
        // Sora and Joon have pictures; hana none; Eli's is missing; the guest has no name.
        QTRY_VERIFY(pictureShown(faces[0]) && pictureShown(faces[1]));
        QCOMPARE(initialShown(faces[0]), QString());
        QCOMPARE(initialShown(faces[2]), QStringLiteral("H"));
        QTRY_COMPARE(initialShown(faces[3]), QStringLiteral("E"));
        QVERIFY(!pictureShown(faces[3]));
        QCOMPARE(initialShown(faces[4]), QStringLiteral("?"));
        QCOMPARE(faces[0]->property("name").toString(), QStringLiteral("Sora Lee"));
        // The status line's face: who updated the canvas, with the picture.
        QQuickItem *person = f.find(QStringLiteral("canvasHeaderPersonAvatar"));
        QVERIFY(person);
        QCOMPARE(person->width(), 16.0);
        QTRY_VERIFY(testing::itemsNamed(person, QStringLiteral("networkPicture")).value(0)->property("status").toInt() == 1);

        // The tooltip names the member under the pointer.
        const std::function<int(QQuickItem *, const QString &)> textsIn = [&textsIn](QQuickItem *item, const QString &text) {
            if (!item->isVisible())
                return 0;
            int count = item->inherits("QQuickText") && item->property("text").toString() == text ? 1 : 0;
            for (QQuickItem *child : item->childItems())
                count += textsIn(child, text);
            return count;
        };
        const auto tipsOf = [&](const QString &name) { return textsIn(f.window().contentItem(), name); };
        QCOMPARE(tipsOf(QStringLiteral("Joon Park")), 0);
        QTest::mouseMove(&f.window(), faces[1]->mapToScene(QPointF(24, 14)).toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(tipsOf(QStringLiteral("Joon Park")), 1, 5000);
        f.screenshot(QStringLiteral("canvas_header_members_%1").arg(tag));
        QTest::mouseMove(&f.window(), QPoint(700, 400));
        QTRY_COMPARE(tipsOf(QStringLiteral("Joon Park")), 0);

        // The chat button pings while the chat is closed.
        QQuickItem *chatButton = f.find(QStringLiteral("canvasChatButton"));
        QQuickItem *buttonFace = testing::itemsNamed(chatButton, QStringLiteral("canvasChatButtonFace")).value(0);
        QQuickItem *ping = testing::itemsNamed(chatButton, QStringLiteral("canvasChatButtonPing")).value(0);
        QVERIFY(buttonFace && ping);
        QTRY_VERIFY(ping->isVisible() && ping->width() > 20);
        // A press dragged away shrinks the button and toggles nothing.
        const QPoint centre = testing::centreOf(chatButton);
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(buttonFace->scale(), 0.92);
        QTest::mouseMove(&f.window(), centre + QPoint(0, 200));
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, centre + QPoint(0, 200));
        QTRY_COMPARE(buttonFace->scale(), 1.0);
        testing::drainEvents();
        QVERIFY(!f.content()->chatOpen());
        // Pressed and let go over it: shrinks, grows back, opens the chat on release.
        QTest::mousePress(&f.window(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(buttonFace->scale() < 0.95);
        testing::drainEvents();
        QVERIFY(!f.content()->chatOpen());
        QTest::mouseRelease(&f.window(), Qt::LeftButton, {}, centre);
        QTRY_VERIFY(f.content()->chatOpen());
        QTRY_COMPARE(buttonFace->scale(), 1.0);

        // The history loads under four shimmering bubbles.
        QTRY_VERIFY(f.find(QStringLiteral("canvasChatSkeleton")));
        QCOMPARE(f.shown(QStringLiteral("canvasChatSkeletonAnswer")).size(), 2);
        QCOMPARE(f.shown(QStringLiteral("canvasChatSkeletonUser")).size(), 2);
        QCOMPARE(f.shown(QStringLiteral("canvasChatSkeletonLine")).size(), 7);
        QList<QQuickItem *> skeleton = f.shown(QStringLiteral("canvasChatSkeletonAnswer"))
            + f.shown(QStringLiteral("canvasChatSkeletonUser"));
        std::sort(skeleton.begin(), skeleton.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        QCOMPARE(skeleton[0]->objectName(), QStringLiteral("canvasChatSkeletonAnswer"));
        QCOMPARE(skeleton[1]->objectName(), QStringLiteral("canvasChatSkeletonUser"));
        QCOMPARE(skeleton[2]->objectName(), QStringLiteral("canvasChatSkeletonAnswer"));
        QCOMPARE(skeleton[3]->objectName(), QStringLiteral("canvasChatSkeletonUser"));
        f.screenshot(QStringLiteral("canvas_chat_history_loading_%1").arg(tag));

        // The stored answer without its marks and Sources block, its sources
        // offered; the stored prompt with its file.
        QTRY_VERIFY(!f.find(QStringLiteral("canvasChatSkeleton")));
        QTRY_COMPARE(f.shown(QStringLiteral("messageSources")).size(), 1);
        QQuickItem *panel = f.find(QStringLiteral("canvasChatPanel"));
        QList<QQuickItem *> bubbles;
        const std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            if (QByteArray(item->metaObject()->className()).startsWith("DesktopChatBubble_"))
                bubbles << item;
            for (QQuickItem *child : item->childItems())
                collect(child);
        };
        collect(panel);
        QCOMPARE(bubbles.size(), 2);
        for (QQuickItem *bubble : bubbles)
            QCOMPARE(bubble->property("conversationId").toString(), QStringLiteral("aconv-cv-203"));
        QTRY_COMPARE(textsIn(panel, QStringLiteral("pilots.xlsx")), 1);
        const auto cards = [&f] {
            return f.shown(QStringLiteral("desktopSourceCard")).size() + f.shown(QStringLiteral("desktopSourceCardWeb")).size();
        };
        // The panel has slid in and laid out its history before the click.
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(f.click(f.shown(QStringLiteral("messageSources")).value(0)));
        QTRY_COMPARE(f.shown(QStringLiteral("desktopSourceCard")).size(), 1);
        QTRY_COMPARE(f.shown(QStringLiteral("desktopSourceCardWeb")).size(), 1);
        f.screenshot(QStringLiteral("canvas_chat_stored_sources_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("sourceDrawerClose")));
        QTRY_COMPARE(cards(), 0);

        // A streamed answer offers the sources its stream cited.
        QQuickItem *input = testing::firstVisible(f.find(QStringLiteral("canvasChatPrompt")), QStringLiteral("composerField"));
        QVERIFY(f.click(input));
        QTRY_VERIFY(input->hasActiveFocus());
        input->setProperty("text", QStringLiteral("Tell me about this canvas"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.shown(QStringLiteral("messageSources")).size(), 2);
        QCOMPARE(QString::fromStdString(f.standin().requests("POST", QStringLiteral("/v1/agent/:id/chat"))
                                            .constLast().json().value("target_conversation_id", "")),
                 QStringLiteral("aconv-cv-203"));
        // The ping goes on while the chat is open.
        QTRY_VERIFY(ping->isVisible());
        QList<QQuickItem *> sources = f.shown(QStringLiteral("messageSources"));
        std::sort(sources.begin(), sources.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(f.click(sources.constLast()));
        QTRY_COMPARE(f.shown(QStringLiteral("desktopSourceCard")).size(), 1);
        QCOMPARE(f.shown(QStringLiteral("desktopSourceCardWeb")).size(), 0);
        f.screenshot(QStringLiteral("canvas_chat_streamed_sources_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("sourceDrawerClose")));
        QTRY_COMPARE(cards(), 0);
    }

    // The AI chat button made while the chat is closed pings, one made
    // while it is open never does, whatever happens later; Tab reaches it,
    // Space toggles it, and a screen reader names what it will do.
    void chatButtonPingsOnlyWhenMadeClosed()
    {
        testing::Scene scene;
        QQuickItem *root = scene.load(R"(
import QtQuick
import Kestrum
Row {
    spacing: 40
    DesktopCanvasChatButton { objectName: "madeClosed"; onClicked: isOpen = !isOpen }
    DesktopCanvasChatButton { objectName: "madeOpen"; isOpen: true; onClicked: isOpen = !isOpen }
}
)");
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickWindow &window = scene.window();
        window.requestActivate();
        QQuickItem *closed = testing::itemsNamed(root, QStringLiteral("madeClosed")).value(0);
        QQuickItem *open = testing::itemsNamed(root, QStringLiteral("madeOpen")).value(0);
        QVERIFY(closed && open);
        QQuickItem *closedPing = testing::itemsNamed(closed, QStringLiteral("canvasChatButtonPing")).value(0);
        QQuickItem *openPing = testing::itemsNamed(open, QStringLiteral("canvasChatButtonPing")).value(0);
        QTRY_VERIFY(closedPing->isVisible() && closedPing->width() > 20);
        QVERIFY(!openPing->isVisible());

        // Opened and closed again by keys: the one made open still never pings.
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(closed->hasActiveFocus());
        QCOMPARE(QAccessible::queryAccessibleInterface(closed)->text(QAccessible::Name), QStringLiteral("Open AI Chat"));
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(closed->property("isOpen").toBool());
        QCOMPARE(QAccessible::queryAccessibleInterface(closed)->text(QAccessible::Name), QStringLiteral("Close AI Chat"));
        QTest::keyClick(&window, Qt::Key_Tab);
        QTRY_VERIFY(open->hasActiveFocus());
        QTest::keyClick(&window, Qt::Key_Space);
        QVERIFY(!open->property("isOpen").toBool());
        QTRY_VERIFY(closedPing->isVisible() && closedPing->width() > 20);
        QVERIFY(!openPing->isVisible());
        QVERIFY(testing::waitUntilStill(window, {QStringLiteral("canvasChatButtonPing")}));
        QVERIFY(!openPing->isVisible());
    }

    // The list holds its place while its rows change: a canvas chosen and
    // renamed further down, then a further page, leave it where the wheel
    // took it.
    void listKeepsItsPlace()
    {
        CanvasShell f;
        f.seedCanvases(70); // 77 Minji may open: two pages
        QVERIFY(f.openCanvas());
        QQuickItem *list = f.find(QStringLiteral("canvasList"));
        QVERIFY(list);
        QTRY_COMPARE(list->property("count").toInt(), 50);

        const auto settle = [&] {
            return QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 5000)
                && testing::waitUntilStill(f.window(), kLoops);
        };
        f.wheel(list, -2);
        QVERIFY(settle());
        const qreal scrolled = list->property("contentY").toReal();
        QVERIFY2(scrolled > 100, qPrintable(QString::number(scrolled)));
        QCOMPARE(f.listRequests(2), 0);

        // A row in the middle of the view: chosen, then renamed from the menu.
        const QRectF view = list->mapRectToScene(list->boundingRect());
        QQuickItem *chosen = nullptr;
        for (QQuickItem *item : f.shown(QStringLiteral("canvasListItem"))) {
            const QRectF place = item->mapRectToScene(item->boundingRect());
            if (place.top() > view.top() + view.height() / 3 && view.contains(place)) {
                chosen = item;
                break;
            }
        }
        QVERIFY(chosen);
        const QString chosenId = chosen->property("canvasId").toString();
        QVERIFY(f.click(chosen));
        QTRY_COMPARE(f.content()->canvasId(), chosenId);
        QVERIFY(f.showsCanvas());
        QCOMPARE(list->property("contentY").toReal(), scrolled);

        QVERIFY(f.click(QStringLiteral("canvasMoreButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasMenuRename")));
        QVERIFY(f.click(QStringLiteral("canvasMenuRename")));
        QQuickItem *field = f.find(QStringLiteral("renameCanvasField"));
        QTRY_VERIFY(field && field->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Quarterly review"));
        QVERIFY(f.click(QStringLiteral("renameCanvasOk")));
        QTRY_COMPARE(f.row(chosenId) ? f.row(chosenId)->property("title").toString() : QString(),
                     QStringLiteral("Quarterly review"));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QCOMPARE(list->property("contentY").toReal(), scrolled);

        // Down to the end: the further page lands under the rows shown.
        f.standin().faults().delay("GET", QStringLiteral("/v2/canvas/knowledge/list"), 300);
        for (int turn = 0; turn < 30 && f.listRequests(2) == 0; ++turn) {
            f.wheel(list, -3);
            QVERIFY(settle());
        }
        QCOMPARE(f.listRequests(2), 1);
        const qreal atEnd = list->property("contentY").toReal();
        QTRY_COMPARE(list->property("count").toInt(), 77);
        QVERIFY(settle());
        QCOMPARE(list->property("contentY").toReal(), atEnd);
        QVERIFY(atEnd > scrolled);
        // The renamed row kept its title and the choice its mark.
        QCOMPARE(f.container().get<CanvasListPageProvider>().state().canvasItems.size(), 77);
        // Nothing more to ask for.
        f.wheel(list, -3);
        QVERIFY(settle());
        testing::drainEvents();
        QCOMPARE(f.listRequests(2), 1);
        QCOMPARE(f.listRequests(3), 0);
    }

    // Whatever changes access in the share dialog, and its closing, bring
    // the canvas and its members again: Sora taken off the canvas leaves
    // one avatar in the header.
    void sharingReloadsTheCanvas_data() { refineButtonLooks_data(); }
    void sharingReloadsTheCanvas()
    {
        QFETCH(QString, locale);
        CanvasShell f(locale);
        const QString sora = QStringLiteral("usr_01HX3KB0ZC");
        Json *canvas = f.canvas("ext-cv-207");
        QVERIFY(canvas);
        (*canvas)["addedToKnowledge"] = true;
        (*canvas)["documentId"] = "doc-cv-207";
        (*canvas)["documentStatus"] = "active";
        Json item = f.standin().data()[QStringLiteral("knowledge")]["items"].front();
        item["id"] = "ext-cv-207";
        item["documentId"] = "doc-cv-207";
        item["folderId"] = nullptr;
        item["originalFilename"] = canvas->value("title", "");
        item["mimeType"] = "text/markdown";
        item["document"] = {{"documentPermissions",
                             Json::array({{{"id", "perm-c1"}, {"permissionType", "owner"}, {"entityType", "user"},
                                           {"entityId", "usr_01HX3K9M2A"}},
                                          {{"id", "perm-c2"}, {"permissionType", "editor"}, {"entityType", "user"},
                                           {"entityId", sora.toStdString()}}})}};
        f.standin().data()[QStringLiteral("knowledge")]["items"].push_back(item);

        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.row(QStringLiteral("ext-cv-207"))));
        QTRY_COMPARE(f.content()->canvasId(), QStringLiteral("ext-cv-207"));
        QVERIFY(f.showsCanvas());
        QTRY_COMPARE(f.content()->memberCount(), 2);
        QTRY_COMPARE(f.find(QStringLiteral("canvasSharedAvatars"))->width(), 48.0);

        const QString detailPath = QStringLiteral("/v1/canvas/ext-cv-207");
        const QString membersPath = QStringLiteral("/v1/documents/share/doc-cv-207/users");
        QVERIFY(f.click(QStringLiteral("canvasShareButton")));
        QTRY_VERIFY(f.find(QStringLiteral("sharePermissionRole_") + sora));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        const int detailsBefore = f.countOf("GET", detailPath);
        const int membersBefore = f.countOf("GET", membersPath);

        // Sora loses access: the canvas and its members come again at once.
        QVERIFY(f.click(QStringLiteral("sharePermissionRole_") + sora));
        QTRY_VERIFY(f.find(QStringLiteral("shareRoleDelete")));
        QVERIFY(f.click(QStringLiteral("shareRoleDelete")));
        QTRY_VERIFY(f.countOf("GET", detailPath) > detailsBefore);
        QTRY_VERIFY(f.countOf("GET", membersPath) > membersBefore);
        QTRY_COMPARE(f.content()->memberCount(), 1);
        QTRY_COMPARE(f.find(QStringLiteral("canvasSharedAvatars"))->width(), 28.0);

        // Closed: once more, and the canvas stays as it was shown.
        const int detailsOpen = f.countOf("GET", detailPath);
        const int membersOpen = f.countOf("GET", membersPath);
        QVERIFY(f.click(QStringLiteral("shareDialogClose")));
        QTRY_VERIFY(!f.find(QStringLiteral("sharePage")));
        QTRY_COMPARE(f.countOf("GET", detailPath), detailsOpen + 1);
        QTRY_COMPARE(f.countOf("GET", membersPath), membersOpen + 1);
        QVERIFY(f.content()->view() == DesktopCanvasContentProvider::Canvas);
        QVERIFY(!f.find(QStringLiteral("canvasLoadingView")));
        QCOMPARE(f.content()->memberCount(), 1);
        f.screenshot(QStringLiteral("canvas_after_sharing_%1").arg(locale.left(2)));
    }

    // The refine answers with the model chosen in the chat.
    void refineUsesTheChosenModel()
    {
        CanvasShell f;
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QVERIFY(f.showsCanvas());
        QTRY_VERIFY(!f.container().get<ChatProvider>().state().availableModels.isEmpty());

        // Chosen in the chat beside the canvas.
        QVERIFY(f.click(QStringLiteral("canvasChatButton")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasChatPrompt")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        // The chat starts with an agent; the chat mode offers the models.
        QVERIFY(f.click(testing::firstVisible(f.find(QStringLiteral("canvasChatPrompt")), QStringLiteral("chatModeButton"))));
        QTRY_VERIFY(testing::firstVisible(f.find(QStringLiteral("canvasChatPrompt")), QStringLiteral("modelSelector")));
        QVERIFY(f.click(testing::firstVisible(f.find(QStringLiteral("canvasChatPrompt")), QStringLiteral("modelSelector"))));
        QTRY_VERIFY(f.find(QStringLiteral("modelProvider_openai")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QQuickItem *openai = f.find(QStringLiteral("modelProvider_openai"));
        QTest::mouseMove(&f.window(), testing::centreOf(openai) - QPoint(1, 0));
        QTest::mouseMove(&f.window(), testing::centreOf(openai));
        QTRY_VERIFY(f.find(QStringLiteral("modelRow_gpt-4.1")));
        QVERIFY(f.click(QStringLiteral("modelRow_gpt-4.1")));
        QTRY_COMPARE(f.container().get<ChatProvider>().state().modelName(), QStringLiteral("gpt-4.1"));
        QVERIFY(f.click(QStringLiteral("canvasChatButton")));
        QTRY_VERIFY(!f.content()->chatOpen());
        QVERIFY(testing::waitUntilStill(f.window(), kLoops)); // the panel has slid away, the refine button is in place

        QQuickItem *block = f.find(QStringLiteral("canvasBlockEditor"));
        QVERIFY(f.click(block));
        QTRY_VERIFY(block->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_Home);
        QTest::keyClick(&f.window(), Qt::Key_End, Qt::ShiftModifier);
        QTRY_VERIFY(f.content()->editor()->property("hasSelection").toBool());
        QVERIFY(f.click(QStringLiteral("canvasRefine")));
        QTRY_VERIFY(f.find(QStringLiteral("refineMenuItem_shorten")));
        const int runs = f.countOf("POST", QStringLiteral("/v1/chat/completion"));
        QVERIFY(f.click(QStringLiteral("refineMenuItem_shorten")));
        QTRY_COMPARE(f.countOf("POST", QStringLiteral("/v1/chat/completion")), runs + 1);
        const Json sent = f.standin().requests("POST", QStringLiteral("/v1/chat/completion")).last().json();
        QCOMPARE(QString::fromStdString(sent.value("model", "")), QStringLiteral("gpt-4.1"));
        QCOMPARE(QString::fromStdString(sent.value("tool_selected", "")), QStringLiteral("shorten"));
    }

    // The refine button says what it does, or what it needs, and lights up
    // only when it can act.
    void refineButtonLooks_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void refineButtonLooks()
    {
        QFETCH(QString, locale);
        const QString tag = locale.left(2);
        CanvasShell f(locale);
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QVERIFY(f.showsCanvas());
        QQuickItem *button = f.find(QStringLiteral("canvasRefine"));
        QQuickItem *icon = f.find(QStringLiteral("canvasRefineIcon"));
        QVERIFY(button && icon);

        // Nothing selected: grey, plain cursor, a tip saying what it needs,
        // and a click opens nothing.
        QTest::mouseMove(&f.window(), testing::centreOf(button));
        QTRY_COMPARE(f.textsShowing(QStringLiteral("Select text to refine")), 1);
        QCOMPARE(f.window().cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(icon->property("color").value<QColor>(), QColor(0xFFD5D7DA));
        QVERIFY(button->property("color").value<QColor>().alpha() == 0);
        f.screenshot(QStringLiteral("canvas_refine_button_disabled_%1").arg(tag));
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, testing::centreOf(button));
        testing::drainEvents();
        QVERIFY(!f.find(QStringLiteral("refineMenu")));

        // Text selected: dark; under the pointer blue on light blue, a hand
        // and "Refine selection".
        QTest::mouseMove(&f.window(), QPoint(700, 600));
        QQuickItem *block = f.find(QStringLiteral("canvasBlockEditor"));
        QVERIFY(f.click(block));
        QTRY_VERIFY(block->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_Home);
        QTest::keyClick(&f.window(), Qt::Key_End, Qt::ShiftModifier);
        QTRY_VERIFY(f.content()->editor()->property("hasSelection").toBool());
        QTRY_COMPARE(icon->property("color").value<QColor>(), QColor(0xFF414651));
        QTest::mouseMove(&f.window(), testing::centreOf(button));
        QTRY_COMPARE(f.textsShowing(QStringLiteral("Refine selection")), 1);
        QCOMPARE(f.textsShowing(QStringLiteral("Select text to refine")), 0);
        QCOMPARE(f.window().cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(icon->property("color").value<QColor>(), QColor(0xFF1570EF));
        QCOMPARE(button->property("color").value<QColor>(), QColor(0xFFEFF8FF));
        f.screenshot(QStringLiteral("canvas_refine_button_hovered_%1").arg(tag));

        // A click now opens the menu.
        QVERIFY(f.click(button));
        QTRY_VERIFY(f.find(QStringLiteral("refineMenu")));
    }

    // The add-to-knowledge dialog sits over black at half strength, and a
    // click on a folder counts only once no second click made it a double
    // click.
    void addToKnowledgeClicks_data() { refineButtonLooks_data(); }
    void addToKnowledgeClicks()
    {
        QFETCH(QString, locale);
        CanvasShell f(locale);
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(0)));
        QVERIFY(f.showsCanvas());
        QVERIFY(f.click(QStringLiteral("canvasAddToKnowledgeButtonArea")));
        QTRY_VERIFY(f.shown(QStringLiteral("addToKnowledgeFolder")).size() >= 2);
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QQuickItem *barrier = f.find(QStringLiteral("addToKnowledgeBarrier"));
        QVERIFY(barrier);
        QCOMPARE(barrier->property("color").value<QColor>(), QColor::fromRgba(0x80000000));
        const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

        // One click: nothing until the double-click interval has passed.
        QQuickItem *first = f.shown(QStringLiteral("addToKnowledgeFolder")).at(0);
        QVERIFY(f.click(first));
        testing::drainEvents();
        QVERIFY(!first->property("selected").toBool());
        QVERIFY(f.find(QStringLiteral("addToKnowledgeCurrentCheck")));
        f.clock().advance(interval - 1);
        testing::drainEvents();
        QVERIFY(!first->property("selected").toBool());
        f.clock().advance(1);
        QTRY_VERIFY(first->property("selected").toBool());
        QTRY_VERIFY(!f.find(QStringLiteral("addToKnowledgeCurrentCheck")));

        // A double click opens the folder; its first click selects nothing
        // of the level left.
        QQuickItem *second = f.shown(QStringLiteral("addToKnowledgeFolder")).at(1);
        const QString name = second->property("name").toString();
        QVERIFY(f.doubleClick(second));
        f.clock().advance(interval * 2);
        QTRY_COMPARE(f.textOf(QStringLiteral("addToKnowledgeCurrentName")), name);
        QTRY_VERIFY(f.find(QStringLiteral("addToKnowledgeCurrentCheck")));
        QVERIFY(f.find(QStringLiteral("addToKnowledgeBack")));

        // A click outside leaves it open.
        QTest::mouseClick(&f.window(), Qt::LeftButton, {}, QPoint(20, 20));
        testing::drainEvents();
        QVERIFY(f.find(QStringLiteral("addToKnowledgeCurrent")));
        f.screenshot(QStringLiteral("canvas_add_to_knowledge_inside_%1").arg(locale.left(2)));

        // Back at the top, a folder clicked just before "Add" is where the
        // canvas goes, without waiting out the interval.
        QVERIFY(f.click(QStringLiteral("addToKnowledgeBackArea")));
        QTRY_VERIFY(!f.find(QStringLiteral("addToKnowledgeBack")));
        QTRY_VERIFY(f.shown(QStringLiteral("addToKnowledgeFolder")).size() >= 2);
        QQuickItem *target = f.shown(QStringLiteral("addToKnowledgeFolder")).at(0);
        const QString folderId = target->property("folderId").toString();
        QVERIFY(f.click(target));
        QVERIFY(f.click(QStringLiteral("addToKnowledgeAddArea")));
        const std::string shownId = f.content()->externalCanvasId().toStdString();
        QTRY_VERIFY(f.canvas(shownId)->value("addedToKnowledge", false));
        QCOMPARE(QString::fromStdString(f.canvas(shownId)->value("folderId", "")), folderId);
        QTRY_VERIFY(!f.find(QStringLiteral("addToKnowledgeCurrent")));
    }

    void screens_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void screens()
    {
        QFETCH(QString, locale);
        const QString tag = locale.left(2);
        CanvasShell f(locale);
        QVERIFY(f.openCanvas());
        f.screenshot(QStringLiteral("canvas_list_%1").arg(tag));

        // A row's whole title shows above it once the pointer rests there.
        QQuickItem *row = f.shown(QStringLiteral("canvasListItem")).at(2);
        const QString title = row->property("title").toString();
        // Texts showing the title anywhere in the window (the tip lies in the overlay).
        const std::function<int(QQuickItem *)> countIn = [&countIn, &title](QQuickItem *item) {
            if (!item->isVisible())
                return 0;
            int count = item->inherits("QQuickText") && item->property("text").toString() == title ? 1 : 0;
            for (QQuickItem *child : item->childItems())
                count += countIn(child);
            return count;
        };
        const auto shownTexts = [&f, &countIn] { return countIn(f.window().contentItem()); };
        const int before = shownTexts();
        QTest::mouseMove(&f.window(), testing::centreOf(row));
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(), before + 1, 5000);
        f.screenshot(QStringLiteral("canvas_list_tooltip_%1").arg(tag));
        QTest::mouseMove(&f.window(), QPoint(700, 400));

        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(1)));
        QVERIFY(f.showsCanvas());
        f.screenshot(QStringLiteral("canvas_open_%1").arg(tag));

        QVERIFY(f.click(QStringLiteral("canvasMoreButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasMenuRename")));
        f.screenshot(QStringLiteral("canvas_more_menu_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("canvasMenuRename")));
        QTRY_VERIFY(f.find(QStringLiteral("renameCanvasField")));
        f.screenshot(QStringLiteral("canvas_rename_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("renameCanvasCancelArea")));
        QTRY_VERIFY(!f.find(QStringLiteral("renameCanvasField")));

        QVERIFY(f.click(QStringLiteral("canvasMoreButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasMenuDelete")));
        QVERIFY(f.click(QStringLiteral("canvasMenuDelete")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasDeleteConfirm")));
        f.screenshot(QStringLiteral("canvas_delete_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("canvasDeleteCancelArea")));
        QTRY_VERIFY(!f.find(QStringLiteral("canvasDeleteConfirm")));

        QVERIFY(f.click(QStringLiteral("canvasAddToKnowledgeButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("addToKnowledgeCurrent")));
        QTRY_VERIFY(!f.shown(QStringLiteral("addToKnowledgeFolders")).isEmpty());
        f.screenshot(QStringLiteral("canvas_add_to_knowledge_%1").arg(tag));
        QVERIFY(f.click(QStringLiteral("addToKnowledgeCancelArea")));
    }

    // The header at each width where a part appears, for a draft and for
    // a canvas in the knowledge base.
    void headerWidths_data() { screens_data(); }
    void headerWidths()
    {
        QFETCH(QString, locale);
        testing::ApiTestEnv env;
        testing::Scene scene(env);
        scene.container().get<LocaleController>().setLocale(locale);
        QQuickItem *root = scene.load(R"(
import QtQuick
import Kestrum
Rectangle {
    color: Theme.colors.gray100
    DesktopCanvasContentProvider { id: draft; objectName: "draftCanvas"; canvasId: "ext-cv-202" }
    Column {
        x: 8
        y: 8
        spacing: 6
        Repeater {
            model: [150, 151, 251, 351, 401, 451, 700]
            delegate: DesktopCanvasHeader {
                required property int modelData
                width: modelData + 32
                contentState: draft
            }
        }
    }
}
)");
        QVERIFY2(root, qPrintable(scene.errors()));
        auto *draft = root->findChild<DesktopCanvasContentProvider *>(QStringLiteral("draftCanvas"));
        QTRY_COMPARE(draft->view(), DesktopCanvasContentProvider::Canvas);
        QVERIFY(testing::waitUntilStill(scene.window(), kLoops));
        QVERIFY(!testing::grabScreenshot(scene.window(), QStringLiteral("canvas_header_widths_%1").arg(locale.left(2))).isEmpty());
    }

    // The export menu of an open canvas, whose button sits near the
    // window's right edge, keeps 8 clear of it like the other menus.
    void exportMenuKeepsClearOfTheEdge_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void exportMenuKeepsClearOfTheEdge()
    {
        QFETCH(QString, locale);
        CanvasShell f(locale);
        QVERIFY(f.openCanvas());
        QVERIFY(f.click(f.shown(QStringLiteral("canvasListItem")).at(1)));
        QVERIFY(f.showsCanvas());
        QVERIFY(f.click(QStringLiteral("canvasDownloadButtonArea")));
        QTRY_VERIFY(f.find(QStringLiteral("canvasDownloadOption_pdf")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        const QRectF menu = testing::popupRect(f.find(QStringLiteral("canvasDownloadOption_pdf")));
        QVERIFY2(menu.left() >= 8 && menu.right() <= f.window().width() - 8,
                 qPrintable(QStringLiteral("the menu spans %1 to %2").arg(menu.left()).arg(menu.right())));
        f.screenshot(QStringLiteral("canvas_export_menu_%1").arg(locale.left(2)));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.find(QStringLiteral("canvasDownloadOption_pdf")));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopCanvasScreen)
#include "tst_desktop_canvas_screen.moc"
