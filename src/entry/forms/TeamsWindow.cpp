/*
 * Builds the "Mannschaften" window's controls in code and wires the team list so that moving to a
 * row or clicking it shows that team in the fields on the right. FormShow refills the list and the
 * class table from the global Teams and team-class tables, and shows only as many member rows as
 * TeamRowsInUse reports. The event filter passes focus changes of the 13 edits to TrackFieldFocus,
 * and the overridden FieldEntered and FieldLeft send each field to its Enter or Exit handler. Each
 * Exit handler hands the typed text to the team functions and mirrors their result into the fields
 * and the list, or warns and puts the cursor back. Enter walks entryOrder_ instead of pressing OK.
 */
#include "entry/forms/TeamsWindow.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "entry/Teams.h"
#include "entry/forms/FieldFocus.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Grid.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Team n sits in grid row n, and row 0 holds the titles, so the list has 100 rows.
constexpr int TeamRows = 99;

// A maxLength of 0 or less leaves QLineEdit's own length limit in place.
QLineEdit* MakeEdit(QWidget* parent, const QString& objectName, const QString& accessibleName, int maxLength = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(objectName);
    e->setAccessibleName(accessibleName);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// Display fields are disabled and take no focus, so Tab skips them and Edit1KeyPress skips them as
// well, because it passes over disabled widgets.
QLineEdit* MakeDisplay(QWidget* parent, const QString& objectName, const QString& accessibleName)
{
    QLineEdit* e = MakeEdit(parent, objectName, accessibleName);
    e->setReadOnly(true);
    e->setEnabled(false);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

}  // namespace

using namespace fieldfocus;

TeamsWindow::TeamsWindow(QWidget* parent) : FieldEntryWindow(parent)
{
    setWindowTitle(QStringLiteral("Mannschaften"));
    setObjectName(QStringLiteral("TMannsch"));

    auto* layout = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    StringGrid1 = new platform::Grid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setAccessibleName(QStringLiteral("Mannschaften"));
    // Click focus only: the list is not in the Tab chain, and a team is chosen with the mouse.
    StringGrid1->setFocusPolicy(Qt::ClickFocus);
    StringGrid1->setMinimumWidth(240);
    StringGrid1->setMinimumHeight(360);
    left->addWidget(StringGrid1);
    Label6 = new platform::PlainLabel(
        QStringLiteral("Mannschaft löschen: Mit Linksklick anzeigen lassen und mit Rechtsklick löschen"), this);
    Label6->setWordWrap(true);
    Label6->setMaximumWidth(240);
    left->addWidget(Label6);
    layout->addLayout(left);

    PopupMenu1 = new QMenu(this);
    Mloeschen = PopupMenu1->addAction(QStringLiteral("Mannsch. löschen"));
    Mloeschen->setObjectName(QStringLiteral("Mloeschen"));

    auto* right = new QVBoxLayout;
    auto* head = new QGridLayout;
    Edit1 = MakeEdit(this, QStringLiteral("Edit1"), QStringLiteral("Nr"), 3);
    Edit2 = MakeEdit(this, QStringLiteral("Edit2"), QStringLiteral("Name der Mannschaft"), 30);
    Edit3 = MakeEdit(this, QStringLiteral("Edit3"), QStringLiteral("Klasse"));
    Edit1->setFixedWidth(40);
    Edit2->setMinimumWidth(220);
    Edit3->setFixedWidth(40);
    const char16_t* headTexts[3] = {u"Nr", u"Name der Mannschaft", u"Klasse"};
    QLineEdit* heads[3] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        auto* label = new platform::PlainLabel(QString::fromUtf16(headTexts[i]), this);
        label->setBuddy(heads[i]);
        head->addWidget(label, 0, i);
        head->addWidget(heads[i], 1, i);
    }
    head->setColumnStretch(3, 1);
    right->addLayout(head);

    StringGrid2 = new platform::Grid(this);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setAccessibleName(QStringLiteral("Mannschaftsklassen"));
    StringGrid2->setFocusPolicy(Qt::ClickFocus);
    StringGrid2->setFixedSize(200, 130);
    right->addWidget(StringGrid2);

    auto* members = new QGridLayout;
    GroupLabel = new platform::PlainLabel(QStringLiteral("Gruppe"), this);
    members->addWidget(GroupLabel, 0, 0);
    members->addWidget(new platform::PlainLabel(QStringLiteral("StNr"), this), 0, 1);
    for (int i = 0; i < 5; ++i) {
        const QString member = QStringLiteral(" %1").arg(i + 1);
        // Object names alternate through Edit4..Edit13: row i gets Edit(4 + 2i) for the group and
        // Edit(5 + 2i) for the start label, e.g. row 2 gets Edit8 and Edit9.
        GroupEdits[i] = MakeEdit(this, QStringLiteral("Edit%1").arg(4 + 2 * i), QStringLiteral("Gruppe") + member, 1);
        LabelEdits[i] = MakeEdit(this, QStringLiteral("Edit%1").arg(5 + 2 * i), QStringLiteral("StNr") + member, 3);
        nam[i] = MakeDisplay(this, QStringLiteral("nam%1").arg(i + 1), QStringLiteral("Name") + member);
        ver[i] = MakeDisplay(this, QStringLiteral("ver%1").arg(i + 1), QStringLiteral("Verein") + member);
        klas[i] = MakeDisplay(this, QStringLiteral("klas%1").arg(i + 1), QStringLiteral("Klasse") + member);
        GroupEdits[i]->setFixedWidth(45);
        LabelEdits[i]->setFixedWidth(45);
        nam[i]->setMinimumWidth(200);
        ver[i]->setMinimumWidth(180);
        klas[i]->setFixedWidth(40);
        members->addWidget(GroupEdits[i], 1 + i, 0);
        members->addWidget(LabelEdits[i], 1 + i, 1);
        members->addWidget(nam[i], 1 + i, 2);
        members->addWidget(ver[i], 1 + i, 3);
        members->addWidget(klas[i], 1 + i, 4);
    }
    members->setColumnStretch(2, 1);
    members->setColumnStretch(3, 1);
    right->addLayout(members);

    auto* bottom = new QHBoxLayout;
    Vpruef = new QCheckBox(QStringLiteral("Vereinsprüfung aus"), this);
    Vpruef->setObjectName(QStringLiteral("Vpruef"));
    bottom->addWidget(Vpruef);
    bottom->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    bottom->addWidget(Button1);
    right->addStretch(1);
    right->addLayout(bottom);
    layout->addLayout(right, 1);

    FormCreate();
    platform::InstallHelpKey(this, HelpContext);

    // While FormShow sets filling_ and writes the cells, changes of the current cell are ignored,
    // so refilling the list shows no team.
    connect(StringGrid1, &platform::Grid::CurrentCellChanged, this, [this](int col, int row) {
        if (!filling_)
            StringGrid1SelectCell(col, row);
    });
    // A click on the row that is already current shows its team again (after a reopening
    // nothing is shown yet); a press that moved the current cell has shown it already.
    connect(StringGrid1, &QTableWidget::cellPressed, this, [this](int modelRow, int col) {
        // The +1 turns the table's row into the grid row in which team n sits, e.g. row 0 of the
        // table is team 1.
        const int row = modelRow + 1;
        if (!filling_ && row != ShownTeam)
            StringGrid1SelectCell(col, row);
    });
    // The menu opens on a right click anywhere in the list; the delete then acts on the team being
    // edited, not on the cell that was clicked.
    connect(
        StringGrid1, &platform::Grid::RightClickCell, this, [this](int, int) { PopupMenu1->popup(QCursor::pos()); });
    connect(Mloeschen, &QAction::triggered, this, &TeamsWindow::MloeschenClick);
    connect(Button1, &QPushButton::clicked, this, &TeamsWindow::Button1Click);
}

