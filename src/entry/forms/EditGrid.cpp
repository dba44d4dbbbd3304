/*
 * Helpers that set up the class-table grids: font, fixed column, row height, edit mode, width, the
 * window colour used for read-only cells, and the button row.
 */
#include "entry/forms/EditGrid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>

namespace editgrid {

void Setup(platform::Grid* grid, int rowHeight, platform::Grid::EnterMove move)
{
    // Courier New, with the monospace hint as a fallback when that font is missing.
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    grid->setFont(courier);
    grid->SetFixedCols(1);
    grid->SetDefaultRowHeight(rowHeight);
    grid->horizontalHeader()->setFixedHeight(rowHeight);
    grid->SetAlwaysEdit(true);
    grid->SetEnterMove(move);
}

void FixWidth(platform::Grid* grid, int columns)
{
    // The frame is counted on both sides and room is kept for a vertical scroll bar even when none
    // shows.
    grid->setFixedWidth(columns + 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width());
}

int WindowColorBgr(const QWidget* widget)
{
    const QColor c = widget->palette().color(QPalette::Window);
    // Red goes in the low byte and blue in the high byte: (255,0,0) gives 0x0000FF and (0,0,255)
    // gives 0xFF0000.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

bool CommitIfFocused(const QWidget* form, platform::Grid* grid)
{
    QWidget* focus = form->focusWidget();
    // The focus may be on the grid itself or on its open cell editor, which is a child widget.
    if (!focus || (focus != grid && !grid->isAncestorOf(focus)))
        return false;
    grid->CommitEditor();
    return true;
}

QHBoxLayout* OkAndEditTextsButtons(QWidget* form, QPushButton*& ok, QPushButton*& editTexts)
{
    ok = new QPushButton(QStringLiteral("OK"), form);
    editTexts = new QPushButton(QStringLiteral("Texte editieren"), form);
    for (QPushButton* b : {ok, editTexts})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editTexts);
    buttons->addStretch();
    buttons->addWidget(ok);
    return buttons;
}

}  // namespace editgrid
