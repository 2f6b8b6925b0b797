#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/Types.h"
#include "lib/cri/TextureLoader.h"

class BitmapLabelEx;
class EdgeAnime;
class GameClippingNode;
class UICacheOwner;
class GameSprite;
class ArmsImageMst;
class ArmsMst;
class BookMst;
class ElementItemMst;
class ImportantItemMst;
class ItemBaseMst;
class ItemMst;
class SphereItemMst;
class UnitMst;
class UserArmsInfo;
class UserItemInfo;
class UserUnitInfo;
class LayoutCache;
class SSAnime;
class SpriteButton;
class StringLabelList;
class SystemWindow;
class SystemWindow2;
namespace engine {
class DrawNode;
class Node;
class SpriteBatchNode;
class Texture2D;
}  // namespace engine

// Drawing helpers over sprites, in UI space.
class GraphicUtils {
public:
    GraphicUtils() = delete;

    // The texture cache key of the shared fill texture.
    static constexpr const char* FILL_TEXTURE_KEY = TextureLoader::FILL_TEXTURE_KEY;
    static constexpr int FILL_TEXTURE_SIZE = 32;

    // A 32 x 32 opaque white texture, decoded from the image built into the
    // program on first use and then taken from the texture cache by its key.
    // Null while no GL context can hold it.
    static engine::Texture2D* getFillTexture();

    // A sprite on the fill texture scaled to width x height, tinted, anchored
    // top-left at UI (x, y), opacity held to 0..255; not added to a layer.
    // Without a GL context it is the same sprite without a texture.
    static GameSprite* getFillSprite(float x, float y, float width, float height, const engine::Color3B& colour,
                                     int opacity);
    // Over a layout rectangle; null for null.
    static GameSprite* getFillSprite(const LayoutCache* rect, const engine::Color3B& colour, int opacity);
    // getFillSprite added to layer layerId at z (once: a layer that holds it keeps it).
    static GameSprite* fillRect(int layerId, float x, float y, float width, float height, const engine::Color3B& colour,
                                int z, int opacity);
    static GameSprite* fillRect(int layerId, const engine::Vec2& point, const engine::Size& size,
                                const engine::Color3B& colour, int z, int opacity);
    // Sets the given sprite up as a fill sprite and adds it; null for null.
    static GameSprite* fillRect(GameSprite* sprite, int layerId, float x, float y, float width, float height,
                                int opacity, int z, const engine::Color3B& colour);

    // ---- images (GraphicUtilsDraw.cpp)
    // Places s at UI (x, y), scales it to w x h unless either is -1, adds it at z.
    static GameSprite* drawGameSprite(int layer, GameSprite* sprite, float x, float y, float w, float h, int z);
    static GameSprite* drawGameSprite(int layer, engine::Texture2D* texture, float x, float y, float w, float h,
                                      int z);
    static GameSprite* drawGameSprite(int layer, engine::Texture2D* texture, float x, float y, int z);
    static GameSprite* drawGameSprite(int layer, engine::Texture2D* texture, const LayoutCache* rect,
                                      const engine::Vec2& offset, int z);
    static GameSprite* drawGameSprite(int layer, engine::Texture2D* texture, const LayoutCache* rect, int z);
    // A sprite-frame image on the rectangle's corner plus the offset, fitted
    // to the rectangle; null for a null rectangle.
    static GameSprite* drawGameSprite(int layer, const std::string& frameName, const LayoutCache* rect,
                                      const engine::Vec2& offset, int z);
    // Null when the frame is missing.
    static GameSprite* drawGameImage(const std::string& frameName, int layer, bool centre, float x, float y, int z);
    static GameSprite* drawGameImage(const std::string& frameName, int layer, bool centre, float x, float y, float w,
                                     float h, int z);

    // Cell id of a 32 x 32 icon sheet (10 cells a row); a null texture reads
    // the stock sheet from the archive.
    static std::string getSkillTexturePath() { return "skill_icon.png"; }
    static std::string getSphereTexturePath() { return "sphere_icon.png"; }
    static engine::Rect getIconCellRect(int id);
    static GameSprite* getSkillIcon(int id, engine::Texture2D* texture);
    static GameSprite* getSphereIcon(int id, engine::Texture2D* texture);
    // The unit's thumbnail image by the game rules' name (rules/GraphicUtilsUnit.cpp).
    static std::string getUnitThumbnailFilePath(int unitId, int kind);
    static GameSprite* getUnitThumbnail(int unitId, int kind);
    // The frame picture of an item by its kind: "item_frame_10.png" for 3 and
    // 4, "item_frame_11.png" for 5, "item_frame_1.png" for any other; "" for null.
    static std::string getItemFrameName(const ItemMst* item);
    static std::string getItemFrameName(const ElementItemMst* item);
    static std::string getItemFrameName(const SphereItemMst* item);
    static std::string getItemFrameName(const ImportantItemMst* item);
    static std::string getItemFrameName(const BookMst* book);
    // By the concrete kind; "" for null, arms and any other kind.
    static std::string getItemFrameName(const ItemBaseMst* item);
    // Kinds 20 to 23 by the item's master row; "" otherwise or without one.
    static std::string getItemFrameName(const UserItemInfo* item);
    static std::string getItemFrameName(std::nullptr_t) { return std::string(); }
    // The three-piece index plate stretched to w x h; not on a layer.
    static engine::Node* drawIDFrame(float x, float y, float w, float h);

