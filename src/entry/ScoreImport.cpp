/*
 * Reads a score file piece by piece, parses each piece into up to six fields, maps group, round
 * and start label to an Archers index and writes that round's values there. Lines that name no
 * place are reported. ReadScoreFilePiece handles line ends, Ctrl-Z and the piece limit, while
 * ParseScoreFileLine and its Scanner see only the bytes before a NUL. The tournament file is saved
 * once, after the whole file.
 */
#include "entry/ScoreImport.h"

#include "data/Globals.h"
#include "data/Messages.h"
#include "data/TargetLabels.h"
#include "data/TournamentFile.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"

#include <QFile>
#include <algorithm>
#include <climits>

namespace {

constexpr int PieceLength = 98;
constexpr int LabelLength = 5;
constexpr char CtrlZ = 0x1A;

// Accepts the same six characters as isspace in the C locale, checked without any locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads fields left to right from a byte array it holds by reference, so it must not outlive that
// array. Its position moves only past what a successful read consumed.
class Scanner {
public:
    explicit Scanner(const QByteArray& text) : text_(text) {}

    void SkipSpace()
    {
        while (at_ < text_.size() && IsSpace(text_[at_]))
            ++at_;
    }

    // A decimal integer after white space, saturated at the int range.
    bool Int(int& result)
    {
        SkipSpace();
        qsizetype i = at_;
        bool negative = false;
        if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) {
            negative = text_[i] == '-';
            ++i;
        }
        if (i >= text_.size() || text_[i] < '0' || text_[i] > '9')
            return false;
        long long value = 0;
        while (i < text_.size() && text_[i] >= '0' && text_[i] <= '9') {
            // Capping at INT_MAX + 1 lets "-2147483648" reach INT_MIN after the clamp, while
            // "99999999999" clamps to INT_MAX instead of wrapping.
            value = std::min(value * 10 + (text_[i] - '0'), static_cast<long long>(INT_MAX) + 1);
            ++i;
        }
        at_ = i;
        result = static_cast<int>(
            std::clamp(negative ? -value : value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
        return true;
    }

    // A token without white space, whole; its first `keep` characters are returned.
    bool Token(QString& result, int keep)
    {
        SkipSpace();
        const qsizetype begin = at_;
        while (at_ < text_.size() && !IsSpace(text_[at_]))
            ++at_;
        if (at_ == begin)
            return false;
        // The whole token is consumed even when it is longer than keep. With keep 5, "A12345"
        // returns "A1234", and the next read starts after the whole token.
        result = QString::fromLatin1(text_.mid(begin, std::min<qsizetype>(at_ - begin, keep)));
        return true;
    }

private:
    const QByteArray& text_;
    qsizetype at_ = 0;
};

QByteArray UpToNul(const QByteArray& piece)
{
    const qsizetype nul = piece.indexOf('\0');
    return nul < 0 ? piece : piece.left(nul);
}

}  // namespace

bool ReadScoreFilePiece(QIODevice& device, QByteArray& piece)
{
    piece.clear();
    char c = 0;
    // Example: a 200-byte line gives pieces of 98 bytes, 98 bytes, and the last 4 bytes with their
    // LF.
    while (piece.size() < PieceLength) {
        if (!device.getChar(&c))
            break;
        // Reading the rest of the device makes the next call find the end and return false.
        if (c == CtrlZ) {
            // Nothing after a Ctrl-Z belongs to the file.
            if (device.isSequential())
                device.readAll();
            else
                device.seek(device.size());
            break;
        }
        if (c == '\r') {
            char next = 0;
            // A CR that is not followed by LF stays in the piece as an ordinary byte.
            if (device.peek(&next, 1) == 1 && next == '\n') {
                device.getChar(&next);
                c = '\n';
            }
        }
        piece.append(c);
        if (c == '\n')
            break;
    }
    return !piece.isEmpty();
}

ScoreFileLine ParseScoreFileLine(const QByteArray& piece)
{
    const QByteArray text = UpToNul(piece);
    ScoreFileLine line;
    // An empty text, such as a piece that starts with a NUL, also counts as blank.
    line.blank = std::all_of(text.begin(), text.end(), IsSpace);
    Scanner s(text);
    if (!s.Int(line.group))
        return line;
    line.fields = 1;
    if (!s.Int(line.round))
        return line;
    line.fields = 2;
    if (!s.Token(line.label, LabelLength))
        return line;
    line.fields = 3;
    int* numbers[3] = {&line.score, &line.countA, &line.countB};
    // A missing number keeps 0 and stops the parse; fields tells how many fields were read.
    for (int* n : numbers) {
        if (!s.Int(*n)) {
            *n = 0;
            return line;
        }
        ++line.fields;
    }
    return line;
}

int ScoreLineIndex(const ScoreFileLine& line)
{
    // Group, round and label are required; the three numbers may be missing.
    if (line.fields < 3)
        return 0;
    if (line.group < 1 || line.group > std::min<int>(GroupCount, MaxGroups))
        return 0;
    if (line.round < 1 || line.round > 4)
        return 0;
    const int slot = TargetLabelToSlot(line.label);
    // A valid label beyond the group's archer count is refused. Example: with 8 archers in use,
    // the label of place 9 gives 0.
    const int inUse = std::clamp<int>(GroupArcherCount[line.group - 1], 0, SlotsPerGroup);
    if (slot < 1 || slot > inUse)
        return 0;
    return ArcherIndex(line.group, slot);
}

QString ScoreLineText(const QByteArray& piece)
{
    QByteArray text = UpToNul(piece);
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return QString::fromLatin1(text);
}

ScoreImportReport ImportScoreFile(const QString& path)
{
    ScoreImportReport report;
    QFile file;
    if (!platform::OpenRegularFileForReading(file, path)) {
        FatalError(QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(path));
        return report;
    }
    report.opened = true;

    QByteArray piece;
    while (ReadScoreFilePiece(file, piece)) {
        const ScoreFileLine line = ParseScoreFileLine(piece);
        if (line.blank)
            continue;
        const int index = ScoreLineIndex(line);
        if (index == 0) {
            ++report.refused;
            FatalError(ScoreLineText(piece));
            continue;
        }
        ArcherRecord& a = Archers[index];
        const int r = line.round - 1;
        a.RoundScore[r] = line.score;
        // The file carries no hits, so the round's hits are reset.
        a.RoundHits[r] = 0;
        a.RoundCountA[r] = line.countA;
        a.RoundCountB[r] = line.countB;
        ++report.imported;
    }
    file.close();

    // The file is saved even when no line was imported.
    report.saved = SaveTournamentFile(TournamentFilePath) == 0;
    if (report.saved)
        platform::Messages().Ask(
            QString(), QStringLiteral("Daten gespeichert"), platform::Buttons::Ok, platform::Icon::None);
    return report;
}
