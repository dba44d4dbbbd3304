// The dialog "Vorbereitungslisten" and the club choice "Vereine" driven offscreen: the group
// choice each list forces, OK producing the chosen list, and the invoices for the clubs
// chosen in the club grid.
#include "data/StatusPanels.h"
#include "platform/qt/Grid.h"
#include "results/PrepListsFixture.h"
#include "results/PreparationLists.h"
#include "results/forms/PreparationListsDialog.h"
#include "results/forms/ClubInvoicesDialog.h"
#include "support/ModalWatchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

class PreparationListsDialogTest : public QObject {
    Q_OBJECT

    // Closes a modal window that a deferred answer left open, and fails the test.
    testsupport::ModalWatchdog watchdog;

private:
    // Clicks the button with id `index` in `group`; the check fails when the group has no such
    // button.
    static void Choose(QButtonGroup* group, int index)
    {
        QAbstractButton* button = group->button(index);
        QVERIFY(button);
        button->click();
    }

    // Runs the invoices from the dialog, answering the club choice with `answer` once it is
    // up; returns the list file's text.
    static QString Invoices(PreparationListsDialog& form, const std::function<void(ClubInvoicesDialog&)>& answer)
    {
        // A new temporary directory per run, removed when the function returns, after the file is
        // read.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rechnung.lst"));
        platform::RecordingFileDialogsDouble().Clear();
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        OutputMedium = MediumFile;
        form.show();
        Choose(form.ListChoice, PrepFeeInvoices);
        // Fires once the club choice's modal loop processes events; the active modal widget is
        // then the club dialog.
        QTimer::singleShot(0, [answer] {
            auto* clubs = qobject_cast<ClubInvoicesDialog*>(QApplication::activeModalWidget());
            QVERIFY(clubs);
            answer(*clubs);
        });
        // Returns only after `answer` has closed the club choice and the list output has finished.
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        return QString::fromLatin1(testsupport::ReadBytes(path));
    }

private Q_SLOTS:
    void oneGroupLeavesTheGroupChoiceAlone()
    {
        preplists::BuildPrepTournament();
        // A single group overrides the fixture's group count.
        GroupCount = 1;
        PreparationListsDialog form;
        ListAllGroups = 1;
        form.show();
        QVERIFY(!form.RadioGroup2->isEnabled());
        // Each of list ids 0 to 7 keeps the group choice disabled and leaves ListAllGroups at 1.
        for (int list = 0; list < 8; ++list) {
            Choose(form.ListChoice, list);
            QVERIFY(!form.RadioGroup2->isEnabled());
            QCOMPARE(ListAllGroups, 1);
        }
        form.reject();
    }

    void listsForceTheGroupChoice()
    {
        preplists::BuildPrepTournament();
        PreparationListsDialog form;
        ListAllGroups = 1;
        form.show();
        QCOMPARE(form.ListChoice->checkedId(), int(PrepTargets));
        QVERIFY(!form.RadioGroup2->isEnabled());
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 1);  // shown as it was, not forced

