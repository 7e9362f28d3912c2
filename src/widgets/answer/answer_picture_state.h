#pragma once

#include "core/notifier.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

class PictureSourcePolicy;

// One picture of an answer (made by its block in QML): whether it loads at
// once, waits for the person's click behind a placeholder naming its host,
// or never loads, as the PictureSourcePolicy decides. A click allows this
// picture's address only.
class AnswerPictureState : public kestrum::core::NotifierBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY stateChanged)
    // The address the picture loads from: empty while it does not load.
    Q_PROPERTY(QString source READ source NOTIFY stateChanged)
    Q_PROPERTY(bool loads READ loads NOTIFY stateChanged)
    // Shown as a placeholder that loads the picture when clicked.
    Q_PROPERTY(bool asksFirst READ asksFirst NOTIFY stateChanged)
    // The host the placeholder names.
    Q_PROPERTY(QString host READ host NOTIFY stateChanged)
    // The block's height: the picture's room, or the placeholder's.
    Q_PROPERTY(qreal blockHeight READ blockHeight NOTIFY stateChanged)

public:
    enum : int { kPictureHeight = 240, kPlaceholderHeight = 64 };

    explicit AnswerPictureState(QObject *parent = nullptr);
    AnswerPictureState(core::Container &container, QObject *parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString &url);
    QString source() const { return loads() ? m_url : QString(); }
    bool loads() const;
    bool asksFirst() const;
    QString host() const;
    qreal blockHeight() const { return loads() ? kPictureHeight : kPlaceholderHeight; }

    // The person asked for the picture.
    Q_INVOKABLE void load();

protected:
    void started() override;
    void resetState() override;

private:
    void evaluate();

    QPointer<PictureSourcePolicy> m_policy;
    QString m_url;
    // A PictureSourcePolicy::Verdict; refused until a container is known.
    int m_verdict = -1;
};

} // namespace kestrum
