#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The one cutting of texts into lists and of byte buffers into lines. The
// game's list formats ("1,2,3", "a:b@c:d", saved pairs, CSV lines) all go
// through here; the public splitters of CommonUtils and the file readers
// are rules on top of these.
namespace text_lists {

// What stands between two pieces: a whole text ("," or "//"), or with anyOf
// any one character of a set. An empty separator never matches, so the
// whole text is one piece.
class Separator {
public:
    Separator(std::string_view whole) : _text(whole) {}
    Separator(const char* whole) : _text(whole) {}
    Separator(const std::string& whole) : _text(whole) {}
    static Separator anyOf(std::string_view chars) {
        Separator s(chars);
        s._anyChar = true;
        return s;
    }
    // The first match at or after from, its length in *length; npos for none.
    size_t find(std::string_view text, size_t from, size_t* length) const {
        if (_text.empty()) return std::string_view::npos;
        *length = _anyChar ? 1 : _text.size();
        return _anyChar ? text.find_first_of(_text, from) : text.find(_text, from);
    }

private:
    std::string_view _text;
    bool _anyChar = false;
};

// Calls visit(piece) for every piece between separators, left to right,
// empty ones included: n separators give n + 1 pieces, "" gives one empty
// piece. The pieces view text. A visit that returns bool stops the walk by
// returning false; forEachPiece then returns false too.
template <class Visit>
bool forEachPiece(std::string_view text, const Separator& separator, Visit visit) {
    size_t start = 0;
    size_t length = 0;
    for (;;) {
        const size_t at = separator.find(text, start, &length);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? at : at - start);
        if constexpr (std::is_same_v<std::invoke_result_t<Visit&, std::string_view>, bool>) {
            if (!visit(piece)) return false;
        } else {
            visit(piece);
        }
        if (at == std::string_view::npos) return true;
        start = at + length;
    }
}

// Every piece, empty ones kept ("a,,b" gives "a", "", "b"; "" gives one "").
std::vector<std::string> splitKeepEmpty(std::string_view text, const Separator& separator);
// The non-empty pieces ("a,,b," gives "a", "b"; "" and "," give none).
std::vector<std::string> splitDropEmpty(std::string_view text, const Separator& separator);

// How a byte buffer is cut into lines at line feeds ('\n').
enum class LineRule {
    // Every piece a line feed ends, without it; carriage returns stay and
    // text after the last line feed is dropped.
    Terminated,
    // Lines without their line feed and the carriage returns before it;
    // empty lines between others count, and after the last line feed a rest
    // that is not empty once its carriage returns go is one more line.
    Text,
};
std::vector<std::string> readLines(std::string_view bytes, LineRule rule);

}  // namespace text_lists
