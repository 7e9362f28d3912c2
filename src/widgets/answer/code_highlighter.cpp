/*
 * Turns code into coloured rich text without blocking the caller. A request for uncached code
 * returns escaped plain text at once and is queued to a worker thread, where a JavaScript engine
 * produces HTML with class names that are then swapped for inline styles. The result comes back
 * through a queued signal into the cache, and the raised revision makes views ask again. Cache,
 * pending set and revision are touched on the highlighter's own thread; the two threads share just
 * the atomic script state and the message handler.
 */
#include "widgets/answer/code_highlighter.h"

#include "core/logging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJSEngine>
#include <QQmlEngine>
#include <QRegularExpression>

#include <atomic>

namespace kestrum {

namespace {

std::atomic<int> g_scriptState{0}; // 0 unknown, 1 loaded, -1 missing

// The bundled script declares some names after the functions that use them
// (they run later), and the engine's compiler says so for each of them
// when it loads the script. Those notes of the highlighter's own engine
// (its thread) are dropped; everything else goes on to the handler before.
thread_local bool t_highlighterEngine = false;
std::atomic<QtMessageHandler> g_nextHandler{nullptr};

void quietHighlighterCompiler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The flag is thread-local, so a matching warning from an engine on another thread still gets
    // through. A null category is replaced by an empty string before it is compared.
    if (t_highlighterEngine && type == QtWarningMsg
        && QByteArrayView(context.category ? context.category : "").startsWith("qt.qml.")
        && message.contains(QLatin1String("is used before its declaration")))
        return;
    if (const QtMessageHandler next = g_nextHandler.load())
        next(type, context, message);
}

// Puts the filter in front of the current handler (once: installing it
// again keeps the handler it already passes to).
void installCompilerQuiet()
{
    const QtMessageHandler before = qInstallMessageHandler(quietHighlighterCompiler);
    // Storing this filter as its own next handler would make it call itself without end.
    if (before != quietHighlighterCompiler)
        g_nextHandler = before;
}

} // namespace

// Lives on the worker thread and owns the JavaScript engine there.
class HighlightWorker : public QObject {
    Q_OBJECT

public:
    // Each path emits finished exactly once, with plain HTML on failure. done() relies on that to
    // clear the pending entry; without an answer the same code would stay pending and not be
    // requested again.
    void highlight(const QString &key, const QString &code, const QString &language)
    {
        if (!ensureEngine()) {
            Q_EMIT finished(key, CodeHighlighter::plainHtml(code));
            return;
        }
        QJSValue function = m_engine->globalObject().property(QStringLiteral("kestrumHighlight"));
        const QJSValue result = function.call({QJSValue(code), QJSValue(language)});
        if (result.isError() || !result.isString()) {
            qCDebug(lcState) << "Syntax highlighting failed for" << language << ":" << result.toString();
            Q_EMIT finished(key, CodeHighlighter::plainHtml(code));
            return;
        }
        Q_EMIT finished(key, CodeHighlighter::themedHtml(result.toString()));
    }

Q_SIGNALS:
    void finished(const QString &key, const QString &html);

private:
    bool ensureEngine()
    {
        // The engine is kept even when its script fails to load, so loading is tried once and
        // later calls return the stored outcome.
        if (m_engine)
            return m_loaded;
        // Must be set on the worker thread and before evaluate(), because the notes to be dropped
        // are emitted while the script is compiled.
        t_highlighterEngine = true;
        m_engine = std::make_unique<QJSEngine>();
        QFile file(QStringLiteral(":/hljs/highlight.bundle.js"));
        if (!file.open(QIODevice::ReadOnly)) {
            g_scriptState = -1;
            return false;
        }
        const QJSValue loaded = m_engine->evaluate(QString::fromUtf8(file.readAll()), file.fileName());
        m_loaded = !loaded.isError();
        if (!m_loaded)
            qCWarning(lcState) << "The highlighter's script failed to load:" << loaded.toString();
        g_scriptState = m_loaded ? 1 : -1;
        return m_loaded;
    }

    std::unique_ptr<QJSEngine> m_engine;
    bool m_loaded = false;
};

CodeHighlighter::CodeHighlighter(QObject *parent) : QObject(parent)
{
    // The worker gets no parent, since Qt refuses to move an object with a parent to another
    // thread. It is deleted through the thread's finished signal instead.
    m_worker = new HighlightWorker;
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &CodeHighlighter::requested, m_worker, &HighlightWorker::highlight, Qt::QueuedConnection);
    connect(m_worker, &HighlightWorker::finished, this, &CodeHighlighter::done, Qt::QueuedConnection);
    m_thread.setObjectName(QStringLiteral("code highlighter"));
    installCompilerQuiet();
    m_thread.start(QThread::LowPriority);
}

CodeHighlighter::~CodeHighlighter()
{
    // A highlight in progress runs to its end before the thread leaves its event loop. The wait is
    // needed because a QThread must not be destroyed while it is still running.
    m_thread.quit();
    m_thread.wait();
}

CodeHighlighter &CodeHighlighter::instance()
{
    static CodeHighlighter highlighter;
    return highlighter;
}

