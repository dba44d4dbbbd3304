// The start-notice code: built for printing, read back from a barcode reader.
#include "data/StartCardCode.h"
#include "support/TestSupport.h"

TEST(StartCardCode, DigitsAndCheckDigitOfKnownPlaces)
{
    struct Case {
        int group, target, position;
        const char* seven;
        int check;
    };
    const Case cases[] = {
        {2, 2, 1, "2002021", 7},   // weighted sum 13
        {1, 1, 2, "2001012", 6},   // 14
        {1, 1, 4, "2001014", 0},   // 20: the check digit wraps to 0
        {3, 12, 3, "2003123", 7},  // 23
        {6, 99, 4, "2006994", 0},  // 60
    };
    for (const Case& c : cases) {
        const QString code = StartCardCode(c.group, c.target, c.position);
        EXPECT_EQ(code, QString::fromLatin1(c.seven));
        EXPECT_EQ(Ean8CheckDigit(code), c.check) << c.seven;
        // Every printed code reads back as the place it was made for.
        StartCardPlace place;
        ASSERT_EQ(DecodeStartCard(Ean8Text(code), place), StartCardScan::Ok) << c.seven;
        EXPECT_EQ(place.group, c.group);
        EXPECT_EQ(place.target, c.target);
        EXPECT_EQ(place.position, c.position);
    }
    EXPECT_EQ(Ean8Text(QStringLiteral("2002021")), QStringLiteral("20020217"));
    EXPECT_EQ(Ean8CheckDigit(QStringLiteral("200202")), -1);
    EXPECT_EQ(Ean8CheckDigit(QStringLiteral("20020a1")), -1);
}

TEST(StartCardCode, ScannedTextsAreReadWithoutTheirFirstCharacterAndCheckDigit)
{
    struct Case {
        const char* text;
        StartCardScan expected;
        int group, target, position;
    };
    const Case cases[] = {
        {"20020514", StartCardScan::Ok, 2, 5, 1},
        {"20020518", StartCardScan::Ok, 2, 5, 1},  // the check digit is not looked at
        {"2002051x", StartCardScan::Ok, 2, 5, 1},
        {"90020514", StartCardScan::Ok, 2, 5, 1},    // nor is the first character
        {"2002051", StartCardScan::Ok, 2, 5, 1},     // seven characters are enough
        {"200699412", StartCardScan::Ok, 6, 99, 4},  // beyond the eighth nothing counts
        {"", StartCardScan::BadPlace, 0, 0, 0},
        {"200205", StartCardScan::BadPlace, 0, 0, 0},    // taken early after a Backspace: 205
        {"02002051", StartCardScan::BadPlace, 0, 0, 0},  // a stray key before the code: 200205
        {"20O20517", StartCardScan::BadPlace, 0, 0, 0},  // a letter O ends the number at 0
        {"20070001", StartCardScan::BadPlace, 0, 0, 0},  // group 7
        {"20000011", StartCardScan::BadPlace, 0, 0, 0},  // group 0
        {"20010001", StartCardScan::BadPlace, 0, 0, 0},  // target 00
        {"20010155", StartCardScan::BadPlace, 0, 0, 0},  // position 5
        {"20010100", StartCardScan::BadPlace, 0, 0, 0},  // position 0
    };
    for (const Case& c : cases) {
        StartCardPlace place{9, 9, 9};
        EXPECT_EQ(DecodeStartCard(QString::fromLatin1(c.text), place), c.expected) << c.text;
        if (c.expected == StartCardScan::Ok) {
            EXPECT_EQ(place.group, c.group) << c.text;
            EXPECT_EQ(place.target, c.target) << c.text;
            EXPECT_EQ(place.position, c.position) << c.text;
        } else {
            EXPECT_EQ(place.group, 9) << "a refused code fills in no place: " << c.text;
        }
    }
}
