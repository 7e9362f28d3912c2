#pragma once

// Who may change a canvas. A canvas is read-only for a person only when a
// viewer grant names them or one of their groups; grants naming other
// people say nothing about them, so an owner who shared a canvas with
// someone as a viewer still edits it.

#include "models/remote/canvas_response/canvas_detail_response.h"

#include <QString>
#include <QStringList>

namespace kestrum::canvas_access {

bool isReadOnly(const models::CanvasDetailData &detail, const QString &userId, const QStringList &groupIds = {});
// Whether the answer hangs on the person's groups: a viewer grant names a
// group and the person does not own the canvas.
bool needsGroups(const models::CanvasDetailData &detail, const QString &userId);

} // namespace kestrum::canvas_access
