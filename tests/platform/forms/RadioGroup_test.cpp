// The radio group every form builds its choices with: items addressed by position, a click
// reported and a choice made in code not, items replaced while the box is on screen.
#include "platform/qt/RadioGroup.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using platform::RadioGroup;

// Each slot builds its own RadioGroup on the stack, so no choice or item carries over from one
// test to the next. QTEST_MAIN runs the private slots in the order they are declared.
class RadioGroupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void itemsArePositionsWithTheirCaptions()
    {
        RadioGroup group(QStringLiteral("Ausgabemedium"), {"Bildschirm", "Drucker", "Datei"});
        QCOMPARE(group.title(), QStringLiteral("Ausgabemedium"));
        QCOMPARE(group.Count(), 3);
        // A fresh group has no choice, and -1 stands for no item checked.
        QCOMPARE(group.ItemIndex(), -1);
        for (int i = 0; i < 3; ++i) {
            // The id each button holds in the QButtonGroup equals its position, so a clicked
            // button's id can serve directly as the item index.
            QCOMPARE(group.Buttons()->id(group.Item(i)), i);
            // What a screen reader hears is the caption.
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(group.Item(i));
            QVERIFY(button);
            QCOMPARE(button->text(QAccessible::Name), group.Item(i)->text());
        }
        QCOMPARE(group.Item(1)->text(), QStringLiteral("Drucker"));
        // Exclusive means checking one button unchecks the others; the last checks of
        // onlyAClickIsReported depend on this.
        QVERIFY(group.Buttons()->exclusive());
    }

    void onlyAClickIsReported()
    {
        RadioGroup group(QStringLiteral("Gruppenwahl"), {"Aktuelle Gruppe", "Alle Gruppen"});
        group.show();
        // Waits until the window is mapped, so the mouse click below lands on a button that
        // already has its size and place.
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QSignalSpy clicked(&group, &RadioGroup::ItemClicked);

        // A choice made in code leaves the spy at zero, because only a user's click emits
        // ItemClicked.
        group.SetItemIndex(1);
        QCOMPARE(group.ItemIndex(), 1);
        QCOMPARE(clicked.count(), 0);
        // An index without an item changes nothing.
        group.SetItemIndex(2);
        group.SetItemIndex(-1);
        QCOMPARE(group.ItemIndex(), 1);

        // Clicks 6 pixels from the left edge, at half the button's height, so the click falls
        // inside the first button.
        QTest::mouseClick(group.Item(0), Qt::LeftButton, {}, QPoint(6, group.Item(0)->height() / 2));
        QCOMPARE(group.ItemIndex(), 0);
        QCOMPARE(clicked.count(), 1);
        // The signal's first argument is the clicked position, here 0.
        QCOMPARE(clicked.at(0).at(0).toInt(), 0);

        group.ClearChoice();
        QCOMPARE(group.ItemIndex(), -1);
        // Still one choice at a time afterwards.
        group.SetItemIndex(0);
        group.SetItemIndex(1);
        QCOMPARE(group.Item(0)->isChecked(), false);
    }

    void itemsReplacedOnScreenAndOneTakenAway()
    {
        // With no items and a null parent, the group is a top-level window that SetItems must fill
        // while it is on screen.
        RadioGroup group(QStringLiteral("Auswahl des Durchganges"), {}, nullptr);
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        group.SetItems({"1. Durchgang", "2. Durchgang", "3. Durchgang"});
        group.SetItemIndex(2);
        // Replacing the items drops the choice; here the old index 2 also has no item in the new
        // list.
        group.SetItems({"1. Durchgang", "2. Durchgang"});
        QCOMPARE(group.Count(), 2);
        QCOMPARE(group.ItemIndex(), -1);
        // Widgets added to a parent that is already visible stay hidden until they are shown, so
        // this check needs SetItems to show them.
        QVERIFY(group.Item(1)->isVisible());
        QCOMPARE(group.Item(1)->text(), QStringLiteral("2. Durchgang"));

        group.SetItemIndex(1);
        // Removing the chosen item clears the choice instead of moving it to another position.
        group.RemoveItem(1);
        QCOMPARE(group.Count(), 1);
        // For a position at or past Count, Item gives nullptr rather than failing.
        QCOMPARE(group.Item(1), nullptr);
        QCOMPARE(group.ItemIndex(), -1);
    }
};

QTEST_MAIN(RadioGroupTest)
#include "RadioGroup_test.moc"
