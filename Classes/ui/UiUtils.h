#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Types.h"

class BitmapLabelEx;
class CProgressBar;
class GameClippingNode;
class GameLayer;
class GameScene;
class GameSprite;
class LayoutCache;
class SpriteButton;
class StringLabelList;
class SystemWindow2;
class CTex9Window;
class CEndTimerLabel;
namespace engine {
class Texture2D;
}

// Builders that put sprites, thumbnails, windows, text, bitmap numbers,
// gauges and buttons on a numbered layer in one call, mostly where an entry
// of the screen's layout cache says (its rectangle; its id is the font size
// of the text builders). They hold no state.
//
// A null screen or a layout key the screen's cache does not hold makes
// nothing: null or an empty list, and a log line naming the key.
//
// The builders that read the screen's layouts or the game rules are defined
// on the scene floor (scene/UiUtilsLayout.cpp); the rest here.
class UiUtils {
public:
    UiUtils() = delete;

    using SpriteList = std::vector<GameSprite*>;
    using Callback = std::function<void()>;

    enum eFontType { FONT_NUM16 = 0, FONT_NUM32 = 1, FONT_NUM32_N = 2, FONT_NUM64 = 3, FONT_ITEM_NUMBER = 4 };
    // The font table: type to file stem (glyph image stem + ".png", glyph
    // table stem + ".fnt"), ordered by type.
    static const std::map<int, std::string>& fontTable();
    // "" for a type outside the table.
    static std::string fontStem(int fontType);

    // ---- sprites and windows (scene/UiUtilsLayout.cpp)
    static GameSprite* createSprite(GameScene* scene, int layer, const std::string& key, const std::string& frameName,
                                    const engine::Vec2& offset, int z);
    static GameSprite* createSpriteCpk(GameScene* scene, int layer, const std::string& key,
                                       const std::string& imagePath, const engine::Vec2& offset, int z);
    // Always 88 x 88, 6 in from the entry's corner.
    static GameSprite* createSpriteUnit(GameScene* scene, int layer, const std::string& key,
                                        const std::string& imagePath, const engine::Vec2& offset, int z);
    static GameSprite* createFillSprite(GameScene* scene, int layer, const std::string& key,
                                        const engine::Color3B& colour, int opacity, const engine::Vec2& offset);
    static SystemWindow2* createSystemWindow(GameScene* scene, int layer, const std::string& key,
                                             const engine::Vec2& offset, bool title);
    // A unit's full illustration cut by the polygon through the named
    // entries' corners; null without the unit's row.
    static GameClippingNode* createClipSprite(GameScene* scene, int layer, int unitId, const std::string& key,
                                              const std::vector<std::string>& polygonKeys, float scale, bool flip);
    static GameClippingNode* createClipSprite(GameScene* scene, int layer, engine::Texture2D* texture,
                                              const std::string& key, const std::vector<std::string>& polygonKeys);

    // ---- thumbnails (scene/UiUtilsLayout.cpp)
    static void createThumbnail(GameScene* scene, int layer, const std::string& key, int z, const std::string& name,
                                int commonType, int id, const engine::Vec2& offset);
    // Filter, picture and frame of the summoner's arms for the type.
    static SpriteList createSummonerThumbnail(GameScene* scene, int layer, const std::string& key, int summonerType,
                                              int summonerId);
    // Background, element badge and the face cut to a hexagon; the
    // background alone without the unit's row.
    static SpriteList createBattleUnitThumbnail(GameScene* scene, int layer, const std::string& key, int unitId,
                                                float scale);
    // The hexagon around the centre, left and right points a little in.
    static std::vector<engine::Vec2> getHexagonPoints(const engine::Vec2& centre, float radius);

    // ---- text (scene/UiUtilsLayout.cpp but the point form)
    static StringLabelList* createTextLabel(GameScene* scene, int layer, const std::string& text,
                                            const engine::Vec2& point, int fontSize, int align);
    static StringLabelList* createTextLabel(GameScene* scene, int layer, const std::string& key,
                                            const std::string& text, const engine::Vec2& offset, int align);
    static StringLabelList* createIndentTextLabel(GameScene* scene, int layer, const std::string& key,
                                                  const std::string& text, const engine::Vec2& offset, int align);
    // Null for a font type outside the table.
    static BitmapLabelEx* createBitMapLabel(GameScene* scene, int layer, const std::string& key,
                                            const std::string& text, int fontType, const engine::Vec2& offset,
                                            const engine::Vec2& anchor, bool usePack);
    static BitmapLabelEx* createBitMapLabel(GameScene* scene, int layer, const std::string& key,
                                            const std::string& text, int fontType, bool usePack);

    // ---- count-downs
    // A new timer of the kind (null when it cannot be made) holding the end
    // seconds; placed at the entry's origin with its frame size and font size
    // (its id) when the screen has the entry. Not started, on no layer.
    template <class Timer>
    static Timer* createTimer(GameScene* scene, const std::string& key, float endSeconds) {
        Timer* timer = Timer::create();
        if (!timer) return nullptr;
        timer->Initalize(endSeconds);
        placeTimer(scene, timer, key);
        return timer;
    }
    // (scene/UiUtilsLayout.cpp) false without the entry.
    static bool placeTimer(GameScene* scene, CEndTimerLabel* timer, const std::string& key);

    // ---- controls
    // A horizontal gauge frame with the bar 3 in; on no layer.
    static CProgressBar* createProgressBar(float width, float height, const std::string& barImage);
    static SpriteButton* createButton(GameScene* scene, int layer, const std::string& key,
                                      const std::string& normalFrame, const std::string& pressedFrame,
                                      const engine::Vec2& offset, Callback callback);
    static SpriteButton* createButton(GameScene* scene, int layer, const std::string& key,
                                      const std::string& normalFrame, const std::string& pressedFrame,
                                      const std::string& labelFrame, const std::string& pressedLabelFrame,
                                      const engine::Vec2& offset, Callback callback);
    static SpriteButton* createDebugButton(GameScene* scene, int layer, const engine::Vec2& point, Callback callback);
    // Returns the fill, not the button.
    static GameSprite* createButton(GameScene* scene, int layer, const std::string& key,
                                    const engine::Color3B& colour, int opacity, float dy, Callback callback);
    static void addScrollAttribute(GameLayer* layer, float size, bool vertical);
    static void addScrollAttribute(int layer, float size, bool vertical);

    // ---- no screen, no key
    static GameSprite* createSprite(int layer, const std::string& frameName, float x, float y,
                                    const engine::Vec2& anchor);
    static void setSpritePositon(GameSprite* sprite, const engine::Vec2& point, float dy);
    // Top, bottom and centre of baseName's three pieces, size.width wide,
    // size.height high in all.
    static SpriteList createVariableWindow(GameScene* scene, int layer, const std::string& baseName,
                                           const engine::Vec2& point, const engine::Size& size);
    // A speech balloon holding the text, at (point x + 30, point y + 810),
    // as wide as the screen less twice that x, 26 high for each run; the
    // text at z + 1, 24 in. Defined on the script floor (script/UiUtilsBalloon.cpp).
    static std::pair<CTex9Window*, StringLabelList*> createBalloon(int layer, const std::string& text, int z,
                                                                   const engine::Vec2& point);
};
