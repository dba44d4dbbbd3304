/*
 * Builds the About box: the program title in a bold font six points larger, a line naming what the
 * program evaluates, and a centred default OK button. A repeating two-second timer started in the
 * constructor accepts the box through Timer1Timer whenever a tick finds it shown.
 */
#include "main/forms/AboutDialog.h"

#include "data/Globals.h"
#include "platform/qt/PlainLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("Über ZORMEK"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    ProductName = new platform::PlainLabel(ProgramTitle, this);
    QFont big = ProductName->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    ProductName->setFont(big);
    ProductName->setAlignment(Qt::AlignCenter);
    Comments = new platform::PlainLabel(QStringLiteral("Auswertung von Bogenschießturnieren"), this);
    Comments->setAlignment(Qt::AlignCenter);
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ProductName);
    layout->addWidget(Comments);
    layout->addSpacing(12);
    layout->addLayout(buttons);
    // The box gets a fixed size of at least 320 by 160 pixels, or larger where the labels need
    // more, so it cannot be resized.
    setFixedSize(sizeHint().expandedTo(QSize(320, 160)));

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Timer1 = new QTimer(this);
    Timer1->setInterval(2000);
    connect(Timer1, &QTimer::timeout, this, &AboutDialog::Timer1Timer);
    Timer1->start();
}

void AboutDialog::Timer1Timer()
{
    // A tick while the box is hidden does nothing, so the timer may keep running between showings
    // until it is stopped.
    if (isVisible())
        accept();
}
