// One tournament in a club's folder that several desks reach through their own mounts of a
// real network share (support/SshfsShare.h): a share that numbers files by their path, shows
// another computer's write a second late and keeps flocks per mount. Every desk is another
// ZORMEK (support/OtherProgram.h) with a computer name of its own, the desks alternating
// between the share's two mounts. Whatever happens, at most one desk holds the tournament:
// it said "Held" and its lock still holds its number ("Kept"); no other one writes to it.
#include "support/OtherProgram.h"
#include "support/SshfsShare.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

using testsupport::OtherProgram;
using testsupport::OtherProgramPlace;
using testsupport::ReadBytes;
using testsupport::SshfsShare;
using testsupport::TakesLock;

namespace {

const QString Held = QStringLiteral("Held");
const QString Kept = QStringLiteral("Kept");
const QString OnOtherComputer = QStringLiteral("HeldOnOtherComputer");

// A lock take that watches an empty lock waits five seconds; one paused on the way longer.
constexpr int TakeMs = 30000;

QString ComputerName(int number) { return QStringLiteral("rechner-%1").arg(number); }

OtherProgramPlace Computer(int number, int pauseAtCall = 0, int pauseMs = 0)
{
    OtherProgramPlace place;
    place.hostName = ComputerName(number).toLatin1();
    place.pauseAtCall = pauseAtCall;
    place.pauseMs = pauseMs;
    return place;
}

// What each desk of one tournament said, for a failure's note.
std::string Said(const std::vector<std::unique_ptr<OtherProgram>>& desks, const QStringList& checks)
{
    QStringList said;
    for (size_t i = 0; i < desks.size(); ++i)
        said << ComputerName(int(i) + 1) + u':' + desks[i]->State() + u'/' + checks.value(qsizetype(i));
    return said.join(u' ').toStdString();
}

// Whether exactly one desk opened the tournament, and that one still holds its lock.
bool OneHolds(const std::vector<std::unique_ptr<OtherProgram>>& desks, const QStringList& checks)
{
    int opened = 0, kept = 0, holding = 0;
    for (size_t i = 0; i < desks.size(); ++i) {
        const bool said = desks[i]->State() == Held, keeps = checks.value(qsizetype(i)) == Kept;
        opened += said;
        kept += keeps;
        holding += said && keeps;
    }
    return opened == 1 && kept == 1 && holding == 1;
}

// Asks every desk whether its lock still holds its number, once all have answered.
QStringList CheckAll(const std::vector<std::unique_ptr<OtherProgram>>& desks)
{
    QStringList checks;
    for (const auto& desk : desks)
        checks << desk->Check();
    return checks;
}

class ShareLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString cannot = SshfsShare::WhyMachineCannot();
        if (!cannot.isEmpty())
            GTEST_SKIP() << cannot.toStdString();
        ASSERT_TRUE(dir.isValid());
        share = std::make_unique<SshfsShare>(dir.path());
        ASSERT_TRUE(share->Ready()) << share->WhyNot().toStdString();
    }

    // A tournament file `name` on the share, as the server holds it.
    QString Tournament(const QString& name)
    {
        const QString path = share->Served() + u'/' + name;
        testsupport::WriteBytes(path, "Turnier");
        return path;
    }
    // The lock of `name` left empty by a ZORMEK that crashed before it wrote a line.
    void LeaveEmptyLock(const QString& name) { testsupport::WriteBytes(Lock(name), {}); }
    QString Lock(const QString& name) const { return share->Served() + u'/' + name + QStringLiteral(".lock"); }
    // `name` as the desk of computer `number` reaches it: computers alternate between mounts.
    QString AtDesk(int number, const QString& name) const { return share->Mount(number - 1) + u'/' + name; }

    // The file calls of an undisturbed lock take of a tournament on the share: of a free
    // one, and of one whose empty lock was left over. Both at once.
    std::pair<QStringList, QStringList> CallsOfTakes()
    {
        const QString free = QStringLiteral("Probe.td8"), left = QStringLiteral("Probe-leer.td8");
        Tournament(free);
        Tournament(left);
        LeaveEmptyLock(left);
        OtherProgram ofFree(AtDesk(1, free), Computer(1), TakesLock::OnGo);
        OtherProgram ofLeft(AtDesk(1, left), Computer(1), TakesLock::OnGo);
        ofFree.Go();
        ofLeft.Go();
        EXPECT_EQ(ofFree.AwaitState(TakeMs), Held);
        EXPECT_EQ(ofLeft.AwaitState(TakeMs), Held);
        return {ofFree.Calls(), ofLeft.Calls()};
    }

    QTemporaryDir dir;
    std::unique_ptr<SshfsShare> share;
};

