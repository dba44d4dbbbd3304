#include "platform/FileIdentity.h"
#include "platform/Files.h"
#include "support/FileCallsDouble.h"
#include "support/NonRegularFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::FileCallsDouble;
using testsupport::FileCallsState;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(FilesTest, RenameNoReplaceMovesOnlyToAFreeName)
{
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        SCOPED_TRACE(fs.name);
        FileCallsDouble calls;
        fs.PlayOn(FileCallsDouble::state);
        const QString from = Path("neu"), to = Path("ziel");
        QFile::remove(to);

        // Target missing: the file moves and keeps its bytes.
        WriteBytes(from, "new bytes");
        EXPECT_TRUE(platform::RenameNoReplace(from, to));
        EXPECT_FALSE(QFile::exists(from));
        EXPECT_EQ(ReadBytes(to), QByteArray("new bytes"));

        // Target exists: nothing moves and neither file changes.
        WriteBytes(from, "newer bytes");
        EXPECT_FALSE(platform::RenameNoReplace(from, to));
        EXPECT_EQ(ReadBytes(from), QByteArray("newer bytes"));
        EXPECT_EQ(ReadBytes(to), QByteArray("new bytes"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

        // A missing source is no rename either.
        QFile::remove(from);
        EXPECT_FALSE(platform::RenameNoReplace(from, Path("frei")));
        EXPECT_FALSE(QFile::exists(Path("frei")));
    }
}

TEST_F(FilesTest, RenameNoReplaceFallsBackOnlyWhenTheFileSystemLacksTheCall)
{
    FileCallsDouble calls;
    WriteBytes(Path("neu"), "bytes");
    // A real error of the rename (not "unsupported") is not retried another way.
    FileCallsDouble::state.renameNoReplace = EACCES;
    EXPECT_FALSE(platform::RenameNoReplace(Path("neu"), Path("ziel")));
    EXPECT_EQ(FileCallsDouble::state.calls, QStringList{"noreplace neu ziel"});

    // Without RENAME_NOREPLACE: a hard link, then the old name goes.
    FileCallsDouble::state = {};
    FileCallsDouble::state.renameNoReplace = EINVAL;
    EXPECT_TRUE(platform::RenameNoReplace(Path("neu"), Path("ziel")));
    EXPECT_EQ(FileCallsDouble::state.calls, (QStringList{"noreplace neu ziel", "link neu ziel", "unlink neu"}));
    EXPECT_FALSE(QFile::exists(Path("neu")));

    // A hard link that fails for a reason other than the file system (here: the disk)
    // leaves both files as they were.
    WriteBytes(Path("neu"), "more");
    QFile::remove(Path("ziel"));
    FileCallsDouble::state = {};
    FileCallsDouble::state.renameNoReplace = EINVAL;
    FileCallsDouble::state.link = ENOENT;
    EXPECT_FALSE(platform::RenameNoReplace(Path("neu"), Path("ziel")));
    EXPECT_EQ(ReadBytes(Path("neu")), QByteArray("more"));
    EXPECT_FALSE(QFile::exists(Path("ziel")));
}

TEST_F(FilesTest, NewFileIsMadeAtItsNameOrBesideWhatElseStandsThere)
{
    FileCallsDouble calls;
    QString made;
    // A free name, and a regular file left there by a writer that was stopped.
    for (const char* left : {"", "left by a stopped writer"}) {
        SCOPED_TRACE(left);
        QFile::remove(Path("neu.tmp"));
        if (*left)
            WriteBytes(Path("neu.tmp"), left);
        FileCallsDouble::state.calls.clear();
        EXPECT_EQ(platform::WriteNewFile(Path("neu.tmp"), "new bytes", made), platform::NewFileResult::Written);
        EXPECT_EQ(made, Path("neu.tmp"));
        EXPECT_EQ(ReadBytes(made), QByteArray("new bytes"));
        EXPECT_EQ(FileCallsDouble::state.calls.last(), QStringLiteral("fsync neu.tmp"));
    }
    // Anything else stays as it is and gets no byte; the file takes a name of its own.
    QFile::remove(Path("neu.tmp"));
    for (const testsupport::NonRegularFile& special : testsupport::NonRegularFiles) {
        SCOPED_TRACE(special.name);
        ASSERT_TRUE(testsupport::MakeNonRegularFile(special.kind, Path("neu.tmp")));
        platform::NewFileResult result{};
        EXPECT_TRUE(testsupport::RunsWithoutBlocking(
            Path("neu.tmp"), [&] { result = platform::WriteNewFile(Path("neu.tmp"), "new bytes", made); }));
        EXPECT_EQ(result, platform::NewFileResult::Written);
        EXPECT_TRUE(made.startsWith(Path("neu.tmp.")));
        EXPECT_EQ(ReadBytes(made), QByteArray("new bytes"));
        EXPECT_FALSE(QFileInfo(Path("neu.tmp")).isFile());
        QFile::remove(made);
        testsupport::RemoveNonRegularFile(Path("neu.tmp"));
    }
    // A file that cannot be made, written or synced: nothing is left.
    const struct {
        int FileCallsState::*call;
        platform::NewFileResult result;
    } faults[] = {{&FileCallsState::open, platform::NewFileResult::NotCreated},
                  {&FileCallsState::write, platform::NewFileResult::NotWritten},
                  {&FileCallsState::fsyncFile, platform::NewFileResult::NotWritten}};
    for (const auto& fault : faults) {
        FileCallsDouble::state = {};
        FileCallsDouble::state.*fault.call = ENOSPC;
        EXPECT_EQ(platform::WriteNewFile(Path("neu.tmp"), "new bytes", made), fault.result);
        EXPECT_TRUE(made.isEmpty());
        EXPECT_TRUE(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    }
}

TEST_F(FilesTest, SecondNameKeepsTheFileUnderItsFirstName)
{
    for (const testsupport::FileSystemKind& fs : testsupport::FileSystemKinds) {
        SCOPED_TRACE(fs.name);
        FileCallsDouble calls;
        fs.PlayOn(FileCallsDouble::state);
        QFile::remove(Path("datei.ts8"));
        WriteBytes(Path("datei.td8"), "file");
        EXPECT_EQ(platform::KeepUnderSecondName(Path("datei.td8"), Path("datei.ts8")), platform::SecondName::Given);
        EXPECT_EQ(ReadBytes(Path("datei.td8")), QByteArray("file"));
        EXPECT_EQ(ReadBytes(Path("datei.ts8")), QByteArray("file"));

        // A name that is taken keeps what it holds. (A new file, as every writer makes one:
        // a hard link shares the bytes of the old one.)
        QFile::remove(Path("datei.td8"));
        WriteBytes(Path("datei.td8"), "newer file");
        EXPECT_EQ(platform::KeepUnderSecondName(Path("datei.td8"), Path("datei.ts8")), platform::SecondName::NameTaken);
        EXPECT_EQ(ReadBytes(Path("datei.ts8")), QByteArray("file"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (QStringList{"datei.td8", "datei.ts8"}));

        // A disk that fails the link or the copy: nothing is made.
        QFile::remove(Path("datei.ts8"));
        FileCallsDouble::state.link = fs.linkError ? fs.linkError : EIO;
        FileCallsDouble::state.fsyncFile = EIO;
        EXPECT_EQ(platform::KeepUnderSecondName(Path("datei.td8"), Path("datei.ts8")), platform::SecondName::Failed);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"datei.td8"});
    }
}

TEST_F(FilesTest, SyncReportsDiskErrorsAndPassesFileSystemsThatCannotSync)
{
    const struct {
        int error;
        bool synced;
    } cases[] = {{0, true}, {EIO, false}, {ENOSPC, false}, {EINVAL, true}, {EOPNOTSUPP, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        FileCallsDouble calls;
        FileCallsDouble::state.fsyncFile = c.error;
        FileCallsDouble::state.fsyncFolder = c.error;
        QFile file(Path("datei"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        EXPECT_EQ(platform::SyncFile(file), c.synced);
        EXPECT_EQ(platform::SyncFolderOf(Path("datei")), c.synced);
        EXPECT_EQ(FileCallsDouble::state.calls, (QStringList{"fsync datei", "fsync folder"}));
    }
    EXPECT_FALSE(platform::SyncFolderOf(Path("fehlt/datei")));
}

TEST_F(FilesTest, CommitDurablySyncsTheBytesBeforeAndTheFolderAfterTheRename)
{
    // At a symbolic link QSaveFile replaces the file the link leads to, in that file's folder
    // (and makes it there when the link leads nowhere yet); that folder is the one to sync.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ASSERT_TRUE(QFile::link(elsewhere.filePath("liste.lst"), Path("link.lst")));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("neu.lst"), Path("nowhere.lst")));
    const struct {
        const char* what;
        QString name, file;
        bool fileThere;
    } cases[] = {
        {"a file", Path("liste.lst"), Path("liste.lst"), true},
        {"a link to a file in another folder", Path("link.lst"), elsewhere.filePath("liste.lst"), true},
        {"a link to no file yet in another folder", Path("nowhere.lst"), elsewhere.filePath("neu.lst"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fileThere)
            WriteBytes(c.file, "old");
        FileCallsDouble calls;
        QSaveFile file(c.name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("new");
        ASSERT_TRUE(platform::CommitDurably(file));
        EXPECT_EQ(ReadBytes(c.file), QByteArray("new"));
        // The temporary file is synced (while the old file is still in place), then the folder.
        ASSERT_EQ(FileCallsDouble::state.calls.size(), 2);
        // (Qt keeps the new bytes in an unnamed file until the commit.)
        EXPECT_TRUE(FileCallsDouble::state.calls[0].startsWith("fsync "));
        EXPECT_NE(FileCallsDouble::state.calls[0], QStringLiteral("fsync liste.lst"));
        EXPECT_NE(FileCallsDouble::state.calls[0], QStringLiteral("fsync folder"));
        EXPECT_EQ(FileCallsDouble::state.calls[1], QStringLiteral("fsync folder"));
        EXPECT_EQ(FileCallsDouble::state.foldersSynced, QStringList{QFileInfo(c.file).canonicalPath()});
    }
    EXPECT_TRUE(QFileInfo(Path("link.lst")).isSymLink());
}

TEST_F(FilesTest, CommitDurablyReplacesNothingWhenTheBytesDoNotReachTheDisk)
{
    FileCallsDouble calls;
    FileCallsDouble::state.fsyncFile = EIO;
    WriteBytes(Path("liste.lst"), "old");
    QSaveFile file(Path("liste.lst"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("new");
    EXPECT_FALSE(platform::CommitDurably(file));
    EXPECT_EQ(ReadBytes(Path("liste.lst")), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"liste.lst"});

    // A folder that cannot be synced after the rename is reported as well.
    FileCallsDouble::state = {};
    FileCallsDouble::state.fsyncFolder = EIO;
    QSaveFile again(Path("liste.lst"));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write("new");
    EXPECT_FALSE(platform::CommitDurably(again));
}

TEST_F(FilesTest, OpenRegularFileForReadingRefusesEverythingButARegularFileAtOnce)
{
    WriteBytes(Path("plain"), "bytes");
    QFile plain;
    ASSERT_TRUE(platform::OpenRegularFileForReading(plain, Path("plain")));
    EXPECT_EQ(plain.readAll(), QByteArray("bytes"));

    // A FIFO without a writer would block a plain open for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const QString& path : {Path("fifo"), Path("folder"), Path("missing"), QString("/dev/null")}) {
        SCOPED_TRACE(path.toStdString());
        QFile file;
        EXPECT_FALSE(platform::OpenRegularFileForReading(file, path));
        EXPECT_FALSE(file.isOpen());
    }

    // A file the user picks may be a link the user made to a file elsewhere.
    ASSERT_TRUE(QFile::link(Path("plain"), Path("link")));
    QFile linked;
    ASSERT_TRUE(platform::OpenRegularFileForReading(linked, Path("link")));
    EXPECT_EQ(linked.readAll(), QByteArray("bytes"));
}

TEST_F(FilesTest, AppendDurablyCreatesOrExtendsOnlyARegularFile)
{
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(platform::AppendDurably(Path("journal"), QByteArray("ab"), round == 0, Path("tournament")));
    EXPECT_EQ(ReadBytes(Path("journal")), QByteArray("abab"));
    // A second name of the file (a backup tool's hard-link snapshot) is no reason to refuse it.
    ASSERT_EQ(::link(QFile::encodeName(Path("journal")).constData(), QFile::encodeName(Path("snapshot")).constData()),
              0);
    EXPECT_TRUE(platform::AppendDurably(Path("journal"), QByteArray("cd"), false, Path("tournament")));
    QFile own;
    ASSERT_TRUE(platform::OpenOwnFileForReading(own, Path("journal"), Path("tournament")));
    EXPECT_EQ(own.readAll(), QByteArray("ababcd"));

    // A FIFO nobody reads would block a plain open for writing for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    for (const QString& path : {Path("fifo"), Path("folder"), QString("/dev/null"), Path("missing/journal")}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(platform::AppendDurably(path, QByteArray("ab"), true, Path("tournament")));
    }
}

// A file the program keeps for itself beside another (the journal beside its tournament) is
// never read or written through a link somebody put at its name, nor when its name is a
// second hard link of the other file.
TEST_F(FilesTest, AnOwnFileIsNeitherReadNorWrittenThroughALinkNorAsTheOtherFile)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString foreign = elsewhere.filePath("fremd"), unmade = elsewhere.filePath("neu");
    const QString other = Path("turnier.td8"), own = Path("turnier.log");
    WriteBytes(foreign, "foreign");
    WriteBytes(other, "tournament");
    const struct {
        const char* what;
        QString target;
        testsupport::LinkKind kind;
    } cases[] = {
        {"link to a file in another folder", foreign, testsupport::LinkKind::Symbolic},
        {"link leading nowhere", unmade, testsupport::LinkKind::Symbolic},
        {"link to the other file", other, testsupport::LinkKind::Symbolic},
        {"hard link of the other file", other, testsupport::LinkKind::Hard},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(testsupport::MakeLink(c.kind, c.target, own));
        EXPECT_FALSE(platform::NothingAt(own));
        QFile file;
        EXPECT_FALSE(platform::OpenOwnFileForReading(file, own, other));
        EXPECT_FALSE(file.isOpen());
        EXPECT_FALSE(platform::AppendDurably(own, QByteArray("ab"), true, other));
        EXPECT_EQ(ReadBytes(foreign), QByteArray("foreign"));
        EXPECT_EQ(ReadBytes(other), QByteArray("tournament"));
        EXPECT_TRUE(platform::NothingAt(unmade));
        ASSERT_TRUE(platform::RemoveFile(own));
    }
    EXPECT_TRUE(platform::NothingAt(own));
}

// The file a tournament's name leads to: links at the name followed one after the other,
// each relative target taken from the folder its link really lies in, the folder as the file
// system names it.
TEST_F(FilesTest, FileBehindLinksIsTheFileTheKernelOpensByThatName)
{
    // root/deep/desk and root/deep/share are real folders; root/Desktop leads to deep/desk;
    // root/share/Kreis.td8 and root/deep/share/Kreis.td8 are two tournaments.
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const auto at = [&](const char* name) { return root + u'/' + QString::fromUtf8(name); };
    for (const char* folder : {"share", "deep/desk", "deep/share"})
        ASSERT_TRUE(QDir(root).mkpath(QString::fromUtf8(folder)));
    WriteBytes(at("share/Kreis.td8"), "Kreis");
    WriteBytes(at("deep/share/Kreis.td8"), "tief");
    WriteBytes(at("deep/desk/Datei.td8"), "Datei");
    const struct {
        const char* name;
        const char* target;
    } links[] = {
        {"Desktop", "deep/desk"},
        {"Absolut.td8", nullptr},  // leads to root/share/Kreis.td8 by its absolute path
        {"Kette.td8", "share/Zwischen.td8"},
        {"share/Zwischen.td8", "Kreis.td8"},
        {"deep/desk/Hoch.td8", "../share/Kreis.td8"},
        {"Fehlt.td8", "share/Neu.td8"},
        {"Kreis1.td8", "Kreis2.td8"},
        {"Kreis2.td8", "Kreis1.td8"},
    };
    for (const auto& link : links)
        ASSERT_TRUE(testsupport::MakeLink(testsupport::LinkKind::Symbolic,
                                          link.target ? QString::fromUtf8(link.target) : at("share/Kreis.td8"),
                                          at(link.name)))
            << link.name;

    const struct {
        const char* what;
        QString path;
        QString file;
    } cases[] = {
        {"plain file", at("share/Kreis.td8"), at("share/Kreis.td8")},
        {"nothing at the name", at("share/Neu.td8"), at("share/Neu.td8")},
        {"link by an absolute path", at("Absolut.td8"), at("share/Kreis.td8")},
        {"chain of two relative links", at("Kette.td8"), at("share/Kreis.td8")},
        {"relative target with .. from the link's real folder", at("Desktop/Hoch.td8"), at("deep/share/Kreis.td8")},
        {"link leading nowhere: where its target would be", at("Fehlt.td8"), at("share/Neu.td8")},
        {"loop of links: the name itself", at("Kreis1.td8"), at("Kreis1.td8")},
        {"link in the folder part", at("Desktop/Datei.td8"), at("deep/desk/Datei.td8")},
        {".. after a link in the folder part", at("Desktop/../share/Kreis.td8"), at("deep/share/Kreis.td8")},
        {"no name at all", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = platform::FileBehindLinks(c.path);
        EXPECT_EQ(file.toStdString(), c.file.toStdString());
        // Where a file is there, it is the one the name opens, and no link.
        if (platform::IdentityOf(c.path)) {
            EXPECT_EQ(platform::IdentityOfName(file), platform::IdentityOf(c.path));
        }
    }
}

}  // namespace
