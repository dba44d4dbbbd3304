#include "platform/qt/PlainLabel.h"

namespace platform {

PlainLabel::PlainLabel(QWidget* parent) : PlainLabel(QString(), parent) {}

PlainLabel::PlainLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Set before the text, so that the text is never laid out as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

}  // namespace platform
