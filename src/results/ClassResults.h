#pragma once
// Ranked result list of one individual class, and the ranking key and place rule that the
// team results, the final bracket and the certificate files share.
#include "data/Records.h"
#include "output/ListOutput.h"

#include <compare>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// Ranking key: total, then hits, then the two extra counts, all descending. The numbers are
// compared by value (the list's fixed text widths hold totals to 9999 and sums to 999; a
// larger number still ranks by its value and is printed with all its digits).
struct ResultKey {
    int64_t total = 0;
    int64_t hits = 0;
    int64_t countA = 0;
    int64_t countB = 0;
    auto operator<=>(const ResultKey&) const = default;
};

// The archer's key. With 3D scoring over two rounds the counts are replaced by the second
// round's score and the first round's count A.
ResultKey MakeResultKey(const ArcherRecord& archer);
// Total, hits and the two counts of an archer; counts follow the two-round 3D rule.
int64_t ArcherTotal(const ArcherRecord& archer);

// Places of keys sorted in descending order: equal keys share a place, the next different
// key takes its position (1, 1, 3).
void AssignPlaces(const ResultKey keys[], int n, int places[]);
// Sorts the keys in descending order, their record indexes along with them, and returns
// their places as AssignPlaces gives them.
std::vector<int> RankKeys(std::vector<ResultKey>& keys, std::vector<int>& index);

extern const ListLayout ClassResultLayout;
extern const ListLayout ClassResultCourierLayout;
extern const ListLayout ClassResultTitleLayout;

// The three parts above the hits, count A / count B and total columns.
std::wstring ClassCountsHeading();

// While one lives, PrintClassResults takes the places of its class from it instead of reading
// every place of the listed groups again, so that a run over all classes reads each place
// once. The tournament data and the group choice must not change while it lives.
class ClassPlacesIndex {
public:
    ClassPlacesIndex();
    ~ClassPlacesIndex();
    ClassPlacesIndex(const ClassPlacesIndex&) = delete;
    ClassPlacesIndex& operator=(const ClassPlacesIndex&) = delete;
    // The scored places of the listed groups with this class number, in group and place order.
    const std::vector<int>& Places(int classCode) const;

private:
    std::unordered_map<int, std::vector<int>> byClass;
    const ClassPlacesIndex* previous;
};

// printf's format of a row on the screen, or on paper and in the list file: the columns of
// the list set each row as this format would.
std::wstring ClassResultRowFormat(bool screen);

// Writes the list of the class `classCode` into an output the caller has opened (and put
// the list header into). marker is ' ' or '*'. Always returns 0.
int PrintClassResults(const wchar_t* className, int classCode, const wchar_t* distanceText, wchar_t marker);
