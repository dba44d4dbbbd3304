/*
 * Builds the modal screen-output dialog and routes the screen medium's lists into it.
 * InstallAusgabe creates the single Ausgabe window and registers a static AusgabeListWindow as the
 * list window. ShowList puts the lines, joined by newlines, into the read-only field and blocks in
 * exec() until OK accepts the dialog. On every resize the field and the button follow the window's
 * size.
 */
#include "output/forms/ListScreenWindow.h"

#include "platform/qt/QtPrinter.h"

#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

// Stays null until InstallAusgabe creates the window, which it does at most once; ShowList checks
// for null.
ListScreenWindow* Ausgabe = nullptr;

ListScreenWindow::ListScreenWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAusgabe"));
    setWindowTitle(QStringLiteral("Ausgabe"));
    setModal(true);
    resize(780, 506);

    Outfield = new QPlainTextEdit(this);
    Outfield->setObjectName(QStringLiteral("Outfield"));
    Outfield->setAccessibleName(QStringLiteral("Ausgabe"));
    Outfield->setGeometry(8, 5, 733, 493);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(11);
    Outfield->setFont(font);
    Outfield->setReadOnly(true);
    Outfield->setLineWrapMode(QPlainTextEdit::NoWrap);
    Outfield->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Outfield->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Outfield->setPlainText(QStringLiteral("Outfield"));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(747, 8, 25, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    // Centres the dialog in the primary screen's available area, and leaves it where it is when
    // there is no screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void ListScreenWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void ListScreenWindow::FormResize()
{
    // Sizes follow the outer window, as the window frame counts there.
    const QRect outer = frameGeometry();
    // Takes the larger of outer and inner size. With w = 780 the field becomes 730 wide and the
    // button moves to x 739; both are held at 0 or more in a tiny window.
    const int w = outer.width() > width() ? outer.width() : width();
    const int h = outer.height() > height() ? outer.height() : height();
    Outfield->resize(std::max(0, w - 50), std::max(0, h - 40));
    Button1->move(std::max(0, w - 41), Button1->y());
}

void AusgabeListWindow::ShowList(const QStringList& lines)
{
    // A list shown before installation creates the window without a parent.
    if (!Ausgabe)
        InstallAusgabe(nullptr);
    Ausgabe->Outfield->setPlainText(lines.join(QLatin1Char('\n')));
    Ausgabe->exec();
}

void InstallAusgabe(QWidget* parent)
{
    // The same static list window is registered on every call, but the dialog is created only on
    // the first call, so a parent given later is not applied.
    static AusgabeListWindow window;
    platform::InstallFontSubstitutions();
    if (!Ausgabe)
        Ausgabe = new ListScreenWindow(parent);
    SetListWindow(&window);
}