    // ---- windows and lines
    static SystemWindow2* drawSystemWindow(int layer, float x, float y, float w, float h, bool title);
    static SystemWindow2* drawSystemWindow(int layer, const LayoutCache* rect, const engine::Vec2& offset, bool title);
    static SystemWindow* drawSystemWindow2(int layer, float x, float y, float w, float h);
    static SystemWindow* drawSystemWindowBasic(int layer, float x, float y, float w, float h) {
        return drawSystemWindow2(layer, x, y, w, h);
    }
    static SystemWindow* drawTabWindow(int layer, float x, float y, float w, float h, int z);
    static GameSprite* drawWindowLine(int layer, float x, float y, int z, float scaleX);
    static GameSprite* drawWindowSmallLine(int layer, float x, float y, int z, float scaleX);
    static GameSprite* drawWindowLargeLine(int layer, float x, float y, int z, float scaleX);

    // ---- text (GraphicUtilsText.cpp)
    // A rich-text label with that box and style, its text set when not
    // empty, added to the layer at z.
    static StringLabelList* initString(int layer, const std::string& text, float x, float y, float w, float h,
                                       const engine::Color3B& colour, int align, int fontSize, float lineSpace,
                                       bool autoLineFeed, bool shadow, int z);
    // Line space 0, automatic line feed and shadow on, z 0.
    static StringLabelList* initString(int layer, const std::string& text, float x, float y, float w, float h,
                                       const engine::Color3B& colour, int align, int fontSize);
    // initString laid out at once.
    static StringLabelList* drawString(int layer, const std::string& text, float x, float y, float w, float h,
                                       const engine::Color3B& colour, int align, int fontSize, float lineSpace,
                                       bool autoLineFeed, bool shadow, int z);
    // The text's own box, its corner moved from (x, y) by the alignment
    // (getAlignedCorner); one line, z 0.
    static StringLabelList* drawString(int layer, const std::string& text, float x, float y,
                                       const engine::Color3B& colour, int align, int fontSize, float lineSpace,
                                       bool shadow);
    // On the layout rectangle moved by (dx, dy), in the entry's font size
    // (its id column); null for a null rectangle.
    static StringLabelList* drawString(int layer, const std::string& text, const LayoutCache* rect, float dx, float dy,
                                       const engine::Color3B& colour, int align, float lineSpace, bool autoLineFeed,
                                       bool shadow);
    static StringLabelList* drawString(int layer, const std::string& text, const LayoutCache* rect,
                                       const engine::Color3B& colour, int align, float lineSpace, bool autoLineFeed,
                                       bool shadow);
    // Where a w x h box aligned at (x, y) has its top-left corner: align 1 to
    // 9 read as a keypad of left/centre/right by top/middle/bottom; any
    // other value is 1.
    static engine::Vec2 getAlignedCorner(float x, float y, float w, float h, int align);
    // A centred window with the text and an OK button of the tag.
    static StringLabelList* drawSystemMessage(int layer, const std::string& text, int tag);
    // The scene's cached bitmap label under (key, name), else a new one at the
    // rectangle's corner plus the offset, scaled from nativeSize to the
    // entry's font size (its id column), cached. Null for a null rectangle.
    static BitmapLabelEx* drawBitMapLabelExCache(UICacheOwner* scene, int layer, const std::string& text,
                                                 const std::string& glyphTable, const std::string& fontImage,
                                                 float nativeSize, const LayoutCache* rect, const engine::Vec2& offset,
                                                 int z, const std::string& key, const std::string& name);
    // "X<count>" in the bitmap font just after the label's text; nothing for a null label.
    static BitmapLabelEx* drawRewardNumLabel(int layer, int z, StringLabelList* label, int count,
                                             const std::string& glyphTable, const std::string& fontImage);

