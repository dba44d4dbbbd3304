// The start-notice texts: every field left is taken (also unchanged), the memo keeps its
// 240 characters with each line break counting two, and its breaks are stored as CR LF.
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/forms/StartNoticeTextsDialog.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

// Drives the start-notice texts dialog with real focus changes, key clicks and clipboard pastes,
// then checks what it wrote into a test-owned ListHeader. Before each test, init resets the
// program state and zeroes the header. Open points EditedListHeader at that header before showing
// the form, so the dialog reads and writes only this test's copy. A field is stored when focus
// leaves it, so each check on the header comes after a focus move.
class StartNoticeTextsDialogTest : public QObject {
    Q_OBJECT

    ListHeader header{};

    void Open(StartNoticeTextsDialog& form)
    {
        // Must be set before open(), because the fields are filled from the header when the dialog
        // is shown, as the checks on Edit1 and Memo1 show.
        EditedListHeader = &header;
        form.open();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

private Q_SLOTS:
    void init()
    {
        testsupport::ResetProgramState();
        header = ListHeader{};
    }

    void OkAloneMarksTheTournament()
    {
        CurrentGroup = 3;
        SetText(header.Discipline, QStringLiteral("Halle 18 m"));
        SetText(header.ExtraText, QStringLiteral("Bitte Pfeile\r\nbeschriften"));
        StartNoticeTextsDialog form;
        Open(form);
        QCOMPARE(form.windowTitle(), QString::fromUtf8("Zusatzinformation für Startkarten"));
        QCOMPARE(form.Label5->text(), QStringLiteral("Gruppe 3"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("Halle 18 m"));
        // The stored CR LF appears in the memo as a single line break.
        QCOMPARE(form.Memo1->toPlainText(), QStringLiteral("Bitte Pfeile\nbeschriften"));
        QVERIFY(form.Edit1->hasFocus());
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // Accepting with nothing edited still marks the data as changed.
        QCOMPARE(DataModified, 1);
        QCOMPARE(ToQString(header.Discipline), QStringLiteral("Halle 18 m"));
    }

    void FieldsAreStoredWhenLeft()
    {
        StartNoticeTextsDialog form;
        Open(form);
        form.Edit4->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form.Edit4, QString(50, u'9'));
        form.Memo1->setFocus(Qt::TabFocusReason);
        // Of the 50 nines typed, only 44 reach the header once focus moves to the memo.
        QCOMPARE(ToQString(header.StartTime), QString(44, u'9'));
        QTest::keyClicks(form.Memo1, QStringLiteral("Zeile 1"));
        QTest::keyClick(form.Memo1, Qt::Key_Return);
        QTest::keyClicks(form.Memo1, QStringLiteral("Zeile 2"));
        form.Edit1->setFocus(Qt::TabFocusReason);
        QCOMPARE(ToQString(header.ExtraText), QStringLiteral("Zeile 1\r\nZeile 2"));
    }

    void MemoHoldsTwoHundredFortyWithBreaksCountingTwo()
    {
        StartNoticeTextsDialog form;
        Open(form);
        form.Memo1->setFocus(Qt::TabFocusReason);
        const QString three = QString(60, u'a') + u'\n' + QString(60, u'b') + u'\n' + QString(60, u'c') + u'\n';
        QApplication::clipboard()->setText(three + QString(60, u'd'));
        form.Memo1->paste();
        // Each 60-letter line plus its break counts 62, so 3 × 62 = 186 and only 240 − 186 = 54 of
        // the d's fit.
        QCOMPARE(form.Memo1->toPlainText(), three + QString(54, u'd'));
        // Typing more at the full memo changes nothing.
        QTest::keyClicks(form.Memo1, QStringLiteral("xyz"));
        QTest::keyClick(form.Memo1, Qt::Key_Return);
        QCOMPARE(form.Memo1->toPlainText(), three + QString(54, u'd'));
        form.Edit1->setFocus(Qt::TabFocusReason);
        // 180 letters, 3 CR LF pairs (6) and 54 d's make exactly 240 stored characters.
        QCOMPARE(TextLength(header.ExtraText, 241), size_t(240));
        QVERIFY(ToQString(header.ExtraText).endsWith(QString(54, u'd')));
    }
};

QTEST_MAIN(StartNoticeTextsDialogTest)
#include "StartNoticeTextsDialog_test.moc"
