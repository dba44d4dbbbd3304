#pragma once
// Scores from an external source: the score file (".ed8"), 8-bit text whose lines each set
// one round of one place: "group round label score countA countB", separated by blanks.
// Missing trailing numbers count as 0. The file has no header and no closing line.
#include <QByteArray>
#include <QString>

class QIODevice;

// Reads the next line of a score file into `piece` as the file was meant to be read: a
// CR LF ends a line like a LF, a Ctrl-Z ends the file, and a line longer than 98 characters
// comes in pieces of 98, each counting as a line of its own. The piece keeps its LF.
// False at the end of the file.
bool ReadScoreFilePiece(QIODevice& device, QByteArray& piece);

struct ScoreFileLine {
    bool blank = false;  // nothing but white space
    int fields = 0;      // how many of the six fields were read, in order, before one failed
    int group = 0;
    int round = 0;
    QString label;  // the first five characters of the start label at most
    int score = 0;
    int countA = 0;
    int countB = 0;
};

// Reads the fields of one line. Numbers are read with saturation, so that a long number
// cannot wrap around to a valid small one; the text after a NUL byte is not read.
ScoreFileLine ParseScoreFileLine(const QByteArray& piece);

// The Archers index a line writes to, or 0 when it names no place in use: group 1 to
// GroupCount, a start label of a place 1 to the group's GroupArcherCount, round 1 to 4.
int ScoreLineIndex(const ScoreFileLine& line);

// The line as a "Fehler" box shows it: its bytes as characters, without its line end.
QString ScoreLineText(const QByteArray& piece);

struct ScoreImportReport {
    bool opened = false;
    int imported = 0;  // lines written into the records
    int refused = 0;   // lines reported as naming no place
    bool saved = false;
};

// Imports the score file at `path` into the records and saves the tournament file. A file
// that cannot be opened, or is no regular file (a FIFO, socket, device or folder), is
// reported through FatalError ("Die Datei ... wurde nicht gefunden.") and nothing is
// imported. Each line that names no place is reported through FatalError with its text and
// the other lines are still imported; a line of white space only is passed over. Each
// imported line sets that round's score and two counts of its place and clears its hits;
// status, entered total and DataModified stay as they are. After the file, the tournament
// file is saved and "Daten gespeichert" confirmed (only when the save succeeded: a failed
// save has given its own "Fehler" box).
ScoreImportReport ImportScoreFile(const QString& path);
