#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "nodes/Sprite.h"
#include "script/CombSprite.h"
#include "script/MesRect.h"
#include "script/MngShake.h"
#include "script/TagMessage.h"
#include "script/WNode.h"

// A story character on the script layer: a script node whose inner node
// holds the character's composed sprite (none for a free speaker). It
// stands at its position plus its offset, carries a flip sign that every
// scale keeps, and shakes through its inner node so its own place stays.
class CGmHCHR : public WNode {
public:
    static constexpr int32_t kDefaultFrontDepth = 50;

    // The character's talk state: the balloon it speaks in, the manager
    // that types its text and the face picture shown beside it.
    class CFukidasiInfo {
    public:
        // The manager belongs to the interpreter, which may be gone by now.
        ~CFukidasiInfo() { balloon.reset(); }
        // Empty, or the stored name: nothing changes. Otherwise the archive
        // texture, when it exists, goes into the face picture (made once).
        void setThumbnail(const std::string& path);
        engine::Sprite* getThumbnail() const { return thumbs.empty() ? nullptr : thumbs.front().get(); }
        // The balloon is hidden and dropped; the manager is emptied and let go.
        void close();

        std::string nodeName;  // registry name of the balloon's node, once spoken
        std::string lastForm;
        std::string thumbName;
        std::vector<engine::RefPtr<engine::Sprite>> thumbs;  // at most one
        std::shared_ptr<CMesRect03> balloon;
        int32_t mngIndex = -1;
        CTagMesMng* mng = nullptr;
    };

    static CGmHCHR* create() { return TAutoRelease<CGmHCHR, WNode>::create(); }
    ~CGmHCHR() override;
    void setup() override;

    // The sprite goes into the inner node (an earlier one leaves it); null: a free speaker.
    void setCombSprite(CombSprite* sprite);
    CombSprite* getCombSprite() const { return _comb.get(); }
    engine::Node* getInnerNode() const { return _inner.get(); }

    // Flip sign -1 when flipping, else 1; scale x keeps its size and takes the sign.
    void setFlipX(bool flip);
    float getFlipSign() const { return _flip; }
    bool isFlipped() const { return _flip < 0; }
    // Time 0: both scales at once (x with the flip sign); otherwise a
    // progress from the current sizes to the scale over the time, each step
    // taking the flip sign current then. Runs on the node's own actions.
    void setScale(float scale, float time) override;
    using WNode::setScale;

    // The registry name is the node's name.
    const std::string& getDispName() const { return _dispName; }
    void setDispName(const std::string& name) { _dispName = name; }
    int32_t getBaseDepth() const { return _baseDepth; }
    void setBaseDepth(int32_t depth) { _baseDepth = depth; }
    int32_t getFrontDepth() const { return _frontDepth; }
    void setFrontDepth(int32_t depth) { _frontDepth = depth; }
    const engine::Vec2& getOriginShift() const { return _originShift; }
    void setOriginShift(const engine::Vec2& shift) { _originShift = shift; }

    // UI units; the character stands at position + offset.
    const engine::Vec2& getPos() const { return _pos; }
    void setPos(const engine::Vec2& pos) { _pos = pos; }
    const engine::Vec2& getOfs() const { return _ofs; }
    void setOfs(const engine::Vec2& ofs) { _ofs = ofs; }
    engine::Vec2 getStandPoint() const { return _pos + _ofs; }

    // Read by talk.
    uint8_t getFocusMark() const { return _focus; }
    void setFocusMark(uint8_t mark) { _focus = mark; }
    bool isDimOnFocusOut() const { return _dimOnFocusOut != 0; }
    void setDimOnFocusOut(bool on) { _dimOnFocusOut = on ? 1 : 0; }

    CFukidasiInfo& getTalk() { return _talk; }
    // Hides and lets go of the balloon and its manager (index -1).
    void CloseFukidasi();
    CMngShake& getShakes() { return _shakes; }

private:
    engine::Vec2 _originShift;
    uint8_t _focus = 0;
    uint8_t _dimOnFocusOut = 1;
    engine::RefPtr<CombSprite> _comb;
    engine::RefPtr<engine::Node> _inner;
    std::string _dispName;
    int32_t _baseDepth = 0;
    int32_t _frontDepth = kDefaultFrontDepth;
    engine::Vec2 _pos;
    engine::Vec2 _ofs;
    CFukidasiInfo _talk;
    float _flip = 1.0f;
    CMngShake _shakes;
};