void TeamsWindow::FormCreate()
{
    // The list is read-only; teams are edited only in the fields on the right.
    StringGrid1->SetColCount(3);
    StringGrid1->SetRowCount(TeamRows + 1);
    StringGrid1->SetEditable(false);
    StringGrid1->SetDefaultRowHeight(15);
    const int widths[3] = {20, 150, 30};
    const char* titles[3] = {"Nr", "Mannschaft", "Kl"};
    for (int c = 0; c < 3; ++c) {
        StringGrid1->SetColWidth(c, widths[c]);
        StringGrid1->SetCell(c, 0, QString::fromLatin1(titles[c]));
    }

    // The grid always has a current cell, as the list had; choosing a team is a move to
    // another cell or a click.
    StringGrid1->SetCurrentCell(0, 1);

    // The class table has no title row, so class i sits in row i, counting from 0.
    StringGrid2->SetTitleRow(false);
    StringGrid2->SetColCount(2);
    StringGrid2->SetEditable(false);
    StringGrid2->SetColWidth(0, 30);
    StringGrid2->SetColWidth(1, 150);
    StringGrid2->SetDefaultRowHeight(15);

    TeamEditFields[0] = Edit1;
    TeamEditFields[1] = Edit2;
    TeamEditFields[2] = Edit3;
    for (int i = 0; i < 5; ++i) {
        TeamEditFields[3 + 2 * i] = GroupEdits[i];
        TeamEditFields[4 + 2 * i] = LabelEdits[i];
        MemberNameFields[i] = nam[i];
        MemberClubFields[i] = ver[i];
        MemberClassFields[i] = klas[i];
    }
    // The first 13 stops of the entry order are the team edits, and each gets this window as its
    // event filter; the 14th stop is the club-check box, which gets no filter.
    for (int i = 0; i < 13; ++i) {
        entryOrder_[i] = TeamEditFields[i];
        TeamEditFields[i]->installEventFilter(this);
    }
    entryOrder_[13] = Vpruef;
    // Tab follows the same 14 stops that Enter walks in Edit1KeyPress.
    for (int i = 1; i < 14; ++i)
        setTabOrder(entryOrder_[i - 1], entryOrder_[i]);
}

