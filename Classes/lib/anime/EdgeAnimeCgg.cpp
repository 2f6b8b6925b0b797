/*
 * Turns the text lines of a sheet into groups of image parts and poses each part's sprite for
 * drawing. One line makes one group, and a request for a group walks its parts in order. Each part
 * cuts its sprite from a texture on first use, keeps it, and only repositions it on later
 * requests. The returned pointers therefore stay owned by the parts, and a second user of the same
 * sheet needs its own copy.
 */
#include "lib/anime/EdgeAnimeCgg.h"

#include <algorithm>
#include <cstdint>

#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "lib/cri/FilePath.h"
#include "nodes/SpriteBatchNode.h"
#include "render/RenderCommand.h"
#include "texture/Texture2D.h"
#include "ui/GameSprite.h"

namespace {

// A part's opacity is a percentage-like 0..100 read from the sheet; 100 is
// opaque, anything else doubles. Sheets are outside data, so the doubling is
// done wide and kept to the alpha range.
int alphaOf(int opacity) {
    // 99 gives 198 but 100 jumps to 255; 128 and above are held at 255, and negative values become
    // 0.
    if (opacity == 100) return 255;
    return static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(opacity) * 2, 0, 255));
}

}  // namespace

namespace edge_anime_detail {

std::vector<std::string> splitColumns(const std::string& line) { return text_lists::splitDropEmpty(line, ","); }

int columnInt(const std::string& column) { return text_numbers::readInt(column); }
float columnFloat(const std::string& column) { return text_numbers::readFloat(column); }

std::vector<std::string> loadLines(const FilePath& path) {
    // A load that yields no bytes gives no lines, so a sheet read from it ends up with no groups.
    const _drv::unique_array bytes = path.load();
    if (bytes.empty() || bytes.size() == 0) return {};
    return _drv::csv_to_lines(bytes.data(), bytes.size());
}

}  // namespace edge_anime_detail

using namespace edge_anime_detail;

// --- EdgeAnimeCggPart ---------------------------------------------------------

EdgeAnimeCggPart::EdgeAnimeCggPart() = default;
EdgeAnimeCggPart::~EdgeAnimeCggPart() = default;

// Poses an existing sprite completely on each call, so nothing from the previous pose has to be
// undone. Offsets are worked out unscaled from the part's corner, then moved to its centre and
// scaled.
GameSprite* EdgeAnimeCggPart::getSprite(GameSprite* sprite, float x, float y, bool flipX, bool flipY, float scaleX,
                                        float scaleY, int rotation) {
    if (!sprite) return nullptr;
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    // The caller's flip and the part's own flip cancel each other when both are set.
    sprite->setFlippedX(_flipX != flipX);
    sprite->setFlippedY(_flipY != flipY);

    float ox = _posX, oy = _posY, r = _rotate;
    if (flipX) {
        // Mirrors the box around x = 0. With _posX 10 and _imgW 20 it spans 10..30, so the
        // mirrored left edge is -30.
        ox = -_posX - _imgW;
        if (r == 90 || r == -90 || r == 270 || r == -270) {
            // A quarter turn makes the shown box _imgH wide. With _imgH 6 in the same example, -30
            // - (6 - 20) = -16, the mirror of 10..16. The angle changes sign because mirroring
            // reverses the direction of the turn.
            ox -= _imgH - _imgW;
            r = -r;
        }
    }
    if (flipY) {
        oy = -_posY - _imgH;
        if (r == 180 || r == -180) {
            oy -= _imgW - _imgH;
            r = -r;
        }
    }
    // Recomputed on every pose, so an opacity changed after the sprite was made still takes
    // effect.
    _alpha = alphaOf(_opacity);
    sprite->setBaseOpacity(_alpha);

    // From corner to centre, because the anchor is set to the middle below. On quarter turns the
    // halves of width and height swap.
    const float turn = -r;
    if (turn == 0 || turn == 180 || turn == -180) {
        ox += _imgW / 2;
        oy += _imgH / 2;
    } else if (turn == 90 || turn == -90 || turn == 270 || turn == -270) {
        ox += _imgH / 2;
        oy += _imgW / 2;
    }
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The caller's rotation turns the part around its own centre; the offset is not rotated with
    // it.
    sprite->setRotation(static_cast<float>(rotation) - r);
    // The half size is scaled along with the offset, which keeps the edges in place. With x 100,
    // _posX 10, _imgW 20 and scale 2, the centre is 100 + 20 * 2 = 140 and the left edge 120.
    sprite->setPositionUI(x + ox * scaleX, y + oy * scaleY);
    return sprite;
}

