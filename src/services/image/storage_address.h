#pragma once

#include <QString>

namespace kestrum::storage_address {

// The address a stored file is read at. The service names a file it keeps
// (an uploaded workspace image, a document) either by a full web address,
// kept as it is, or by its storage path ("logo_org/12/photo.png"), read
// from the storage of the profile in use (`storageBase`, without a trailing
// slash). Anything else (another scheme, a path that climbs out with "..",
// no storage configured) has no address: the empty text.
QString of(const QString &storageBase, const QString &pathOrUrl);

} // namespace kestrum::storage_address
