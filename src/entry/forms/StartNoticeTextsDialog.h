#pragma once
// "Zusatzinformation für Startkarten": the five start-notice texts of the current group's
// list header (EditedListHeader). Whenever one of the five fields is left, its whole text
// goes into the header and the tournament counts as changed.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class StartNoticeTextsDialog : public QDialog {
    Q_OBJECT
public:
    explicit StartNoticeTextsDialog(QWidget* parent = nullptr);

    void FormShow();
    // Serves all five fields: `field` is the one that was left.
    void Edit1Exit(QWidget* field);
    void Button1Click();

    QLabel* Label5;
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLineEdit* Edit2;
    QLabel* Label3;
    QLineEdit* Edit3;
    QLabel* Label4;
    QLineEdit* Edit4;
    QLabel* Label6;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Keeps the memo within its limit, line breaks counting two: what a typed or pasted
    // text brings beyond it is cut off at the end of the insertion.
    void MemoContentsChange(int position, int removed, int added);
    bool cutting_ = false;
};
