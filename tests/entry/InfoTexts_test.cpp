// Fee grid values, class rows copied back into their fixed fields, and the start notice's
// extra text with its CR LF line breaks.
#include "data/Globals.h"
#include "data/Text.h"
#include "entry/InfoTexts.h"
#include "support/TestSupport.h"

#include <cmath>

namespace {

// LastFeeEntry is cleared so that "#" has no earlier fee to copy within a test.
class InfoTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        LastFeeEntry.clear();
    }
};

// Class codes are three characters wide, zero-filled below 10 with a leading blank. Fees show two
// decimals in at least five characters, and zero fees show as empty.
TEST(InfoTexts, GridCellsOfCodesAndFees)
{
    EXPECT_EQ(ClassCodeCell(5), QStringLiteral(" 05"));
    EXPECT_EQ(ClassCodeCell(12), QStringLiteral(" 12"));
    EXPECT_EQ(ClassCodeCell(123), QStringLiteral("123"));
    EXPECT_EQ(FeeCell(0.0f), QString());
    EXPECT_EQ(FeeCell(7.5f), QStringLiteral(" 7.50"));
    EXPECT_EQ(FeeCell(150.0f), QStringLiteral("150.00"));
}

// LeadingFee reads only a leading plain decimal with a point. A comma ends it ("12,50" gives 12),
// and an exponent is not read ("1e39" gives 1). Words, "inf", "nan" and hex all give 0, and
// leading blanks and zeros are accepted.
TEST(InfoTexts, LeadingFeeTakesOnlyAPlainDecimalNumber)
{
    struct Case {
        const char* text;
        float fee;
    };
    const Case cases[] = {{"12.50", 12.5f},
                          {"12,50", 12.0f},
                          {" 7.5", 7.5f},
                          {"", 0.0f},
                          {"EUR", 0.0f},
                          {"-3", -3.0f},
                          {".5", 0.5f},
                          {"8.", 8.0f},
                          {"inf", 0.0f},
                          {"nan", 0.0f},
                          {"0x10", 0.0f},
                          {"1e39", 1.0f},
                          {" 05", 5.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(LeadingFee(QString::fromLatin1(c.text)), c.fee) << c.text;
    // 26 digits (a name brought in by "#") stay a finite number.
    EXPECT_TRUE(std::isfinite(LeadingFee(QString(26, u'9'))));
}

TEST_F(InfoTextsTest, HashTakesTheLastValueTheGridTook)
{
    // CheckFeeCell replaces "#" by the last value it accepted. Before any value has been accepted,
    // "#" becomes empty.
    QString cell = QStringLiteral("#");
    CheckFeeCell(cell);  // nothing taken yet in this run
    EXPECT_EQ(cell, QString());
    cell = QStringLiteral("12.50");
    CheckFeeCell(cell);
    EXPECT_EQ(LastFeeEntry, QStringLiteral("12.50"));
    cell = QStringLiteral("#");
    CheckFeeCell(cell);
    EXPECT_EQ(cell, QStringLiteral("12.50"));
    EXPECT_EQ(LastFeeEntry, QStringLiteral("12.50"));
}

TEST_F(InfoTextsTest, ClassRowIsCutToItsFields)
{
    const QString longName = QStringLiteral("Recurve Herren Master Lang");  // 26
    ASSERT_EQ(longName.size(), 26);
    // A stray '!' in the last slot of ClassName shows that StoreClassRow rewrites the terminator.
    ClassName[3][ClassNameSize - 1] = u'!';
    // The name is cut to 26 characters and the distance to 15. The fee is read by LeadingFee, so
    // "12,50" is stored as 12.
    StoreClassRow(3, longName + QStringLiteral("XYZ"), longName, QStringLiteral("12,50"));
    EXPECT_EQ(ToQString(ClassName[3]), longName);
    EXPECT_EQ(ClassName[3][ClassNameSize - 1], u'\0');
    EXPECT_EQ(ToQString(ClassDistanceText[3]), longName.left(15));
    EXPECT_FLOAT_EQ(ClassStartFee[3], 12.0f);
    // The neighbours are untouched.
    EXPECT_EQ(ClassDistanceText[4][0], u'\0');
    // ClassTableSize is one past the last class, so this row must be ignored.
    StoreClassRow(ClassTableSize, longName, longName, QStringLiteral("1"));  // no such class: nothing
}

TEST_F(InfoTextsTest, ExtraTextKeepsCrLfAndCountsEachBreakTwice)
{
    ListHeader header{};
    // Line feeds are stored as CR LF in header.ExtraText, and ExtraTextForMemo turns them back
    // into line feeds.
    StoreExtraText(header, QStringLiteral("Zeile 1\nZeile 2"));
    EXPECT_EQ(ToQString(header.ExtraText), QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(ExtraTextForMemo(header), QStringLiteral("Zeile 1\nZeile 2"));
    // Each break counts as two characters, so "ab\ncd" has length 6.
    EXPECT_EQ(ExtraTextLength(QStringLiteral("ab\ncd")), 6);

    // At the limit every character still fits the field.
    const QString full =
        QString(60, u'a') + u'\n' + QString(60, u'b') + u'\n' + QString(60, u'c') + u'\n' + QString(54, u'd');
    ASSERT_EQ(ExtraTextLength(full), ExtraTextLimit);
    StoreExtraText(header, full);
    EXPECT_EQ(ExtraTextForMemo(header), full);
}

}  // namespace
