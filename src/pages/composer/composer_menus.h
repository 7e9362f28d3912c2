#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum::composer {

// What the composer's menus show, worked out from the lists they are given.
class ComposerMenus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Chat models (maps with "name", "title", "provider", "providerDisplay")
    // grouped by provider: openai, google, anthropic, in that order, only
    // those with models; other providers are not offered. Each group is
    // {"provider", "title" ("Open AI", "Google", "Anthropic"), "logo",
    // "models"}, newest version first; each model gains its "logo".
    Q_INVOKABLE static QVariantList modelGroups(const QVariantList &models);
    // True when `a` comes before `b`: every run of digits of the title (or
    // name) compared as numbers, higher first; equal ones by title.
    static bool versionBefore(const QVariantMap &a, const QVariantMap &b);
    // Agents (maps with "scope") split into {"system": [...], "custom": [...]},
    // list order kept. Each agent gains what its avatar shows: "isSystem",
    // and "avatarKind": "none", "svg" (a vector picture) or "image".
    Q_INVOKABLE static QVariantMap agentSections(const QVariantList &agents);
    // How an agent's avatar address shows: "none" (no address), "svg" (a
    // vector picture, by its ending in any case) or "image".
    static QString avatarKind(const QString &avatar);
    // The text of a count badge: "" for 0 or less, "99+" from 100.
    Q_INVOKABLE static QString badgeText(int count);
    // Where a popup of `panelHeight` opens next to a trigger at `triggerY`
    // of `triggerHeight` in a window of `windowHeight`: the panel's top.
    // Below when `needed` fits under the trigger, else above, kept 8 from
    // the window's edges.
    // Ends an input method's composition in `field` (a text field): the
    // syllable being composed becomes text.
    Q_INVOKABLE static void commitComposition(QObject *field);
    Q_INVOKABLE static bool isSelected(const QVariantList &selection, const QString &id);
    // The icons of the preset canvas templates, in the composer's order
    // (report, article, summary, script): maps with "icon".
    Q_INVOKABLE static QVariantList presetTemplates();
    // A message source's icon (its wire name: "web", "gmail", ...).
    Q_INVOKABLE static QString sourceIcon(const QString &source);
    // A source chip's tooltip: "Web Search", "Gmail Connector", ...
    Q_INVOKABLE static QString sourceTooltip(const QString &source);
    Q_INVOKABLE static qreal popupTop(qreal triggerY, qreal triggerHeight, qreal windowHeight, qreal panelHeight,
                                      qreal needed);
};

} // namespace kestrum::composer
