#pragma once
// For form tests: shows each warning in a real modal dialog that closes itself, so that the
// focus really leaves the field (and the window) while the box is open.
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace testsupport {

class ModalBoxes : public platform::RecordingMessageBoxes {
public:
    void Warning(const QString& text) override
    {
        RecordingMessageBoxes::Warning(text);
        QDialog box(QApplication::activeWindow());
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        ok->setFocus();
        QTimer::singleShot(50, &box, &QDialog::accept);
        box.exec();
    }
};

}  // namespace testsupport