        // The names list leaves the group choice to the user; the fee invoices disable it again
        // without changing the checked button or ListAllGroups.
        Choose(form.ListChoice, PrepNames);
        QVERIFY(form.RadioGroup2->isEnabled());
        Choose(form.ListChoice, PrepFeeInvoices);
        QVERIFY(!form.RadioGroup2->isEnabled());
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 1);
        QCOMPARE(ListAllGroups, 1);
        form.reject();

        // The next opening goes back to the target list, which forces the current group.
        form.show();
        QCOMPARE(form.ListChoice->checkedId(), int(PrepTargets));
        // Forcing the current group sets both the checked button and ListAllGroups to 0.
        QCOMPARE(form.GroupChoiceButtons->checkedId(), 0);
        QCOMPARE(ListAllGroups, 0);
        QVERIFY(!form.RadioGroup2->isEnabled());
        form.reject();
    }

    void okProducesTheChosenList()
    {
        preplists::BuildPrepTournament();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("namen.lst"));
        platform::RecordingFileDialogsDouble().Clear();
        platform::RecordingFileDialogsDouble().answers.push_back(path);
        PreparationListsDialog form;
        OutputMedium = MediumScreen;
        form.show();
        Choose(form.ListChoice, PrepNames);
        // Button 0 of the group choice is the current group only, so ListAllGroups is 0
        // afterwards.
        Choose(form.GroupChoiceButtons, 0);
        Choose(form.MediumChoice, MediumFile);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        // The click accepts the dialog and stores the chosen medium globally, which the first
        // status panel also shows.
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(OutputMedium, int(MediumFile));
        QCOMPARE(StatusPanelText(0), QStringLiteral("Ausgabe: Datei"));
        QCOMPARE(ListAllGroups, 0);
        const QString text = QString::fromLatin1(testsupport::ReadBytes(path));
        QVERIFY(text.contains(QStringLiteral("G r u p p e")));
        QVERIFY(text.contains(QStringLiteral("1  1a Müller, Hans")));
        // Riese, Tom is not in the list produced for the current group.
        QVERIFY(!text.contains(QStringLiteral("Riese, Tom")));
    }

    void invoicesForTheChosenClubs()
    {
        preplists::BuildPrepTournament();
        PreparationListsDialog form;

        // The grid: a row per club of all groups, numbered in club order.
        QString text = Invoices(form, [](ClubInvoicesDialog& clubs) {
            platform::Grid* grid = clubs.VereinsGrid1;
            // Seven rows: a header row and six clubs. Cell takes the column first, so Cell(0, 6)
            // is the number of the last club.
            QCOMPARE(grid->RowCount(), 7);
            QCOMPARE(grid->Cell(0, 0), QStringLiteral("Nr"));
            QCOMPARE(grid->Cell(1, 0), QStringLiteral("Land"));
            QCOMPARE(grid->Cell(0, 6), QStringLiteral("6"));
            QCOMPARE(grid->Cell(1, 2), QStringLiteral("AT"));
            QCOMPARE(grid->Cell(2, 2), QStringLiteral("SV Adler"));
            QCOMPARE(grid->Cell(2, 4), QStringLiteral("BC Falke"));
            // Row 2 is selected and a Ctrl-click adds a second row; rows 2 and 4 hold SV Adler and
            // BC Falke.
            grid->SelectRow(2);
            QTest::mouseClick(
                grid->viewport(), Qt::LeftButton, Qt::ControlModifier, grid->visualItemRect(grid->item(3, 0)).center());
            QCOMPARE(grid->SelectedRows(), (QList<int>{2, 4}));
            clubs.Button2->click();  // "ausgewählte"
        });
        QCOMPARE(text.count(QStringLiteral("Startgeldrechnung für Verein:")), 2);
        QVERIFY(text.contains(QStringLiteral("Verein:  AT SV Adler")));
        QVERIFY(text.contains(QStringLiteral("Verein:  DE BC Falke")));
        // The grid's selection is cleared after printing, so the next run starts with no clubs
        // chosen.
        QVERIFY(VereinStgeldDialog(&form).VereinsGrid1->SelectedRows().isEmpty());  // cleared after printing

        text = Invoices(form, [](ClubInvoicesDialog& clubs) { clubs.Button1->click(); });  // "alle Vereine"
        // One invoice per club row: six.
        QCOMPARE(text.count(QStringLiteral("Startgeldrechnung für Verein:")), 6);

        text = Invoices(form, [](ClubInvoicesDialog& clubs) { clubs.Button3->click(); });  // "Abbrechen"
        // Cancelling the club choice writes no file and opens no save dialog.
        QVERIFY(text.isEmpty());
        QVERIFY(platform::RecordingFileDialogsDouble().requests.empty());
    }
};

QTEST_MAIN(PreparationListsDialogTest)
#include "PreparationListsDialog_test.moc"
