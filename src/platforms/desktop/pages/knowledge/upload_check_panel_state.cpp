/*
 * Turns the state of the shared duplicate check into the panel's texts and passes its buttons back
 * to the notifier. It stores no result of its own: the getters read the check afresh, and the
 * single changed signal tells the view to ask again.
 */
#include "platforms/desktop/pages/knowledge/upload_check_panel_state.h"

#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

namespace kestrum {

UploadCheckPanelState::UploadCheckPanelState(core::Container &container)
    : m_notifier(container.get<UploadDuplicateCheckNotifier>())
{
    connect(&m_notifier, &core::NotifierBase::stateChanged, this, &UploadCheckPanelState::changed);
    // A language switch leaves the check as it was, yet the texts differ, so it needs its own
    // route to changed.
    connect(&container.get<LocaleController>(), &LocaleController::localeChanged, this, &UploadCheckPanelState::changed);
    // Another place of the main frame: the check goes back to idle.
    connect(&container.get<DesktopNavigationProvider>(), &DesktopNavigationProvider::destinationChanged, this,
            [this](int previous, int current) {
                if (previous != current)
                    m_notifier.reset();
            });
}

// The three cases exclude each other; an idle check matches none and gives an empty text.
QString UploadCheckPanelState::text() const
{
    if (checking())
        return S::current().analyze_upload_check_checking();
    if (found())
        return S::current().analyze_upload_check_found(check().flaggedDocumentIds.size());
    if (clean())
        return S::current().analyze_upload_check_none();
    return QString();
}

QString UploadCheckPanelState::hintText() const
{
    return found() ? S::current().analyze_upload_check_review_hint() : QString();
}

QString UploadCheckPanelState::reviewText() const
{
    return S::current().analyze_upload_check_review();
}

QString UploadCheckPanelState::dismissTip() const
{
    return S::current().analyze_upload_check_dismiss();
}

void UploadCheckPanelState::dismiss()
{
    // A running check cannot be dismissed from here; the call then does nothing.
    if (!checking())
        m_notifier.dismiss();
}

void UploadCheckPanelState::review()
{
    if (found())
        Q_EMIT reviewRequested(check().batchId);
}

void UploadCheckPanelState::continueBuilding()
{
    // Releases the held build without dismissing the check; reportClosed() does that afterwards.
    m_notifier.releaseHold();
}

void UploadCheckPanelState::reportClosed(const QString &batchId)
{
    if (!batchId.isEmpty())
        m_notifier.dismiss();
}

} // namespace kestrum
