#pragma once

#include <QByteArray>

#include <optional>

namespace kestrum {

// Names the style of the controls module for this process, through the
// variable the module reads when it is first imported, and gives the
// variable back its own value once the controls have read it (or when this
// goes): programs started from here keep the desktop's style. Naming it so
// leaves the controls library unloaded until something imports the
// controls.
class ControlsStyle {
public:
    explicit ControlsStyle(const QByteArray &style);
    ~ControlsStyle();
    ControlsStyle(const ControlsStyle &) = delete;
    ControlsStyle &operator=(const ControlsStyle &) = delete;

    void handBack();

private:
    std::optional<QByteArray> m_desktopStyle;
    bool m_held = true;
};

} // namespace kestrum
