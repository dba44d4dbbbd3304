/*
 * Shows modal message boxes over the active window and turns the pressed button back into the
 * program's Answer. Warning beeps and then shows an OK box with the warning icon, and Error shows
 * an OK box with no icon. Ask and AskWithDefault differ only in whether a default button is
 * marked. All four go through Show, which builds the button list from the Buttons value, labels
 * each button itself, and maps whatever exec reports back through that same list.
 */
#include "platform/qt/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Icon::None leaves the switch and gets NoIcon, as the fall-back return does.
QMessageBox::Icon ToQt(Icon icon)
{
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer Show(const QString& caption, const QString& text, Buttons buttons, Icon icon,
            const Answer* defaultButton = nullptr)
{
    // The box starts with no buttons and an empty text; its parent is the active window, or none
    // when no window is active.
    QMessageBox box(ToQt(icon), caption, QString(), QMessageBox::NoButton, QApplication::activeWindow());
    // Texts carry names, paths and host names from files: shown as written, never as markup
    // (which could hide the rest of the text or load the file an image tag names).
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    struct Choice {
        QMessageBox::StandardButton button;
        const char16_t* label;
        Answer answer;
    };
    // The order of the choices matters: the last one is both the escape button and the answer when
    // exec reports no listed button.
    std::vector<Choice> choices;
    switch (buttons) {
    case Buttons::Ok: choices = {{QMessageBox::Ok, u"OK", Answer::Ok}}; break;
    case Buttons::OkCancel:
        choices = {{QMessageBox::Ok, u"OK", Answer::Ok}, {QMessageBox::Cancel, u"Abbrechen", Answer::Cancel}};
        break;
    case Buttons::YesNo:
        choices = {{QMessageBox::Yes, u"Ja", Answer::Yes}, {QMessageBox::No, u"Nein", Answer::No}};
        break;
    case Buttons::YesNoCancel:
        choices = {{QMessageBox::Yes, u"Ja", Answer::Yes},
                   {QMessageBox::No, u"Nein", Answer::No},
                   {QMessageBox::Cancel, u"Abbrechen", Answer::Cancel}};
        break;
    }
    for (const Choice& c : choices) {
        box.addButton(c.button)->setText(QString::fromUtf16(c.label));
        // A default that is not among the box's buttons, such as Cancel on a Yes/No box, marks no
        // button, and Qt's own choice stays.
        if (defaultButton && c.answer == *defaultButton)
            box.setDefaultButton(c.button);
    }
    // Closing the box counts as its last button: Cancel, No, or OK when it is the only one.
    box.setEscapeButton(box.button(choices.back().button));
    // With standard buttons only, exec returns the StandardButton that was pressed.
    const auto pressed = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Choice& c : choices)
        if (c.button == pressed)
            return c.answer;
    // Same answer as the escape button, so a value that matches no button reads as a cancel.
    return choices.back().answer;
}

}  // namespace

void QtMessageBoxes::Warning(const QString& text)
{
    QApplication::beep();
    Show(QStringLiteral("Warnung"), text, Buttons::Ok, Icon::Warning);
}

void QtMessageBoxes::Error(const QString& text) { Show(QStringLiteral("Fehler"), text, Buttons::Ok, Icon::None); }

Answer QtMessageBoxes::Ask(const QString& caption, const QString& text, Buttons buttons, Icon icon)
{
    return Show(caption, text, buttons, icon);
}

Answer QtMessageBoxes::AskWithDefault(const QString& caption, const QString& text, Buttons buttons, Icon icon,
                                      Answer defaultButton)
{
    return Show(caption, text, buttons, icon, &defaultButton);
}

}  // namespace platform
