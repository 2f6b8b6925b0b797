#pragma once
#include <string>

#include "scene/AchievePointReadout.h"

class GameScene;
class GameSprite;
class StringLabelList;

// The administration's shared presentation: a reward named and pictured by
// its common type (one row a type), and the achievement point readout the
// sub-headers of the dedication and trade screens draw.
class DurivizAchievementCommon {
public:
    DurivizAchievementCommon() = delete;

    static constexpr int READOUT_LAYER = 71;
    static constexpr float READOUT_X = 313;
    static constexpr float READOUT_Y = 220;
    static constexpr float READOUT_W = 117;
    static constexpr float READOUT_H = 18;
    static constexpr float READOUT_RIGHT = 430;
    static constexpr float READOUT_GAP = 3;
    static constexpr float READOUT_PICTURE = 16;
    static constexpr float READOUT_LABEL_Y = 214;
    static constexpr const char* PLAIN_FRAME = "item_frame_8.png";

    // What picture and name a reward's common type has (a table row).
    enum class Thumb { None, Frame, Resource, Item };
    enum class Name { Empty, CountText, CountTwoTexts, TextXCount, Item, Unit };
    enum class Frame { None, Plain, Item };
    struct Row {
        int commonType;
        Thumb thumb;
        const char* picture;
        Name name;
        const char* text1;
        const char* text2;
        Frame frame;
    };
    // The row of the type; null for a type with no reward picture or name.
    static const Row* rowOf(int commonType);

    // The id text as a decimal integer; 0 when it is not one.
    static int readId(const char* id);
    // New nodes (autoreleased) or null.
    static GameSprite* createThumbnail(int commonType, const char* id);
    static std::string createPresentName(int commonType, const char* id, int count);
    static GameSprite* createThumbnailFrame(int commonType, const char* id);
    // The name of the frame createThumbnailFrame uses; empty for none.
    static std::string thumbnailFrameName(int commonType, const char* id);
    static int getMaxAchievementAcceptCnt(int) { return 0; }
    static void downloadFileOfSubjectList(GameScene*) {}
    static void downloadFileOfTradeList(GameScene*) {}

    using Readout = AchievePointReadout;
    // Draws the player's achievement point balance on the top layer, after
    // the sub-header's text is set.
    static Readout drawAchievePointReadout();
};
