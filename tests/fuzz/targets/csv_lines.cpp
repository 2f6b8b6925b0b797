// A CSV file read from an archive or a download, split into lines by both
// splitters the game uses: _drv::csv_to_lines (line feeds, the carriage
// returns before one dropped, the unfinished last line kept unless empty) and
// CommonUtils::getCsvList (which owns and frees the bytes; lines end at line
// feeds only, the unfinished last line dropped). The lines must give back
// the bytes they came from.
#include <cstring>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "lib/cri/FilePath.h"
#include "common/CommonUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char* text = reinterpret_cast<const char*>(data);
    size_t at = 0;
    for (const std::string& line : _drv::csv_to_lines(text, size)) {
        tv2fuzz::require(line.size() <= size - at && std::memcmp(text + at, line.data(), line.size()) == 0);
        at += line.size();
        while (at < size && text[at] == '\r') ++at;
        if (at < size) {
            tv2fuzz::require(text[at] == '\n');
            ++at;
        }
    }
    while (at < size && text[at] == '\r') ++at;  // a rest of carriage returns alone is no line
    tv2fuzz::require(at == size);

    char* owned = new char[size + 1];  // getCsvList frees it
    std::memcpy(owned, text, size);
    at = 0;
    for (const std::string& line : CommonUtils::getCsvList(owned, static_cast<int64_t>(size))) {
        tv2fuzz::require(line.size() < size - at && std::memcmp(text + at, line.data(), line.size()) == 0);
        at += line.size();
        tv2fuzz::require(text[at] == '\n');
        ++at;
    }
    tv2fuzz::require(std::memchr(text + at, '\n', size - at) == nullptr);
    return 0;
}