// A crash left an empty lock; then several desks open the tournament at one moment, half of
// them through each mount. Each watches the empty lock for five seconds; afterwards exactly
// one of them holds the tournament, in every round. The rounds run at once, each on a
// tournament of its own.
TEST_F(ShareLockTest, DesksOpeningAtOnceAfterACrashLeaveOneHolder)
{
    constexpr int Rounds = 3;
    struct Round {
        QString name;
        std::vector<std::unique_ptr<OtherProgram>> desks;
    };
    std::vector<Round> rounds;
    for (const int computers : {2, 20}) {
        for (int round = 0; round < Rounds; ++round) {
            Round r{QStringLiteral("Kreis-%1-%2.td8").arg(computers).arg(round), {}};
            Tournament(r.name);
            LeaveEmptyLock(r.name);
            for (int number = 1; number <= computers; ++number)
                r.desks.push_back(std::make_unique<OtherProgram>(AtDesk(number, r.name), Computer(number), TakesLock::OnGo));
            rounds.push_back(std::move(r));
        }
    }
    for (Round& r : rounds)
        for (auto& desk : r.desks)
            desk->Go();
    for (Round& r : rounds)
        for (auto& desk : r.desks)
            desk->AwaitState(TakeMs);
    for (Round& r : rounds) {
        SCOPED_TRACE(r.name.toStdString());
        const QStringList checks = CheckAll(r.desks);
        EXPECT_TRUE(OneHolds(r.desks, checks)) << Said(r.desks, checks);
        // The other desk is told which computer has it. (Of more desks, those that share a
        // mount see each other's flock, as programs of one computer do: a desk may then find
        // the lock of another desk of its mount, which is still taking it, held on its own.)
        if (r.desks.size() == 2) {
            for (const auto& desk : r.desks) {
                if (desk->State() != Held) {
                    EXPECT_EQ(desk->State(), OnOtherComputer) << Said(r.desks, checks);
                }
            }
        }
        for (auto& desk : r.desks)
            EXPECT_TRUE(desk->End("end"));
        // The holder gave its lock up, and nobody left one behind.
        EXPECT_FALSE(QFileInfo::exists(Lock(r.name)));
    }
}

