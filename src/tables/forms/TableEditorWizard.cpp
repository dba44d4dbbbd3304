/*
 * The table editor runs as a tabbed wizard whose pages are shown and hidden as the user goes on.
 * The first page picks a table set and an action. "Änderung der Basistabellen" leads to the
 * base-class and distance grids, and OK there writes the grids marked as edited. The other action
 * leads to the type list and then to the three type pages. There, grid rows are copied out with
 * DataRows, changed by the TournamentTypeEdit functions and shown again with SetDataRows. The
 * steps share the global EditorTableSetCode, Edit* values and *GridModified flags. A failed read
 * leaves through LeaveAfterFatal.
 */
#include "tables/forms/TableEditorWizard.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/Text.h"
#include "main/TournamentCommands.h"
#include "platform/MessageBoxes.h"
#include "platform/qt/Grid.h"
#include "platform/qt/Opening.h"
#include "platform/qt/PlainLabel.h"
#include "platform/qt/QtHelp.h"
#include "platform/qt/RadioGroup.h"
#include "tables/TableEditor.h"
#include "tables/TableSets.h"
#include "tables/TournamentTypeEdit.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

using platform::Grid;
using platform::RadioGroup;
using Rows = std::vector<QStringList>;

// Row 0 of every grid holds the headings, so a grid with one row has no data rows. Editable grids
// select cells; read-only grids select whole rows.
Grid* MakeGrid(QWidget* parent, const char* name, const QStringList& headings, bool editable)
{
    auto* g = new Grid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setAccessibleName(QString::fromLatin1(name));
    g->SetColCount(static_cast<int>(headings.size()));
    for (int c = 0; c < headings.size(); ++c)
        g->SetCell(c, 0, headings[c]);
    g->SetRowCount(1);
    // Numbers and distances are narrow; the last column takes the rest.
    for (int c = 0; c + 1 < headings.size(); ++c)
        g->SetColWidth(c, c == 1 ? 200 : 45);
    g->SetEditable(editable);
    g->SetRowSelect(!editable);
    g->SetStretchLastCol(true);
    return g;
}

// autoDefault is off, so a button does not become the dialog's default when it takes focus, and
// Enter in a grid or line edit presses no button. The hint is also the accessible name, which the
// arrow buttons need because their captions are only symbols.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = QString())
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        b->setAccessibleName(hint);
    }
    return b;
}

QLabel* MakeLabel(QWidget* parent, const QString& text)
{
    auto* l = new platform::PlainLabel(text, parent);
    l->setWordWrap(false);
    return l;
}

// Row 0, the headings, is skipped, so index 0 of the result is the first data row, as the
// TournamentTypeEdit functions expect.
Rows DataRows(const Grid* g)
{
    Rows rows;
    for (int r = 1; r < g->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->ColCount(); ++c)
            cells << g->Cell(c, r);
        rows.push_back(cells);
    }
    return rows;
}

// Missing cells are shown empty and extra cells are dropped: a two-cell row in TurnGrid1 gets an
// empty "Dist", and a three-cell row in EklBox loses its third cell.
void SetDataRows(Grid* g, const Rows& rows)
{
    g->SetRowCount(1 + static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < g->ColCount(); ++c)
            g->SetCell(c, r + 1, rows[r].value(c));
    }
}

// The first selected data row, counted from 0 below the heading; -1 when none is selected.
int FirstSelectedRow(const Grid* g)
{
    // The heading row 0 is skipped if the grid reports it as selected; the first data row in the
    // order the grid reports them wins.
    for (int r : g->SelectedRows()) {
        if (r >= 1 && r < g->RowCount())
            return r - 1;
    }
    return -1;
}

}  // namespace

