/*
 * Supplies what is needed to show a Mermaid diagram: a QML component with a web view, the HTML
 * page it loads, and the script call that draws into that page. The view loads the page first and
 * draws when loading succeeds; later changes of source or finished send a new call to the same
 * page. Navigation requests are answered here too, from a flag the view keeps. The component is
 * built once and reused for further diagrams.
 */
#include "widgets/answer/mermaid_diagrams.h"

#include "core/logging.h"
#include "os/web_engine_start.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QJSEngine>
#include <QQmlEngine>

namespace kestrum {

MermaidDiagrams::MermaidDiagrams(QQmlEngine *engine, QObject *parent) : QObject(parent), m_engine(engine) {}

MermaidDiagrams *MermaidDiagrams::create(QQmlEngine *engine, QJSEngine *)
{
    return new MermaidDiagrams(engine);
}

bool MermaidDiagrams::available()
{
    return QFile::exists(QStringLiteral(":/mermaid/mermaid.min.js"));
}

QQmlComponent *MermaidDiagrams::view()
{
    // Without an engine there is nothing to create the component in, so the result is null.
    if (m_view || !m_engine)
        return m_view;
    // Made here so that only a shown diagram loads the browser engine's types.
    os::prepareWebEngine();
    // os::prepareWebEngine() runs before this, ahead of the QtWebEngine import in the text below.
    // In that text, changes made before the page has loaded are not sent, yet nothing is lost: the
    // load handler draws with the values current at that moment. firstLoad is cleared after the
    // first navigation request, whether it was accepted or not.
    m_view = new QQmlComponent(m_engine, this);
    m_view->setData(R"(
import QtQuick
import QtWebEngine
import Kestrum
WebEngineView {
    id: view
    objectName: "mermaidWebView"
    property string source
    // The answer has stopped: a diagram that still does not parse shows
    // the renderer's message instead of the last drawing.
    property bool finished: true
    property bool loaded: false
    property bool firstLoad: true
    backgroundColor: "white"
    settings.javascriptEnabled: true
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.localStorageEnabled: false
    settings.pluginsEnabled: false
    settings.javascriptCanOpenWindows: false
    onNavigationRequested: request => {
        if (!MermaidDiagrams.allowsNavigation(request.url, view.firstLoad))
            request.reject();
        view.firstLoad = false;
    }
    onLoadingChanged: info => {
        view.loaded = info.status === WebEngineView.LoadSucceededStatus;
        if (view.loaded)
            view.runJavaScript(MermaidDiagrams.drawScript(view.source, view.finished));
    }
    onSourceChanged: {
        if (view.loaded)
            view.runJavaScript(MermaidDiagrams.drawScript(view.source, view.finished));
    }
    onFinishedChanged: {
        if (view.loaded)
            view.runJavaScript(MermaidDiagrams.drawScript(view.source, view.finished));
    }
    Component.onCompleted: view.loadHtml(MermaidDiagrams.page(), MermaidDiagrams.pageBase())
}
)",
                    QUrl(QStringLiteral("qrc:/Kestrum/widgets/answer/MermaidWebView.qml")));
    // A component with errors is still kept and returned, so a failure is logged once and not
    // tried again on the next call.
    if (m_view->isError())
        qCWarning(lcApp) << "the diagram view is not available:" << m_view->errorString();
    return m_view;
}

QString MermaidDiagrams::page()
{
    // The relative script address resolves against pageBase(), so the two must stay in step.
    // Rendering is asynchronous, so each call takes a new serial and its outcome is shown only if
    // no later call has begun: if "diagram1" ends after "diagram2" has started, its picture or
    // error is dropped. The title is set in either case. Wheel zoom is held between 0.5 and 3, and
    // dragging moves the stage by dx and dy.
    return QStringLiteral(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; script-src qrc: 'unsafe-inline'; style-src 'unsafe-inline'; img-src data:; font-src data:; base-uri 'none'; form-action 'none'">
<style>
html, body { margin: 0; height: 100%; background: white; overflow: hidden; }
#stage { width: 100%; height: 100%; display: flex; align-items: center; justify-content: center;
         transform-origin: center center; cursor: grab; }
#stage svg { max-width: 100%; max-height: 100%; }
#stage .error { max-width: 80%; color: #B42318; background: #FEF3F2; border: 1px solid #FECDCA;
                border-radius: 8px; font: 12px sans-serif; padding: 10px 12px; white-space: pre-wrap; }
