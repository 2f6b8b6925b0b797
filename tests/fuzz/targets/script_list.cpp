// The developer script list's file ("_script_list.csv" from the archives):
// CDebScriptListScene2::parseListFile, then the attribute map and each
// entry's mask as the list builds them. An entry keeps at least its three
// fields; no field holds a record mark or a comment, nor a CR LF pair unless
// the file nests one in another ("\r\r\n\n": line ends are dropped in one
// pass); a mask names only defined attributes.
#include <string>

#include "FuzzSupport.h"
#include "devtools/CDebScriptListScene2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string once;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            ++i;
            continue;
        }
        once += text[i];
    }
    const bool nestedLineEnds = once.find("\r\n") != std::string::npos;
    const CDebScriptListScene2::ListFile file = CDebScriptListScene2::parseListFile(text);
    const auto map = CDebScriptListScene2::attributeMap(file.attributes);
    tv2fuzz::require(map.size() <= 64);
    uint64_t known = 0;
    for (const auto& entry : map) {
        tv2fuzz::require(entry.second >= 0 && entry.second < 64);
        known |= uint64_t(1) << entry.second;
    }
    for (const auto& fields : file.entries) {
        tv2fuzz::require(fields.size() >= 3 && fields[0] == "#SCR");
        for (size_t i = 1; i < fields.size(); ++i) {
            tv2fuzz::require(fields[i].find('#') == std::string::npos);
            tv2fuzz::require(fields[i].find("//") == std::string::npos);
            if (!nestedLineEnds) tv2fuzz::require(fields[i].find("\r\n") == std::string::npos);
        }
        tv2fuzz::require((CDebScriptListScene2::attributeMask(fields, map) & ~known) == 0);
    }
    return 0;
}
