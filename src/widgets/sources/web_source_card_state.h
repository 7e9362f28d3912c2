#pragma once

// One web source card: which page it shows and that page's link preview.
// A card that is given another page while a lookup runs drops the late
// answer (neither shown nor cached under the new page) and looks the new
// page up at once.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum::sources {

struct WebSourceCardUIModel {
    Q_GADGET
    QML_VALUE_TYPE(webSourceCardUIModel)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasPreview MEMBER hasPreview)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString image MEMBER image)
    Q_PROPERTY(bool imageFailed MEMBER imageFailed)
public:
    bool isLoading = false;
    bool hasPreview = false; // title, description and image below are shown
    QString title;
    QString description; // plain text, never mark-up
    QString image; // the page's picture, empty for none
    bool imageFailed = false; // the picture did not load: the web icon instead

    static WebSourceCardUIModel getDefault() { return {}; }
    bool operator==(const WebSourceCardUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class WebSourceCardState : public kestrum::core::NotifierBase {
#else
class WebSourceCardState : public core::Notifier<WebSourceCardUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::sources::WebSourceCardUIModel state READ state NOTIFY stateChanged)
    // The source's page address, used as given.
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged)
    // The source's file name and description: the fallback of a page
    // without a preview.
    Q_PROPERTY(QString fileName MEMBER m_fileName NOTIFY addressChanged)
    Q_PROPERTY(QString sourceDescription MEMBER m_sourceDescription NOTIFY addressChanged)

public:
    explicit WebSourceCardState(QObject *parent = nullptr);
    WebSourceCardState(core::Container &container, QObject *parent = nullptr);

    QString address() const { return m_address; }
    void setAddress(const QString &address);
    void setFallback(const QString &fileName, const QString &sourceDescription);

    Q_INVOKABLE void markImageFailed();
    // Opens the page in the browser (web and mail addresses only).
    Q_INVOKABLE bool openPage();

Q_SIGNALS:
    void addressChanged();

protected:
    void started() override;

private:
    void load();
    QCoro::Task<void> lookUp(QString address);

    QString m_address;
    QString m_fileName;
    QString m_sourceDescription;
    core::Lane m_lookup;
};

} // namespace kestrum::sources
