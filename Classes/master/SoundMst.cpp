/*
 * Ties each key of a sound record to the setter that fills its field, and finds a sound's file by
 * id.
 */
#include "master/SoundMst.h"

const MstKeyTable<SoundMst>& SoundMstList::keyTable() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const MstKeyTable<SoundMst> table{
        "F_SOUND_MST",
        "59CzkeG2",
        {
            {"k7Lf0jTt", &SoundMst::setSoundID},
            {"xIRA58fC", &SoundMst::setSoundName},
            {"8R5wDyXb", &SoundMst::setSoundFile},
            {"XuJL4pc5", &SoundMst::setDispOrder},
            {"n8dwpcX0", &SoundMst::setPrice},
            {"qp37xTDh", &SoundMst::setDescription},
            {"43sXhoyB", &SoundMst::setNeedSwitchID},
            {"V2k0ygRY", &SoundMst::setOpenSwitchInfo},
        },
    };
    return table;
}

std::string SoundMstList::getSoundFile(int soundID) const {
    const SoundMst* sound = getObject(soundID);
    return sound ? sound->getSoundFile() : std::string();
}
