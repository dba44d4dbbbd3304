// A tournament opened, created or written through a symbolic link at its name is the file
// the link leads to, as an editor saves through a link: its lock, backups, check-in journal
// and every save lie beside that file and write it, the link stays a link, nothing is made
// beside the link, and a second ZORMEK (a process of its own) that reaches the file by any
// name finds it open.
#include "TournamentCommandsFixture.h"
#include "data/AttendanceLog.h"
#include "main/OldFormatConversion.h"
#include "support/OldFormatFiles.h"
#include "support/OtherProgram.h"

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

using testsupport::Boxes;
using testsupport::ReadBytes;
using testsupport::StateForOtherProgram;

namespace {

const QString HeldElsewhere = QStringLiteral("HeldElsewhere");

QString OpenElsewhereText(const QString& name)
{
    return QStringLiteral("Das Turnier %1 ist bereits in einem anderen ZORMEK geöffnet. Beenden Sie ZORMEK dort oder "
                          "öffnen Sie dort ein anderes Turnier, bevor Sie es hier öffnen.")
        .arg(name);
}
QString WriteElsewhereText(const QString& name)
{
    return QStringLiteral("Das Turnier %1 ist bereits in einem anderen ZORMEK geöffnet. Beenden Sie ZORMEK dort oder "
                          "öffnen Sie dort ein anderes Turnier, bevor Sie hier unter diesem Namen speichern.")
        .arg(name);
}
QString OwnFileText(const QString& name)
{
    return QStringLiteral("Die Datei %1 gehört zum geöffneten Turnier. Bitte wählen Sie einen anderen Namen.").arg(name);
}

// Everything a folder holds, hidden files included, in the order of the names.
std::string NamesIn(const QString& folder)
{
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
        .join(u' ')
        .toStdString();
}

// What a symbolic link at `path` holds; empty when none stands there.
QString LinkText(const QString& path)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return length > 0 ? QFile::decodeName(QByteArray(text, length)) : QString();
}

// A symbolic link: its name in the test's folder and its target as written into it. A target
// that starts with '/' is taken from the test's folder (and written as an absolute path).
// "turniere" is the share that holds Kreis.td8, "Desktop" a folder of the user's own.
struct Link {
    const char* name;
    const char* target;
};

struct LinkCase {
    const char* id;
    std::vector<Link> links;
    const char* opened;  // the name the tournament is reached by
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.id; }

const LinkCase LinkCases[] = {
    {"LinkOnTheDesktop", {{"Desktop/Kreis.td8", "/turniere/Kreis.td8"}}, "Desktop/Kreis.td8"},
    {"AliasBesideIt", {{"turniere/Alias.td8", "/turniere/Kreis.td8"}}, "turniere/Alias.td8"},
    {"RelativeLink", {{"Desktop/Kreis.td8", "../turniere/Kreis.td8"}}, "Desktop/Kreis.td8"},
    {"ChainOfTwoLinks",
     {{"turniere/Alias.td8", "Kreis.td8"}, {"Desktop/Alias.td8", "../turniere/Alias.td8"}},
     "Desktop/Alias.td8"},
};

// "Kreis" lies in the share, "Erst" is the tournament open here.
class TournamentLinksTest : public TournamentCommandsTest {
protected:
    void Prepare() override
    {
        TournamentCommandsTest::Prepare();
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Desktop")));
        root = QFileInfo(dir.path()).canonicalFilePath();
        share = root + QStringLiteral("/turniere");
        desktop = root + QStringLiteral("/Desktop");
        kreis = share + QStringLiteral("/Kreis.td8");
        Create(QStringLiteral("Kreis"));
        Create(QStringLiteral("Erst"));
        erst = TournamentFilePath;
        Boxes().Clear();
    }

