#pragma once
#include <string>

#include "constants/FeatureConstants.h"

class UICacheOwner;
class GameSprite;
namespace engine {
class Node;
}

// Frames a screen draws once and never touches again. UI space throughout;
// the vertical frames are centred on the 640-wide canvas.
class WindowUtils {
public:
    WindowUtils() = delete;
    static constexpr const char* CACHE_KEY_WINDOW_XQB_FLASH = ::CACHE_KEY_WINDOW_XQB_FLASH;

    // width less both content widths (truncated), not below 0.
    static float getWindowCenterWidth(float width, engine::Node* a, engine::Node* b);
    static float getWindowMidHeight(float height, engine::Node* a, engine::Node* b);

    // Three-piece vertical frames; each returns the top piece's content width.
    static float drawWindow(UICacheOwner* scene, int layer, float y, float height);
    static float drawWindowCommon(UICacheOwner* scene, int layer, float y, float height);
    static float drawWindowAlt(UICacheOwner* scene, int layer, float y, float height);
    // Top and centre only, the centre height - top high.
    static float drawWindowBattleSkillCommon(UICacheOwner* scene, int layer, float y, float height);
    // Nine pieces with a title bar; returns the top-left corner's content width.
    static float drawWindowDialog(int layer, float x, float y, float width, float height);
    // The XQB detail frame; a crop limit not below the height crops both end
    // pieces to half the limit. With a flash key its highlight is kept in the
    // scene's sprite cache.
    static float drawWindowXqb(UICacheOwner* scene, int layer, float x, float y, float height, int cropLimit,
                               const std::string& flashKey, int z, bool grayOut);
    static float drawWindowXqb(UICacheOwner* scene, int layer, float x, float y, float height, int cropLimit, int z,
                               bool grayOut) {
        return drawWindowXqb(scene, layer, x, y, height, cropLimit, "", z, grayOut);
    }
    // A three-piece plate fading in over 0.4 s; returns the left piece, which
    // holds the other two.
    static GameSprite* drawSkillNameWindow(int layer, float x, float y, float width, bool balloon);
    static void windowRemoveCache(UICacheOwner* scene);

private:
    static float drawVertical(int layer, float y, float height, const char* top, const char* center,
                              const char* bottom);
};
