#pragma once

#include <QCache>
#include <QHash>
#include <QObject>
#include <QString>
#include <QThread>
#include <qqmlintegration.h>

class QQmlEngine;
class QJSEngine;

namespace kestrum {

class HighlightWorker;

// Code highlighting for answers: highlight.js runs in its own JavaScript
// engine on a worker thread (loaded on first use, never on the UI thread),
// and its results are cached by language and code. A view asks for a
// block's rich text; until the worker has it, the plain text comes back and
// `revision` grows when the highlighted text is ready.
class CodeHighlighter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit CodeHighlighter(QObject *parent = nullptr);
    ~CodeHighlighter() override;
    static CodeHighlighter *create(QQmlEngine *, QJSEngine *);
    static CodeHighlighter &instance();

    int revision() const { return m_revision; }
    // Rich text of the code: highlighted when `language` is not empty and the
    // result is cached, plain otherwise. `revision` only makes bindings
    // ask again.
    Q_INVOKABLE QString highlighted(const QString &code, const QString &language, int revision = 0);
    // Whether the highlighter's script could be loaded (known after the
    // first highlighted block).
    bool scriptAvailable() const;

    static QString plainHtml(const QString &code);
    // highlight.js output ("<span class=\"hljs-keyword\">") in the answer
    // theme's colours as Qt rich text.
    static QString themedHtml(const QString &hljsHtml);

Q_SIGNALS:
    void revisionChanged();
    void requested(const QString &key, const QString &code, const QString &language);

private:
    void done(const QString &key, const QString &html);

    QThread m_thread;
    HighlightWorker *m_worker = nullptr;
    QCache<QString, QString> m_cache{4 * 1024 * 1024};
    QHash<QString, bool> m_pending;
    int m_revision = 0;
};

} // namespace kestrum