// A desk pauses at one step of its lock take, at each of its file calls in turn: it stalls
// (a share that hangs) for 4.5 s, the watch of an empty lock nearly over, or for 1 s, or it
// is stopped (a laptop put to sleep) for longer than the watch and then goes on. Meanwhile
// the other desk opens the tournament through the other mount. Afterwards one of the two
// holds it; the other neither opened it nor counts the lock as its own, its save writes
// nothing, and its end leaves the holder's lock. Each case on a tournament of its own, all
// at once.
TEST_F(ShareLockTest, ADeskPausedAtAnyStepOfItsLockTakeLeavesOneHolder)
{
    constexpr int StoppedMs = 6000;  // longer than the watch of an empty lock
    struct Case {
        QString name;
        bool stopped = false;
        QByteArray bytes;
        std::unique_ptr<OtherProgram> paused, other;
        QElapsedTimer pausedFor;
    };
    const auto [callsOfFree, callsOfLeft] = CallsOfTakes();
    std::vector<Case> cases;
    for (const bool emptyLockLeft : {false, true}) {
        const QStringList& calls = emptyLockLeft ? callsOfLeft : callsOfFree;
        ASSERT_FALSE(calls.isEmpty());
        std::printf("NOTE: the lock take %s makes %lld file calls: %s\n",
                    emptyLockLeft ? "of an empty lock left over" : "of a free tournament", qlonglong(calls.size()),
                    qPrintable(calls.join(u' ')));
        for (const int stallMs : {4500, 1000, 0}) {
            for (int call = 1; call <= calls.size(); ++call) {
                Case c;
                c.name = QStringLiteral("Kreis-%1-%2-%3-%4.td8")
                             .arg(emptyLockLeft ? QStringLiteral("leer") : QStringLiteral("frei"),
                                  stallMs > 0 ? QString::number(stallMs) : QStringLiteral("gestoppt"))
                             .arg(call)
                             .arg(calls[call - 1]);
                c.stopped = stallMs == 0;
                c.bytes = ReadBytes(Tournament(c.name));
                if (emptyLockLeft)
                    LeaveEmptyLock(c.name);
                c.paused = std::make_unique<OtherProgram>(AtDesk(1, c.name), Computer(1, call, stallMs), TakesLock::OnGo);
                c.other = std::make_unique<OtherProgram>(AtDesk(2, c.name), Computer(2), TakesLock::OnGo);
                cases.push_back(std::move(c));
            }
        }
    }
    for (Case& c : cases)
        c.paused->Go();
    // The other desk opens while the first one is paused.
    for (Case& c : cases) {
        EXPECT_TRUE(c.paused->AwaitPause(TakeMs)) << c.name.toStdString() << ": it did not get there";
        c.pausedFor.start();
        c.other->Go();
    }
    for (Case& c : cases)
        c.other->AwaitState(TakeMs);
    for (Case& c : cases) {
        if (c.stopped) {
            ::usleep(useconds_t(std::max<qint64>(0, StoppedMs - c.pausedFor.elapsed()) * 1000));
            c.paused->Resume();
        }
    }
    for (Case& c : cases)
        c.paused->AwaitState(TakeMs);
    for (Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        std::vector<std::unique_ptr<OtherProgram>> desks;
        desks.push_back(std::move(c.paused));
        desks.push_back(std::move(c.other));
        const QStringList checks = CheckAll(desks);
        if (!OneHolds(desks, checks)) {
            ADD_FAILURE() << Said(desks, checks);
            continue;
        }
        OtherProgram& holder = desks[0]->State() == Held ? *desks[0] : *desks[1];
        OtherProgram& refused = desks[0]->State() == Held ? *desks[1] : *desks[0];
        EXPECT_EQ(refused.Save(), QStringLiteral("NotSaved"));
        EXPECT_EQ(ReadBytes(share->Served() + u'/' + c.name), c.bytes);
        EXPECT_TRUE(refused.End("end"));
        EXPECT_EQ(holder.Check(), Kept);
    }
}

// The laptop case: the desk holding the tournament sleeps; the other desk is refused and told
// which computer has it; the organiser deletes the lock by hand, as the warning says to, and
// the other desk opens the tournament. The laptop wakes up: its lock is lost, its save writes
// nothing, its end leaves the other desk's lock, and a third desk is still refused.
TEST_F(ShareLockTest, ALaptopWokenUpAfterItsLockWasDeletedByHandWritesNothing)
{
    const QString name = QStringLiteral("Kreis.td8");
    const QByteArray bytes = ReadBytes(Tournament(name));
    OtherProgram laptop(AtDesk(1, name), Computer(1));
    ASSERT_EQ(laptop.State(), Held);
    laptop.Stop();

    {
        OtherProgram refused(AtDesk(2, name), Computer(2));
        EXPECT_EQ(refused.State(), OnOtherComputer);
        EXPECT_EQ(refused.Computer(), ComputerName(1));
    }
    // Deleted at the other desk, through its mount.
    ASSERT_TRUE(QFile::remove(AtDesk(2, name) + QStringLiteral(".lock")));
    OtherProgram desk(AtDesk(2, name), Computer(2));
    ASSERT_EQ(desk.State(), Held);

    laptop.Resume();
    EXPECT_EQ(laptop.Check(), QStringLiteral("Lost"));
    EXPECT_EQ(laptop.Save(), QStringLiteral("NotSaved"));
    EXPECT_EQ(ReadBytes(share->Served() + u'/' + name), bytes);
    EXPECT_TRUE(laptop.End("end"));
    EXPECT_EQ(desk.Check(), Kept);
    OtherProgram third(AtDesk(3, name), Computer(3));
    EXPECT_EQ(third.State(), OnOtherComputer);
    EXPECT_EQ(third.Computer(), ComputerName(2));
}

}  // namespace
