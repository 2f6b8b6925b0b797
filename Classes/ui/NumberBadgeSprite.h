#pragma once
#include "base/Ref.h"
#include "ui/GameNodeBase.h"

class BitmapLabelEx;
class GameSprite;

namespace UI {

// The red count badge over a button: hidden at 0, the number up to 99,
// "99+" past it (the stored number is then 99).
class NumberBadgeSprite : public GameNode {
public:
    static NumberBadgeSprite* create(unsigned number);
    bool initialize(unsigned number);

    // The same number again draws nothing.
    void setNumber(unsigned number);
    unsigned getNumber() const { return _number; }
    bool isChanged() const { return _changed; }
    GameSprite* getBadge() const { return _badge; }
    BitmapLabelEx* getNumberLabel() const { return _label.get(); }

protected:
    NumberBadgeSprite() = default;

private:
    GameSprite* _badge = nullptr;  // a child
    engine::RefPtr<BitmapLabelEx> _label;
    unsigned _number = 0;
    bool _changed = false;
};

}  // namespace UI
