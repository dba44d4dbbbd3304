// The list, print and export dialogs restored from minimised: the window system shows them
// again, and that is no new opening. What the user chose before minimising (list, medium,
// classes, range, format) is still chosen, and the double round does not ask for its second
// tournament file again.
#include "data/Globals.h"
#include "data/Text.h"
#include "data/TournamentFile.h"
#include "export/forms/ResultExportDialog.h"
#include "platform/FileDialogs.h"
#include "print/forms/StartNoticesDialog.h"
#include "print/forms/ScoreSheetsDialog.h"
#include "results/PrepListsFixture.h"
#include "results/forms/DoubleRoundDialog.h"
#include "results/forms/ResultListsDialog.h"
#include "results/forms/FinalBracketDialog.h"
#include "results/forms/PreparationListsDialog.h"
#include "support/TestSupport.h"
#include "support/WindowSystem.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

class ListDialogRestoreTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Builds the preparation fixture and gives every archer of places 1 to 8 in group 1 with
    // Status above 0 a first-round score of 200 plus the place, e.g. 203 for place 3.
    static void Tournament()
    {
        preplists::BuildPrepTournament();
        RoundCount = 2;
        OutputMedium = MediumScreen;
        for (int slot = 1; slot <= 8; ++slot) {
            ArcherRecord& a = Archers[ArcherIndex(1, slot)];
            if (a.Status > 0)
                a.RoundScore[0] = 200 + slot;
        }
    }

    // What the dialog shows the user: every choice, field, list and grid, and which of
    // them can be used.
    static QString Shown(const QWidget* form)
    {
        // One line per widget, starting with + when usable and - when not, so a restore that
        // disables something also changes the text.
        QStringList out;
        for (const QWidget* w : form->findChildren<QWidget*>()) {
            const QString on = w->isEnabled() ? QStringLiteral("+") : QStringLiteral("-");
            if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
                // Only checkable buttons count, with =1 or =0 for their state; push buttons hold
                // no choice.
                if (b->isCheckable())
                    out << on + b->text() + (b->isChecked() ? QStringLiteral("=1") : QStringLiteral("=0"));
            } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
                // A line edit whose parent's parent is an item view is a cell editor on the view's
                // viewport, so it is left out; grid cells are read below instead.
                if (!e->parentWidget() || !qobject_cast<const QAbstractItemView*>(e->parentWidget()->parentWidget()))
                    out << on + QStringLiteral("edit:") + e->text();
            } else if (const auto* l = qobject_cast<const QListWidget*>(w)) {
                QStringList items;
                for (int i = 0; i < l->count(); ++i)
                    items << l->item(i)->text() + (l->item(i)->isSelected() ? QStringLiteral("*") : QString());
                // Selected list items carry a trailing *, so a lost selection shows in the
                // comparison.
                out << on + QStringLiteral("list:") + items.join(u',');
            } else if (const auto* t = qobject_cast<const QTableWidget*>(w)) {
                QStringList rows;
                for (int r = 0; r < t->rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < t->columnCount(); ++c)
                        cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
                    // A row is marked * only when the selection model reports the whole row
                    // selected.
                    const bool selected = t->selectionModel() && t->selectionModel()->isRowSelected(r, {});
                    rows << cells.join(u'|') + (selected ? QStringLiteral("*") : QString());
                }
                out << on + QStringLiteral("grid:") + rows.join(u',');
            }
        }
        return out.join(u'\n');
    }

    // Chooses, in every exclusive choice of the dialog, its last usable item that is not yet
    // chosen.
    static void ChooseOtherItems(QWidget* form)
    {
        // Non-exclusive groups are skipped; in an exclusive one the search runs from the last
        // button back, and a group whose other buttons are all disabled or checked stays as it is.
        for (QButtonGroup* g : form->findChildren<QButtonGroup*>()) {
            if (!g->exclusive())
                continue;
            const QList<QAbstractButton*> buttons = g->buttons();
            for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
                if ((*it)->isEnabled() && !(*it)->isChecked()) {
                    (*it)->click();
                    break;
                }
            }
        }
    }

    struct Case {
        const char* name;
        std::function<QDialog*()> make;
        std::function<void(QDialog*)> choose;  // what the user does before minimising
    };

    static const std::vector<Case>& Cases()
    {
        // Built once on first use; the data function and each test row index into the same vector.
        static const std::vector<Case> cases = {
            {"Vorbereitungslisten", [] { return new PreparationListsDialog; }, ChooseOtherItems},
            {"Ergebnisse", [] { return new ResultListsDialog; }, ChooseOtherItems},
            {"Finalliste",
             [] { return new FinalBracketDialog; },
             [](QDialog* d) {
                 auto* f = static_cast<FinalBracketDialog*>(d);
                 // Exclusive choices leave the class lists untouched, so one class is also moved
                 // across for the lists to change.
                 ChooseOtherItems(f);
                 f->SrcList->item(1)->setSelected(true);
                 f->IncludeBtn->click();
             }},
            {"Startkarten",
             [] { return new StartNoticesDialog; },
             [](QDialog* d) {
                 auto* f = static_cast<StartNoticesDialog*>(d);
                 f->RadioButton3->click();
                 f->Edit3->setText(QStringLiteral("1"));
                 f->Edit4->setText(QStringLiteral("2"));
                 ChooseOtherItems(f);
             }},
            {"Schusszettel",
             [] { return new ScoreSheetsDialog; },
             [](QDialog* d) {
                 auto* f = static_cast<ScoreSheetsDialog*>(d);
                 ChooseOtherItems(f);
                 f->Scheib1->setText(QStringLiteral("2"));
                 f->Scheib2->setText(QStringLiteral("1"));
             }},
            {"Exportformat", [] { return new ResultExportDialog; }, ChooseOtherItems},
        };
        return cases;
    }

