#pragma once
// The one way the forms build a radio group: a framed box of radio buttons addressed by
// position. The button of item i has the id i in Buttons(); its accessible name is its
// caption. A click on a button emits ItemClicked; choosing an item in code emits nothing,
// so a form calls its handler itself where that choice must act as a click.
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;
class QSpacerItem;

namespace platform {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    // The items fill `columns` columns from top to bottom, then left to right; the layout()
    // is a QGridLayout with the items in those cells.
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr, int columns = 1);

    QButtonGroup* Buttons() const { return buttons_; }
    int Count() const;
    QRadioButton* Item(int i) const;
    // The chosen item; -1 when none is chosen.
    int ItemIndex() const;
    // Chooses item i; an index without an item changes nothing.
    void SetItemIndex(int i);
    // No item chosen.
    void ClearChoice();
    // Replaces the items; none is chosen afterwards.
    void SetItems(const QStringList& items);
    // Takes item i (the last one) out of the group for good.
    void RemoveItem(int i);

Q_SIGNALS:
    void ItemClicked(int index);

private:
    void Arrange();

    QButtonGroup* buttons_;
    QGridLayout* layout_;
    QSpacerItem* filler_;  // below a single column; none for several columns
    int columns_;
};

}  // namespace platform
