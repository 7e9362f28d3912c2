#pragma once

// The formats a canvas downloads in (PDF, then Word) as the rows of the
// download sheet and menus of both layouts: key ("pdf", "docx"), label,
// extension (".pdf") and iconPath, in the language shown.

#include "widgets/commons/keyed_row_list_model.h"

namespace kestrum {

class DownloadOptionRows : public KeyedRowListModel {
    Q_OBJECT
public:
    explicit DownloadOptionRows(QObject *parent = nullptr);

private:
    void showOptions();
};

} // namespace kestrum