    // ---- buttons and arrows
    static SpriteButton* drawBackBtn(int layer, float x, float y, int tag);
    // The scene's cached button under (key, name) moved to (x, y), else a new one, cached.
    static SpriteButton* drawFilterRemoveSpBtn(UICacheOwner* scene, int layer, int tag, float x, float y,
                                               const std::string& key, const std::string& name);
    static SpriteButton* drawFilterRemoveSpBtn(UICacheOwner* scene, int layer, std::function<void()> callback, float x,
                                               float y, const std::string& key, const std::string& name);
    static GameSprite* drawFilterRemoveBtn(UICacheOwner* scene, int layer, int tag, float x, float y,
                                           const std::string& key, const std::string& name);
    // With a touch tag the arrow sits in its touch frame, which is returned.
    static GameSprite* drawArrowLeftIcon(int layer, float x, float y, int touchTag, int z, bool moving,
                                         const std::string& frameName);
    static GameSprite* drawArrowRightIcon(int layer, float x, float y, int touchTag, int z, bool moving,
                                          const std::string& frameName);
    static void drawArrowIcon(int layer, float leftX, float leftY, float rightX, float rightY, int touchTag, int z,
                              bool moving, const std::string& leftFrame, const std::string& rightFrame);
    // An invisible fill 10 units larger on every side, carrying the sprite at its centre.
    static GameSprite* arrowAddTouchFrame(int layer, GameSprite* sprite, float x, float y, int tag);
    // 10 units right then left again, for as long as the sprite lives.
    static void moveArrowLeftAction(engine::Node* sprite);
    static void moveArrowRightAction(engine::Node* sprite);

    // ---- clipping; points are in UI space
    static engine::DrawNode* getPolygonNode(const std::vector<engine::Vec2>& points);
    static engine::DrawNode* getTriangleNode(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c);
    static engine::DrawNode* getQuadrangleNode(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                                               const engine::Vec2& d);
    static GameClippingNode* clipSpriteWithPolygon(int layer, int z, engine::Node* sprite, engine::Node* stencil);
    static GameClippingNode* clipSpriteWithTriangle(int layer, int z, engine::Node* sprite, const engine::Vec2& a,
                                                    const engine::Vec2& b, const engine::Vec2& c);
    static GameClippingNode* clipSpriteWithQuadrangle(int layer, int z, engine::Node* sprite, const engine::Vec2& a,
                                                      const engine::Vec2& b, const engine::Vec2& c,
                                                      const engine::Vec2& d);
    static GameClippingNode* createClipSpriteWithPolygon(int layer, int z, engine::Node* sprite,
                                                         engine::Node* stencil);
    static GameClippingNode* createClipSpriteWithPolygonFromParent(engine::Node* parent, int z, engine::Node* sprite,
                                                                   engine::Node* stencil);
    // As createClipSpriteWithPolygonFromParent (lib/anime/GraphicUtilsAnime.cpp).
    static GameClippingNode* createClipAnimeWithPolygonFromParent(engine::Node* parent, int z, SSAnime* anime,
                                                                  engine::Node* stencil);

    // ---- fades and effects
    // Despite the name: a delay, then a fade-out (or a fade to opacity), then callFunc.
    static void animFadeIn(engine::Node* sprite, std::function<void()> callFunc, float fadeSeconds,
                           float delaySeconds);
    static void animFadeIn(engine::Node* sprite, int opacity, std::function<void()> callFunc, float fadeSeconds,
                           float delaySeconds);
    // A black full-screen fill fading in to opacity after the delay.
    static GameSprite* animFadeOut(int layer, int z, int opacity, float fadeSeconds, float delaySeconds);
    // A black silhouette of the animation's first sprite of its current frame
    // (lib/anime/GraphicUtilsAnime.cpp).
    static GameSprite* unitTextuteWhite(int layer, EdgeAnime* anime, float x, float y, int n, int z);

    // ---- thumbnails and scene-cached icons (GraphicUtilsThumbnails.cpp; the
    // unit and summoner forms in rules/GraphicUtilsUnitThumbnails.cpp)
    // Every sprite is kept in the scene's cache under (key, role name); a
    // second call finds it and only moves, scales and shows it. A null scene
    // draws nothing. A size of -1 leaves the sprite's scale; a sprite
    // "fitted" takes width w when w >= 0 and height h when h >= 0.
    using SpriteList = std::vector<GameSprite*>;
    using TextureMaker = std::function<engine::Texture2D*(const std::string&)>;
    using SpriteMaker = std::function<GameSprite*(const std::string&)>;
    static constexpr const char* THUMBNAIL_BACKGROUND = "common_chara_frame_filter.png";

