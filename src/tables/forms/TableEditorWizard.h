#pragma once
// "Tabelleneditor": a wizard over the table sets. The first page picks a set and an action;
// "Turnierart editieren oder erstellen" leads through the type list to the three pages of
// one type (saved with "Speichern" on "Mannschaften"), "Änderung der Basistabellen" to the
// grids of the set's classes, team classes and distance sets (written with "OK").
// The editor changes only files, never the open tournament.
#include "platform/qt/RadioGroup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;
class QTabWidget;
struct TypeListKind;
namespace platform {
class Grid;
}

class TableEditorWizard : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpContext = 960;

    explicit TableEditorWizard(QWidget* parent = nullptr);

    // First page and type list.
    void FormShow();
    void TurnTab1Click();
    void Weiter5Click();
    void BeginTypeSelection();
    void ListBox2Click();
    void Weiter2Click();
    // Classes and team classes of the type.
    void IncludeEklClick();
    void IncAllEklClick();
    void ExcludeEklClick();
    void ExcAllEklClick();
    void MoveUpClick();
    void MoveDownClick();
    void IncludeMklClick();
    void IncAllMklClick();
    void ExcludeMklClick();
    void ExcAllMklClick();
    void MoveUpMClick();
    void MoveDownMClick();
    void SpeichernClick();
    void Abbrechen4Click();
    // Base tables.
    void LoadBaseTablesIntoGrids();
    void EzufbuttClick();
    void MzufbuttClick();
    void DzufbuttClick();
    void Button1Click();

    void done(int result) override;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet5;
    QWidget* TabSheet6;
    QWidget* TabSheet7;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;

    QLabel* TabSet;
    QListWidget* TurnTab1;
    platform::RadioGroup* RadioGroup6;
    QPushButton* Weiter5;
    QPushButton* Abbrechen2;

    QListWidget* ListBox2;
    QPushButton* Weiter2;
    QPushButton* Abbrechen1;

    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    platform::RadioGroup* RadioGroup1;
    platform::RadioGroup* RadioGroup2;
    platform::RadioGroup* RadioGroup3;
    platform::RadioGroup* RadioGroup4;
    platform::RadioGroup* RadioGroup5;

    platform::Grid* TurnGrid1;
    platform::Grid* EklBox;
    platform::Grid* DistBox;
    QPushButton* IncludeEkl;
    QPushButton* IncAllEkl;
    QPushButton* ExcludeEkl;
    QPushButton* ExcAllEkl;
    QPushButton* MoveUp;
    QPushButton* MoveDown;

    platform::Grid* TurnGrid2;
    platform::Grid* MklBox;
    QPushButton* IncludeMkl;
    QPushButton* IncAllMkl;
    QPushButton* ExcludeMkl;
    QPushButton* ExcAllMkl;
    QPushButton* MoveUpM;
    QPushButton* MoveDownM;
    QPushButton* Speichern;
    QPushButton* Abbrechen4;

    platform::Grid* EklGrid1;
    platform::Grid* MklGrid1;
    QPushButton* Ezufbutt;
    QPushButton* Mzufbutt;
    QPushButton* Button1;
    QPushButton* Button2;
    platform::Grid* DistGrid1;
    QPushButton* Dzufbutt;
    QPushButton* Button3;
    QPushButton* Button4;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowPage(QWidget* page, bool shown);
    void FillTypeControls();
    void IncludeOne(platform::Grid* from, platform::Grid* to, const TypeListKind& kind);
    void IncludeAll(platform::Grid* from, platform::Grid* to, const TypeListKind& kind);
    void ExcludeOne(platform::Grid* from, platform::Grid* to);
    void ExcludeAll(platform::Grid* from, platform::Grid* to);
    void MoveRow(platform::Grid* grid, int step);
    void AddBaseRow(platform::Grid* grid, const QString& warning);
    void LeaveAfterFatal();

    QStringList baseTypeList_;  // the set's types, read to check that its type file is there
};
