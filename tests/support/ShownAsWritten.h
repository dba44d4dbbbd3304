#pragma once
// For the tests that texts from files (names, clubs, classes, a lock's host name) are shown
// as written: texts that Qt would take for markup, and a look at which labels would.
#include <QImage>
#include <QLabel>
#include <QStringList>

namespace testsupport {

// The image that the last of MarkedUpTexts() names, relative to the current folder: drawn as
// markup, the text would load it.
inline const QString MarkupImage = QStringLiteral("b.png");

// Each short enough for a name, a club, a class name and a host name.
inline QStringList MarkedUpTexts()
{
    return {QStringLiteral("<b>Fett</b>, Max"),
            QStringLiteral("SV <i>Kursiv</i>"),
            QStringLiteral("<!--"),
            QStringLiteral("a<br>b"),
            QStringLiteral("<a href=x>Link</a>"),
            QStringLiteral("<img src=%1>, Eve").arg(MarkupImage)};
}

// Puts a small real image at MarkupImage in the current folder.
inline bool PutMarkupImage()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image.save(MarkupImage);
}

// The labels in `window` and the windows below it that would read their text as markup, each
// as "<class of its window>: <object name, or its text>".
inline QStringList LabelsNotPlain(QWidget* window)
{
    QStringList found;
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->textFormat() != Qt::PlainText)
            found << QStringLiteral("%1: %2").arg(QString::fromLatin1(label->window()->metaObject()->className()),
                                                  label->objectName().isEmpty() ? label->text() : label->objectName());
    return found;
}

}  // namespace testsupport
