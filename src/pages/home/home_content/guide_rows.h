#pragma once

#include "pages/tutorial/tutorial_state.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One task row of a getting-started guide.
struct GuideRow {
    QString key;
    QString title;
    QString description;
    bool done = false;
    bool operator==(const GuideRow &) const = default;
};

// The task rows of the getting-started guide of both home screens, made
// from the tutorial state: the service's items with the open ones first,
// each part by ascending order (ties keep the service's order), or, before
// any progress arrived, six fixed tasks of which the first `completedTasks`
// count as done (in fixed English on the desktop, in the interface
// language on a phone: `localizedFallback`). Rows are matched by key when the state changes, so a row
// that becomes done moves (its view keeps its check animation) instead of
// being made anew.
class GuideRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::TutorialState tutorialState READ tutorialState WRITE setTutorialState NOTIFY tutorialStateChanged)
    Q_PROPERTY(int count READ count NOTIFY tutorialStateChanged)
    Q_PROPERTY(bool localizedFallback READ localizedFallback WRITE setLocalizedFallback NOTIFY tutorialStateChanged)
public:
    enum Role { KeyRole = Qt::UserRole + 1, TitleRole, DescriptionRole, DoneRole, PositionRole };

    explicit GuideRows(QObject *parent = nullptr);

    static QList<GuideRow> rowsOf(const TutorialState &state, bool localizedFallback = false);

    bool localizedFallback() const { return m_localizedFallback; }
    void setLocalizedFallback(bool localized);

    const TutorialState &tutorialState() const { return m_state; }
    void setTutorialState(const TutorialState &state);
    const QList<GuideRow> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void tutorialStateChanged();

private:
    void applyRows(QList<GuideRow> next);

    TutorialState m_state;
    bool m_localizedFallback = false;
    QList<GuideRow> m_rows;
};

} // namespace kestrum
