/*
 * Stateless helpers that turn plain lists and strings into what the composer's menus draw.
 * modelGroups() sorts chat models into a fixed set of providers and orders each group with
 * versionBefore(), which compares the numbers versionNumbers() finds in the titles. The others
 * label agents, sources and templates, place popups and finish an input method's composition.
 */
#include "pages/composer/composer_menus.h"

#include "models/domain/chat_model_helper.h"
#include "pages/home/chat/form_template.h"
#include "models/remote/source_type.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QRegularExpression>

#include <algorithm>

namespace kestrum::composer {
namespace {

// "Model 4.1" gives 4 and 1. The name is read only when the title is empty.
QList<qint64> versionNumbers(const QVariantMap &model)
{
    QString text = model.value(QStringLiteral("title")).toString();
    if (text.isEmpty())
        text = model.value(QStringLiteral("name")).toString();
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QList<qint64> numbers;
    for (auto it = digits.globalMatch(text); it.hasNext();) {
        bool ok = false;
        const qint64 value = it.next().captured().toLongLong(&ok);
        // A run of digits too long for 64 bits counts as 0 and keeps its place, so the numbers
        // after it still line up.
        numbers.append(ok ? value : 0);
    }
    return numbers;
}

} // namespace

bool ComposerMenus::versionBefore(const QVariantMap &a, const QVariantMap &b)
{
    const QList<qint64> left = versionNumbers(a), right = versionNumbers(b);
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        // A missing number counts as 0: "4.1" comes before "4" because 1 > 0, while "4.0" and "4"
        // tie and go on to the title.
        const qint64 l = i < left.size() ? left[i] : 0, r = i < right.size() ? right[i] : 0;
        if (l != r)
            return l > r;
    }
    return a.value(QStringLiteral("title")).toString() < b.value(QStringLiteral("title")).toString();
}

QVariantList ComposerMenus::modelGroups(const QVariantList &models)
{
    static const QStringList order{QStringLiteral("openai"), QStringLiteral("google"), QStringLiteral("anthropic")};
    // `groups`, `order`, `titles` and `logos` share one index per provider; a provider added to
    // one must be added to all at the same place.
    QList<QList<QVariantMap>> groups(order.size());
    for (const QVariant &entry : models) {
        const QVariantMap model = entry.toMap();
        QString key = model.value(QStringLiteral("providerDisplay")).toString();
        if (key.isEmpty())
            key = model.value(QStringLiteral("provider")).toString();
        const qsizetype at = order.indexOf(key.toLower());
        if (at >= 0)
            groups[at].append(model);
    }
    static const QStringList titles{QStringLiteral("Open AI"), QStringLiteral("Google"), QStringLiteral("Anthropic")};
    static const QStringList logos{QStringLiteral("assets/app/svg/chatGPT_logo.svg"),
                                   QStringLiteral("assets/app/svg/gemini_logo.svg"),
                                   QStringLiteral("assets/app/svg/claude_logo.svg")};
    QVariantList out;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (groups[i].isEmpty())
            continue;
        // A stable sort keeps the incoming order of models that tie on both numbers and title.
        std::stable_sort(groups[i].begin(), groups[i].end(), &ComposerMenus::versionBefore);
        QVariantList list;
        for (QVariantMap model : groups[i]) {
            const QString name = model.value(QStringLiteral("name")).toString();
            model[QStringLiteral("logo")] = ChatModelHelper::getModelImage(name).path;
            list.append(model);
        }
        out.append(QVariantMap{{QStringLiteral("provider"), order[i]},
                               {QStringLiteral("title"), titles[i]},
                               {QStringLiteral("logo"), logos[i]},
                               {QStringLiteral("models"), list}});
    }
    return out;
}

QString ComposerMenus::avatarKind(const QString &avatar)
{
    if (avatar.isEmpty())
        return QStringLiteral("none");
    return avatar.toLower().endsWith(QLatin1String(".svg")) ? QStringLiteral("svg") : QStringLiteral("image");
}

QVariantMap ComposerMenus::agentSections(const QVariantList &agents)
{
    QVariantList system, custom;
    for (const QVariant &entry : agents) {
        QVariantMap agent = entry.toMap();
        // Any scope other than exactly "system", a missing one included, makes the agent a custom
        // one.
        const bool isSystem = agent.value(QStringLiteral("scope")).toString() == QLatin1String("system");
        const QString avatar = agent.value(QStringLiteral("avatar")).toString();
        agent[QStringLiteral("isSystem")] = isSystem;
        agent[QStringLiteral("avatarKind")] = avatarKind(avatar);
        (isSystem ? system : custom).append(agent);
    }
    return {{QStringLiteral("system"), system}, {QStringLiteral("custom"), custom}};
}

void ComposerMenus::commitComposition(QObject *field)
{
    if (!field)
        return;
    // An object without this property gives an empty string, so nothing is sent to it.
    const QString composing = field->property("preeditText").toString();
    if (composing.isEmpty())
        return;
    QInputMethodEvent commit(QString(), {});
    commit.setCommitString(composing);
    // sendEvent() delivers before it returns, so the event may live on the stack and the caller
    // can read the finished text straight afterwards.
    QCoreApplication::sendEvent(field, &commit);
}

bool ComposerMenus::isSelected(const QVariantList &selection, const QString &id)
{
    return std::any_of(selection.cbegin(), selection.cend(),
                       [&id](const QVariant &entry) { return entry.toMap().value(QStringLiteral("id")).toString() == id; });
}

QString ComposerMenus::badgeText(int count)
{
    if (count <= 0)
        return {};
    return count >= 100 ? QStringLiteral("99+") : QString::number(count);
}

qreal ComposerMenus::popupTop(qreal triggerY, qreal triggerHeight, qreal windowHeight, qreal panelHeight, qreal needed)
{
    const qreal below = windowHeight - (triggerY + triggerHeight);
    // Trigger at 700, 40 high, window 800, panel 300, needed 320: only 60 remain below, so the
    // panel goes above, to 700 - 300 - 8 = 392.
    const qreal top = below >= needed ? triggerY + triggerHeight + 8 : triggerY - panelHeight - 8;
    // std::clamp() is undefined when its upper bound is below the lower one. The inner max
    // prevents that for a panel taller than the window, which then sits at 8.
    return std::clamp(top, 8.0, std::max(8.0, windowHeight - panelHeight - 8));
}

QVariantList ComposerMenus::presetTemplates()
{
    QVariantList presets;
    for (const FormTemplate kind : form_template::all()) {
        presets.append(QVariantMap{{QStringLiteral("icon"), form_template::getIcon(kind).asset.path}});
    }
    return presets;
}

QString ComposerMenus::sourceIcon(const QString &source)
{
    const models::SourceType type = models::source_type::fromString(source);
    if (type == models::SourceType::web)
        return QStringLiteral("assets/app/svg/globe.svg");
    return models::source_type::getIcon(type);
}

QString ComposerMenus::sourceTooltip(const QString &source)
{
    return models::source_type::getInputComposerSourceDisplayName(models::source_type::fromString(source));
}

} // namespace kestrum::composer
