#pragma once

#include "core/notifier.h"
#include "pages/agent/agent_form_model.h"
#include "pages/agent/agent_templates.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

namespace kestrum {

struct AgentFormUIModel {
    agent::AgentFormModel form;
    bool isEdit = false;
    QString agentId;
    bool avatarChanged = false;
    bool isSaving = false;
    std::optional<agent::AgentQuickTemplate> selectedTemplate;
    bool isEnhancing = false;
    std::optional<QString> textBeforeEnhance;
    std::optional<agent::AiModelTier> tierFilter; // none: all tiers
    bool piiPlaceholder = true; // an empty personal-data rule is offered
    QString keywordInput;
    QString topicInput;

    static AgentFormUIModel getDefault() { return {}; }
};

// The agent form of both layouts: every value of a new or edited agent
// (identity, role with templates and enhancement, model and style,
// guardrails, tools, memory), the choices each part offers and their
// labels, the question before unsaved changes of an edited agent are
// dropped, the avatar upload and the create or update request on save.
// Each layout's form derives from it and adds how it shows the form. Made
// by the form view: every opening starts afresh.
#ifdef Q_MOC_RUN
class AgentFormProvider : public kestrum::core::NotifierBase {
#else
class AgentFormProvider : public core::Notifier<AgentFormUIModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
public:
    static constexpr int kNameMaxLength = 80;
    static constexpr int kDescriptionMaxLength = 300;

    // The choices the form offers, in the order shown.
    static const QList<agent::AgentPiiType> &piiTypeChoices();
    static const QList<models::AgentPiiAction> &piiActionChoices();
    static const QList<agent::AgentTool> &toolChoices();
    static const QList<agent::AiModelTier> &tierChoices();
    static const QList<agent::AgentResponseStyle> &styleChoices();
    static const QList<agent::AgentMaxInputLength> &inputLengthChoices();
    // Their labels (fixed English).
    static QString piiTypeLabel(agent::AgentPiiType type);
    static QString piiActionLabel(models::AgentPiiAction action);
    static QString tierLabel(agent::AiModelTier tier);
    static QString toolLabel(agent::AgentTool tool);
    // What the tool does, for its row's tip (line breaks as stored).
    static QString toolDescription(agent::AgentTool tool);
    static QString inputLengthTitle(agent::AgentMaxInputLength length);
    static QString inputLengthDescription(agent::AgentMaxInputLength length);
    // "~10K chars": the limit sent for a choice.
    static QString inputLengthHint(agent::AgentMaxInputLength length);

    // What the form shows, as both layouts read it: one map of every card's
    // texts, rows, icons and colours.
    QVariantMap formView() const;
    // The avatar themes as the pickers show them: emoji and colour.
    static QVariantList avatarThemes();

    // Fills the form: empty for a new agent, from `agent` to edit it.
    void open(std::optional<models::AgentDataResponse> agent);

    // Name and instructions hold more than blanks (their limits do not
    // block a save).
    bool isComplete() const;
    // Complete, and no save runs.
    bool canSave() const;
    bool hasUnsavedChanges() const;
    // The models the tier filter lets through, most capable first.
    QList<agent::AiModelConfig> shownModels() const;
    // How many of the safety checks are on.
    int safetyCount() const;
    // Another rule than the one in `row` covers `type`: it is not offered there.
    bool piiTypeTaken(int row, agent::AgentPiiType type) const;
    // A rule can still be added: a type is left.
    bool canAddPiiRule() const;

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void setInstructions(const QString &text);
    Q_INVOKABLE void chooseTheme(int index);
    Q_INVOKABLE void pickAvatar();
    // No picture and no theme: the letters show (an edited agent drops its own).
    Q_INVOKABLE void removeAvatar();
    // A picked local image (the picker's result).
    void setPickedImage(const QString &localPath);
    Q_INVOKABLE void chooseTemplate(int index);
    Q_INVOKABLE void enhance();
    Q_INVOKABLE void restore();
    Q_INVOKABLE void chooseTier(int index); // 0 all, then powerful, balanced, lite
    Q_INVOKABLE void chooseModel(const QString &modelId);
    Q_INVOKABLE void chooseStyle(int index);

    Q_INVOKABLE void setGuardrailsEnabled(bool on);
    Q_INVOKABLE void setPromptInjection(bool on);
    Q_INVOKABLE void setBlockedKeywordsOn(bool on);
    Q_INVOKABLE void setKeywordInput(const QString &text);
    Q_INVOKABLE void addKeyword();
    Q_INVOKABLE void removeKeyword(int index);
    Q_INVOKABLE void setDeniedTopicsOn(bool on);
    Q_INVOKABLE void setTopicInput(const QString &text);
    Q_INVOKABLE void addTopic();
    Q_INVOKABLE void removeTopic(int index);
    Q_INVOKABLE void setPiiOn(bool on);
    Q_INVOKABLE void addPiiRule(int typeIndex);
    Q_INVOKABLE void addNextPiiRule();
    Q_INVOKABLE void changePiiType(int row, int typeIndex);
    Q_INVOKABLE void changePiiAction(int row, int actionIndex);
    Q_INVOKABLE void removePiiRule(int row);
    Q_INVOKABLE void dismissPiiPlaceholder();
    Q_INVOKABLE void setMaxInputOn(bool on);
    Q_INVOKABLE void chooseMaxInput(int index);
    Q_INVOKABLE void setToolsEnabled(bool on);
    Q_INVOKABLE void setTool(int index, bool on);
    Q_INVOKABLE void setMemory(bool on);

    // Back arrow and Cancel: an edited agent with changes asks first.
    Q_INVOKABLE void back();
    Q_INVOKABLE void save();

Q_SIGNALS:
    // The form is left without saving.
    void left();
    // The agent was saved.
    void saved();
    // The instructions were replaced (template, enhancement, restore): the
    // view puts the cursor after the text.
    void instructionsReplaced();

protected:
    explicit AgentFormProvider(QObject *parent = nullptr);
    explicit AgentFormProvider(core::Container &container);

    void resetState() override;

private:
    // The cards of formView(), one builder each.
    void identityView(QVariantMap &v) const;
    void roleView(QVariantMap &v) const;
    void modelView(QVariantMap &v) const;
    void safetyView(QVariantMap &v) const;
    void piiView(QVariantMap &v) const;
    void featuresView(QVariantMap &v) const;
    void editForm(const std::function<void(agent::AgentFormModel &)> &change);
    void setPiiRules(const std::function<void(agent::AgentFormModel &)> &change);
    QCoro::Task<void> saveAgent();
    QCoro::Task<void> enhanceText(QString text);
    QCoro::Task<void> pickImage();
};

} // namespace kestrum
