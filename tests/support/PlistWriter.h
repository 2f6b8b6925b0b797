#pragma once
#include <string>
#include "texture/PropertyList.h"

namespace tv2test {

// Writes a property-list value as the XML plist that sheet and particle
// tools produce, so fixtures are built as values and stay readable.
std::string writePlist(const engine::PlistValue& value);

// Shorthands for building values.
engine::PlistValue plistString(const std::string& s);
engine::PlistValue plistInt(int v);
engine::PlistValue plistReal(double v);
engine::PlistValue plistBool(bool b);

}  // namespace tv2test