    QString At(const char* name) const { return root + u'/' + QString::fromUtf8(name); }
    void MakeLinks(const std::vector<Link>& links)
    {
        for (const Link& link : links) {
            const QString target = QString::fromUtf8(link.target);
            ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Symbolic,
                                              target.startsWith(u'/') ? root + target : target, At(link.name)))
                << link.name;
        }
    }
    // Every link holds what it was made with: no save has put a file in its place.
    void ExpectLinksKept(const std::vector<Link>& links)
    {
        for (const Link& link : links) {
            const QString target = QString::fromUtf8(link.target);
            EXPECT_EQ(LinkText(At(link.name)), target.startsWith(u'/') ? root + target : target) << link.name;
        }
    }
    void OpenByName(const QString& path, LoadKind kind = LoadKind::Plain)
    {
        dialogs().answers.push_back(path);
        LoadTournamentCommand(window, kind);
    }
    // "Letzte Datei" as it stands after the tournament was opened by `path` from its folder.
    void OpenLastFileBy(const QString& path)
    {
        const QFileInfo name(path);
        DataDir = name.absolutePath();
        LastFile = name.completeBaseName() + QStringLiteral(".gr1");
        LoadLastFileCommand(window);
    }
    // A change in memory, saved the way every save of the open tournament is: the file
    // behind the links takes it, and its previous version becomes the ".ts8" beside it.
    void ExpectSaveWritesTheFile(const QString& file)
    {
        const QByteArray before = ReadBytes(file);
        Archers[ArcherIndex(1, 1)].RoundScore[0] += 1000;
        ASSERT_EQ(SaveTournamentFile(TournamentFilePath), 0);
        EXPECT_EQ(ReadBytes(file), TournamentFileBytes());
        EXPECT_EQ(ReadBytes(QFileInfo(file).absolutePath() + u'/' + QFileInfo(file).completeBaseName()
                            + QStringLiteral(".ts8")),
                  before);
    }

    QString root, share, desktop, kreis, erst;
};

class TournamentLinkCaseTest : public TournamentLinksTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TournamentLinkCaseTest, TournamentOpenedThroughALinkIsTheFileItLeadsTo)
{
    const LinkCase& c = GetParam();
    MakeLinks(c.links);
    const QString link = At(c.opened);
    const std::string desktopNames = NamesIn(desktop);
    // The lock goes from Erst to Kreis, and Kreis gets its journal.
    QStringList shareNames = QDir(share).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    shareNames.removeOne(QStringLiteral("Erst.td8.lock"));
    shareNames << QStringLiteral("Kreis.log") << QStringLiteral("Kreis.td8.lock");
    shareNames.sort();

    OpenByName(link);
    ASSERT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(TournamentFilePath, kreis);
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis"));
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(DataDir, share);
    EXPECT_EQ(StateForOtherProgram(kreis), HeldElsewhere);
    EXPECT_EQ(StateForOtherProgram(link), HeldElsewhere);

    // The check-in journal and the save lie beside the file; nothing is made beside a link.
    StartAttendanceLog();
    ASSERT_TRUE(AppendAttendanceRecord(ArcherIndex(1, 2), StatusPresent));
    ExpectSaveWritesTheFile(kreis);
    ExpectLinksKept(c.links);
    EXPECT_EQ(NamesIn(desktop), desktopNames);
    EXPECT_EQ(NamesIn(share), shareNames.join(u' ').toStdString());

    // "Letzte Datei" by the link's name and folder (as an earlier start left it) reaches the
    // same tournament, replays its journal, and names the file from then on.
    OpenByName(erst);
    OpenLastFileBy(link);
    ASSERT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(TournamentFilePath, kreis);
    EXPECT_EQ(window.caption, Title + QStringLiteral("Kreis"));
    EXPECT_EQ(Archers[ArcherIndex(1, 2)].Status, StatusPresent);
    EXPECT_EQ(LastFile, QStringLiteral("Kreis.gr1"));
    EXPECT_EQ(DataDir, share);
    EXPECT_EQ(StateForOtherProgram(link), HeldElsewhere);
    ExpectSaveWritesTheFile(kreis);
    ExpectLinksKept(c.links);
    EXPECT_EQ(NamesIn(desktop), desktopNames);
    shareNames.removeOne(QStringLiteral("Kreis.log"));  // replayed and removed
    EXPECT_EQ(NamesIn(share), shareNames.join(u' ').toStdString());
}

