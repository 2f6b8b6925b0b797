#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "script/LayoutMng.h"
#include "script/LogMsg.h"
#include "script/MesRect.h"
#include "script/MngShake.h"
#include "script/WNode.h"
#include "common/Coord.h"

namespace engine { class Node; }

class FilePath;
class GameSprite;
namespace engine { class Label; class Sprite; class Texture2D; }

// One named object of the stage: a node and its kind word (upper sixteen
// bits categories, lower sixteen a caller's tag; a negative word is
// protected from clearing by category). The bare interface holds nothing
// and answers with neutral values; its kinds hold one node.
class COpeNodeIf : public engine::Ref {
public:
    static constexpr uint32_t kKindFade = 0x20000000u;
    // Particles, sprite and frame-sprite animations share the fades' category.
    static constexpr uint32_t kKindAnime = 0x20000000u;
    static constexpr uint32_t kKindPicture = 0x20200000u;
    // Flag of a background picture, in the tag bits.
    static constexpr uint32_t kTagBackground = 0x1u;
    static constexpr uint32_t kKindOutline = 0x21000000u;
    static constexpr uint32_t kKindMask = 0x22000000u;
    static constexpr uint32_t kKindCharacter = 0x100000u;
    // Sprite animations played on characters share the fades' category too.
    static constexpr uint32_t kKindCharacterEffect = 0x20000000u;
    static constexpr uint32_t kKindDialog = 0x14000000u;
    // Node kinds getNode is asked for.
    static constexpr uint32_t kNodeAny = 0, kNodeSprite = 1, kNodeScript = 8;

    ~COpeNodeIf() override;
    // Stores the node when none is held yet.
    virtual bool setNode(engine::Node* node, uint32_t kind);
    virtual engine::Node* getNode(uint32_t kind = kNodeAny) const;
    // Positions in UI space.
    virtual void setPosition(float x, float y);
    virtual engine::Vec2 getPosition() const;
    virtual engine::Vec2 getOffset() const;
    virtual engine::Size getContentSize() const;
    virtual float getScaleX() const;
    virtual float getScaleY() const;
    virtual engine::Vec2 getAnchorPoint() const;
    virtual std::string getFileName() const;
    virtual engine::Vec2 getOrigin() const;
    virtual void setup() {}

    uint32_t getKind() const { return _kind; }
    void setKind(uint32_t kind) { _kind = kind; }

private:
    uint32_t _kind = 0;
};

// An entry that holds one node of type N: the node's values answer, and
// ending the entry takes the node off the stage.
template <class N>
class COpeNodeHolder : public COpeNodeIf {
public:
    ~COpeNodeHolder() override {
        for (auto& node : _nodes)
            if (node->getParent()) node->removeFromParentAndCleanup(true);
        _nodes.clear();
    }
    // The held node, whatever kind is asked for.
    engine::Node* getNode(uint32_t = kNodeAny) const override { return node(); }
    void setPosition(float x, float y) override {
        if (N* n = node()) n->setPosition(Coord::UItoCCS(engine::Vec2(x, y)));
    }
    engine::Vec2 getPosition() const override { return node() ? Coord::CCStoUI(node()->getPosition()) : engine::Vec2(); }
    engine::Size getContentSize() const override {
        return node() ? node()->getContentSize() : COpeNodeIf::getContentSize();
    }
    float getScaleX() const override { return node() ? node()->getScaleX() : COpeNodeIf::getScaleX(); }
    float getScaleY() const override { return node() ? node()->getScaleY() : COpeNodeIf::getScaleY(); }
    engine::Vec2 getAnchorPoint() const override {
        return node() ? node()->getAnchorPoint() : COpeNodeIf::getAnchorPoint();
    }

protected:
    N* node() const { return _nodes.empty() ? nullptr : _nodes.front().get(); }
    // Only the first node is ever stored.
    bool hold(N* node) {
        if (!_nodes.empty() || !node) return false;
        _nodes.emplace_back(node);
        return true;
    }

private:
    std::vector<engine::RefPtr<N>> _nodes;
};

