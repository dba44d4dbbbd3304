#pragma once
// "Umsetzen": asks for the start label (and, with several groups, the group) that an archer
// of the target window is to move to. The start label is read from the keys pressed in its
// field, which the command keeps in NewStartNumberKeys.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class MoveArcherDialog : public QDialog {
    Q_OBJECT
public:
    explicit MoveArcherDialog(QWidget* parent = nullptr);

    void FormShow();
    // The group field is left: takes its group, or warns and keeps the focus there. False
    // when the field holds no group of the tournament.
    bool Edit2Exit();
    // A key with character `key` was pressed in the start-number field.
    void Edit3KeyPress(char16_t key);
    void Button1Click();

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
};
