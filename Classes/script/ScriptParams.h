#pragma once
#include <string>
#include <vector>

#include "script/Script.h"

namespace script_params {

// Parameter n (from 1) of a command's "param=" list; "0" (not given) beyond it.
struct Params {
    std::vector<std::string> values;
    explicit Params(const std::string& text) : values(CScript::getParams(text)) {}
    std::string operator()(size_t n) const { return CScript::paramAt(values, n - 1); }
    static bool given(const std::string& value) { return value != "0"; }
};

}  // namespace script_params
