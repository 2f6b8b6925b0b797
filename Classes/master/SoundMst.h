#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstTable.h"

#define TV2_SOUND_FIELDS(X)                        \
    X(VAL, int, SoundID, "k7Lf0jTt")               \
    X(VAL, std::string, SoundName, "xIRA58fC")     \
    X(VAL, std::string, SoundFile, "8R5wDyXb")     \
    X(VAL, int, DispOrder, "XuJL4pc5")             \
    X(VAL, int, Price, "n8dwpcX0")                 \
    X(VAL, std::string, Description, "qp37xTDh")   \
    X(VAL, int, NeedSwitchID, "43sXhoyB")          \
    X(VAL, std::string, OpenSwitchInfo, "V2k0ygRY")

// One piece of music or sound-room entry.
class SoundMst : public engine::Ref {
public:
    int getSoundID() const { return _soundID; }
    void setSoundID(int v) { _soundID = v; }
    const std::string& getSoundName() const { return _soundName; }
    void setSoundName(const std::string& v) { _soundName = v; }
    // The cue or file to play.
    const std::string& getSoundFile() const { return _soundFile; }
    void setSoundFile(const std::string& v) { _soundFile = v; }
    int getDispOrder() const { return _dispOrder; }
    void setDispOrder(int v) { _dispOrder = v; }
    int getPrice() const { return _price; }
    void setPrice(int v) { _price = v; }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    // The switch that unlocks the sound in the sound room.
    int getNeedSwitchID() const { return _needSwitchID; }
    void setNeedSwitchID(int v) { _needSwitchID = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _soundID = 0;
    std::string _soundName;
    std::string _soundFile;
    int _dispOrder = 0;
    int _price = 0;
    std::string _description;
    int _needSwitchID = 0;
    std::string _openSwitchInfo;
};

// "F_SOUND_MST": sounds by id.
class SoundMstList : public MstMapTable<SoundMstList, int, SoundMst> {
public:
    static const MstKeyTable<SoundMst>& keyTable();
    static int recordKey(const SoundMst& record) { return record.getSoundID(); }

    // The sound's file; "" when no sound has the id.
    std::string getSoundFile(int soundID) const;

private:
    friend TableBase;
    SoundMstList() = default;
};

using SoundMstResponse = SoundMstList::Reader;
