/*
 * Turns a PlistValue tree into XML plist text and offers small constructors for such values.
 * writePlist() adds the prologue and the closing tag around a recursive write(), which appends to
 * a single output string. Numbers travel as text with a type tag, so the text chosen at
 * construction is what appears in the file.
 */
#include "PlistWriter.h"

#include <cstdio>

namespace tv2test {
namespace {

// Works character by character, so the ampersand of an entity just added is not escaped again:
// "a<b&c" becomes "a&lt;b&amp;c". Quotes can stay, since the result is used only as element text.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            default: out += c;
        }
    }
    return out;
}

// indent counts nesting levels of four spaces; containers call back with one level more for their
// contents.
void write(const engine::PlistValue& v, int indent, std::string* out) {
    using T = engine::PlistValue::Type;
    const std::string pad(static_cast<size_t>(indent) * 4, ' ');
    switch (v.type()) {
        case T::Null: break;
        case T::String: *out += pad + "<string>" + escape(v.asString()) + "</string>\n"; break;
        case T::Integer: *out += pad + "<integer>" + v.asString() + "</integer>\n"; break;
        case T::Real: *out += pad + "<real>" + v.asString() + "</real>\n"; break;
        case T::Boolean: *out += pad + (v.asBool() ? "<true/>\n" : "<false/>\n"); break;
        case T::Date: *out += pad + "<date>" + v.asString() + "</date>\n"; break;
        case T::Data: *out += pad + "<data>" + v.asString() + "</data>\n"; break;
        case T::Array:
            *out += pad + "<array>\n";
            for (const auto& item : v.asArray()) write(item, indent + 1, out);
            *out += pad + "</array>\n";
            break;
        case T::Dictionary:
            *out += pad + "<dict>\n";
            // The key is padded by four extra spaces to line up with its value, which is written
            // one level deeper.
            for (const auto& kv : v.asDictionary()) {
                *out += pad + "    <key>" + escape(kv.first) + "</key>\n";
                write(kv.second, indent + 1, out);
            }
            *out += pad + "</dict>\n";
            break;
    }
}

}  // namespace

std::string writePlist(const engine::PlistValue& value) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    write(value, 0, &out);
    out += "</plist>\n";
    return out;
}

engine::PlistValue plistString(const std::string& s) { return engine::PlistValue::makeString(s); }
engine::PlistValue plistInt(int v) {
    return engine::PlistValue::makeString(std::to_string(v), engine::PlistValue::Type::Integer);
}
engine::PlistValue plistReal(double v) {
    char buffer[32];
    // %g keeps six significant digits and drops trailing zeros: 0.5 gives "0.5", 1234567 gives
    // "1.23457e+06".
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return engine::PlistValue::makeString(buffer, engine::PlistValue::Type::Real);
}
engine::PlistValue plistBool(bool b) { return engine::PlistValue::makeBool(b); }

}  // namespace tv2test
