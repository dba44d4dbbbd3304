#pragma once
// "Ergebnislisten": the six result lists with the group choice and the output medium. OK
// produces the chosen list and closes the dialog.
#include "results/forms/GroupListDialog.h"

class ResultListsDialog : public GroupListDialog {
    Q_OBJECT
public:
    explicit ResultListsDialog(QWidget* parent = nullptr);

    static constexpr int HelpContext = 710;

    // Handlers, named as the dialog's events.
    void FormCreate();
    void FormShow();
    void RadioGroup1Click();
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Shows the team-class choice; false when the user cancels it.
    bool ChooseTeamClasses();
};
