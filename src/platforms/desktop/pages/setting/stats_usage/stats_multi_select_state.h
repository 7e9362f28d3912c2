#pragma once

// The multi-select filter of the desktop usage page (models, members, event
// types): its button text and the popover's draft, which is handed over only
// with Apply. An empty selection means all; the last chosen option cannot be
// removed, "Select all" goes back to all.

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

class StatsMultiSelectState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Each option: value, label, sublabel, credits (text), color, avatarUrl, initials.
    Q_PROPERTY(QVariantList options READ options WRITE setOptions NOTIFY changed)
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY changed)
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY changed)
    Q_PROPERTY(QString countLabel READ countLabel WRITE setCountLabel NOTIFY changed)
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString footerText READ footerText NOTIFY changed)
    Q_PROPERTY(bool showsSelectAll READ showsSelectAll NOTIFY changed)
    Q_PROPERTY(bool showsHint READ showsHint NOTIFY changed)
    // The options that match the search, each with `checked` and `locked`.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QStringList draft READ draft NOTIFY changed)
public:
    explicit StatsMultiSelectState(QObject *parent = nullptr);

    QVariantList options() const { return m_options; }
    void setOptions(const QVariantList &options);
    QStringList selected() const { return m_selected; }
    void setSelected(const QStringList &selected);
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    QString countLabel() const { return m_countLabel; }
    void setCountLabel(const QString &label);

    bool enabled() const { return !m_options.isEmpty() || m_loading; }
    QString buttonText() const;
    QString countText() const;
    QString footerText() const;
    bool showsSelectAll() const { return !m_draft.isEmpty() && m_draft.size() < m_options.size(); }
    bool showsHint() const { return m_draft.size() == 1; }
    QVariantList rows() const;
    QStringList draft() const { return m_draft; }

    // The popover opens: the draft is the applied selection, no search.
    Q_INVOKABLE void open();
    Q_INVOKABLE void setQuery(const QString &query);
    Q_INVOKABLE void toggle(const QString &value);
    Q_INVOKABLE void selectAll();

Q_SIGNALS:
    void changed();

private:
    QVariantList m_options;
    QStringList m_selected;
    bool m_loading = false;
    QString m_countLabel;
    QStringList m_draft;
    QString m_query;
};

} // namespace kestrum
