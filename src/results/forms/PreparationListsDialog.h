#pragma once
// "Vorbereitungslisten": the eight lists before the tournament with the group choice and the
// output medium. OK produces the chosen list and closes the dialog.
#include "results/forms/GroupListDialog.h"

class PreparationListsDialog : public GroupListDialog {
    Q_OBJECT
public:
    explicit PreparationListsDialog(QWidget* parent = nullptr);

    static constexpr int HelpContext = 500;

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
    void RadioGroup1Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the club choice for the invoices; false when the user cancels it.
    bool ChooseClubs();
};
