#include "platform/qt/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSpacerItem>

#include <algorithm>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(caption, parent),
      buttons_(new QButtonGroup(this)),
      layout_(new QGridLayout(this)),
      // Owned by the layout once added; only a single column has one.
      filler_(columns > 1 ? nullptr : new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding)),
      columns_(std::max(columns, 1))
{
    if (filler_)
        layout_->addItem(filler_, 0, 0);
    connect(buttons_, &QButtonGroup::idClicked, this, &RadioGroup::ItemClicked);
    SetItems(items);
}

int RadioGroup::Count() const { return static_cast<int>(buttons_->buttons().size()); }

QRadioButton* RadioGroup::Item(int i) const { return qobject_cast<QRadioButton*>(buttons_->button(i)); }

int RadioGroup::ItemIndex() const { return buttons_->checkedId(); }

void RadioGroup::SetItemIndex(int i)
{
    if (QAbstractButton* button = buttons_->button(i))
        button->setChecked(true);
}

void RadioGroup::ClearChoice()
{
    // An exclusive group keeps one button checked; it lets go only while not exclusive.
    if (QAbstractButton* checked = buttons_->checkedButton()) {
        buttons_->setExclusive(false);
        checked->setChecked(false);
        buttons_->setExclusive(true);
    }
}

void RadioGroup::SetItems(const QStringList& items)
{
    for (QAbstractButton* button : buttons_->buttons()) {
        buttons_->removeButton(button);
        delete button;
    }
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        buttons_->addButton(button, i);
        // Shown with the box, also when the box is already on screen.
        button->show();
    }
    Arrange();
}

void RadioGroup::RemoveItem(int i)
{
    if (QAbstractButton* button = buttons_->button(i)) {
        buttons_->removeButton(button);
        delete button;
    }
}

void RadioGroup::Arrange()
{
    const int count = Count();
    const int rows = std::max((count + columns_ - 1) / columns_, 1);
    for (int i = 0; i < count; ++i)
        layout_->addWidget(buttons_->button(i), i % rows, i / rows);
    // One column of buttons keeps to the top of a box that is taller than they need.
    if (filler_) {
        layout_->removeItem(filler_);
        layout_->addItem(filler_, rows, 0);
    }
}

}  // namespace platform
