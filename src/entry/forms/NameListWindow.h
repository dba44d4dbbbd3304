#pragma once
// "Namensliste": the known archers of a name-list workbook beside the target window. A right
// click on a row picks that archer for the next right click in the target grid.
#include <QDialog>

#include "entry/NameList.h"

class NameListView;

class NameListWindow : public QDialog {
    Q_OBJECT
public:
    explicit NameListWindow(QWidget* parent = nullptr);

    NameListView* NameTab = nullptr;

    void FormShow();
    void NameTabClickSort(int column);
    void NameTabRightClickCel(int row, int column);

    // The rows as shown, title row first.
    const NameRows& Rows() const { return rows_; }
    // The row `row` as shown; false when there is no such row.
    bool RowAt(int row, NameRow& out) const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TitleClicked(int column);

    NameRows rows_;
    int sortColumn_ = -1;  // none until a column title has been clicked
    bool descending_ = false;
};
