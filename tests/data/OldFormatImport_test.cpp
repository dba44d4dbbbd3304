// The reader of old-format tournaments (".tdt" with ".grN" group files) on its own: what
// it takes from the bytes into the data model.
#include "data/OldFormatImport.h"

#include "data/Clearing.h"
#include "data/Globals.h"
#include "data/Text.h"
#include "support/OldFormatFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

using testsupport::Boxes;
using namespace testsupport::oldformat;

namespace {

class OldFormatImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testsupport::ResetProgramState();
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("alt"));
        ProgramDir = dir.path();
    }

    // Reads the files as the conversion does: into cleared data, the groups beside the main file.
    int Load(const FileParts& main, const FileParts& g1, const FileParts& g2)
    {
        const QString base = dir.path() + QStringLiteral("/alt/turnier");
        WriteOldFiles(base, main, g1, g2);
        TournamentFilePath = base + QStringLiteral(".tdt");
        TournamentBasePath = base;
        ClearTournamentData();
        return LoadV7Tournament(TournamentFilePath);
    }

    QTemporaryDir dir;
};

TEST_F(OldFormatImportTest, OtherExtraScoringBytesAreTakenAsTheyAre)
{
    FileParts main = MainFile();
    main.Section(5)[4 + 18] = '9';  // the byte after the nine numbers
    ASSERT_EQ(Load(main, Group1(), Group2()), V7Ok);
    EXPECT_EQ(ExtraScoringChar, u'9');
    EXPECT_EQ(Dbsv3dScoring, 0);
}

TEST_F(OldFormatImportTest, TextsThatFillTheirFieldsAreTaken)
{
    FileParts main = MainFile(), g1 = Group1();
    main.Section(11) = ClassTexts(QString(26, u'k'));
    g1.Section(3) = ExtraText(QString(240, u'e'));
    ASSERT_EQ(Load(main, g1, Group2()), V7Ok);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(ToQString(ClassName[0]), QString(26, u'k'));
    EXPECT_EQ(ToQString(GroupHeaders[0].ExtraText), QString(240, u'e'));
}

}  // namespace
