#pragma once
#include <string>

#include "base/Ref.h"
#include "master/EffectProcessMst.h"
#include "master/MstRecord.h"

// The visual effects played by id, the groups that combine them, and the
// sound effect and vibration tables. The tables keep the texts as read;
// the effect player reads them:
//   seInfo      "delay:sound id" entries joined by "," (sound -1 plays nothing)
//   effectInfo  "," entries of at least eight ":" values: delay, effect id,
//               scale, area, horizontal and vertical anchor, two offsets
//   shakeInfo   handed to the shake maker as it is

#define TV2_EFFECT_FIELDS(X)                        \
    X(VAL, int, EffectID, "1TED5ZSi")               \
    X(VAL, std::string, Name, "CJpkT40r")           \
    X(VAL, int, EffectType, "jeR2rN3V")             \
    X(VAL, float, Scale, "1NijIP2a")                \
    X(VAL, std::string, EffectFile, "Heg8ZDQ7")     \
    X(VAL, std::string, SeInfo, "xW6TKu9G")         \
    X(VAL, int, EditStatus, "P_EDIT_STATUS")

#define TV2_EFFECT_GROUP_FIELDS(X)                  \
    X(VAL, int, EffectGroupID, "0UwMg18F")          \
    X(VAL, std::string, Name, "5qBCQ1PJ")           \
    X(VAL, std::string, EffectInfo, "eyUo6a8c")     \
    X(VAL, std::string, SeInfo, "xW6TKu9G")         \
    X(VAL, std::string, ShakeInfo, "9ZJBRXT6")      \
    X(VAL, int, EditStatus, "P_EDIT_STATUS")

#define TV2_SOUND_EFFECT_FIELDS(X)                  \
    X(VAL, int, SoundEffectID, "C5BZ2Jhy")          \
    X(VAL, std::string, ExtraText1, "GHLbkC29")     \
    X(VAL, std::string, SoundFile, "8R5wDyXb")

#define TV2_VIBRATOR_EFFECT_FIELDS(X)               \
    X(VAL, int, VibratorEffectID, "1rxQ9oUX")       \
    X(VAL, std::string, ExtraText1, "JdU0NLa8")     \
    X(VAL, int, ExtraValue1, "ky84F6IM")

// One effect: the player that shows it (1 frame-sprite animation, 2 the
// effects engine, 3 sprite animation; others show nothing but still sound),
// its file, its scale in percent and its sounds.
class EffectMst : public engine::Ref {
    TV2_MST_FIELDS(EffectMst, TV2_EFFECT_FIELDS)
    EffectMst() { m_Scale = 1.0f; }  // what a row without a scale keeps
};

// "F_EFFECT_MST" (and the reply group "L5j19iny"): effects by id, merged
// key by key as the effect processes are: units, skills and backgrounds
// loaded earlier still name the effects a later group leaves out.
class EffectMstList : public MstMapTable<EffectMstList, int, EffectMst> {
    TV2_MST_TABLE(EffectMstList, "F_EFFECT_MST", "0VIAZHT9")
    static constexpr bool kEmptiesOnLoad = false;
    static int recordKey(const EffectMst& r) { return r.getEffectID(); }
};

using EffectMstResponse = EffectMstList::Reader;

// Several effects with their timing, placement, sounds and a screen shake,
// played by the cut-ins and battles by group id.
class EffectGroupMst : public engine::Ref {
    TV2_MST_FIELDS(EffectGroupMst, TV2_EFFECT_GROUP_FIELDS)
};

// "F_EFFECT_GROUP_MST" (and the reply group "9KUSHf4s"): groups by id,
// merged key by key like the effects.
class EffectGroupMstList : public MstMapTable<EffectGroupMstList, int, EffectGroupMst> {
    TV2_MST_TABLE(EffectGroupMstList, "F_EFFECT_GROUP_MST", "BQJq29Zh")
    static constexpr bool kEmptiesOnLoad = false;
    static int recordKey(const EffectGroupMst& r) { return r.getEffectGroupID(); }
};

using EffectGroupMstResponse = EffectGroupMstList::Reader;

// A sound effect file; loaded, read by nothing after loading.
class SoundEffectMst : public engine::Ref {
    TV2_MST_FIELDS(SoundEffectMst, TV2_SOUND_EFFECT_FIELDS)
};

TV2_MST_MAP_LIST(SoundEffectMstList, int, SoundEffectMst, getSoundEffectID, "F_SOUND_EFFECT_MST", "2JQpC7W6");

// A vibration; loaded, read by nothing after loading.
class VibratorEffectMst : public engine::Ref {
    TV2_MST_FIELDS(VibratorEffectMst, TV2_VIBRATOR_EFFECT_FIELDS)
};

TV2_MST_MAP_LIST(VibratorEffectMstList, int, VibratorEffectMst, getVibratorEffectID, "F_VIBRATOR_EFFECT_MST",
                 "z0AawP67");