void TeamsWindow::FormShow()
{
    ResetFieldTracking();

    filling_ = true;
    for (int n = 1; n <= TeamRows; ++n) {
        StringGrid1->SetCell(0, n, IntToText(n));
        StringGrid1->SetCell(1, n, ToQString(Teams[n - 1].Name));
        StringGrid1->SetCell(2, n, ToQString(Teams[n - 1].ClassText));
    }
    filling_ = false;

    ClearTeamFields(0);
    // The group column appears for any GroupCount other than 1.
    const bool groups = GroupCount != 1;
    GroupLabel->setVisible(groups);
    const int rows = TeamRowsInUse();
    for (int i = 0; i < 5; ++i) {
        // Member rows beyond TeamRowsInUse are hidden and disabled, e.g. with 3 rows in use, rows
        // 3 and 4 are gone and Enter skips from the last shown start label to the club-check box.
        const bool used = i < rows;
        GroupEdits[i]->setEnabled(used && groups);
        GroupEdits[i]->setVisible(used && groups);
        for (QLineEdit* e : {LabelEdits[i], nam[i], ver[i], klas[i]})
            e->setVisible(used);
        LabelEdits[i]->setEnabled(used);
    }

    const int classes = std::clamp<int>(TeamClassCount, 0, MaxClassCount);
    StringGrid2->SetRowCount(classes);
    for (int i = 0; i < classes; ++i) {
        // "%3.2d" gives at least two digits in a field three wide, e.g. 5 becomes " 05".
        StringGrid2->SetCell(0, i, QString::asprintf("%3.2d", TeamClassCode[i]));
        StringGrid2->SetCell(1, i, ToQString(TeamClassName[i]));
    }

    BeginTeamEditing();
    Vpruef->setChecked(false);
    StringGrid1->setFocus(Qt::OtherFocusReason);
}

void TeamsWindow::ClearTeamFields(int first)
{
    // With first = 1 the team number stays and everything after it is emptied; a negative first
    // counts as 0. The five display rows are emptied in every case.
    for (int i = std::max(0, first); i < 13; ++i)
        TeamEditFields[i]->setText(QString());
    for (int i = 0; i < 5; ++i)
        ClearMemberDisplay(i);
}

void TeamsWindow::ClearMemberDisplay(int row)
{
    MemberNameFields[row]->setText(QString());
    MemberClubFields[row]->setText(QString());
    MemberClassFields[row]->setText(QString());
}

void TeamsWindow::ShowTeam(int team)
{
    // The fields are filled only if EditedTeam equals team after ShowTeamData has run; otherwise
    // they keep what the caller left in them.
    const TeamView view = ShowTeamData(team);
    if (EditedTeam != team)
        return;
    Edit1->setText(IntToText(team));
    // A team that is not in use shows only its number.
    if (!view.inUse) {
        ClearTeamFields(1);
        return;
    }
    Edit2->setText(view.name);
    Edit3->setText(view.classText);
    for (int i = 0; i < TeamRowsInUse(); ++i) {
        const TeamMemberView& m = view.members[i];
        GroupEdits[i]->setText(m.group);
        // The group is written for every row in use, but the start label and the displays are
        // filled only for rows whose TeamMemberIndex is nonzero.
        if (TeamMemberIndex[i] == 0)
            continue;
        LabelEdits[i]->setText(m.label);
        MemberNameFields[i]->setText(m.name);
        MemberClubFields[i]->setText(m.club);
        MemberClassFields[i]->setText(m.classText);
    }
}

