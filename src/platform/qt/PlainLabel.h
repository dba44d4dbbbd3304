#pragma once
// The one way the forms make a label: it shows its text as written. A QLabel of its own guesses
// from the text whether it is markup, so a name, a club or a path from a file would be drawn as
// HTML, and an image tag in it would load the file it names.
#include <QLabel>

namespace platform {

class PlainLabel : public QLabel {
public:
    explicit PlainLabel(QWidget* parent = nullptr);
    PlainLabel(const QString& text, QWidget* parent);
};

}  // namespace platform
