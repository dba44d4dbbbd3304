#pragma once
// A framed group of radio buttons addressed by position, as the table editor's pages use
// them: position -1 means no item chosen.
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr)
        : QGroupBox(caption, parent), group_(new QButtonGroup(this))
    {
        auto* layout = new QGridLayout(this);
        const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
        for (int i = 0; i < items.size(); ++i) {
            auto* b = new QRadioButton(items[i], this);
            group_->addButton(b, i);
            layout->addWidget(b, i % rows, i / rows);
        }
    }

    int ItemIndex() const { return group_->checkedId(); }
    int Count() const { return static_cast<int>(group_->buttons().size()); }
    QRadioButton* Item(int i) const { return qobject_cast<QRadioButton*>(group_->button(i)); }

    // Below the first item chooses none; beyond the last chooses the last.
    void SetItemIndex(int i)
    {
        if (i < 0) {
            if (QAbstractButton* checked = group_->checkedButton()) {
                group_->setExclusive(false);
                checked->setChecked(false);
                group_->setExclusive(true);
            }
            return;
        }
        group_->button(std::min(i, Count() - 1))->setChecked(true);
    }

private:
    QButtonGroup* group_;
};