// Another ZORMEK has the file open: no command opens or writes it through a link either,
// and the warning names the tournament's file.
TEST_P(TournamentLinkCaseTest, FileOpenInAnotherZormekIsRefusedThroughALink)
{
    const LinkCase& c = GetParam();
    MakeLinks(c.links);
    const QString link = At(c.opened);
    const testsupport::OtherProgram other(kreis);
    ASSERT_EQ(other.State(), QStringLiteral("Held"));
    const QByteArray kreisBytes = ReadBytes(kreis);
    const std::string desktopNames = NamesIn(desktop), shareNames = NamesIn(share);
    const QString name = QStringLiteral("Kreis.td8");
    const struct {
        const char* what;
        std::function<void()> run;
        QString warning;
    } ways[] = {
        {"Turnierdatei laden", [&] { OpenByName(link); }, OpenElsewhereText(name)},
        {"Letzte Datei", [&] { OpenLastFileBy(link); }, OpenElsewhereText(name)},
        {"Neues Turnier",
         [&] {
             dialogs().answers.push_back(link);
             NewTournamentCommand(window, 1, QStringLiteral("TST"));
         },
         OpenElsewhereText(name)},
        {"Speichern", [&] { EXPECT_FALSE(SaveTournamentCopy(link)); }, WriteElsewhereText(name)},
        {"Turnierart ändern", [&] { EXPECT_FALSE(ChangeTournamentType(QStringLiteral("3"), link)); },
         WriteElsewhereText(name)},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        Boxes().Clear();
        way.run();
        EXPECT_EQ(Boxes().Texts(), QStringList{way.warning});
        EXPECT_EQ(TournamentFilePath, erst);
        EXPECT_EQ(ReadBytes(kreis), kreisBytes);
        EXPECT_EQ(exits, 0);
        ExpectLinksKept(c.links);
        EXPECT_EQ(NamesIn(desktop), desktopNames);
        EXPECT_EQ(NamesIn(share), shareNames);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, TournamentLinkCaseTest, ::testing::ValuesIn(LinkCases),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.id); });

// "Speichern" onto any name of the open tournament's file saves the open tournament, also
// when it was opened through a link.
TEST_F(TournamentLinksTest, CopyOntoALinkToTheOpenTournamentSavesIt)
{
    const std::vector<Link> links = {{"Desktop/Kreis.td8", "../turniere/Kreis.td8"},
                                     {"turniere/Alias.td8", "Kreis.td8"}};
    MakeLinks(links);
    const std::string desktopNames = NamesIn(desktop);
    OpenByName(At("Desktop/Kreis.td8"));
    ASSERT_EQ(TournamentFilePath, kreis);
    for (const char* name : {"turniere/Alias.td8", "turniere/Kreis.td8", "Desktop/Kreis.td8"}) {
        SCOPED_TRACE(name);
        const QByteArray before = ReadBytes(kreis);
        Archers[ArcherIndex(1, 1)].RoundScore[0] += 1000;
        DataModified = 1;
        EXPECT_TRUE(SaveTournamentCopy(At(name)));
        EXPECT_EQ(ReadBytes(kreis), TournamentFileBytes());
        EXPECT_EQ(ReadBytes(share + QStringLiteral("/Kreis.ts8")), before);
        EXPECT_EQ(DataModified, 0);
    }
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(TournamentFilePath, kreis);
    ExpectLinksKept(links);
    EXPECT_EQ(NamesIn(desktop), desktopNames);
}