void TeamsWindow::StringGrid1SelectCell(int col, int row)
{
    (void)col;
    // Row 0 is the title row; rows outside 1..99 show nothing.
    if (row < 1 || row > TeamRows)
        return;
    ClearTeamFields(0);
    ShowTeam(row);
}

void TeamsWindow::MloeschenClick()
{
    // Before any team was chosen there is nothing to delete.
    if (!EditedTeamRecord())
        return;
    const platform::Answer answer =
        platform::Messages().Ask(QStringLiteral("Warnung"),
                                 QStringLiteral("Mannschaft %1 wirklich löschen?").arg(EditedTeam),
                                 platform::Buttons::OkCancel,
                                 platform::Icon::Warning);
    if (answer == platform::Answer::Ok) {
        DeleteEditedTeam();
        // Only the name and class cells are emptied; the number column keeps its number.
        StringGrid1->SetCell(1, EditedTeam, QString());
        StringGrid1->SetCell(2, EditedTeam, QString());
        StringGrid1->viewport()->update();
        ClearTeamFields(1);
    }
    // Runs on both answers; with ShownTeam equal to EditedTeam, a later click on that same row
    // does not show it again through the cellPressed handler.
    ShownTeam = EditedTeam;
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TeamsWindow::Edit1Exit()
{
    // An empty or unchanged number does nothing; any other number sets DataModified, even one that
    // is then refused.
    if (Edit1->text().isEmpty() || !Edit1->isModified())
        return;
    DataModified = 1;
    const int n = ReadTeamNumber(Edit1->text());
    // Numbers outside 1..99, as ReadTeamNumber reads them, send the cursor back to Edit1.
    if (n < 1 || n > TeamRows) {
        ShowWarning(QStringLiteral("Ungültige Nummer für Mannschaft"));
        ReturnTo(Edit1);
        return;
    }
    // Typing the number of the team already shown keeps the fields as they are.
    if (n != ShownTeam) {
        ClearTeamFields(1);
        ShowTeam(n);
    }
}

void TeamsWindow::Edit2Enter()
{
    // Fields must be filled in order: a name needs a number first.
    if (Edit1->text().isEmpty()) {
        ShowWarning(QStringLiteral("Bitte erst Nummer für Mannschaft vergeben"));
        ReturnTo(Edit1);
    }
}

void TeamsWindow::Edit2Exit()
{
    if (Edit1->text().isEmpty())
        return;
    // The list cell is taken from the stored record, so it shows the name as stored, not as typed.
    if (StoreTeamName(Edit2->text()))
        StringGrid1->SetCell(1, EditedTeam, ToQString(Teams[EditedTeam - 1].Name));
}

void TeamsWindow::Edit3Enter()
{
    if (Edit1->text().isEmpty()) {
        ShowWarning(QStringLiteral("Bitte erst Nummer für Mannschaft vergeben"));
        ReturnTo(Edit1);
    } else if (Edit2->text().isEmpty()) {
        ShowWarning(QStringLiteral("Bitte erst Namen für Mannschaft vergeben"));
        ReturnTo(Edit2);
    }
}

void TeamsWindow::Edit3Exit()
{
    // A class is stored only once a name exists and the class text was changed.
    if (Edit3->text().isEmpty() || Edit2->text().isEmpty() || !Edit3->isModified())
        return;
    QString stored;
    switch (StoreTeamClass(Edit3->text(), stored)) {
    case TeamClassResult::NoTeam: return;
    case TeamClassResult::Invalid:
        ShowWarning(QStringLiteral("Ungültige Mannschaftsklasse"));
        ReturnTo(Edit3);
        return;
    case TeamClassResult::Stored:
        StringGrid1->SetCell(2, EditedTeam, stored);
        // The stored class text can differ from what was typed; the stored form then replaces it
        // in Edit3.
        if (stored != Edit3->text())
            Edit3->setText(stored);
        return;
    }
}

void TeamsWindow::Edit4Exit(int row)
{
    QLineEdit* group = GroupEdits[row];
    if (Edit3->text().isEmpty() || group->text().isEmpty() || !group->isModified())
        return;
    const MemberGroupResult result = StoreMemberGroup(row, group->text());
    if (result == MemberGroupResult::NoTeam)
        return;
    // Any accepted or refused group empties the member's start label and displays, because the
    // label that was there was entered under the old group.
    ClearMemberDisplay(row);
    LabelEdits[row]->setText(QString());
    if (result == MemberGroupResult::OutOfRange) {
        ShowWarning(QStringLiteral("Gruppen-Nummer außerhalb Bereich"));
        ReturnTo(group);
        return;
    }
    // Clearing the modified flag keeps a later exit without typing from storing the group again.
    group->setModified(false);
}

void TeamsWindow::Edit5Exit(int row)
{
    QLineEdit* label = LabelEdits[row];
    if (Edit2->text().isEmpty())
        return;
    // An empty label is always passed on, so leaving an emptied row can remove the member; a
    // filled label is passed on only when it was changed.
    if (!label->text().isEmpty() && !label->isModified())
        return;
    TeamMemberView shown;
    const MemberResult result =
        EnterTeamMember(row, GroupEdits[row]->text(), label->text(), Vpruef->isChecked(), shown);
    switch (result) {
    case MemberResult::NoTeam: return;
    case MemberResult::Removed: ClearMemberDisplay(row); return;
    case MemberResult::InvalidLabel:
        ShowWarning(QStringLiteral("Ungültige Startnummer"));
        ReturnTo(label);
        return;
    case MemberResult::GroupOutOfRange:
        ShowWarning(QStringLiteral("Gruppen-Nummer außerhalb Bereich"));
        ReturnTo(GroupEdits[row]);
        return;
    case MemberResult::WrongClub:
    case MemberResult::Duplicate:
        // The refused archer's data is filled in before the warning and emptied afterwards by
        // EmptyRefusedRow.
        MemberNameFields[row]->setText(shown.name);
        MemberClubFields[row]->setText(shown.club);
        MemberClassFields[row]->setText(shown.classText);
        ShowWarning(result == MemberResult::WrongClub ? QStringLiteral("Verein falsch")
                                                      : QStringLiteral("Startnummer bereits verwendet"));
        EmptyRefusedRow(row);
        return;
    case MemberResult::Accepted:
        MemberNameFields[row]->setText(shown.name);
        MemberClubFields[row]->setText(shown.club);
        MemberClassFields[row]->setText(shown.classText);
        return;
    }
}

void TeamsWindow::EmptyRefusedRow(int row)
{
    ClearMemberDisplay(row);
    // The cursor goes back to the group field only when more than one group exists; otherwise it
    // goes to the start label.
    const bool groups = GroupCount > 1;
    if (groups)
        GroupEdits[row]->setText(QString());
    LabelEdits[row]->setText(QString());
    ReturnTo(groups ? GroupEdits[row] : LabelEdits[row]);
}

void TeamsWindow::Edit1KeyPress(QLineEdit* edit)
{
    // The next control in entry order that takes input; after the last member row in use
    // that is the club-check box.
    int at = 0;
    // An edit that is not in the entry order leaves at equal to 14, and nothing moves.
    while (at < 14 && entryOrder_[at] != edit)
        ++at;
    // Hidden or disabled stops are skipped, e.g. Enter in the second start label (stop 6) with two
    // rows in use passes over the hidden stops 7..12 and lands on the club-check box (stop 13).
    for (int i = at + 1; i < 14; ++i) {
        QWidget* w = entryOrder_[i];
        if (!w->isHidden() && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

int TeamsWindow::RowOf(QLineEdit* edit, QLineEdit* const (&fields)[5]) const
{
    for (int i = 0; i < 5; ++i)
        if (fields[i] == edit)
            return i;
    // -1 means the edit is not in this array.
    return -1;
}

void TeamsWindow::FieldEntered(QLineEdit* edit)
{
    entered_ = edit;
    if (edit == Edit2)
        Edit2Enter();
    else if (edit == Edit3)
        Edit3Enter();
}

void TeamsWindow::FieldLeft(QLineEdit* edit)
{
    if (edit == Edit1) {
        Edit1Exit();
    } else if (edit == Edit2) {
        Edit2Exit();
    } else if (edit == Edit3) {
        Edit3Exit();
    } else if (const int row = RowOf(edit, GroupEdits); row >= 0) {
        Edit4Exit(row);
    } else if (const int r = RowOf(edit, LabelEdits); r >= 0) {
        Edit5Exit(r);
    }
}

bool TeamsWindow::eventFilter(QObject* object, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(object);
    // Objects that are not line edits get the dialog's standard filtering.
    if (!edit)
        return QDialog::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key)) {
            // Enter is consumed here, so it never reaches the dialog's default-button handling.
            Edit1KeyPress(edit);
            return true;
        }
        return false;
    }
    case QEvent::FocusIn:
    // Focus changes are tracked and then still delivered to the edit.
    case QEvent::FocusOut: TrackFieldFocus(edit, event); return false;
    default: return false;
    }
}

void TeamsWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter does not press "OK" and Esc does not close the window.
    if (IsEnterKey(event) || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
