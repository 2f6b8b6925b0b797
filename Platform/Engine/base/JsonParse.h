#pragma once
#include <picojson.h>

#include <stdexcept>
#include <string>

namespace engine {

// picojson::parse for text from outside (replies, stored and downloaded
// files). picojson throws std::overflow_error for a number beyond the double
// range ("1e400"), which would end the process; here it is a parse error like
// any other: *err is set, out is null and the position returned is first.
template <class Iter>
Iter parseJson(picojson::value& out, const Iter& first, const Iter& last, std::string* err) {
    try {
        return picojson::parse(out, first, last, err);
    } catch (const std::overflow_error&) {
        out = picojson::value();
        if (err) *err = "number out of range";
        return first;
    }
}

// The whole text as one value; the error text, empty on success.
inline std::string parseJson(picojson::value& out, const std::string& text) {
    std::string err;
    parseJson(out, text.begin(), text.end(), &err);
    return err;
}

}  // namespace engine
