/*
 * Draws a unit's full picture so that one point of it, the face, the foot or the default
 * placement, lands on a given UI position. The create functions end in createView, which settles
 * the offset and scale, loads the picture and works out where its top left corner goes. Offset and
 * scale are kept, so updateDispOffset can place the sprite again without loading it.
 */
#include "rules/UnitIllustView.h"

#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "rules/GameUtils.h"
#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"

using namespace engine;

UnitIllustSettings* UnitIllustSettings::create() {
    auto* settings = new UnitIllustSettings();
    settings->autorelease();
    return settings;
}

UnitIllustView* UnitIllustView::create(int layer, const UnitMst* unit, const Vec2& position,
                                       UnitIllustSettings* settings) {
    return create(LayerManager::getInstance()->get(layer), unit, position, settings);
}

UnitIllustView* UnitIllustView::create(Node* parent, const UnitMst* unit, const Vec2& position,
                                       UnitIllustSettings* settings) {
    auto* view = new UnitIllustView();
    view->init();
    view->autorelease();
    view->_parent = parent;
    view->_unit = unit;
    view->_position = position;
    // The caller's object is held, not copied, but it is read while the view is built; changing it
    // later does not redraw the picture.
    if (settings) view->_settings = settings;
    view->createView();
    return view;
}

UnitIllustView::~UnitIllustView() = default;

std::string UnitIllustView::getImagePath(int unitId, const UnitIllustSettings* settings) {
    // This flag goes first, and the image type is then not looked at. Null settings mean image
    // type 0.
    if (settings && settings->getLoadResourceFlg()) return GameUtils::getUnitIllsImageFromResource(unitId, "full");
    return GameUtils::getUnitIllsImage(unitId, "full", settings ? settings->getImageType() : 0);
}

void UnitIllustView::createView() {
    GameUtils::groupBindCpk("unit");
    // Done before the unit check, so getSettings gives an object even on a view without a unit.
    if (!_settings) _settings = UnitIllustSettings::create();
    if (!_unit) return;

    // Where the picture is held: the face or the foot point, moved by the
    // screen kind's placement when there is one. A unit without face data
    // keeps its default placement (base plus detail position, detail scale),
    // whatever scale the screen asks for.
    const UnitDispPosMst* placement = UnitDispPosMstList::shared()->getObject(_unit->getUnitID(), _settings->getDispMode());
    _offset = _unit->getBaseImgPos() + _unit->getDetailImgPos();
    _scale = _unit->getDetailImgScale();
    if (_unit->isLoadFaceDispStatus()) {
        const bool foot = _settings->getDispAnchor() == 1;
        _offset = foot ? _unit->getFootDispPos() : _unit->getFaceDispPos();
        _scale = _settings->getScale() * (foot ? _unit->getFootDispScale() : _unit->getFaceDispScale());
        if (placement) {
            // Subtracting shifts the picture the other way: a face point (200, 150) less a
            // placement (10, 20) is (190, 130), which at a final scale of 0.5 draws an unmirrored
            // picture 5 further right and 10 lower.
            _offset = _offset - placement->getDispPos();
            _scale *= placement->getDispScale();
        }
    }

    const std::string path = getImagePath(_unit->getUnitID(), _settings.get());
    // From here on a failure leaves the sprite null, while offset and scale are already set.
    if (!CommonUtils::existsFile(path)) return;
    GameSprite* sprite = FileManager::shared()->createSpriteFromCpk(path);
    if (!sprite) return;
    sprite->setScale(_scale);
    sprite->setAnchorPoint(Vec2(0, 1));
    float x = _position.x - _offset.x * _scale;
    if (_settings->getFlipX()) {
        // Mirrored, the held point lies offset x from the right edge. With position 320, offset
        // 200, scale 0.5 and width 600, x is 320 - 300 + 100 = 120, against 220 unmirrored; the
        // point lands on 320 both ways.
        x = _position.x - sprite->getContentSize().width * _scale + _offset.x * _scale;
        sprite->setFlippedX(true);
    }
    sprite->setPositionUI(x, _position.y - _offset.y * _scale);
    if (_parent) _parent->addChild(sprite);
    _sprite.reset(sprite);
}

// The extra offset does not add up over calls: each one starts from the stored offset, so an extra
// of (0, 0) brings an unmirrored picture back to its first place.
void UnitIllustView::updateDispOffset(const Vec2& extra) {
    if (!_sprite) return;
    _sprite->setPositionUI(_position.x - (_offset.x + extra.x) * _scale, _position.y - (_offset.y + extra.y) * _scale);
}
