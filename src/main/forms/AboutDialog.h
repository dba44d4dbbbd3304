#pragma once
// The About box. Its timer runs from the box's creation at start-up and closes the box
// when it fires while the box is shown; the main window switches the timer off after the
// first showing, so the box opened later from the menu stays until OK.
#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QLabel* ProductName;
    QLabel* Comments;
    QPushButton* OKButton;
    QTimer* Timer1;

    void Timer1Timer();
};
