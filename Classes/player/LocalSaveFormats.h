#pragma once
#include <string>
#include <vector>

// The rules of LocalSaveData's value formats (LocalSaveData::Format), each in
// one place: the text a value is stored as, the value a stored text reads
// as, and the two through the key-value store by name. The key table says
// which rule a name follows; everything that stores one of its names goes
// through here, hand-written accessors and grouped writes included.
namespace local_save {

// Flag: "valid" is true; anything else, or absent, false. False is stored
// as "invalid", not as an empty value.
std::string flagText(bool value);
bool flagValue(const std::string& text);
bool readFlag(const std::string& name);
void writeFlag(const std::string& name, bool value);

// Integer: signed decimal; absent, empty or not a number 0; leading digits
// count ("12x" is 12), beyond int its nearest limit (text_numbers::readInt).
std::string integerText(int value);
int integerValue(const std::string& text);
int readInteger(const std::string& name);
void writeInteger(const std::string& name, int value);

// Text: as given; absent "".
std::string readText(const std::string& name);
void writeText(const std::string& name, const std::string& value);

// IntList: items joined with ","; on reading, empty items are skipped and
// each item is an Integer.
std::string intListText(const std::vector<int>& items);
std::vector<int> intListValue(const std::string& text);
std::vector<int> readIntList(const std::string& name);
void writeIntList(const std::string& name, const std::vector<int>& items);

// IntListTrailing and TextListTrailing: each item followed by ",". Empty
// items stay (an MD5 may be empty, and lists that go by position must keep
// their places); only the piece after the last "," goes when it is empty, so
// a text without the last "," loses nothing. Absent or empty: no items.
std::string intListTrailingText(const std::vector<int>& items);
std::vector<int> intListTrailingValue(const std::string& text);
std::vector<int> readIntListTrailing(const std::string& name);
void writeIntListTrailing(const std::string& name, const std::vector<int>& items);

std::string textListTrailingText(const std::vector<std::string>& items);
std::vector<std::string> textListTrailingValue(const std::string& text);
std::vector<std::string> readTextListTrailing(const std::string& name);
void writeTextListTrailing(const std::string& name, const std::vector<std::string>& items);

// Percent codes for the characters of `escaped` that would break a grouped
// value ("%" among them, so a decoded "%" never starts another code). The
// decoder undoes only those codes (hex digits in either case), so a text
// stored before it was encoded reads as it was.
std::string percentEncode(const std::string& value, const char* escaped);
std::string percentDecode(const std::string& value, const char* escaped);

}  // namespace local_save