#stage .error b { display: block; margin-bottom: 4px; }
</style>
<script src="mermaid.min.js"></script>
</head><body><div id="stage"></div>
<script>
mermaid.initialize({ startOnLoad: false, securityLevel: 'strict', theme: 'base',
  themeVariables: { background: '#ffffff', primaryColor: '#DBEAFE', primaryBorderColor: '#3B82F6',
                    primaryTextColor: '#1F2937', lineColor: '#9CA3AF', fontSize: '14px' },
  flowchart: { curve: 'basis' } });
var stage = document.getElementById('stage');
var scale = 1, dx = 0, dy = 0, drag = null, serial = 0;
function place() { stage.style.transform = 'translate(' + dx + 'px,' + dy + 'px) scale(' + scale + ')'; }
window.addEventListener('wheel', function (e) {
  e.preventDefault();
  scale = Math.min(3, Math.max(0.5, scale * (e.deltaY < 0 ? 1.1 : 1 / 1.1)));
  place();
}, { passive: false });
stage.addEventListener('mousedown', function (e) { drag = { x: e.clientX - dx, y: e.clientY - dy }; });
window.addEventListener('mouseup', function () { drag = null; });
window.addEventListener('mousemove', function (e) {
  if (!drag) return;
  dx = e.clientX - drag.x; dy = e.clientY - drag.y; place();
});
function showError(title, message) {
  var box = document.createElement('div');
  box.className = 'error';
  box.setAttribute('data-kestrum-error', '1');
  var head = document.createElement('b');
  head.textContent = title;
  box.appendChild(head);
  box.appendChild(document.createTextNode(message));
  stage.replaceChildren(box);
}
async function kestrumDraw(source, finished) {
  var id = 'diagram' + (++serial);
  try {
    var result = await mermaid.render(id, source);
    if (id === 'diagram' + serial) stage.innerHTML = result.svg;
  } catch (e) {
    var stray = document.getElementById('d' + id);
    if (stray) stray.remove();
    // While the answer is still written a half diagram keeps the last
    // drawing; a finished one that does not parse says why.
    if (id === 'diagram' + serial && finished) {
      var message = String((e && e.message) || e || '').split('\n').slice(0, 6).join('\n');
      showError('Mermaid', message);
    }
  }
  // The view's title tells which drawing the page has got through.
  document.title = id;
}
</script></body></html>)");
}

QString MermaidDiagrams::drawScript(const QString &source, bool finished)
{
    // The source as a JSON string literal: nothing in it can end the call.
    const QByteArray literal = QJsonDocument(QJsonArray{source}).toJson(QJsonDocument::Compact);
    // QJsonDocument holds an array or an object, not a bare string, so the source is wrapped in an
    // array and the two brackets are cut off again. For the source A-->B, ["A-->B"] becomes
    // "A-->B" and the call reads kestrumDraw("A-->B", true); when finished. Line breaks and quotes
    // in the source arrive escaped.
    return QStringLiteral("kestrumDraw(") + QString::fromUtf8(literal.mid(1, literal.size() - 2))
        + (finished ? QStringLiteral(", true);") : QStringLiteral(", false);"));
}

// Both conditions must hold: a "data" address is accepted on the first load and refused
// afterwards, and an "https" address is refused even on the first.
bool MermaidDiagrams::allowsNavigation(const QUrl &url, bool firstLoad)
{
    return firstLoad && (url.scheme() == u"data" || url.scheme() == u"qrc");
}

} // namespace kestrum
