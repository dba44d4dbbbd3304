#pragma once
// File operations with the guarantees the backups rely on.
#include <QString>

namespace platform {

// Renames `from` to `to` only when `to` does not exist; never replaces a file.
// Returns true when the rename happened.
bool RenameNoReplace(const QString& from, const QString& to);

}  // namespace platform
