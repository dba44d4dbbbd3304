#pragma once
// Shared test fixtures: a clean data model, a temporary program folder, recorded boxes.
#include "platform/MessageBoxes.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// Resets every global, installs the recording message boxes and clears them, and gives up
// the lock of the tournament that was open.
void ResetProgramState();

// The recording double in use.
platform::RecordingMessageBoxes& Boxes();

// Reads a whole file's bytes (empty when it does not exist).
QByteArray ReadBytes(const QString& path);
void WriteBytes(const QString& path, const QByteArray& bytes);

// Puts a link to `target` at `name`: a symbolic one, or a second name of the file (a hard
// link). True when it was made.
enum class LinkKind { Symbolic, Hard };
bool MakeLink(LinkKind kind, const QString& target, const QString& name);

// One record of the attendance log: the place index and the status, each 4 bytes little-endian.
QByteArray LogRecord(qint32 index, qint32 status);

// Folder of the checked-in test data (tests/).
QString TestDataDir();

}  // namespace testsupport