// The seven pages are all created here in a fixed tab order. FormShow then hides all but
// "Tabellensatz", and each step shows only the pages its path needs.
TableEditorWizard::TableEditorWizard(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTurnEditForm"));
    setWindowTitle(QStringLiteral("Tabelleneditor"));
    platform::InstallHelpKey(this, HelpContext);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet5 = new QWidget;
    TabSheet6 = new QWidget;
    TabSheet7 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet4 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("Tabellensatz"));
    PageControl1->addTab(TabSheet5, QStringLiteral("Turnierauswahl"));
    PageControl1->addTab(TabSheet6, QStringLiteral("Basisklassen"));
    PageControl1->addTab(TabSheet7, QStringLiteral("Distanzen"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Allgem. Angaben"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Klassen+Distanzen"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Mannschaften"));

    // "Tabellensatz"
    TabSet = MakeLabel(TabSheet1, QStringLiteral("Auswahl des Tabellensatzes"));
    TurnTab1 = new QListWidget(TabSheet1);
    TurnTab1->setObjectName(QStringLiteral("TurnTab1"));
    TurnTab1->setAccessibleName(TabSet->text());
    TurnTab1->setFont(fixed);
    RadioGroup6 = new RadioGroup(
        QStringLiteral("Aktion"),
        {QString::fromUtf8("Änderung der Basistabellen"), QStringLiteral("Turnierart editieren oder erstellen")},
        TabSheet1,
        2);
    // Weiter5 stays disabled until TurnTab1Click sees a chosen set.
    Weiter5 = MakeButton(TabSheet1, "Weiter5", QStringLiteral("Weiter >"));
    Abbrechen2 = MakeButton(TabSheet1, "Abbrechen2", QStringLiteral("Abbrechen"));
    {
        auto* l = new QVBoxLayout(TabSheet1);
        l->addWidget(TabSet);
        l->addWidget(TurnTab1, 1);
        l->addWidget(RadioGroup6);
        auto* b = new QHBoxLayout;
        b->addStretch();
        b->addWidget(Weiter5);
        b->addWidget(Abbrechen2);
        l->addLayout(b);
    }

    // "Turnierauswahl"
    ListBox2 = new QListWidget(TabSheet5);
    ListBox2->setObjectName(QStringLiteral("ListBox2"));
    ListBox2->setAccessibleName(QStringLiteral("Turnierarten"));
    ListBox2->setFont(fixed);
    Weiter2 = MakeButton(TabSheet5, "Weiter2", QStringLiteral("Weiter >"));
    Abbrechen1 = MakeButton(TabSheet5, "Abbrechen1", QStringLiteral("Abbrechen"));
    {
        auto* l = new QVBoxLayout(TabSheet5);
        auto* headings = new QHBoxLayout;
        QLabel* h1 = MakeLabel(TabSheet5, QStringLiteral("Nr    Bezeichnung des Turniers"));
        QLabel* h2 = MakeLabel(TabSheet5, QStringLiteral("D  Pf    Kl   Ma   S  W  Mw  X"));
        h1->setFont(fixed);
        h2->setFont(fixed);
        // The values begin after the type number and the 34-character name of each line.
        h1->setFixedWidth(QFontMetrics(fixed).horizontalAdvance(QString(38, u' ')) + ListBox2->frameWidth() + 2);
        headings->addWidget(h1);
        headings->addWidget(h2);
        headings->addStretch();
        l->addLayout(headings);
        l->addWidget(ListBox2, 1);
        auto* legends = new QGridLayout;
        const QStringList legendTexts{QString::fromUtf8("D: Durchgänge"),
                                      QStringLiteral("Pf: Pfeile pro Durchgang"),
                                      QStringLiteral("Kl: Anzahl Einzelklassen"),
                                      QStringLiteral("Ma: Anzahl Manschaftsklassen"),
                                      QString::fromUtf8("S: Schützen pro Mannschaft"),
                                      QString::fromUtf8("W: Gewertete Schützen pro Mannschaft"),
                                      QStringLiteral("Mw: Maximalwert eines Pfeiles"),
                                      QStringLiteral("X: Wertung X , 9, 6 oder D")};
        for (int i = 0; i < legendTexts.size(); ++i)
            legends->addWidget(MakeLabel(TabSheet5, legendTexts[i]), i % 4, i / 4);
        l->addLayout(legends);
        l->addWidget(MakeLabel(TabSheet5,
                               QString::fromUtf8("Achtung: Sollen die Tabellenänderungen für ein bereits "
                                                 "erstelltes Turnier gelten, so muss das Turnier über")));
        l->addWidget(MakeLabel(TabSheet5,
                               QString::fromUtf8("´Datei/Weitere Funktionen/ Turn. laden m. Update´ neu "
                                                 "geladen werden, damit die Änderungen wirksam werden")));
        auto* b = new QHBoxLayout;
        b->addStretch();
        b->addWidget(Weiter2);
        b->addWidget(Abbrechen1);
        l->addLayout(b);
    }

    // "Allgem. Angaben"
    Edit1 = new QLineEdit(TabSheet2);
    Edit2 = new QLineEdit(TabSheet2);
    Edit3 = new QLineEdit(TabSheet2);
    Edit4 = new QLineEdit(TabSheet2);
    // Edit1 only shows the set code. SpeichernClick reads Edit2, Edit3 and Edit4 only.
    Edit1->setReadOnly(true);
    Edit1->setEnabled(false);
    Edit3->setMaxLength(EditTypeNameLength);
    // Three characters are enough for the arrows per round. Anything else typed there is refused
    // on save as no whole number.
    Edit4->setMaxLength(3);
    RadioGroup1 = new RadioGroup(QString::fromUtf8("Durchgänge/Runden"), {"1", "2", "3", "4"}, TabSheet2, 4);
    RadioGroup2 = new RadioGroup(
        QStringLiteral("Zusatzwertung"), {"X", "9", "6", "3D DBSV", "16", "7", "ohne (N)"}, TabSheet2, 1);
    RadioGroup3 = new RadioGroup(QString::fromUtf8("Schützen pro Mannschaft"), {"3", "4", "5"}, TabSheet2, 1);
    RadioGroup4 = new RadioGroup(QString::fromUtf8("Gewertete Schützen/Mannschaft"), {"3", "4", "5"}, TabSheet2, 1);
    RadioGroup5 = new RadioGroup(QStringLiteral("Maximaler Pfeilwert"),
                                 {"10   Fitaturnier",
                                  "  9   Amerikarunde",
                                  "11   Amerikarunde spezial",
                                  "15   Waldrunde",
                                  "  6   Feldrunde",
                                  "20   Jagdturnier",
                                  "  5   IFAA"},
                                 TabSheet2,
                                 1);
    RadioGroup5->setFont(fixed);
    {
        auto* l = new QGridLayout(TabSheet2);
        const std::pair<QLineEdit*, QString> edits[] = {{Edit1, QStringLiteral("Tabellensatz")},
                                                        {Edit2, QStringLiteral("Nr.")},
                                                        {Edit3, QStringLiteral("Bezeichnung des Turniers")},
                                                        {Edit4, QStringLiteral("Pfeile pro Runde")}};
        int row = 0;
        for (const auto& [edit, caption] : edits) {
            QLabel* label = MakeLabel(TabSheet2, caption);
            label->setBuddy(edit);
            edit->setAccessibleName(caption);
            l->addWidget(label, row, 0);
            l->addWidget(edit, row++, 1, 1, 2);
        }
        l->addWidget(RadioGroup1, row++, 0, 1, 3);
        l->addWidget(RadioGroup2, row, 0);
        auto* teams = new QVBoxLayout;
        teams->addWidget(RadioGroup3);
        teams->addWidget(RadioGroup4);
        l->addLayout(teams, row, 1);
        l->addWidget(RadioGroup5, row++, 2);
        l->addWidget(
            MakeLabel(TabSheet2, QStringLiteral("Hinweis: Speichern oder Abbrechen auf der Seite \"Mannschaften\"")),
            row,
            0,
            1,
            3);
    }

    // "Klassen+Distanzen"
    TurnGrid1 = MakeGrid(TabSheet3, "TurnGrid1", {"Nr.", "Bezeichnung der Klasse", "Dist"}, true);
    TurnGrid1->SetMultiSelect(true);
    TurnGrid1->setMinimumWidth(330);
    // The lists are written "%4d" without separators: a longer number would run into the
    // one before it. The base tables' numbers have three characters as well.
    TurnGrid1->SetColMaxLength(0, 3);
    TurnGrid1->SetColMaxLength(2, 3);
    // EklBox and DistBox are read-only, with rows filled from the base tables by FillTypeControls.
    // DistBox lists the distance sets whose numbers go into the "Dist" column.
    EklBox = MakeGrid(TabSheet3, "EklBox", {"Nr.", "Bezeichnung"}, false);
    DistBox = MakeGrid(TabSheet3, "DistBox", {"Nr.", "Distanzen"}, false);
    DistBox->setFont(fixed);
    IncludeEkl =
        MakeButton(TabSheet3, "IncludeEkl", QStringLiteral("<"), QString::fromUtf8("Gewählte Klasse anhängen"));
    IncAllEkl = MakeButton(TabSheet3, "IncAllEkl", QStringLiteral("<<"), QString::fromUtf8("Alle Klassen einfügen"));
    ExcludeEkl =
        MakeButton(TabSheet3, "ExcludeEkl", QStringLiteral(">"), QString::fromUtf8("Gewählte Klasse entfernen"));
    ExcAllEkl = MakeButton(TabSheet3, "ExcAllEkl", QStringLiteral(">>"), QString::fromUtf8("Alle Klassen entfernen"));
    MoveUp = MakeButton(TabSheet3, "MoveUp", QString(QChar(0x2191)), QString::fromUtf8("Gewählte Klasse hochschieben"));
    MoveDown =
        MakeButton(TabSheet3, "MoveDown", QString(QChar(0x2193)), QString::fromUtf8("Gewählte Klasse nach unten"));
    // "Klassen+Distanzen" and "Mannschaften" share one arrangement: the type's list on the
    // left, the moving buttons between, the available classes on the right.
    const auto arrange = [](QWidget* page,
                            Grid* typeGrid,
                            const QString& typeHeading,
                            Grid* available,
                            const QString& availableHeading,
                            std::initializer_list<QPushButton*>
                                buttons) {
        auto* l = new QGridLayout(page);
        l->addWidget(MakeLabel(page, typeHeading), 0, 0);
        l->addWidget(MakeLabel(page, availableHeading), 0, 2);
        l->addWidget(typeGrid, 1, 0);
        auto* middle = new QVBoxLayout;
        middle->addStretch();
        for (QPushButton* b : buttons)
            middle->addWidget(b);
        middle->addStretch();
        l->addLayout(middle, 1, 1);
        l->addWidget(available, 1, 2);
        return l;
    };
    {
        QGridLayout* l = arrange(TabSheet3,
                                 TurnGrid1,
                                 QStringLiteral("Klassen und zugehörige Distanzen im Turnier"),
                                 EklBox,
                                 QString::fromUtf8("Noch verfügbare Einzelklassen"),
                                 {IncludeEkl, IncAllEkl, ExcludeEkl, ExcAllEkl, MoveUp, MoveDown});
        l->addWidget(DistBox, 1, 3);
        l->addWidget(
            MakeLabel(TabSheet3, QStringLiteral("Distanz-Nummern bitte links in die Spalte \"Dist\" eintippen")),
            2,
            0,
            1,
            4);
        l->addWidget(MakeLabel(TabSheet3, QStringLiteral("Speichern oder Abbrechen auf der Seite \"Mannschaften\"")),
                     3,
                     0,
                     1,
                     4);
    }

    // "Mannschaften"
    TurnGrid2 = MakeGrid(TabSheet4, "TurnGrid2", {"Nr.", "Bezeichnung"}, false);
    MklBox = MakeGrid(TabSheet4, "MklBox", {"Nr.", "Bezeichnung"}, false);
    IncludeMkl = MakeButton(TabSheet4, "IncludeMkl", QStringLiteral("<"), IncludeEkl->toolTip());
    IncAllMkl = MakeButton(TabSheet4, "IncAllMkl", QStringLiteral("<<"), IncAllEkl->toolTip());
    // The team-class buttons reuse the hints of the class buttons.
    ExcludeMkl = MakeButton(TabSheet4, "ExcludeMkl", QStringLiteral(">"), ExcludeEkl->toolTip());
    ExcAllMkl = MakeButton(TabSheet4, "ExcAllMkl", QStringLiteral(">>"), ExcAllEkl->toolTip());
    MoveUpM = MakeButton(TabSheet4, "MoveUpM", MoveUp->text(), MoveUp->toolTip());
    MoveDownM = MakeButton(TabSheet4, "MoveDownM", MoveDown->text(), MoveDown->toolTip());
    Speichern = MakeButton(TabSheet4, "Speichern", QStringLiteral("Speichern"));
    Abbrechen4 = MakeButton(TabSheet4, "Abbrechen4", QStringLiteral("Abbrechen"));
    {
        QGridLayout* l = arrange(TabSheet4,
                                 TurnGrid2,
                                 QString::fromUtf8("Ausgewählte Mannschaften für die Turnierart"),
                                 MklBox,
                                 QString::fromUtf8("Noch verfügbare Mannschaftsklassen"),
                                 {IncludeMkl, IncAllMkl, ExcludeMkl, ExcAllMkl, MoveUpM, MoveDownM});
        auto* b = new QHBoxLayout;
        b->addStretch();
        b->addWidget(Speichern);
        b->addWidget(Abbrechen4);
        l->addLayout(b, 2, 0, 1, 3);
    }

    // "Basisklassen"
    EklGrid1 = MakeGrid(TabSheet6, "EklGrid1", {"Nr", "Einzelklassen"}, true);
    MklGrid1 = MakeGrid(TabSheet6, "MklGrid1", {"Nr", "Mannschaftsklassen"}, true);
    for (Grid* g : {EklGrid1, MklGrid1}) {
        g->SetColMaxLength(0, 3);
        // The column limits are three characters for numbers and ClassNameSize - 1 characters for
        // names.
        g->SetColMaxLength(1, ClassNameSize - 1);
    }
    Ezufbutt = MakeButton(TabSheet6, "Ezufbutt", QStringLiteral("Einzelklasse"));
    Mzufbutt = MakeButton(TabSheet6, "Mzufbutt", QStringLiteral("Mannschaftskl"));
    Button1 = MakeButton(TabSheet6, "Button1", QStringLiteral("OK"));
    Button2 = MakeButton(TabSheet6, "Button2", QStringLiteral("Abbrechen"));
    {
        auto* l = new QVBoxLayout(TabSheet6);
        auto* grids = new QHBoxLayout;
        grids->addWidget(EklGrid1);
        grids->addWidget(MklGrid1);
        l->addLayout(grids, 1);
        auto* b = new QHBoxLayout;
        b->addWidget(MakeLabel(TabSheet6, QString::fromUtf8("Hinzufügen:")));
        b->addWidget(Ezufbutt);
        b->addWidget(Mzufbutt);
        b->addStretch();
        b->addWidget(Button1);
        b->addWidget(Button2);
        l->addLayout(b);
        l->addWidget(MakeLabel(
            TabSheet6,
            QString::fromUtf8("Nach Hinzufügen werden die Zeilen bei OK intern wieder aufsteigend sortiert")));
    }

    // "Distanzen"
    DistGrid1 = MakeGrid(TabSheet7, "DistGrid1", {"Nr", "d1", "d2", "d3", "d4"}, true);
    DistGrid1->setFont(fixed);
    for (int c = 0; c < 5; ++c) {
        DistGrid1->SetColMaxLength(c, 3);
        DistGrid1->SetColWidth(c, 45);
    }
    // Rows loaded from the file keep their numbers: only the last row's number can be typed.
    DistGrid1->SetCanEdit([this](int col, int row) { return col != 0 || row == DistGrid1->RowCount() - 1; });
    Dzufbutt = MakeButton(TabSheet7, "Dzufbutt", QStringLiteral("Distanz"));
    Button3 = MakeButton(TabSheet7, "Button3", QStringLiteral("OK"));
    Button4 = MakeButton(TabSheet7, "Button4", QStringLiteral("Abbrechen"));
    {
        auto* l = new QVBoxLayout(TabSheet7);
        l->addWidget(DistGrid1, 1);
        auto* b = new QHBoxLayout;
        b->addWidget(MakeLabel(TabSheet7, QString::fromUtf8("Hinzufügen:")));
        b->addWidget(Dzufbutt);
        b->addStretch();
        b->addWidget(Button3);
        b->addWidget(Button4);
        l->addLayout(b);
    }

    // The page control fills the whole dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    resize(900, 560);

    connect(TurnTab1, &QListWidget::itemSelectionChanged, this, &TableEditorWizard::TurnTab1Click);
    connect(Weiter5, &QPushButton::clicked, this, &TableEditorWizard::Weiter5Click);
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, &TableEditorWizard::ListBox2Click);
    connect(Weiter2, &QPushButton::clicked, this, &TableEditorWizard::Weiter2Click);
    connect(IncludeEkl, &QPushButton::clicked, this, &TableEditorWizard::IncludeEklClick);
    connect(IncAllEkl, &QPushButton::clicked, this, &TableEditorWizard::IncAllEklClick);
    connect(ExcludeEkl, &QPushButton::clicked, this, &TableEditorWizard::ExcludeEklClick);
    connect(ExcAllEkl, &QPushButton::clicked, this, &TableEditorWizard::ExcAllEklClick);
    connect(MoveUp, &QPushButton::clicked, this, &TableEditorWizard::MoveUpClick);
    connect(MoveDown, &QPushButton::clicked, this, &TableEditorWizard::MoveDownClick);
    connect(IncludeMkl, &QPushButton::clicked, this, &TableEditorWizard::IncludeMklClick);
    connect(IncAllMkl, &QPushButton::clicked, this, &TableEditorWizard::IncAllMklClick);
    connect(ExcludeMkl, &QPushButton::clicked, this, &TableEditorWizard::ExcludeMklClick);
    connect(ExcAllMkl, &QPushButton::clicked, this, &TableEditorWizard::ExcAllMklClick);
    connect(MoveUpM, &QPushButton::clicked, this, &TableEditorWizard::MoveUpMClick);
    connect(MoveDownM, &QPushButton::clicked, this, &TableEditorWizard::MoveDownMClick);
    connect(Speichern, &QPushButton::clicked, this, &TableEditorWizard::SpeichernClick);
    connect(Abbrechen4, &QPushButton::clicked, this, &TableEditorWizard::Abbrechen4Click);
    connect(Ezufbutt, &QPushButton::clicked, this, &TableEditorWizard::EzufbuttClick);
    connect(Mzufbutt, &QPushButton::clicked, this, &TableEditorWizard::MzufbuttClick);
    connect(Dzufbutt, &QPushButton::clicked, this, &TableEditorWizard::DzufbuttClick);
    connect(Button1, &QPushButton::clicked, this, &TableEditorWizard::Button1Click);
    // Both base-table pages' OK buttons run Button1Click, so OK on either page writes every edited
    // table of the set.
    connect(Button3, &QPushButton::clicked, this, &TableEditorWizard::Button1Click);
    // Each of these cancels only calls reject; the base-table copies are released in done.
    for (QPushButton* cancel : {Abbrechen1, Abbrechen2, Button2, Button4})
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The flags are cleared in FormShow and read by Button1Click, which writes only tables whose
    // flag is 1.
    connect(EklGrid1, &Grid::CellEdited, this, [] { EklGridModified = 1; });
    connect(MklGrid1, &Grid::CellEdited, this, [] { MklGridModified = 1; });
    connect(DistGrid1, &Grid::CellEdited, this, [] { DistGridModified = 1; });
}