CodeHighlighter *CodeHighlighter::create(QQmlEngine *, QJSEngine *)
{
    CodeHighlighter *highlighter = &instance();
    // The instance is a static object, so the QML engine must not delete it as it would a
    // singleton it owns.
    QJSEngine::setObjectOwnership(highlighter, QJSEngine::CppOwnership);
    return highlighter;
}

bool CodeHighlighter::scriptAvailable() const
{
    return g_scriptState > 0;
}

// The unnamed last argument is not read; a binding passes the revision there to be evaluated again
// when it changes. Without a language, or once the script is known to have failed, nothing is
// queued and the text stays plain.
QString CodeHighlighter::highlighted(const QString &code, const QString &language, int)
{
    if (language.isEmpty() || g_scriptState < 0)
        return plainHtml(code);
    const QString key = language + u'\n'
        + QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Sha1).toHex());
    if (const QString *cached = m_cache.object(key))
        return *cached;
    // Bindings ask again whenever any block is finished, so a block still being worked on must not
    // be queued a second time.
    if (!m_pending.contains(key)) {
        m_pending.insert(key, true);
        Q_EMIT requested(key, code, language);
    }
    return plainHtml(code);
}

void CodeHighlighter::done(const QString &key, const QString &html)
{
    m_pending.remove(key);
    // The cost is the text's size in bytes, two per UTF-16 unit, capped at the cache's whole
    // capacity. QCache discards an entry that costs more than its capacity: HTML of 3,000,000
    // units would cost 6,000,000 against 4,194,304, never be found, and be requested again after
    // each revision.
    m_cache.insert(key, new QString(html), int(qMin<qsizetype>(html.size() * 2, 4 * 1024 * 1024)));
    // Raised after the insert, so that a view asking again on the signal finds the result.
    ++m_revision;
    Q_EMIT revisionChanged();
}

QString CodeHighlighter::plainHtml(const QString &code)
{
    return QStringLiteral("<pre style=\"margin: 0; line-height: 21px;\">") + code.toHtmlEscaped()
        + QStringLiteral("</pre>");
}

// Expects HTML whose code is already escaped and does not escape it again. Opening tags are
// rewritten one by one, and the text between them, closing tags included, is copied as it stands.
QString CodeHighlighter::themedHtml(const QString &hljsHtml)
{
    struct Look {
        const char16_t *name;
        const char16_t *style;
    };
    static constexpr Look kTheme[] = {
        {u"comment", u"color:#6A737D;font-style:italic"}, {u"quote", u"color:#6A737D;font-style:italic"},
        {u"keyword", u"color:#9D3DB5;font-weight:600"},   {u"selector-tag", u"color:#9D3DB5;font-weight:600"},
        {u"literal", u"color:#9D3DB5;font-weight:600"},   {u"name", u"color:#9D3DB5;font-weight:600"},
        {u"variable", u"color:#24292E"},                  {u"template-variable", u"color:#24292E"},
        {u"attr", u"color:#0366D6"},                      {u"attribute", u"color:#0366D6"},
        {u"string", u"color:#22863A"},                    {u"addition", u"color:#22863A"},
        {u"symbol", u"color:#22863A"},                    {u"bullet", u"color:#22863A"},
        {u"link", u"color:#22863A"},                      {u"number", u"color:#E36209"},
        {u"built_in", u"color:#E36209"},                  {u"type", u"color:#E36209"},
        {u"class", u"color:#E36209"},                     {u"title", u"color:#0366D6;font-weight:600"},
        {u"function", u"color:#0366D6;font-weight:600"},  {u"section", u"color:#0366D6;font-weight:600"},
        {u"deletion", u"color:#D73A49"},                  {u"tag", u"color:#22863A"},
        {u"doctag", u"color:#9D3DB5"},                    {u"regexp", u"color:#0366D6"},
        {u"meta", u"color:#6A737D"},
    };
    // Captures the first class name without its prefix and skips the rest: class="hljs-title
    // function_" gives "title", which the theme shows in bold blue.
    static const QRegularExpression spanClass(QStringLiteral("<span class=\"hljs-([a-z_-]+)[^\"]*\">"));
    QString out;
    out.reserve(hljsHtml.size() + hljsHtml.size() / 2);
    qsizetype copied = 0;
    for (auto it = spanClass.globalMatch(hljsHtml); it.hasNext();) {
        const auto match = it.next();
        out += QStringView(hljsHtml).mid(copied, match.capturedStart() - copied);
        const QStringView name = match.capturedView(1);
        QStringView style;
        for (const Look &look : kTheme) {
            if (name == QStringView(look.name)) {
                style = look.style;
                break;
            }
        }
        // A name without a theme entry still gets a bare span, because its closing tag is copied
        // later and needs a partner.
        out += style.isEmpty() ? QStringLiteral("<span>")
                               : QStringLiteral("<span style=\"") + style.toString() + QStringLiteral("\">");
        copied = match.capturedEnd();
    }
    out += QStringView(hljsHtml).mid(copied);
    return QStringLiteral("<pre style=\"margin: 0; line-height: 21px;\">") + out + QStringLiteral("</pre>");
}

} // namespace kestrum

#include "code_highlighter.moc"