// A sprite entry.
class COpeNode_GameSprite : public COpeNodeHolder<engine::Node> {
public:
    bool setNode(engine::Node* node, uint32_t kind) override;
    bool isNodeSet() const { return _nodeSet; }

private:
    bool _nodeSet = false;
};

// A script node entry, so a window or another script node can be moved by
// name; its content size is the node's stored one.
class COpeNode_WNode : public COpeNodeHolder<WNode> {
public:
    ~COpeNode_WNode() override { _nodeKind = 0; }
    // A script node only, and only the first.
    bool setNode(engine::Node* node, uint32_t kind) override;
    void setPosition(float x, float y) override;
    engine::Vec2 getOffset() const override;
    // 8 once a node is held, else 0.
    uint32_t getNodeKind() const { return _nodeKind; }

private:
    uint32_t _nodeKind = 0;
};

// The named registry's entries by name. clear() takes each entry's node off
// its parent before it lets the entries go, so no node of the script stays
// on the stage after the name that held it.
class COpeNodeIfMap : private std::unordered_map<std::string, engine::RefPtr<COpeNodeIf>> {
    using Base = std::unordered_map<std::string, engine::RefPtr<COpeNodeIf>>;

public:
    using Base::begin;
    using Base::count;
    using Base::emplace;
    using Base::end;
    using Base::erase;
    using Base::find;
    using Base::size;
    using Base::empty;
    void clear();
};

// The script's resource registry: named stage objects, the message
// rectangles, the shake list, the background views, the backlog, a layout
// store of its own, and the text and sprite helpers the commands share.
class CScriptResMng {
public:
    static constexpr int kMesRectCount = 10;
    // The category bit of the sprites that take the sepia tint.
    static constexpr uint32_t kPictureSepiaBit = 0x200000u;

    CScriptResMng();
    ~CScriptResMng();

    // --- named registry: the first registration of a name wins
    // 1 when registered, 0 when the name is taken.
    int setGSprite(const std::string& name, engine::Node* sprite, uint32_t kind, uint32_t tag = 0);
    // A script node; a null node registers nothing yet still answers 1 for
    // a free name.
    int setWNode(const std::string& name, WNode* node, uint32_t kind, uint32_t tag = 0);
    COpeNodeIf* getCOpeNodeIf(const std::string& name) const;
    // Takes the node off its parent, then forgets the name.
    void delGSprite(const std::string& name);
    void clrGSpriteALL();
    // Forgets every unprotected entry of the categories (0: all); how many.
    int clrGSpriteGSTP(uint32_t categories);
    // Takes off the stage and forgets every entry whose kind word has one of
    // the bits; how many.
    int delGSpriteKinds(uint32_t bits);
    // Every picture entry (kind bit 0x200000) draws through the sepia shader
    // with the colour, or back through the base shader.
    void setSepia(bool on, const engine::Vec3& colour);
    size_t getCount() const { return _entries.size(); }
    // Every entry with its name, in no particular order.
    void forEachCOpeNodeIf(const std::function<void(const std::string& name, COpeNodeIf* entry)>& each) const {
        for (const auto& entry : _entries) each(entry.first, entry.second.get());
    }
    // A name for a short-lived entry: base and a process-wide running number.
    static std::string makeThrowawayName(const std::string& base);

    // --- message rectangles, views, shakes, backlog
    // The ten numbered balloons, each with its empty window "fukiNull",
    // movable by the names "win00" to "win09".
    void initMesRect();
    std::shared_ptr<CMesRectIF> getMesRect(int number) const;
    size_t getMesRectCount() const { return _mesRects.size(); }
    // The first view leaves the stage; the list and the background name are emptied.
    void initBgView();
    void addBgView(engine::Node* view) { _bgViews.emplace_back(view); }
    size_t getBgViewCount() const { return _bgViews.size(); }
    engine::Node* getBgView() const { return _bgViews.empty() ? nullptr : _bgViews.front().get(); }
    const std::string& getBgName() const { return _bgName; }
    void setBgName(const std::string& name) { _bgName = name; }
    CMngShake& getShake() { return _shake; }
    CLogMsg& getLogMsg() { return _logMsg; }
    CLayoutMng& getLayoutMng() { return _layoutMng; }
    engine::Node* getPlainNode() const { return _plainNodes.empty() ? nullptr : _plainNodes.front().get(); }
    // Ends what the last script made: every object off the stage, the
    // registry, rectangles, shake, own tables, backlog and views emptied.
    void term();