void TableEditorWizard::showEvent(QShowEvent* event)
{
    // The pages are reset only when IsNewOpening reports a new opening of the dialog.
    if (platform::IsNewOpening(event))
        FormShow();
    QDialog::showEvent(event);
}

// accept and reject both end in done, so this also covers the close button and Escape.
void TableEditorWizard::done(int result)
{
    // Every way of closing releases the copies of the base tables.
    FreeBaseTables();
    QDialog::done(result);
}

void TableEditorWizard::ShowPage(QWidget* page, bool shown)
{
    // A hidden tab is also disabled.
    const int i = PageControl1->indexOf(page);
    PageControl1->setTabEnabled(i, shown);
    PageControl1->setTabVisible(i, shown);
}

void TableEditorWizard::LeaveAfterFatal()
{
    // The program ends once this handler is over; the editor goes no further.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

// ------------------------------------------------------------------ first page

void TableEditorWizard::FormShow()
{
    for (QWidget* page : {TabSheet5, TabSheet6, TabSheet7, TabSheet2, TabSheet3, TabSheet4})
        ShowPage(page, false);
    ShowPage(TabSheet1, true);
    PageControl1->setCurrentWidget(TabSheet1);
    {
        // Signals are blocked so clearing the list does not run TurnTab1Click on a selection that
        // is going away.
        const QSignalBlocker block(TurnTab1);
        TurnTab1->clear();
    }
    TurnTab1->setEnabled(true);
    Weiter2->setEnabled(false);
    QStringList sets;
    // The sets that were read are listed even when the read failed, before the editor leaves
    // through LeaveAfterFatal.
    const bool read = ReadTableSetList(sets);
    TurnTab1->addItems(sets);
    EklGridModified = MklGridModified = DistGridModified = 0;
    // The action group starts on "Turnierart editieren oder erstellen" and stays disabled until a
    // set is chosen.
    RadioGroup6->setEnabled(false);
    RadioGroup6->SetItemIndex(1);
    Weiter5->setEnabled(false);
    if (!read)
        LeaveAfterFatal();
}

void TableEditorWizard::TurnTab1Click()
{
    if (TurnTab1->currentRow() < 0 || TurnTab1->selectedItems().isEmpty())
        return;
    RadioGroup6->setEnabled(true);
    Weiter5->setEnabled(true);
}

void TableEditorWizard::Weiter5Click()
{
    const int set = TurnTab1->currentRow();
    // EditorTableSetCodes holds MaxTableSets entries, so a row outside it is ignored.
    if (set < 0 || set >= MaxTableSets)
        return;
    // Item 0 is "Änderung der Basistabellen".
    if (RadioGroup6->ItemIndex() == 0)
        LoadBaseTablesIntoGrids();
    else
        BeginTypeSelection();
}

void TableEditorWizard::BeginTypeSelection()
{
    // The set list is disabled from here on, so EditorTableSetCode cannot change under the later
    // pages.
    TurnTab1->setEnabled(false);
    ShowPage(TabSheet5, true);
    ShowPage(TabSheet1, false);
    {
        const QSignalBlocker block(ListBox2);
        ListBox2->clear();
    }
    ListBox2->setEnabled(true);
    // The chosen row indexes EditorTableSetCodes, filled in the same order as the list by
    // ReadTableSetList.
    EditorTableSetCode = ToQString(EditorTableSetCodes[TurnTab1->currentRow()]);
    QStringList types;
    if (!ReadTournamentTypeList(EditorTableSetCode, types)) {
        LeaveAfterFatal();
        return;
    }
    ListBox2->addItems(types);
    PageControl1->setCurrentWidget(TabSheet5);
}

// ------------------------------------------------------------------ type selection

void TableEditorWizard::ListBox2Click()
{
    if (ListBox2->currentRow() >= 0 && !ListBox2->selectedItems().isEmpty())
        Weiter2->setEnabled(true);
}

void TableEditorWizard::Weiter2Click()
{
    const int item = ListBox2->currentRow();
    // item may equal MaxListedTypes because EditorTypeNumbers has one entry more, holding the
    // number offered for "Neue Turnierart".
    if (item < 0 || item > MaxListedTypes)
        return;
    // Any base-table copies still held are released before LoadTypeForEditing loads the chosen
    // type.
    FreeBaseTables();
    ShowPage(TabSheet1, false);
    ShowPage(TabSheet2, true);
    ShowPage(TabSheet3, true);
    ShowPage(TabSheet4, true);
    ShowPage(TabSheet5, false);
    ShowPage(TabSheet6, false);
    ShowPage(TabSheet7, false);
    // EditTypeNo and EditTableSetCode must be set before LoadTypeForEditing runs, because that
    // call gets the number only as its argument.
    EditTypeNo = EditorTypeNumbers[item];
    SetText(EditTableSetCode, EditorTableSetCode);
    if (!LoadTypeForEditing(EditTypeNo)) {
        LeaveAfterFatal();
        return;
    }
    FillTypeControls();
    PageControl1->setCurrentWidget(TabSheet2);
}

void TableEditorWizard::FillTypeControls()
{
    Edit1->setText(ToQString(EditTableSetCode));
    Edit2->setText(QString::number(EditTypeNo));
    Edit3->setText(ToQString(EditTypeName));
    Edit4->setText(QString::number(EditArrowsPerRound));
    const TypeChoices choices = LoadedTypeChoices();
    // NoChoice clears a group and KeepChoice leaves it as it was. Example: a loaded round count of
    // 0 clears "Durchgänge/Runden", and a team size of 7 chooses "5".
    const auto show = [](RadioGroup* group, int position) {
        if (position == NoChoice)
            group->ClearChoice();
        else if (position != KeepChoice)
            group->SetItemIndex(position);
    };
    show(RadioGroup1, choices.rounds);
    show(RadioGroup3, choices.teamSize);
    show(RadioGroup4, choices.teamScored);
    show(RadioGroup2, choices.extraScoring);
    show(RadioGroup5, choices.maxArrowValue);

    // The five grids are filled from LoadedTypeRows. Any earlier contents are replaced, because
    // SetDataRows resets the row count.
    const TypePageRows rows = LoadedTypeRows();
    SetDataRows(DistBox, rows.distances);
    SetDataRows(EklBox, rows.availableClasses);
    SetDataRows(TurnGrid1, rows.classes);
    SetDataRows(MklBox, rows.availableTeamClasses);
    SetDataRows(TurnGrid2, rows.teamClasses);
}

// ------------------------------------------------------------------ classes of the type

void TableEditorWizard::IncludeOne(Grid* from, Grid* to, const TypeListKind& kind)
{
    // The type grid's open editor is committed first, so a "Dist" value still being typed is part
    // of the rows. Otherwise SetDataRows would overwrite it.
    to->CommitEditor();
    Rows available = DataRows(from);
    Rows type = DataRows(to);
    // When nothing is selected or the list is full, both grids stay as they were.
    if (!IncludeClassRow(kind, available, type, FirstSelectedRow(from)))
        return;
    SetDataRows(to, type);
    SetDataRows(from, available);
    from->setFocus();
}

void TableEditorWizard::IncludeAll(Grid* from, Grid* to, const TypeListKind& kind)
{
    to->CommitEditor();
    Rows available = DataRows(from);
    Rows type = DataRows(to);
    IncludeAllClassRows(kind, available, type);
    SetDataRows(to, type);
    SetDataRows(from, available);
}

void TableEditorWizard::ExcludeOne(Grid* from, Grid* to)
{
    // Here `from` is the type grid, so its pending edit is committed before its rows are read.
    from->CommitEditor();
    Rows type = DataRows(from);
    Rows available = DataRows(to);
    if (!ExcludeClassRow(type, available, FirstSelectedRow(from)))
        return;
    SetDataRows(to, available);
    SetDataRows(from, type);
    from->setFocus();
}

void TableEditorWizard::ExcludeAll(Grid* from, Grid* to)
{
    from->CommitEditor();
    Rows type = DataRows(from);
    Rows available = DataRows(to);
    ExcludeAllClassRows(type, available);
    SetDataRows(to, available);
    SetDataRows(from, type);
}

void TableEditorWizard::MoveRow(Grid* grid, int step)
{
    grid->CommitEditor();
    std::vector<int> selected;
    // Grid rows count the heading, so each is shifted down by one. A selected heading becomes -1,
    // which MoveClassRow skips.
    for (int r : grid->SelectedRows())
        selected.push_back(r - 1);
    Rows rows = DataRows(grid);
    const int moved = MoveClassRow(rows, selected, step);
    if (moved < 0)
        return;
    SetDataRows(grid, rows);
    // The current cell and the selection follow the moved row, turned back into a grid row by
    // adding one. So pressing the button again moves the same row on.
    grid->SetCurrentCell(std::max(grid->CurrentCol(), 0), moved + 1);
    grid->SelectRow(moved + 1);
}

void TableEditorWizard::IncludeEklClick() { IncludeOne(EklBox, TurnGrid1, TypeClassList); }

void TableEditorWizard::IncAllEklClick() { IncludeAll(EklBox, TurnGrid1, TypeClassList); }

void TableEditorWizard::ExcludeEklClick() { ExcludeOne(TurnGrid1, EklBox); }

void TableEditorWizard::ExcAllEklClick() { ExcludeAll(TurnGrid1, EklBox); }

void TableEditorWizard::MoveUpClick() { MoveRow(TurnGrid1, -1); }

void TableEditorWizard::MoveDownClick() { MoveRow(TurnGrid1, 1); }

void TableEditorWizard::IncludeMklClick() { IncludeOne(MklBox, TurnGrid2, TypeTeamClassList); }

void TableEditorWizard::IncAllMklClick() { IncludeAll(MklBox, TurnGrid2, TypeTeamClassList); }

void TableEditorWizard::ExcludeMklClick() { ExcludeOne(TurnGrid2, MklBox); }

void TableEditorWizard::ExcAllMklClick() { ExcludeAll(TurnGrid2, MklBox); }

void TableEditorWizard::MoveUpMClick() { MoveRow(TurnGrid2, -1); }

void TableEditorWizard::MoveDownMClick() { MoveRow(TurnGrid2, 1); }

void TableEditorWizard::SpeichernClick()
{
    // Only TurnGrid1 can hold an open editor; TurnGrid2 is read-only.
    TurnGrid1->CommitEditor();
    const TypedTypeValues typed{Edit2->text(),
                                Edit3->text(),
                                Edit4->text(),
                                {RadioGroup1->ItemIndex(),
                                 RadioGroup2->ItemIndex(),
                                 RadioGroup3->ItemIndex(),
                                 RadioGroup4->ItemIndex(),
                                 RadioGroup5->ItemIndex()}};
    switch (SaveEditedType(typed, DataRows(TurnGrid1), DataRows(TurnGrid2))) {
    case SaveTypeResult::TypeNoNotANumber:
        ShowConversionError(Edit2->text());
        Edit2->setFocus();
        break;
    case SaveTypeResult::ArrowsNotANumber:
        ShowConversionError(Edit4->text());
        Edit4->setFocus();
        break;
    // The range warning has already been shown by SaveEditedType; only the focus moves.
    case SaveTypeResult::TypeNoOutOfRange: Edit2->setFocus(); break;
    // The distance warning has been shown; the class page is brought up so the "Dist" cells can be
    // corrected.
    case SaveTypeResult::WrongDistanceNo: PageControl1->setCurrentWidget(TabSheet3); break;
    case SaveTypeResult::Saved:
        FreeBaseTables();
        accept();
        break;
    case SaveTypeResult::NotWritten: break;  // the type file is as it was; the edits stay for another try
    }
}

void TableEditorWizard::Abbrechen4Click()
{
    FreeBaseTables();
    reject();
}

// ------------------------------------------------------------------ base tables

void TableEditorWizard::LoadBaseTablesIntoGrids()
{
    // The type list is read first. A missing type file leaves the editor before any page changes.
    EditorTableSetCode = ToQString(EditorTableSetCodes[TurnTab1->currentRow()]);
    baseTypeList_.clear();
    if (!ReadTournamentTypeList(EditorTableSetCode, baseTypeList_)) {
        LeaveAfterFatal();
        return;
    }
    TurnTab1->setEnabled(false);
    ShowPage(TabSheet6, true);
    ShowPage(TabSheet7, true);
    ShowPage(TabSheet1, false);
    PageControl1->setCurrentWidget(TabSheet6);
    const std::pair<Grid*, BaseTable> grids[] = {
        {EklGrid1, BaseTable::Classes}, {MklGrid1, BaseTable::TeamClasses}, {DistGrid1, BaseTable::Distances}};
    for (const auto& [grid, table] : grids) {
        Rows rows;
        // A failed read stops the loop, so later grids stay unfilled while the editor leaves.
        if (!ReadBaseTableRows(table, EditorTableSetCode, rows)) {
            LeaveAfterFatal();
            return;
        }
        SetDataRows(grid, rows);
        // The number column is fixed once the loaded rows are shown; AddBaseRow unfixes it for a
        // new row.
        grid->SetFixedCols(1);
    }
}

void TableEditorWizard::AddBaseRow(Grid* grid, const QString& warning)
{
    // RowCount includes the heading row, so each base grid holds at most 198 data rows.
    if (grid->RowCount() >= 199) {
        ShowWarning(warning);
        return;
    }
    // The open editor is committed before the row count changes, so a value still being typed is
    // kept.
    grid->CommitEditor();
    grid->SetRowCount(grid->RowCount() + 1);
    for (int c = 0; c < grid->ColCount(); ++c)
        grid->SetCell(c, grid->RowCount() - 1, QString());
    // Unfixing the number column lets the new row's number be typed. In DistGrid1, SetCanEdit
    // still allows a number only in the last row.
    grid->SetFixedCols(0);
    grid->SetCurrentCell(0, grid->RowCount() - 1);
    grid->setFocus();
}

void TableEditorWizard::EzufbuttClick() { AddBaseRow(EklGrid1, QStringLiteral("Maximalzahl Klassen erreicht")); }

void TableEditorWizard::MzufbuttClick() { AddBaseRow(MklGrid1, QStringLiteral("Maximalzahl Klassen erreicht")); }

void TableEditorWizard::DzufbuttClick() { AddBaseRow(DistGrid1, QStringLiteral("Maximalzahl Distanzen erreicht")); }

void TableEditorWizard::Button1Click()
{
    const std::tuple<Grid*, BaseTable, int32_t*> grids[] = {{EklGrid1, BaseTable::Classes, &EklGridModified},
                                                            {MklGrid1, BaseTable::TeamClasses, &MklGridModified},
                                                            {DistGrid1, BaseTable::Distances, &DistGridModified}};
    for (const auto& [grid, table, modified] : grids) {
        // Every grid's editor is committed before anything is written. If any commit fails, no
        // table is written and the dialog stays open.
        if (!grid->CommitEditor())
            return;
    }
    for (const auto& [grid, table, modified] : grids) {
        if (*modified != 1)
            continue;
        Rows rows = DataRows(grid);
        // Tables are written in the order classes, team classes, distances. A failed write closes
        // the dialog, while tables written before it stay written.
        if (!WriteBaseTableRows(table, EditorTableSetCode, rows)) {
            reject();
            return;
        }
        // The rows are shown again as WriteBaseTableRows left them.
        SetDataRows(grid, rows);
    }
    accept();
}