    // A null unit draws the background only.
    static SpriteList drawUnitThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const UnitMst* unit, int kind);
    static SpriteList drawUnitThumbnail(UICacheOwner* scene, int layer, float x, float y, int tag,
                                        const std::string& key, const UnitMst* unit) {
        return drawUnitThumbnail(scene, layer, 0, x, y, -1, -1, tag, key, unit, 0);
    }
    static SpriteList drawArmsThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const ArmsMst* arms);
    static void drawSummonerUnitThumbnail(UICacheOwner* scene, int layer, float x, float y, float w, float h,
                                          int tag, const std::string& key, const ArmsImageMst* image, int z);
    static void drawSummonerUnitThumbnail(UICacheOwner* scene, int layer, float x, float y, float w, float h,
                                          int tag, const std::string& key, const UserUnitInfo* unit, int functionType,
                                          int z);
    // The core: background, frame and the icon of the icon table, or a red
    // box naming the missing image file.
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, int iconId, const std::string& frameName);
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const ItemMst* item);
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const ElementItemMst* item);
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const SphereItemMst* item);
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const ImportantItemMst* item);
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const UserItemInfo* item);
    static SpriteList drawItemThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const ItemBaseMst* item);
    static SpriteList drawTypeThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, int commonType);
    static SpriteList drawSwitchTypeThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w,
                                              float h, int tag, const std::string& key, long long switchValue);
    static SpriteList drawSwitchRewardThumnail(UICacheOwner* scene, int layer, int z, float x, float y, float w,
                                               float h, int tag, const std::string& key, int iconId, bool small);
    static SpriteList drawSecretThumbnail(UICacheOwner* scene, int layer, float x, float y, float w, float h, int tag,
                                          const std::string& key, int z);
    static SpriteList drawBookThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                        int tag, const std::string& key, const BookMst* book);
    // By the common type (ItemBaseMst::ItemType) and the id of its table.
    static SpriteList drawCommonThumbnail(UICacheOwner* scene, int layer, int z, float x, float y, float w, float h,
                                          int tag, const std::string& key, int commonType, int id);
    static std::string getCommonTypeIconFileName(int commonType);
    static std::string getSwitchTypeIconFileName(long long switchValue);

    // Rarity stars, 14 apart, centred on x + w / 2 at y + h; from seven
    // stars on in two rows, the upper one 14 higher.
    static void setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, int count, float x, float y,
                            float w, float h, bool visible);
    static void setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, const UserItemInfo* item,
                            float x, float y, float w, float h, bool visible);
    static void setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, const UserUnitInfo* unit,
                            float x, float y, float w, float h, bool visible);
    static void setRareIcon(UICacheOwner* scene, const std::string& key, int layer, int z, const UserArmsInfo* arms,
                            float x, float y, float w, float h, bool visible);
    static GameSprite* setFavoIcon(UICacheOwner* scene, const std::string& key, int layer, int z, bool visible,
                                   float x, float y, float w, float h);
    static GameSprite* setEquipIcon(UICacheOwner* scene, const std::string& key, int layer, int n, float x, float y,
                                    float w, float h);
    static void setEquipIconVisible(UICacheOwner* scene, const std::string& key, bool visible);
    static GameSprite* setListFrame(UICacheOwner* scene, const std::string& key, int layer, int tag, float x, float y,
                                    const std::string& frameName);
    static GameSprite* setListFrame(UICacheOwner* scene, const std::string& key, int layer, int tag, float x,
                                    float y) {
        return setListFrame(scene, key, layer, tag, x, y, "list_plate1.png");
    }
    static GameSprite* drawSphereIcon(UICacheOwner* scene, int layer, float x, float y, const std::string& key,
                                      const std::string& name, int iconId, int z);
    // Not cached: one indicator per page, at z 100.
    static SpriteList drawPageIcons(int layer, const LayoutCache* rect, float spacing, int count, int current);
    static engine::SpriteBatchNode* getBatchNodeSetCache(UICacheOwner* scene, int layer, const TextureMaker& textures,
                                                         const std::string& image, int z, const std::string& key,
                                                         const std::string& name);
    static GameSprite* getSpriteFromCache(UICacheOwner* scene, const std::string& key, const std::string& name,
                                          int layer, const TextureMaker& textures, const std::string& image, int z,
                                          const std::string& batchKey, const std::string& batchName);
    static GameSprite* getSpriteFromCache(UICacheOwner* scene, const std::string& key, const std::string& name,
                                          int layer, int z, const SpriteMaker& maker, const std::string& argument);
    static GameSprite* drawGameSpriteFrameNameCache(UICacheOwner* scene, int layer, const std::string& frameName,
                                                    const LayoutCache* rect, const engine::Vec2& offset, int z,
                                                    const std::string& key, const std::string& name);
    static GameSprite* drawGameSpriteFrameNameCache(UICacheOwner* scene, int layer, const std::string& frameName,
                                                    const engine::Vec2& point, int z, const std::string& key,
                                                    const std::string& name);
    static GameSprite* drawGameSpriteCache(UICacheOwner* scene, int layer, const std::string& imagePath,
                                           const LayoutCache* rect, const engine::Vec2& offset, int z,
                                           const std::string& key, const std::string& name);
};
