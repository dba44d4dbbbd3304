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
        {3, 12, 3, "2003123", 7},   // 23
        {6, 99, 4, "2006994", 0},   // 60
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

TEST(StartCardCode, ScannedTextsThatAreNoStartNoticeAreRefused)
{
    struct Case {
        const char* text;
        StartCardScan expected;
    };
    const Case cases[] = {
        {"", StartCardScan::NotEightDigits},
        {"200205", StartCardScan::NotEightDigits},     // taken too early after a Backspace
        {"200205112", StartCardScan::NotEightDigits},  // nine digits
        {"2002051 ", StartCardScan::NotEightDigits},
        {"20O20517", StartCardScan::NotEightDigits},   // a letter O
        {"-2002051", StartCardScan::NotEightDigits},
        {"50021014", StartCardScan::WrongPrefix},      // a shop article's EAN-8
        {"02002051", StartCardScan::WrongPrefix},      // a stray key before the code
        {"20020518", StartCardScan::BadCheckDigit},
        {"20020216", StartCardScan::BadCheckDigit},
        {"20070000", StartCardScan::BadPlace},         // group 7 (check digit fits)
        {"20000000", StartCardScan::BadPlace},         // group 0
        {"20010000", StartCardScan::BadPlace},         // target 00
        {"20010050", StartCardScan::BadPlace},         // position 5
        {"20010100", StartCardScan::BadPlace},         // position 0
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.text);
        // Give the range cases a fitting check digit so that only the range is wrong.
        if (c.expected == StartCardScan::BadPlace)
            text = Ean8Text(text.left(7));
        StartCardPlace place{9, 9, 9};
        EXPECT_EQ(DecodeStartCard(text, place), c.expected) << c.text;
        EXPECT_EQ(place.group, 9) << "a refused code fills in no place: " << c.text;
    }
}
