#pragma once
#include "base/Ref.h"
#include "base/Types.h"
#include "ui/ScrlObject.h"
#include "ui/ScrlObjectList.h"

class GameSprite;
class NoticeMst;

// One event banner of the home screen: a notice's banner picture, a plain
// fill when the picture is not in the archives.
class BannerScrlObj : public ScrlObject {
public:
    // Handed to the list's addObject, which takes it over; the notice is retained.
    static BannerScrlObj* create(NoticeMst* notice);

    void setVisible(bool visible) override;
    void updatePosition(float x, float y) override;
    void addObject(int layer, float x, float y) override;

    NoticeMst* getNotice() const { return _notice.get(); }
    GameSprite* getSprite() const { return _sprite.get(); }

private:
    BannerScrlObj() = default;
    engine::RefPtr<NoticeMst> _notice;
    engine::RefPtr<GameSprite> _sprite;  // also a child of the layer
};

// The home screen's banner carousel: one banner a page, looping, turning a
// page every 3 s by itself; arrows flash at its sides while it is touched.
class BannerScrlObjectList : public ScrlObjectList {
public:
    static constexpr int AUTO_SCROLL_SECONDS = 3;

    // The creator holds the one reference.
    static BannerScrlObjectList* create(int layer, int arrowLayer, float x, float y, float width, float height,
                                        float pageWidth, float pageHeight);

    void touchBegan();
    void touchEnded();
    // -1 for an empty list.
    int getNowBannerIndex() const { return getCount() == 0 ? -1 : getActiveIndex(); }
    BannerScrlObj* getBanner(int index) const { return dynamic_cast<BannerScrlObj*>(getObject(index)); }
    GameSprite* getLeftArrow() const { return _left.get(); }
    GameSprite* getRightArrow() const { return _right.get(); }

private:
    BannerScrlObjectList() = default;
    void createArrows(float x, float y, float width, float height);

    int _arrowLayer = 0;
    engine::RefPtr<GameSprite> _left;
    engine::RefPtr<GameSprite> _right;
};
