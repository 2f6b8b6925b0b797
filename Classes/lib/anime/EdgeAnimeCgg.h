#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"
#include "texture/Texture2D.h"

class FilePath;
class GameSprite;
namespace engine {
class SpriteBatchNode;
class Texture2D;
}  // namespace engine

// The texture pages of one frame-sprite animation, in page order.
using EdgeTextureList = engine::RefVector<engine::Texture2D>;
using EdgeSpriteList = std::vector<GameSprite*>;

// One image part of a group: where its image lies on a texture page, where
// it is drawn relative to the animation origin (UI space, unscaled pixels),
// its flips, blend mode, opacity and rotation. Its sprite is created on the
// first use and re-placed on every later one.
class EdgeAnimeCggPart : public engine::Ref {
public:
    // One reference, owned by the caller.
    static EdgeAnimeCggPart* create() { return new EdgeAnimeCggPart(); }
    ~EdgeAnimeCggPart() override;

    float getPosX() const { return _posX; }
    void setPosX(float v) { _posX = v; }
    float getPosY() const { return _posY; }
    void setPosY(float v) { _posY = v; }
    float getImgX() const { return _imgX; }
    void setImgX(float v) { _imgX = v; }
    float getImgY() const { return _imgY; }
    void setImgY(float v) { _imgY = v; }
    float getImgW() const { return _imgW; }
    void setImgW(float v) { _imgW = v; }
    float getImgH() const { return _imgH; }
    void setImgH(float v) { _imgH = v; }
    int getOpacity() const { return _opacity; }
    void setOpacity(int v) { _opacity = v; }
    int getAlpha() const { return _alpha; }
    bool getIsFlipX() const { return _flipX; }
    void setIsFlipX(bool v) { _flipX = v; }
    bool getIsFlipY() const { return _flipY; }
    void setIsFlipY(bool v) { _flipY = v; }
    float getRotate() const { return _rotate; }
    void setRotate(float v) { _rotate = v; }
    int getBlendMode() const { return _blendMode; }
    void setBlendMode(int v) { _blendMode = v; }
    int getAnchor() const { return _anchor; }
    void setAnchor(int v) { _anchor = v; }
    bool isAnchorForLeftTop() const { return _anchor == 0; }
    int getPageIdx() const { return _pageIdx; }
    void setPageIdx(int v) { _pageIdx = v; }
    GameSprite* getSpriteObject() const { return _sprite.get(); }

    // Places the given sprite for an animation at UI (x, y) with its flips,
    // scale and rotation.
    GameSprite* getSprite(GameSprite* sprite, float x, float y, bool flipX, bool flipY, float scaleX, float scaleY,
                          int rotation);
    // The part's own sprite, created on first use on the batch's texture (no
    // blend change) and placed. Null when there is no texture to draw from.
    GameSprite* getSprite(engine::SpriteBatchNode* batch, float x, float y, bool flipX, bool flipY, float scaleX,
                          float scaleY, int rotation);
    // The same on page PageIdx of the list, additive when BlendMode is 1. A
    // page the list does not have gives no sprite: the part is skipped.
    GameSprite* getSprite(const EdgeTextureList& pages, float x, float y, bool flipX, bool flipY, float scaleX,
                          float scaleY, int rotation);

    // Every field but the sprite (the copy makes its own).
    EdgeAnimeCggPart* createCopy() const;

private:
    EdgeAnimeCggPart();
    GameSprite* createSprite(engine::Texture2D* texture, bool applyBlend);

    float _posX = 0, _posY = 0;
    float _imgX = 0, _imgY = 0, _imgW = 0, _imgH = 0;
    int _opacity = 100;
    int _alpha = 255;
    bool _flipX = false, _flipY = false;
    float _rotate = 0;
    int _blendMode = 0;
    int _anchor = 0;
    int _pageIdx = 0;
    engine::RefPtr<GameSprite> _sprite;
};

// The parts of one line of a parts sheet, in line order.
class EdgeAnimeCggGroup : public engine::Ref {
public:
    static EdgeAnimeCggGroup* create() { return new EdgeAnimeCggGroup(); }

    int getPartCount() const { return static_cast<int>(_parts.size()); }
    // No range check.
    EdgeAnimeCggPart* getPart(int index) const { return _parts.at(static_cast<size_t>(index)); }
    // Takes over the caller's reference.
    void addPart(EdgeAnimeCggPart* part);
    void setBlendMode(int mode);
    // Each part's sprite in part order; parts that give none are left out.
    EdgeSpriteList getSprites(engine::SpriteBatchNode* batch, float x, float y, bool flipX, bool flipY, float scaleX,
                              float scaleY, int rotation);
    EdgeSpriteList getSprites(const EdgeTextureList& pages, float x, float y, bool flipX, bool flipY, float scaleX,
                              float scaleY, int rotation);
    EdgeAnimeCggGroup* createCopy() const;

private:
    EdgeAnimeCggGroup() = default;
    engine::RefVector<EdgeAnimeCggPart> _parts;
};

// A parts sheet: one group per line of a _cgg.csv file.
class EdgeAnimeCgg : public engine::Ref {
public:
    // One reference, owned by the caller. A missing or empty file gives an
    // empty sheet.
    static EdgeAnimeCgg* cggWithFile(const FilePath& path);
    static EdgeAnimeCgg* cggWithArray(const std::vector<std::string>& lines);

    void read(const FilePath& path);
    void read(const std::vector<std::string>& lines);

    int getGroupCount() const { return static_cast<int>(_groups.size()); }
    // No range check: the index must be valid (see hasGroup).
    EdgeAnimeCggGroup* getGroup(int index) const { return _groups.at(static_cast<size_t>(index)); }
    bool hasGroup(int index) const { return index >= 0 && index < getGroupCount(); }
    EdgeSpriteList getSprites(engine::SpriteBatchNode* batch, int groupIndex, float x, float y, bool flipX, bool flipY,
                              float scaleX, float scaleY, int rotation);
    EdgeSpriteList getSprites(const EdgeTextureList& pages, int groupIndex, float x, float y, bool flipX, bool flipY,
                              float scaleX, float scaleY, int rotation);

    // True when a part was read with blend mode 1.
    bool isBlend() const { return _blend; }
    // Every part of every group; the blend flag stays.
    void setBlendMode(int mode);
    EdgeAnimeCgg* createCopy() const;

private:
    EdgeAnimeCgg() = default;
    void readLine(const std::string& line);

    engine::RefVector<EdgeAnimeCggGroup> _groups;
    bool _blend = false;
};

namespace edge_anime_detail {
// The columns of a sheet or sequence line: runs of commas are one separator,
// so there are no empty columns.
std::vector<std::string> splitColumns(const std::string& line);
// A column's leading number by the game's number rule (common/TextNumbers.h).
int columnInt(const std::string& column);
float columnFloat(const std::string& column);
std::vector<std::string> loadLines(const FilePath& path);
}  // namespace edge_anime_detail
