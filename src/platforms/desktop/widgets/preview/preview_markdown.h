#pragma once

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum::preview {

// A markdown file as the desktop preview draws it: the GitHub dialect with
// raw HTML shown as text, as the phone's preview shows it. (A text item's
// own markdown takes raw HTML, and after a raw <script>, <iframe> or <meta>
// hides every text that follows.)
class PreviewMarkdown : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // `markdown` as the rich text of a text item.
    Q_INVOKABLE static QString html(const QString &markdown);
};

} // namespace kestrum::preview