// A copy and the change of type onto a link write the file it leads to, with its backup
// beside it; a link at a name of the open tournament's own, or one that leads to such a
// name, is refused.
TEST_F(TournamentLinksTest, CopyAndChangeOfTypeWriteTheFileALinkLeadsTo)
{
    testsupport::WriteBytes(At("Desktop/Fremd.td8"), "fremd");
    const std::vector<Link> links = {{"Desktop/Kreis.td8", "../turniere/Kreis.td8"},
                                     {"Desktop/Typ.td8", "../turniere/Kreis.td8"},
                                     {"turniere/Erst.tsa", "../Desktop/Fremd.td8"},
                                     {"Desktop/Sicher.td8", "../turniere/Erst.ts8"}};
    MakeLinks(links);
    const std::string desktopNames = NamesIn(desktop);
    const QByteArray erstBackup = ReadBytes(share + QStringLiteral("/Erst.ts8"));

    QByteArray before = ReadBytes(kreis);
    dialogs().answers.push_back(At("Desktop/Kreis"));
    SaveCopyCommand();
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(ReadBytes(kreis), TournamentFileBytes());
    EXPECT_EQ(ReadBytes(share + QStringLiteral("/Kreis.ts8")), before);
    EXPECT_FALSE(QFileInfo::exists(share + QStringLiteral("/Kreis.td8.lock")));
    EXPECT_EQ(TournamentFilePath, erst);

    const struct {
        const char* chosen;
        const char* refused;  // the name the warning gives
    } ownNames[] = {{"turniere/Erst.tsa", "Erst.tsa"}, {"Desktop/Sicher.td8", "Erst.ts8"}};
    for (const auto& own : ownNames) {
        SCOPED_TRACE(own.chosen);
        Boxes().Clear();
        EXPECT_FALSE(SaveTournamentCopy(At(own.chosen)));
        EXPECT_FALSE(ChangeTournamentType(QStringLiteral("3"), At(own.chosen)));
        EXPECT_EQ(Boxes().Texts(), QStringList(2, OwnFileText(QString::fromUtf8(own.refused))));
        EXPECT_EQ(ReadBytes(At("Desktop/Fremd.td8")), QByteArray("fremd"));
        EXPECT_EQ(ReadBytes(share + QStringLiteral("/Erst.ts8")), erstBackup);
        EXPECT_EQ(exits, 0);
    }

    Boxes().Clear();
    before = ReadBytes(kreis);
    EXPECT_TRUE(ChangeTournamentType(QStringLiteral("3"), At("Desktop/Typ")));
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
    EXPECT_EQ(ReadBytes(share + QStringLiteral("/Kreis.ts8")), before);
    ExpectLinksKept(links);
    EXPECT_EQ(NamesIn(desktop), desktopNames);
    OpenByName(kreis);
    EXPECT_EQ(TournamentTypeNo, 3);
}

// Creating a tournament, loading a backup into its tournament and converting an old-format
// tournament each make the file behind the link the open one.
TEST_F(TournamentLinksTest, EveryWayOfMakingATournamentTheOpenOneTakesTheFileBehindALink)
{
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("alt")));
    testsupport::oldformat::WriteOldFiles(At("alt/turnier"), testsupport::oldformat::MainFile(),
                                          testsupport::oldformat::Group1(), testsupport::oldformat::Group2());
    testsupport::WriteBytes(At("Desktop/Kreis.ts8"), ReadBytes(share + QStringLiteral("/Kreis.ts8")));
    const struct {
        const char* what;
        std::vector<Link> links;
        std::function<void()> run;
        QString file;
    } ways[] = {
        {"Neues Turnier onto a link that leads nowhere yet",
         {{"Desktop/Neu.td8", "../turniere/Neu.td8"}},
         [&] {
             dialogs().answers.push_back(At("Desktop/Neu"));
             NewTournamentCommand(window, 1, QStringLiteral("TST"));
         },
         share + QStringLiteral("/Neu.td8")},
        {"Save-Datei laden beside a link", {{"Desktop/Kreis.td8", "../turniere/Kreis.td8"}},
         [&] { OpenByName(At("Desktop/Kreis.ts8"), LoadKind::Backup); }, kreis},
        {"old-format conversion onto a link",
         {{"Desktop/Alt.td8", "/turniere/Kreis.td8"}},
         [&] {
             dialogs().answers = {At("alt/turnier.tdt"), At("Desktop/Alt")};
             ConvertOldTournamentCommand(window);
         },
         kreis},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        OpenByName(erst);
        MakeLinks(way.links);
        const std::string desktopNames = NamesIn(desktop);
        Boxes().Clear();
        way.run();
        EXPECT_TRUE(Boxes().shown.empty()) << Boxes().Texts().join(u'|').toStdString();
        EXPECT_EQ(TournamentFilePath, way.file);
        EXPECT_TRUE(window.caption.startsWith(Title + QFileInfo(way.file).completeBaseName()))
            << window.caption.toStdString();
        EXPECT_EQ(StateForOtherProgram(At(way.links.front().name)), HeldElsewhere);
        ExpectSaveWritesTheFile(way.file);
        ExpectLinksKept(way.links);
        EXPECT_EQ(NamesIn(desktop), desktopNames);
    }
}

}  // namespace
