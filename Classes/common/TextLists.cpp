/*
 * Both splitters copy the views forEachPiece hands them into strings of their own, so the lists
 * outlive the text. readLines cuts its bytes itself, as its rules differ over carriage returns and
 * an unended last line.
 */
#include "common/TextLists.h"

namespace text_lists {

std::vector<std::string> splitKeepEmpty(std::string_view text, const Separator& separator) {
    std::vector<std::string> pieces;
    forEachPiece(text, separator, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::vector<std::string> splitDropEmpty(std::string_view text, const Separator& separator) {
    std::vector<std::string> pieces;
    forEachPiece(text, separator, [&](std::string_view piece) {
        if (!piece.empty()) pieces.emplace_back(piece);
    });
    return pieces;
}

std::vector<std::string> readLines(std::string_view bytes, LineRule rule) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t feed = bytes.find('\n', start);
        if (feed == std::string_view::npos && rule == LineRule::Terminated) break;
        const size_t end = feed == std::string_view::npos ? bytes.size() : feed;
        size_t stop = end;
        // "a\r\r\n" moves stop from 3 back to 1, giving "a".
        if (rule == LineRule::Text) {
            while (stop > start && bytes[stop - 1] == '\r') --stop;
        }
        // A rest of only "\r" shrinks to nothing and adds no line.
        if (feed != std::string_view::npos || stop > start) lines.emplace_back(bytes.substr(start, stop - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace text_lists
