/*
 * Checks the asset catalogue from its names down to its pixels. The first tests walk the catalogue
 * through its meta-object and compare getters, paths, packaged files and the naming rule. The
 * later ones load AssetBuilder items through testing::Scene, read the view behind their "content"
 * property and compare window pixels. Slots ending in _data supply the rows for the slot of the
 * same name, which runs once per row. The expected counts and paths are written out here, so a
 * change to the catalogue has to be matched by hand.
 */
#include "app/assets/app_assets.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "models/domain/chat_model_helper.h"
#include "widgets/images/tinted_icon_provider.h"

#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QSvgRenderer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace kestrum;

namespace {

// Every getter of the catalogue, read through its QML property.
QList<std::pair<QString, QString>> gettersAndPaths()
{
    // Starting at propertyOffset() skips the properties inherited from QObject, such as
    // objectName. Properties whose type is not AppAssetBuilder are left out, so the list holds
    // pairs of getter name and asset path in declaration order.
    QList<std::pair<QString, QString>> result;
    const QMetaObject &meta = AppAssets::staticMetaObject;
    AppAssets catalogue;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.read(&catalogue);
        if (value.metaType() == QMetaType::fromType<AppAssetBuilder>())
            result.append({QString::fromLatin1(property.name()), value.value<AppAssetBuilder>().path});
    }
    return result;
}

} // namespace