private Q_SLOTS:
    // Runs before every test function and every data row, so each starts from the fixture and an
    // empty file-dialog record.
    void init()
    {
        Tournament();
        platform::RecordingFileDialogsDouble().Clear();
    }

    void choicesSurviveARestore_data()
    {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].name) << static_cast<int>(i);
    }
    void choicesSurviveARestore()
    {
        QFETCH(int, index);
        const Case& c = Cases()[static_cast<size_t>(index)];
        // Owns the dialog so it is deleted even when a check returns early.
        std::unique_ptr<QDialog> form(c.make());
        form->show();
        // Waits until the window is on screen, so the restore acts on a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QString opened = Shown(form.get());
        c.choose(form.get());
        const QString chosen = Shown(form.get());
        QVERIFY(chosen != opened);  // the user's choice shows

        // Events are processed after the restore, so anything the dialog does on being shown again
        // has run before the snapshot.
        testsupport::RestoreFromMinimised(form.get());
        QCoreApplication::processEvents();
        QVERIFY(form->isVisible());
        QCOMPARE(Shown(form.get()), chosen);
        form->reject();
    }

    void doubleRoundDoesNotAskForTheSecondFileAgain()
    {
        Tournament();
        // The second tournament file is the current tournament saved as runde2.td8 in the program
        // directory.
        ProgramDir = dir.path();
        testsupport::WriteBytes(dir.filePath(QStringLiteral("runde2.td8")), TournamentFileBytes());
        DoubleRoundDialog form;
        auto& dialogs = platform::RecordingFileDialogsDouble();
        dialogs.answers.push_back(dir.filePath(QStringLiteral("runde2.td8")));
        form.show();
        QCoreApplication::processEvents();
        // Opening asked exactly once and used up the queued answer, so any further request would
        // find none.
        QCOMPARE(dialogs.requests.size(), size_t(1));
        form.ClassChoice->button(1)->click();
        form.SrcList->item(0)->setSelected(true);
        form.IncludeBtn->click();
        QCOMPARE(form.DstList->count(), 1);
        const QString chosen = Shown(&form);

        // Asked again, the cancelled choice would close the dialog.
        testsupport::RestoreFromMinimised(&form);
        QCoreApplication::processEvents();
        QCOMPARE(dialogs.requests.size(), size_t(1));
        QVERIFY(form.isVisible());
        QCOMPARE(Shown(&form), chosen);
        form.reject();
    }
};

QTEST_MAIN(ListDialogRestoreTest)
#include "ListDialogRestore_test.moc"
