#pragma once

#include "os/image_picker.h"
#include "os/quick_file_dialog.h"

namespace kestrum::platform {

// Picks images with a QtQuick.Dialogs file dialog that starts in the user's
// pictures folder. The images are handed back as they are on disk; the
// limits are not applied here.
class QuickImagePicker : public ImagePicker {
public:
    bool isAvailable() const override { return true; }

    QCoro::Task<QList<QUrl>> pickImages(ImagePickLimits limits) override;
    QCoro::Task<std::optional<QUrl>> pickImage(ImagePickLimits limits) override;

    QuickFileDialog &dialog() { return m_dialog; }

private:
    QuickFileDialog::Request request(bool multiple) const;

    QuickFileDialog m_dialog;
};

} // namespace kestrum::platform