    // --- lookups and helpers
    static bool GetSwitchStatus(int id);
    // "r&g&b", each part a decimal integer taken modulo 256.
    static engine::Color3B getColor(const std::string& text);
    // A white, left-aligned label in the message font, anchored top-left.
    static engine::Label* GetLabel(int size);
    // From the texture cache under that key, else from the frame of that
    // name; null when neither has it.
    static GameSprite* MakeGameSpriteFromCache(const std::string& name);
    // The shared layout, else this registry's own; null when neither has it.
    std::shared_ptr<CEdgeAnmLayout> GetLayoutEdgeAnm(const std::string& name) const;
    std::shared_ptr<CCharLayout> GetLayoutCChar(const std::string& name) const;
    // The whole position row of the key, the shared tables' first; "" when neither has it.
    std::string getPlayerPos(const std::string& key) const;
    std::string getEnemyPos(const std::string& key) const;

    // Every "<...>" placeholder key of ParamList replaced by its value (after
    // the handle name and guardian nickname are stored), then "PARAM,id="
    // by "PARAM_ID_". Values lose the bytes "*#,:$&<>" so no outside name
    // can end an entry or add commands.
    static std::string Replace(const std::string& text);
    // A value with the script's delimiter bytes removed.
    static std::string cleanValue(const std::string& value);
    // Each entry of a script or layout text, from a "*" to the next "#",
    // its leading ",type=" removed.
    static void forEachEntry(const std::string& text, const std::function<void(const std::string& entry)>& each);

    // First position at or after from where pattern occurs, or -1.
    static int search(const std::string& text, const std::string& pattern, int from);
    // The text between open (at or after from) and the next close; returns
    // the position of close, or -1 leaving out unchanged.
    static int getCentreStr(std::string& out, const std::string& text, const std::string& open,
                            const std::string& close, int from);
    static int getCentreInt(int& value, const std::string& text, const std::string& open,
                            const std::string& close, int from);
    static int getCentreFlg(bool& flag, const std::string& text, const std::string& open,
                            const std::string& close, int from);

    bool isGroupsBound() const { return _groupsBound; }
    void setGroupsBound(bool bound) { _groupsBound = bound; }

private:
    std::map<int, std::shared_ptr<CMesRectIF>> _mesRects;
    CLogMsg _logMsg;
    std::vector<engine::RefPtr<engine::Node>> _plainNodes;
    std::vector<engine::RefPtr<engine::Node>> _bgViews;
    std::string _bgName;
    CLayoutMng _layoutMng;
    CMngShake _shake;
    bool _groupsBound = false;
    COpeNodeIfMap _entries;
};

// The script helpers under the name code outside the script engine uses.
class Extern_CScript {
public:
    // A plain engine sprite, as CScriptResMng::MakeGameSpriteFromCache.
    static engine::Sprite* MakeSpriteFromCache(const std::string& name);
    static engine::Label* GetLabel(int size) { return CScriptResMng::GetLabel(size); }
    static std::string GetLF() { return "\n"; }
    // The team's summoner is the male hero.
    static bool isPlayerHero();
};

// The texture of an archive or other file, cached under its path; null
// (nothing cached) when the file is missing or its name is not a safe
// relative path: names come from downloaded layout files.
engine::Texture2D* GetTexture2D(const FilePath& path);

// Pieces between whole occurrences of separator; empty inner pieces kept, the
// piece after the last separator only when not empty; "" gives no pieces.
std::vector<std::string> string_split(const std::string& text, const std::string& separator);

// Numbers by the game's number rule (common/TextNumbers.h): the leading
// number counts, else 0.
int scriptInt(const std::string& text);
float scriptFloat(const std::string& text);

// Drawing depth of a script object to its z-order on the stage layers.
int scriptLayerOrder(int z);
