// A cue sheet (.acb) as the sound layer loads it: the text through the cue
// sheet reader. What it accepts must be whole (one name per cue, ids
// distinct, lengths usable); what it refuses leaves nothing behind and says why.
#include <set>
#include <string>
#include <vector>

#include "Cri/CriAtom.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<CriAtomExCueInfo> cues(1);
    std::vector<std::string> names(1, "left over");
    std::string error;
    if (!cri::parseCueSheet(tv2fuzz::text(data, size), cues, names, &error)) {
        tv2fuzz::require(cues.empty() && names.empty() && !error.empty());
        return 0;
    }
    tv2fuzz::require(cues.size() == names.size());
    std::set<CriAtomExCueId> ids;
    for (const CriAtomExCueInfo& cue : cues) {
        tv2fuzz::require(ids.insert(cue.id).second);
        tv2fuzz::require(cue.length > 0 || (cue.length == 0 && cue.loop));
    }
    return 0;
}
