#pragma once
// "Daten von externer Quelle": reads a score file (".ed8") into the records, saves the
// tournament file and confirms. One import per opening.
#include <QDialog>

class QLabel;
class QPushButton;

class ExternalScoresDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExternalScoresDialog(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button1 = nullptr;  // "Öffnen"
    QPushButton* Button2 = nullptr;  // "Beenden"

    void FormShow();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* event) override;
};
