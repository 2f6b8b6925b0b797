#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

// One piece of music or sound-room entry: the sound file is the cue or file
// to play, the need switch the one that unlocks it in the sound room.
#define TV2_SOUND_FIELDS(X)                        \
    X(VAL, int, SoundID, "k7Lf0jTt")               \
    X(VAL, std::string, SoundName, "xIRA58fC")     \
    X(VAL, std::string, SoundFile, "8R5wDyXb")     \
    X(VAL, int, DispOrder, "XuJL4pc5")             \
    X(VAL, int, Price, "n8dwpcX0")                 \
    X(VAL, std::string, Description, "qp37xTDh")   \
    X(VAL, int, NeedSwitchID, "43sXhoyB")          \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

class SoundMst : public engine::Ref {
    TV2_MST_FIELDS(SoundMst, TV2_SOUND_FIELDS)
};

// "F_SOUND_MST": sounds by id.
class SoundMstList : public MstMapTable<SoundMstList, int, SoundMst> {
    TV2_MST_TABLE(SoundMstList, "F_SOUND_MST", "59CzkeG2")
    static int recordKey(const SoundMst& record) { return record.getSoundID(); }
    // The sound's file; "" when no sound has the id.
    std::string getSoundFile(int soundID) const {
        const SoundMst* sound = getObject(soundID);
        return sound ? sound->getSoundFile() : std::string();
    }
};

using SoundMstResponse = SoundMstList::Reader;
