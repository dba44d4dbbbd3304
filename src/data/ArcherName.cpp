/*
 * Splits an archer's name into surname and first name and builds the turned form from them. It
 * works on a copy of at most 40 units and writes each result as a NUL-terminated text.
 */
#include "data/ArcherName.h"

#include "data/Text.h"

#include <cstring>
#include <string>

void SplitArcherName(char16_t* turned, char16_t* firstName, char16_t* surname, const char16_t* name)
{
    // A name is at most 40 characters; the outputs hold 41 units each.
    const std::u16string text(name, TextLength(name, 40));
    // Example: "Meier, Anna" has a comma, so it is split there. The surname is "Meier", the first
    // name " Anna" loses its one leading blank, and turned is "Anna Meier".
    const char16_t sep = text.find(u',') != std::u16string::npos ? u',' : u' ';

    size_t begin = 0;
    while (begin < text.size() && text[begin] == sep)
        ++begin;
    size_t end = text.find(sep, begin);
    if (end == std::u16string::npos)
        end = text.size();
    const std::u16string sur = text.substr(begin, end - begin);
    // A separator as the last character, as in "Meier,", gives no first name, and turned is then
    // just "Meier".
    const bool hasFirst = end < text.size() && end + 1 < text.size();

    std::u16string first;
    std::u16string turn;
    if (hasFirst) {
        first = text.substr(end + 1);
        if (!first.empty() && first[0] == u' ')
            first.erase(0, 1);
        while (!first.empty() && first.back() == u' ')
            first.pop_back();
        turn = first + u' ';
    }
    // The surname can only be empty when the text is empty or all separators, and then turned is
    // left empty as well.
    if (!sur.empty())
        turn += sur;
    else
        turn.clear();

    auto put = [](char16_t* dst, const std::u16string& s) {
        std::memcpy(dst, s.data(), s.size() * sizeof(char16_t));
        dst[s.size()] = 0;
    };
    put(firstName, first);
    put(turned, turn);
    put(surname, sur);
}