class TestAppAssets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ties each getter to a real resource that parses as the type its extension promises. A
    // failure message carries the getter's name, since the loop would otherwise not tell which
    // asset broke.
    void everyGetterResolvesToAPackagedFile()
    {
        const auto getters = gettersAndPaths();
        // Adding or removing an asset getter changes both totals and one of the folder counts
        // below, which add up to the same number: 191 + 39 + 4 + 1 = 235.
        QCOMPARE(getters.size(), 235);
        QCOMPARE(AppAssets::allPaths().size(), 235);
        QHash<QString, int> perFolder;
        for (const auto &[getter, path] : getters) {
            QVERIFY2(path.startsWith(QLatin1String("assets/app/")), qPrintable(getter));
            // Section 2 is the folder: "assets/app/svg/search_icon.svg" splits into "assets",
            // "app", "svg" and the file name, so "svg" is counted. Getters are counted, not
            // distinct files.
            perFolder[path.section(QLatin1Char('/'), 2, 2)]++;
            // QFile does not take a qrc URL. The URL "qrc:/assets/app/svg/x.svg" has the path
            // "/assets/app/svg/x.svg", and a colon in front turns it into the resource name
            // ":/assets/app/svg/x.svg".
            const QString resource = QLatin1Char(':') + AppAssets::urlOf(path).path();
            QFile file(resource);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(getter + QLatin1String(": ") + resource));
            const QByteArray bytes = file.readAll();
            QVERIFY2(!bytes.isEmpty(), qPrintable(getter));
            if (path.endsWith(QLatin1String(".svg"))) {
                QVERIFY2(QSvgRenderer(bytes).isValid(), qPrintable(getter));
                // A vector must state its own colours: one that mentions currentColor fails here
                // even though it parses.
                QVERIFY2(!bytes.contains("currentColor"), qPrintable(getter));
            } else if (path.endsWith(QLatin1String(".png"))) {
                QVERIFY2(!QImage::fromData(bytes, "PNG").isNull(), qPrintable(getter));
            } else if (path.endsWith(QLatin1String(".json"))) {
                QVERIFY2(QJsonDocument::fromJson(bytes).isObject(), qPrintable(getter));
            } else {
                // Whatever is not svg, png or json has to be a .frames clip, so an asset with a
                // new extension fails until a branch is added for it. Clips are checked by their
                // first eight bytes only, not decoded.
                QVERIFY2(path.endsWith(QLatin1String(".frames")), qPrintable(getter));
                QCOMPARE(bytes.left(8), QByteArray("KCLIPFR1"));
            }
        }
        QCOMPARE(perFolder.value(QStringLiteral("svg")), 191);
        QCOMPARE(perFolder.value(QStringLiteral("png")), 39);
        QCOMPARE(perFolder.value(QStringLiteral("lottie")), 4);
        QCOMPARE(perFolder.value(QStringLiteral("video")), 1);
    }

    // The first group of rows can be derived from the getter's name: "trash2Icon" becomes
    // trash_2_icon, and the folder and extension follow the kind of asset. The second group
    // cannot: "dnaIcon" would give dna_icon, but its file is DNA_icon.png. These rows pin such
    // exceptions.
    void getterPaths_data()
    {
        QTest::addColumn<QString>("getter");
        QTest::addColumn<QString>("path");
        // Names that follow the rule.
        QTest::newRow("words") << "arrowDownKnowledgeIcon" << "assets/app/svg/arrow_down_knowledge_icon.svg";
        QTest::newRow("capital run, digits") << "chatAITutorialStep1Mobile"
                                             << "assets/app/png/chat_ai_tutorial_step_1_mobile.png";
        QTest::newRow("digit inside") << "trash2Icon" << "assets/app/svg/trash_2_icon.svg";
        QTest::newRow("animation") << "appLoadingNew" << "assets/app/lottie/app_loading_new.json";
        QTest::newRow("video") << "signInVideoTablet" << "assets/app/video/sign_in_video_tablet.frames";
        QTest::newRow("two-letter word") << "enLanguageIcon" << "assets/app/svg/en_language_icon.svg";
        QTest::newRow("tag icon") << "tooltipTagIcon" << "assets/app/svg/tooltip_tag_icon.svg";
        // Names with their own file.
        QTest::newRow("ic_ prefix") << "settingsIcon" << "assets/app/svg/ic_settings.svg";
        QTest::newRow("capitals kept") << "chatGPTLogo" << "assets/app/svg/chatGPT_logo.svg";
        QTest::newRow("capitals kept, png") << "dnaIcon" << "assets/app/png/DNA_icon.png";
        QTest::newRow("suffix dropped") << "deepseekLogoPNG" << "assets/app/png/deepseek_logo.png";
        QTest::newRow("other tutorial") << "collaborateTutorialStep2Mobile"
                                        << "assets/app/png/share_canvas_tutorial_step_2_mobile.png";
        QTest::newRow("json suffix dropped") << "varnholdLogoJson" << "assets/app/lottie/varnhold_logo.json";
        QTest::newRow("chart") << "chartColumnIcon" << "assets/app/svg/chart_no_axes_column_icon.svg";
    }

    void getterPaths()
    {
        QFETCH(QString, getter);
        QFETCH(QString, path);
        const QMetaObject &meta = AppAssets::staticMetaObject;
        const int index = meta.indexOfProperty(getter.toLatin1().constData());
        // indexOfProperty() gives -1 for an unknown name, so a getter that was renamed or is not
        // exposed as a property stops here, before the read.
        QVERIFY(index >= 0);
        const QVariant value = meta.property(index).read(&AppAssets::init());
        QCOMPARE(value.value<AppAssetBuilder>().path, path);
    }

    // Puts every svg and png of the catalogue through AssetBuilder at once and waits for each to
    // load. The window is large enough to show them all: 26 cells of 32 with gaps of 6 fit the 984
    // inside the padding, so 230 pictures take 9 rows, about 350 high.
    void everyPictureLoadsInAView()
    {
        QStringList pictures;
        for (const QString &path : AppAssets::allPaths()) {
            if (path.endsWith(QLatin1String(".svg")) || path.endsWith(QLatin1String(".png")))
                pictures << path;
        }
        testing::Scene fixture({.size = QSize(1000, 560)});
        // The paths are a required property of the root, so they must be passed as initial
        // properties; without them the component cannot be created.
        QQuickItem *grid = fixture.load(R"(
import QtQuick
import Kestrum
Flow {
    id: grid
    required property list<string> paths
    width: 1000; spacing: 6; padding: 8
    Repeater {
        model: grid.paths
        delegate: AssetBuilder {
            required property string modelData
            objectName: "cell"
            width: 32; height: 32
            path: modelData
        }
    }
}
)",
                                        {{QStringLiteral("paths"), pictures}});
        QVERIFY2(grid, qPrintable(fixture.errors()));
        const QList<QQuickItem *> cells = testing::itemsNamed(grid, QStringLiteral("cell"));
        // Guards the loop below, which would pass without checking anything if no cell were found.
        QCOMPARE(cells.size(), pictures.size());
        for (QQuickItem *cell : cells) {
            QObject *image = cell->property("content").value<QObject *>();
            QVERIFY(image);
            // Loading may finish later, so the status is polled while events are processed. The
            // limit of two seconds applies to each cell, not to the whole grid.
            QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, 2000); // Image.Ready
        }
        QVERIFY(!testing::grabScreenshot(fixture.window(), QStringLiteral("app-assets-gallery")).isEmpty());
    }

    // Getters must not depend on how the catalogue was obtained: origin() and init() have to give
    // equal values for the same asset. The font family and the two colours are pinned to literal
    // values as well.
    void gettersOnAnyInstanceAgree()
    {
        auto origin = AppAssets::origin();
        QCOMPARE(origin->pdfIcon(), AppAssets::init().pdfIcon());
        QCOMPARE(AppAssets::init().pdfIcon().path, QStringLiteral("assets/app/svg/pdf_icon.svg"));
        QCOMPARE(origin->fontFamily(), QStringLiteral("Pretendard"));
        QCOMPARE(origin->pageBackground(), QColor::fromRgba(0xFFFAFAF0));
        QCOMPARE(origin->surfaceColor(), QColor(Qt::white));
    }

    // The records pick a model's provider logo without the catalogue; both
    // must name the same files.
    void providerLogosAreCatalogueAssets_data()
    {
        // Expected paths come from the catalogue's getters, not from literals, so moving a logo
        // there without changing the helper makes its row fail. The last row covers a model that
        // matches none of the providers and falls back to the same logo as the first row; the
        // gemini row shows that capitals and spaces in a model name are accepted.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("expected");
        const AppAssets &assets = AppAssets::init();
        QTest::newRow("claude") << "claude-3" << assets.claudeLogo().path;
        QTest::newRow("gpt") << "gpt-4o" << assets.chatGPTLogo().path;
        QTest::newRow("gemini") << "Gemini Pro" << assets.geminiLogo().path;
        QTest::newRow("deepseek") << "deepseek-r1" << assets.deepseekLogoPNG().path;
        QTest::newRow("other") << "mistral" << assets.claudeLogo().path;
    }

    void providerLogosAreCatalogueAssets()
    {
        QFETCH(QString, model);
        QFETCH(QString, expected);
        QCOMPARE(ChatModelHelper::getModelImage(model).path, expected);
    }

    // A run of capitals counts as one word, except that its last capital starts the next word when
    // a small letter follows: in "chatAITutorial" the run is "AIT", which splits into "ai" and
    // "tutorial". Digits form words of their own, so "step12Mobile" gives step_12_mobile, and a
    // leading capital adds no underscore in front.
    void snakeCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one word") << "icon" << "icon";
        QTest::newRow("camel") << "addFolderIcon" << "add_folder_icon";
        QTest::newRow("capital run before word") << "chatAITutorial" << "chat_ai_tutorial";
        QTest::newRow("capital run at end") << "logoPNG" << "logo_png";
        QTest::newRow("capital run before digit") << "stepAB2" << "step_ab_2";
        QTest::newRow("digit run") << "step12Mobile" << "step_12_mobile";
        QTest::newRow("leading capital") << "DNAIcon" << "dna_icon";
        QTest::newRow("empty") << "" << "";
    }

    void snakeCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(AppAssets::snakeCase(name), expected);
    }

    // The ending is decisive for vectors, wherever they come from: a network svg is a Vector,
    // while a network png is set apart from a packaged one. The ending is matched without its dot,
    // so "iconsvg" is a Vector too. Packaged paths gain the "qrc:/" prefix, network addresses stay
    // as they are, and an empty path has an empty URL.
    void drawKind_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<AppAssets::DrawKind>("kind");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("empty") << "" << AppAssets::DrawKind::Placeholder << QUrl();
        QTest::newRow("packaged svg") << "assets/app/svg/search_icon.svg" << AppAssets::DrawKind::Vector
                                      << QUrl(QStringLiteral("qrc:/assets/app/svg/search_icon.svg"));
        QTest::newRow("network svg") << "https://example.test/logo.svg" << AppAssets::DrawKind::Vector
                                     << QUrl(QStringLiteral("https://example.test/logo.svg"));
        QTest::newRow("svg without dot") << "assets/app/svg/iconsvg" << AppAssets::DrawKind::Vector
                                         << QUrl(QStringLiteral("qrc:/assets/app/svg/iconsvg"));
        QTest::newRow("animation") << "assets/app/lottie/thinking_loading.json" << AppAssets::DrawKind::Animation
                                   << QUrl(QStringLiteral("qrc:/assets/app/lottie/thinking_loading.json"));
        QTest::newRow("network png") << "http://example.test/a.png" << AppAssets::DrawKind::NetworkRaster
                                     << QUrl(QStringLiteral("http://example.test/a.png"));
        QTest::newRow("packaged png") << "assets/app/png/thunder_icon.png" << AppAssets::DrawKind::Raster
                                      << QUrl(QStringLiteral("qrc:/assets/app/png/thunder_icon.png"));
    }

    void drawKind()
    {
        QFETCH(QString, path);
        QFETCH(AppAssets::DrawKind, kind);
        QFETCH(QUrl, url);
        QCOMPARE(AppAssets::drawKindOf(path), kind);
        QCOMPARE(AppAssets::urlOf(path), url);
    }

    void assetBuilderChoosesItsView_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("view");
        // A default QColor is invalid, which stands for "no colour given" in these rows and is
        // different from a transparent or black colour.
        const QColor none;
        const QColor red(Qt::red);
        // A colour switches pictures from the plain to the tinted view, for svg and png and also
        // for a network svg. It makes no difference to the placeholder, the animation or the
        // network png.
        QTest::newRow("empty: white box") << "" << none << "assetPlaceholder";
        QTest::newRow("empty with colour: white box") << "" << red << "assetPlaceholder";
        QTest::newRow("svg") << "assets/app/svg/tooltip_tag_icon.svg" << none << "assetPicture";
        QTest::newRow("svg, colour") << "assets/app/svg/tooltip_tag_icon.svg" << red << "assetTintedPicture";
        QTest::newRow("png") << "assets/app/png/thunder_icon.png" << none << "assetPicture";
        QTest::newRow("png, colour") << "assets/app/png/thunder_icon.png" << red << "assetTintedPicture";
        QTest::newRow("network svg, colour") << "https://example.test/logo.svg" << red << "assetTintedPicture";
        QTest::newRow("network svg") << "https://example.test/logo.svg" << none << "assetPicture";
        QTest::newRow("animation") << "assets/app/lottie/thinking_loading.json" << red << "assetAnimation";
        QTest::newRow("network png, colour ignored") << "https://example.test/a.png" << red << "assetNetworkPicture";
    }

    void assetBuilderChoosesItsView()
    {
        QFETCH(QString, path);
        QFETCH(QColor, color);
        QFETCH(QString, view);
        testing::Scene fixture({.size = QSize(480, 320)});
        QVariantMap properties{{QStringLiteral("path"), path}};
        // The property is left out when the row has no colour, so the builder is tested with its
        // own default and not with an invalid colour passed in.
        if (color.isValid())
            properties.insert(QStringLiteral("color"), color);
        QQuickItem *item = fixture.load("import QtQuick\nimport Kestrum\nAssetBuilder { width: 40; height: 40 }", properties);
        QVERIFY2(item, qPrintable(fixture.errors()));
        QObject *content = item->property("content").value<QObject *>();
        QVERIFY(content);
        // Views are told apart by their objectName, so renaming one in the QML breaks these rows.
        QCOMPARE(content->objectName(), view);
    }

    // A builder holds only the view it shows: the builders of one engine
    // share each view's component, and a path of another kind brings that
    // kind's view.
    void buildersShareTheirViews()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *row = fixture.load(
            "import QtQuick\nimport Kestrum\n"
            "Row { AssetBuilder { objectName: \"first\"; width: 24; height: 24; path: AppAssets.checkIcon.path;"
            " color: \"#FFFF0000\" }\n"
            "      AssetBuilder { objectName: \"second\"; width: 24; height: 24; path: AppAssets.closeIcon.path;"
            " color: \"#FF0000FF\" } }");
        QVERIFY2(row, qPrintable(fixture.errors()));
        QQuickItem *first = fixture.find(QStringLiteral("first"));
        QQuickItem *second = fixture.find(QStringLiteral("second"));
        QVERIFY(first && second);
        const auto viewOf = [](QQuickItem *builder) {
            QObject *content = builder->property("content").value<QObject *>();
            return content ? content->objectName() : QString();
        };
        // The component a builder's view was made from.
        const auto componentOf = [](QQuickItem *builder) -> QObject * {
            // The view is hosted by a child item that has a sourceComponent property, as a Loader
            // does. The child is recognised by that property, not by its position or type; without
            // such a child the result is null.
            for (QQuickItem *child : builder->childItems()) {
                if (child->metaObject()->indexOfProperty("sourceComponent") >= 0)
                    return child->property("sourceComponent").value<QObject *>();
            }
            return nullptr;
        };
        QCOMPARE(viewOf(first), QStringLiteral("assetTintedPicture"));
        QCOMPARE(viewOf(second), QStringLiteral("assetTintedPicture"));
        // Needed before the comparison below, because two null components would also compare
        // equal.
        QVERIFY(componentOf(first));
        QCOMPARE(componentOf(first), componentOf(second));
        // A component declared inside a builder would turn up among the row's descendants. An
        // empty list shows that neither builder carries its own copy.
        QVERIFY(row->findChildren<QQmlComponent *>().isEmpty());

        // The view is read right after the path is set, with no event loop in between, so the
        // builder has to change its view synchronously.
        second->setProperty("path", QString());
        QCOMPARE(viewOf(second), QStringLiteral("assetPlaceholder"));
        second->setProperty("path", AppAssets::init().thinkingLoading().path);
        QCOMPARE(viewOf(second), QStringLiteral("assetAnimation"));
        // Changing the second builder must leave the first alone. Their components now differ, and
        // the swaps have left no component behind in the row.
        QCOMPARE(viewOf(first), QStringLiteral("assetTintedPicture"));
        QVERIFY(componentOf(first) != componentOf(second));
        QVERIFY(row->findChildren<QQmlComponent *>().isEmpty());
    }

    void emptyPathIsAWhiteBox()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        // A black window makes the test meaningful: white at (20, 20), the middle of the 40 by 40
        // box, can then come only from the placeholder and not from the background.
        fixture.window().setColor(Qt::black);
        QQuickItem *item = fixture.load("import QtQuick\nimport Kestrum\nAssetBuilder { width: 40; height: 40; path: \"\" }");
        QVERIFY2(item, qPrintable(fixture.errors()));
        QCOMPARE(testing::pixelAt(fixture.window(), QPointF(20, 20)), QColor(Qt::white));
    }

    // The row has no spacing, so the three 96-wide builders start at x = 0, 96 and 192, and the
    // sums below are the builder's start plus an offset inside it. The third one is checked by no
    // pixel and appears only in the screenshot.
    void colourTintsAVectorInItsOwnShape()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *item = fixture.load(
            "import QtQuick\nimport Kestrum\n"
            "Row { AssetBuilder { objectName: \"plain\"; width: 96; height: 96; path: AppAssets.thunderIcon.path }\n"
            "      AssetBuilder { objectName: \"tinted\"; width: 96; height: 96; path: AppAssets.shieldPngIcon.path;"
            " color: \"#FF0000FF\" }\n"
            "      AssetBuilder { objectName: \"svg\"; width: 96; height: 96; path: AppAssets.checkIcon.path;"
            " color: \"#FFFF0000\" } }");
        QVERIFY2(item, qPrintable(fixture.errors()));
        QTRY_VERIFY(testing::propertyOf(fixture.find(QStringLiteral("plain")), "content").value<QObject *>());
        testing::grabScreenshot(fixture.window(), QStringLiteral("app-assets-tint"));
        // A colour is given only where it is set.
        QVERIFY(!fixture.find(QStringLiteral("plain"))->property("color").value<QColor>().isValid());
        // The shield is tinted blue inside its shape and stays clear outside it.
        QCOMPARE(testing::pixelAt(fixture.window(), QPointF(96 + 48, 40)), QColor(Qt::blue));
        // Four units in from the shield's top left corner the picture is transparent. Tinting the
        // whole rectangle, not just the shape, would make this pixel blue.
        QCOMPARE(testing::pixelAt(fixture.window(), QPointF(96 + 4, 4)), QColor(Qt::white));
        // The untinted thunder keeps its own yellow.
        const QColor thunder = testing::pixelAt(fixture.window(), QPointF(48, 48));
        // Ranges are used here because the picture's own shade is not a fixed constant of the
        // test: strong red, fair green and little blue is enough to call it yellow.
        QVERIFY2(thunder.red() > 200 && thunder.green() > 120 && thunder.blue() < 100, qPrintable(thunder.name()));
    }

    // The icon source an agent's card names: the packaged vector in one
    // colour, at the size asked, and nothing for a path outside the package.
    void tintedIconSourceDrawsInItsColour()
    {
        TintedIconProvider provider;
        const QString source = TintedIconProvider::source(QStringLiteral("assets/app/svg/check_icon.svg"), qRgba(255, 0, 0, 255));
        QVERIFY(source.startsWith(u"image://tinted/"));
        QSize size;
        // A provider is asked with the id alone, as the QML engine does it, so the scheme and
        // provider name are cut off the source first.
        const QImage icon = provider.requestImage(source.mid(QStringLiteral("image://tinted/").size()), &size, QSize(48, 48));
        QCOMPARE(size, QSize(48, 48));
        int painted = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x)
                if (const QColor pixel = icon.pixelColor(x, y); pixel.alpha() == 255) {
                    // Only fully opaque pixels are compared, since the smoothed edges of the shape
                    // are partly transparent.
                    QCOMPARE(pixel, QColor(Qt::red));
                    ++painted;
                }
        // An empty or fully transparent image would get through the loop without a single
        // comparison; this catches it.
        QVERIFY(painted > 0);
        // The id is a colour, a slash and a path. This path climbs out of the package, and the
        // answer must be a null image.
        QVERIFY(provider.requestImage(QStringLiteral("ffff0000/../secret.svg"), &size, QSize(48, 48)).isNull());
        // Colour 0 is fully transparent and means no tint: the source is then the plain resource
        // URL and does not go through the provider.
        QCOMPARE(TintedIconProvider::source(QStringLiteral("assets/app/svg/check_icon.svg"), 0),
                 QStringLiteral("qrc:/assets/app/svg/check_icon.svg"));
    }

    // Follows a network svg from the request to the tinted pixel. The server lives on the test's
    // own thread, so it can answer only while events are processed, which the QTRY macros below
    // take care of.
    void networkVectorIsTintedToo()
    {
        // A one-shot web server on loopback that answers with a black square.
        QTcpServer server;
        // Port 0 lets the system pick a free port, so parallel runs do not collide; the address is
        // built from serverPort() afterwards.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        int requests = 0;
        connect(&server, &QTcpServer::newConnection, &server, [&server, &requests] {
            QTcpSocket *socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [socket, &requests] {
                // The blank line ends the request's headers, so nothing is answered or counted
                // before it has arrived.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                ++requests;
                const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                       "<rect width=\"10\" height=\"10\" fill=\"#000\"/></svg>";
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/svg+xml\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(svg.size()) + "\r\n\r\n" + svg);
                // The socket closes only after the pending bytes are written, so the reply is not
                // cut short.
                socket->disconnectFromHost();
            });
        });
        const QString address = QStringLiteral("http://127.0.0.1:%1/logo.svg").arg(server.serverPort());

        testing::Scene fixture({.size = QSize(60, 60)});
        QQuickItem *item = fixture.load("import QtQuick\nimport Kestrum\nAssetBuilder { width: 40; height: 40 }",
                                        {{QStringLiteral("path"), address}, {QStringLiteral("color"), QColor(Qt::green)}});
        QVERIFY2(item, qPrintable(fixture.errors()));
        QObject *picture = item->property("content").value<QObject *>();
        QCOMPARE(picture->objectName(), QStringLiteral("assetTintedPicture"));
        QTRY_VERIFY(picture->property("ready").toBool());
        // One request must be enough for both loading and tinting; a second fetch for the tint
        // would raise the count.
        QCOMPARE(requests, 1);
        // The source square is black, so green here shows that the tint replaces the colour:
        // multiplying black by green would leave black. The pixel is retried because "ready" may
        // come before the frame that draws it.
        QTRY_COMPARE(testing::pixelAt(fixture.window(), QPointF(20, 20)), QColor(Qt::green));
    }

    // Asks for Contain and expects a crop all the same: a network png fills its box whatever fit
    // is set. A square picture in this 40 by 20 box would be scaled to 40 by 40, losing 10 above
    // and 10 below, which is why the box has to clip. Only properties are read, so the picture
    // need not load.
    void networkPictureAlwaysCovers()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *item = fixture.load("import QtQuick\nimport Kestrum\n"
                                        "AssetBuilder { width: 40; height: 20; fit: AppAssets.Contain;"
                                        " path: \"https://example.test/a.png\" }");
        QVERIFY2(item, qPrintable(fixture.errors()));
        auto *box = fixture.find(QStringLiteral("assetNetworkPicture"));
        QVERIFY(box);
        QVERIFY(box->clip());
        QCOMPARE(box->size(), QSizeF(40, 20));
        // value(0) gives null for a box without children, where indexing would be out of range.
        QQuickItem *image = box->childItems().value(0);
        QVERIFY(image);
        QCOMPARE(image->property("fillMode").toInt(), 2); // PreserveAspectCrop
    }

    void animationRepeatsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<int>("loops");
        // The player counts loops: 1 plays once and -1 never stops.
        QTest::newRow("once") << false << 1;
        QTest::newRow("endless") << true << -1;
    }

    void animationRepeatsOnlyWhenAsked()
    {
        QFETCH(bool, repeat);
        QFETCH(int, loops);
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *item = fixture.load("import QtQuick\nimport Kestrum\n"
                                        "AssetBuilder { width: 120; height: 40; path: AppAssets.thinkingLoading.path }",
                                        {{QStringLiteral("repeat"), repeat}});
        QVERIFY2(item, qPrintable(fixture.errors()));
        QObject *animation = fixture.find(QStringLiteral("assetAnimationPlayer"));
        QVERIFY(animation);
        QCOMPARE(animation->property("loops").toInt(), loops);
        // The loop count is known as soon as the view exists, but the animation itself may load
        // later, so its status is polled.
        QTRY_COMPARE(animation->property("status").toInt(), 2); // Ready
    }

    void animationsDraw()
    {
        testing::Scene fixture({.size = QSize(360, 120)});
        QQuickItem *row = fixture.load("import QtQuick\nimport Kestrum\n"
                                       "Row { x: 10; y: 10; spacing: 20\n"
                                       "  AssetBuilder { width: 240; height: 80; repeat: true; path: AppAssets.appLoadingNew.path }\n"
                                       "  AssetBuilder { width: 60; height: 60; repeat: true; path: AppAssets.appSignIn.path } }");
        QVERIFY2(row, qPrintable(fixture.errors()));
        // Stretched to their boxes: the middle dot at the centre of the wider
        // box, the disc at the centre of its box, white beyond the frame.
        QTRY_VERIFY(testing::pixelAt(fixture.window(), QPointF(10 + 120, 10 + 40)) != QColor(Qt::white));
        // The second box starts at 10 + 240 + 20 = 270 and is 60 wide, which puts its centre at
        // (300, 40). Both centres are retried, as the animation may not have been drawn yet.
        QTRY_VERIFY(testing::pixelAt(fixture.window(), QPointF(270 + 30, 10 + 30)) != QColor(Qt::white));
        QVERIFY(!testing::grabScreenshot(fixture.window(), QStringLiteral("app-assets-animations")).isEmpty());
        // The animation's own size is 120 by 40, so the 240 by 80 box above shows it at twice its
        // size. An empty path gives a default QSizeF, which is invalid (-1 by -1) and not zero by
        // zero.
        QCOMPARE(AppAssets::animationSizeOf(AppAssets::init().appLoadingNew().path), QSizeF(120, 40));
        QCOMPARE(AppAssets::animationSizeOf(QString()), QSizeF());
    }
};

// The class has Q_OBJECT in a source file, so its moc output is included below, after the full
// definition it needs.
KESTRUM_REGISTER_TEST(TestAppAssets)
#include "tst_app_assets.moc"
