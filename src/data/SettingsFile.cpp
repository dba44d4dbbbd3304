#include "data/SettingsFile.h"

#include "data/Globals.h"
#include "data/Text.h"
#include "platform/Files.h"

#include <QSaveFile>
#include <algorithm>
#include <climits>

bool LastFileLineRead = false;

namespace {

const QString SettingsFileName = QStringLiteral("zormek.ini");
// A text value is read like a line of at most 249 characters, its end included.
constexpr int MaxLineRead = 249;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Reads the settings file word by word, the way formatted scanning does.
class Scanner {
public:
    explicit Scanner(const QByteArray& b) : bytes(b) {}

    bool AtEnd() const { return pos >= bytes.size(); }

    void SkipSpace()
    {
        while (pos < bytes.size() && IsSpace(bytes[pos]))
            ++pos;
    }

    QByteArray Word()
    {
        SkipSpace();
        const qsizetype start = pos;
        while (pos < bytes.size() && !IsSpace(bytes[pos]))
            ++pos;
        return bytes.mid(start, pos - start);
    }

    // The integer at the current position (white space skipped first); 0 when there is
    // none, and then nothing is consumed. Saturates at the int range.
    int Int()
    {
        SkipSpace();
        qsizetype p = pos;
        bool negative = false;
        if (p < bytes.size() && (bytes[p] == '+' || bytes[p] == '-')) {
            negative = bytes[p] == '-';
            ++p;
        }
        if (p >= bytes.size() || bytes[p] < '0' || bytes[p] > '9')
            return 0;
        long long value = 0;
        while (p < bytes.size() && bytes[p] >= '0' && bytes[p] <= '9') {
            value = std::min<long long>(value * 10 + (bytes[p] - '0'), static_cast<long long>(INT_MAX) + 1);
            ++p;
        }
        pos = p;
        value = negative ? -value : value;
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }

    // The rest of the line (at most MaxLineRead characters, the line end included), without
    // white space and control characters at either end.
    QString RestOfLine()
    {
        const qsizetype start = pos;
        while (pos < bytes.size() && pos - start < MaxLineRead) {
            if (bytes[pos++] == '\n')
                break;
        }
        QByteArray line = bytes.mid(start, pos - start);
        auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; };
        qsizetype b = 0, e = line.size();
        while (b < e && isTrimmed(line[b]))
            ++b;
        while (e > b && isTrimmed(line[e - 1]))
            --e;
        return FromLatin1(line.mid(b, e - b));
    }

private:
    const QByteArray& bytes;
    qsizetype pos = 0;
};

}  // namespace

QString SettingsFilePath() { return ProgramDir + u'/' + SettingsFileName; }

void ReadSettingsText(const QByteArray& bytes)
{
    Scanner in(bytes);
    while (!in.AtEnd()) {
        const QByteArray word = in.Word();
        if (word == "RINGOPTION") {
            for (int32_t& option : EntryOptions)
                option = in.Int();
        } else if (word == "URKUNDE") {
            CertPlacesPerClass = in.Int();
            CertPlacesPerTeamClass = in.Int();
            CertSeparator = in.Int();
            CertSwapNames = in.Int();
            // The separator picks one of two characters.
            if (CertSeparator < 0 || CertSeparator > 1)
                CertSeparator = 0;
        } else if (word == "AUSGABE") {
            OutputMedium = in.Int();
            if (OutputMedium < MediumScreen || OutputMedium > MediumFile)
                OutputMedium = MediumScreen;
        } else if (word == "LAND") {
            CountryScoring = in.Int();
        } else if (word == "MVOLL") {
            TeamDetailCount = in.Int();
        } else if (word == "AUSSERK") {
            OutOfCompetitionScoring = in.Int();
            if (OutOfCompetitionScoring < 0 || OutOfCompetitionScoring > 1)
                OutOfCompetitionScoring = 0;
        } else if (word == "NETZ") {
            NetworkDir = in.RestOfLine();
        } else if (word == "FONT") {
            ListFont = in.Int();
            // The font picks one of four list fonts.
            if (ListFont < 0 || ListFont > 3)
                ListFont = 1;
        } else if (word == "ZULETZT") {
            LastFile = in.RestOfLine();
            LastFileLineRead = true;
        } else if (word == "DATADIR") {
            DataDir = in.RestOfLine();
        } else if (word == "STIL") {
            StyleIndex = in.Int();
        }
    }
}

QByteArray SettingsFileBytes()
{
    QStringList lines;
    lines << QStringLiteral("RINGOPTION %1 %2 %3 %4 %5")
                 .arg(EntryOptions[0])
                 .arg(EntryOptions[1])
                 .arg(EntryOptions[2])
                 .arg(EntryOptions[3])
                 .arg(EntryOptions[4]);
    lines << QStringLiteral("URKUNDE %1 %2 %3 %4")
                 .arg(CertPlacesPerClass)
                 .arg(CertPlacesPerTeamClass)
                 .arg(CertSeparator)
                 .arg(CertSwapNames);
    lines << QStringLiteral("AUSGABE %1").arg(OutputMedium);
    lines << QStringLiteral("LAND %1").arg(CountryScoring);
    lines << QStringLiteral("MVOLL %1").arg(TeamDetailCount);
    lines << QStringLiteral("AUSSERK %1").arg(OutOfCompetitionScoring);
    lines << QStringLiteral("FONT %1").arg(ListFont);
    lines << QStringLiteral("STIL %1").arg(StyleIndex);
    if (!NetworkDir.isEmpty())
        lines << QStringLiteral("NETZ ") + NetworkDir;
    lines << QStringLiteral("ZULETZT ") + LastFile;
    lines << QStringLiteral("DATADIR ") + DataDir;
    return ToLatin1Strict(lines.join(QStringLiteral("\r\n")));
}

void WriteSettingsFile()
{
    // Never rewritten in place (not even in a folder we may not create files in): a full
    // disk or a stop in the middle would leave neither the earlier settings nor the new ones.
    QSaveFile file(SettingsFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(SettingsFileBytes());
    platform::CommitDurably(file);
}
