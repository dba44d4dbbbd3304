#pragma once
// The set-up the class-table windows share for their always-editing grid: monospaced cells,
// the code column fixed, compact rows, the buttons under it, and OK taking over a cell still
// being edited.
#include "platform/qt/Grid.h"

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace editgrid {

// Courier cells, one fixed column, rows of `rowHeight` pixels (the header too), always in
// edit mode, Enter moving as `move` says.
void Setup(platform::Grid* grid, int rowHeight, platform::Grid::EnterMove move);
// Fixes the grid's width to `columns` pixels of cells plus frame and vertical scroll bar.
void FixWidth(platform::Grid* grid, int columns);
// The window background of `widget` as a BGR colour value, for cells that are shown fixed.
int WindowColorBgr(const QWidget* widget);
// When the focus of `form` is in `grid`: commits the open editor and returns true (the grid
// counts as left); otherwise false.
bool CommitIfFocused(const QWidget* form, platform::Grid* grid);
// The row under the grid: "Texte editieren" at the left, "OK" at the right; neither is
// pressed by Enter, which moves in the grid.
QHBoxLayout* OkAndEditTextsButtons(QWidget* form, QPushButton*& ok, QPushButton*& editTexts);

}  // namespace editgrid
