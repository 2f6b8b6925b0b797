#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "lib/anime/SSAnime.h"

class GameSprite;
class NaviCharaMst;

// Pieces shared by the town's menu screens: the blinking "new" icon and the
// navigator's pictures with their speech balloon.
namespace MenuNaviParts {

constexpr int NEW_ICON_LAYER = 2;
constexpr int NEW_ICON_Z = 100;
constexpr const char* NEW_ICON_PACKAGE = "spritestudio/common/common.ssbp";
constexpr const char* NEW_ICON_RESOURCE = "common";
constexpr const char* NEW_ICON_ANIME = "new/anime";
constexpr const char* NEW_ICON_FRAME = "txt_new.png";
constexpr int NAVI_LAYER = 2;
constexpr int NAVI_Z = 1;
constexpr int BALLOON_Z = 4;

// A new icon whose "txt_new.png" box has its top-left corner at (x, y):
// the player sits at the box's centre on work layer 2. Null when the
// animation cannot be made.
SSAnime* addNewIcon(float x, float y);

// The navigator's pictures at the layout point (x, y): the first at the
// point less the record's offset (the y offset only when asked), the second
// directly below the first. Nothing without a record or a first name.
struct NaviPictures {
    GameSprite* first = nullptr;
    GameSprite* second = nullptr;
};
NaviPictures drawNaviImage(const NaviCharaMst* navi, float x, float y, bool useOffsetY);

// The record's balloon text at its balloon position; false without a record.
bool drawBalloon(const NaviCharaMst* navi);

}  // namespace MenuNaviParts

// The new icons a screen made, taken off the animation list with the screen.
class NewIconList {
public:
    NewIconList() = default;
    NewIconList(const NewIconList&) = delete;
    NewIconList& operator=(const NewIconList&) = delete;
    ~NewIconList() { clear(); }

    SSAnime* add(float x, float y);
    void clear();
    size_t size() const { return _players.size(); }
    SSAnime* at(size_t i) const { return _players.at(i); }

private:
    engine::RefVector<SSAnime> _players;
};