GameSprite* EdgeAnimeCggPart::createSprite(engine::Texture2D* texture, bool applyBlend) {
    // Once made, the sprite is returned whatever texture is passed, even null.
    if (_sprite) return _sprite.get();
    if (!texture) return nullptr;
    GameSprite* sprite = GameSprite::init(texture, engine::Rect(_imgX, _imgY, _imgW, _imgH));
    if (!sprite) return nullptr;
    _sprite = sprite;
    _alpha = alphaOf(_opacity);
    _sprite->setBaseOpacity(_alpha);
    // Left out on the batch path, since a batch node draws all its children with one blend
    // function.
    if (applyBlend && _blendMode == 1) _sprite->setBlendFunc(engine::BlendFunc{1, 1});  // one, one
    return sprite;
}

GameSprite* EdgeAnimeCggPart::getSprite(engine::SpriteBatchNode* batch, float x, float y, bool flipX, bool flipY,
                                        float scaleX, float scaleY, int rotation) {
    GameSprite* sprite = createSprite(batch ? batch->getTexture() : nullptr, false);
    return getSprite(sprite, x, y, flipX, flipY, scaleX, scaleY, rotation);
}

GameSprite* EdgeAnimeCggPart::getSprite(const EdgeTextureList& pages, float x, float y, bool flipX, bool flipY,
                                        float scaleX, float scaleY, int rotation) {
    // A page index the sheet names but the animation lacks would read past
    // the list: the part is skipped instead.
    engine::Texture2D* page =
        _pageIdx >= 0 && static_cast<size_t>(_pageIdx) < pages.size() ? pages.at(static_cast<size_t>(_pageIdx)) : nullptr;
    GameSprite* sprite = createSprite(page, true);
    return getSprite(sprite, x, y, flipX, flipY, scaleX, scaleY, rotation);
}

// The sprite is not copied, so the copy makes its own on first use. The caller owns the returned
// reference.
EdgeAnimeCggPart* EdgeAnimeCggPart::createCopy() const {
    auto* copy = new EdgeAnimeCggPart();
    copy->_posX = _posX;
    copy->_posY = _posY;
    copy->_imgX = _imgX;
    copy->_imgY = _imgY;
    copy->_imgW = _imgW;
    copy->_imgH = _imgH;
    copy->_opacity = _opacity;
    copy->_alpha = _alpha;
    copy->_flipX = _flipX;
    copy->_flipY = _flipY;
    copy->_rotate = _rotate;
    copy->_blendMode = _blendMode;
    copy->_anchor = _anchor;
    copy->_pageIdx = _pageIdx;
    return copy;
}

// --- EdgeAnimeCggGroup --------------------------------------------------------

void EdgeAnimeCggGroup::addPart(EdgeAnimeCggPart* part) {
    if (!part) return;
    // The list takes its own reference, and this one is dropped on return, leaving the group as
    // owner. The caller must not release the part afterwards.
    const engine::RefPtr<EdgeAnimeCggPart> handed = engine::adoptRef(part);  // the caller's reference
    _parts.pushBack(part);
}

void EdgeAnimeCggGroup::setBlendMode(int mode) {
    for (EdgeAnimeCggPart* part : _parts) part->setBlendMode(mode);
}

// Parts without a sprite are left out, so positions in the result need not match part indexes.
EdgeSpriteList EdgeAnimeCggGroup::getSprites(engine::SpriteBatchNode* batch, float x, float y, bool flipX, bool flipY,
                                             float scaleX, float scaleY, int rotation) {
    EdgeSpriteList sprites;
    for (EdgeAnimeCggPart* part : _parts) {
        if (GameSprite* s = part->getSprite(batch, x, y, flipX, flipY, scaleX, scaleY, rotation)) sprites.push_back(s);
    }
    return sprites;
}

EdgeSpriteList EdgeAnimeCggGroup::getSprites(const EdgeTextureList& pages, float x, float y, bool flipX, bool flipY,
                                             float scaleX, float scaleY, int rotation) {
    EdgeSpriteList sprites;
    for (EdgeAnimeCggPart* part : _parts) {
        if (GameSprite* s = part->getSprite(pages, x, y, flipX, flipY, scaleX, scaleY, rotation)) sprites.push_back(s);
    }
    return sprites;
}

EdgeAnimeCggGroup* EdgeAnimeCggGroup::createCopy() const {
    auto* copy = new EdgeAnimeCggGroup();
    for (EdgeAnimeCggPart* part : _parts) copy->addPart(part->createCopy());
    return copy;
}

