#include "harness/qml_warnings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

namespace kestrum::testing {

namespace {

// Qt Test forgets its fail-on-warning patterns after every test function
// and data row, and its own message handler comes and goes with each test
// class: the patterns are given again at the first event of each row.
class QmlWarningWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const char *function = QTest::currentTestFunction();
        const char *tag = QTest::currentDataTag();
        if (!function) {
            m_function.clear();
        } else if (m_function != function || m_tag != (tag ? tag : "")) {
            m_function = function;
            m_tag = tag ? tag : "";
            for (const QRegularExpression &pattern : patterns())
                QTest::failOnWarning(pattern);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static const QList<QRegularExpression> &patterns()
    {
        static const QList<QRegularExpression> list{
            QRegularExpression(QStringLiteral("\\b(TypeError|ReferenceError): ")),
            QRegularExpression(QStringLiteral("Unable to assign ")),
            QRegularExpression(QStringLiteral("Binding loop detected")),
            QRegularExpression(QStringLiteral("Component is not ready")),
        };
        return list;
    }

    QByteArray m_function;
    QByteArray m_tag;
};

} // namespace

void failOnQmlWarnings()
{
    auto *watch = new QmlWarningWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace kestrum::testing