// --- EdgeAnimeCgg -------------------------------------------------------------

EdgeAnimeCgg* EdgeAnimeCgg::cggWithFile(const FilePath& path) {
    // The caller owns the new sheet and gets one even when the file yields nothing.
    auto* sheet = new EdgeAnimeCgg();
    sheet->read(path);
    return sheet;
}

EdgeAnimeCgg* EdgeAnimeCgg::cggWithArray(const std::vector<std::string>& lines) {
    auto* sheet = new EdgeAnimeCgg();
    sheet->read(lines);
    return sheet;
}

void EdgeAnimeCgg::read(const FilePath& path) { read(loadLines(path)); }

// Groups are appended without clearing earlier ones, so a second read on the same sheet would
// number its lines after the existing groups.
void EdgeAnimeCgg::read(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) readLine(line);
}

void EdgeAnimeCgg::readLine(const std::string& line) {
    // Every line is a group, an empty or short one too, so the group
    // indexes stay the line numbers the sequences refer to.
    engine::RefPtr<EdgeAnimeCggGroup> group = engine::adoptRef(EdgeAnimeCggGroup::create());
    _groups.pushBack(group.get());

    const std::vector<std::string> columns = splitColumns(line);
    if (columns.size() < 2) return;
    const int anchor = columnInt(columns[0]);
    const int count = columnInt(columns[1]);
    // Part i starts at column 2 + 11 * i. If a line announces 3 parts but has 24 columns, the
    // parts at 2 and 13 fit, and the one at 24 would need 35, so two are kept.
    constexpr size_t kPartColumns = 11;
    // A line cut short keeps the parts read whole.
    for (size_t i = 0, at = 2; static_cast<int>(i) < count && at + kPartColumns <= columns.size();
         ++i, at += kPartColumns) {
        EdgeAnimeCggPart* part = EdgeAnimeCggPart::create();
        part->setAnchor(anchor);
        part->setPosX(columnFloat(columns[at]));
        part->setPosY(columnFloat(columns[at + 1]));
        // 3 flips both ways; values outside 1..3 flip neither.
        const int flip = columnInt(columns[at + 2]);
        part->setIsFlipX(flip == 1 || flip == 3);
        part->setIsFlipY(flip == 2 || flip == 3);
        const int blend = columnInt(columns[at + 3]);
        part->setBlendMode(blend);
        // One additive part marks the whole sheet, and later lines never clear the mark.
        if (blend == 1) _blend = true;
        part->setOpacity(columnInt(columns[at + 4]));
        // Whole degrees keep the exact comparisons with 90, 180 and 270 in the posing code
        // reliable.
        part->setRotate(static_cast<float>(columnInt(columns[at + 5])));
        part->setImgX(columnFloat(columns[at + 6]));
        part->setImgY(columnFloat(columns[at + 7]));
        part->setImgW(columnFloat(columns[at + 8]));
        part->setImgH(columnFloat(columns[at + 9]));
        part->setPageIdx(columnInt(columns[at + 10]));
        group->addPart(part);
    }
}

EdgeSpriteList EdgeAnimeCgg::getSprites(engine::SpriteBatchNode* batch, int groupIndex, float x, float y, bool flipX,
                                        bool flipY, float scaleX, float scaleY, int rotation) {
    if (!hasGroup(groupIndex)) return {};
    return getGroup(groupIndex)->getSprites(batch, x, y, flipX, flipY, scaleX, scaleY, rotation);
}

EdgeSpriteList EdgeAnimeCgg::getSprites(const EdgeTextureList& pages, int groupIndex, float x, float y, bool flipX,
                                        bool flipY, float scaleX, float scaleY, int rotation) {
    if (!hasGroup(groupIndex)) return {};
    return getGroup(groupIndex)->getSprites(pages, x, y, flipX, flipY, scaleX, scaleY, rotation);
}

// Changes the parts only; _blend keeps what the lines said.
void EdgeAnimeCgg::setBlendMode(int mode) {
    for (EdgeAnimeCggGroup* group : _groups) group->setBlendMode(mode);
}

EdgeAnimeCgg* EdgeAnimeCgg::createCopy() const {
    auto* copy = new EdgeAnimeCgg();
    // Copied separately because adding groups does not derive it.
    copy->_blend = _blend;
    for (EdgeAnimeCggGroup* group : _groups) copy->_groups.pushBack(engine::adoptRef(group->createCopy()).get());
    return copy;
}
