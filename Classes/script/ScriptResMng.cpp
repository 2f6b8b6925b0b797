/*
 * Keeps the objects a script puts on the stage findable by name, and supplies the text, colour,
 * sprite and layout helpers around them. registerEntry wraps a node in a COpeNodeIf entry with its
 * kind word; later calls find it by name or sweep the map by kind bits. Entries own their nodes,
 * so dropping an entry's last reference also takes its node off its parent. initMesRect registers
 * its windows in that same map, and term() empties it together with the rectangles, views and
 * tables. Text is handled apart from this: Replace fills placeholders, forEachEntry cuts entries,
 * and the getCentre functions read single fields from them.
 */
#include "script/ScriptResMng.h"

#include <cstring>

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "common/ParamList.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "core/Node.h"
#include "label/Label.h"
#include "lib/cri/FilePath.h"
#include "lib/cri/TextureLoader.h"
#include "nodes/Sprite.h"
#include "image/Image.h"
#include "player/UserFontSetting.h"
#include "player/UserInfo.h"
#include "player/UserPetInfoList.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "script/GmHCHR.h"
#include "script/ScriptShaders.h"
#include "script/WNode.h"
#include "texture/SpriteFrameCache.h"
#include "texture/TextureCache.h"
#include "ui/GameSprite.h"

// --- entries ---------------------------------------------------------------------

COpeNodeIf::~COpeNodeIf() = default;
bool COpeNodeIf::setNode(engine::Node*, uint32_t) { return false; }
engine::Node* COpeNodeIf::getNode(uint32_t) const { return nullptr; }
void COpeNodeIf::setPosition(float, float) {}
engine::Vec2 COpeNodeIf::getPosition() const { return engine::Vec2(0, 0); }
engine::Vec2 COpeNodeIf::getOffset() const { return engine::Vec2(0, 0); }
// Also the answer of a holder that has no node yet, since COpeNodeHolder falls back to this size.
engine::Size COpeNodeIf::getContentSize() const { return engine::Size(100, 100); }
float COpeNodeIf::getScaleX() const { return 1.0f; }
float COpeNodeIf::getScaleY() const { return 1.0f; }
engine::Vec2 COpeNodeIf::getAnchorPoint() const { return engine::Vec2(0, 1); }
// A single space, not an empty string, so empty() is false on it. The holder classes do not
// override this, so their entries answer the same.
std::string COpeNodeIf::getFileName() const { return " "; }
engine::Vec2 COpeNodeIf::getOrigin() const { return engine::Vec2(0, 0); }

// The kind argument is not used here; registerEntry stores it through setKind. A null node, or a
// second one, is refused and leaves _nodeSet as it was.
bool COpeNode_GameSprite::setNode(engine::Node* node, uint32_t) {
    if (!hold(node)) return false;
    _nodeSet = true;
    return true;
}

bool COpeNode_WNode::setNode(engine::Node* node, uint32_t) {
    // A node that is not a WNode becomes null in the cast, and hold() refuses null, so one test
    // covers wrong type, null and an already filled entry.
    if (!hold(dynamic_cast<WNode*>(node))) return false;
    _nodeKind = kNodeScript;
    return true;
}

void COpeNode_WNode::setPosition(float x, float y) {
    // Passes UI coordinates straight to the node, where the general holder converts them with
    // Coord::UItoCCS first.
    if (WNode* n = node()) n->setPositionUI(x, y);
}

engine::Vec2 COpeNode_WNode::getOffset() const {
    WNode* n = node();
    return n ? engine::Vec2(static_cast<float>(n->getOffsetX()), static_cast<float>(n->getOffsetY()))
             : COpeNodeIf::getOffset();
}

// --- named registry -------------------------------------------------------------

CScriptResMng::CScriptResMng() { _plainNodes.emplace_back(engine::Node::create()); }

// Destroying the members alone would not run COpeNodeIfMap::clear() or detach the background view,
// so term() has to run here.
CScriptResMng::~CScriptResMng() { term(); }

namespace {

template <class Entry>
int registerEntry(COpeNodeIfMap& entries, const std::string& name, engine::Node* node, uint32_t kind) {
    // The name is tested before the node, so a taken name answers 0 even when the node is null.
    if (entries.count(name)) return 0;
    if (!node) return 1;
    Entry* entry = TAutoRelease<Entry, COpeNodeIf>::create();
    entry->setNode(node, kind);
    entry->setKind(kind);
    entries.emplace(name, entry);
    return 1;
}

// Accepts null and nodes without a parent, so callers can pass whatever getNode() returns.
void takeOffStage(engine::Node* node) {
    if (node && node->getParent()) node->removeFromParentAndCleanup(true);
}

}  // namespace

void COpeNodeIfMap::clear() {
    // The holder's destructor detaches its node too, but only once the last reference to the entry
    // goes. Detaching here clears the stage even if someone else still holds an entry.
    for (auto& entry : *this) takeOffStage(entry.second->getNode());
    Base::clear();
}

int CScriptResMng::setGSprite(const std::string& name, engine::Node* sprite, uint32_t kind, uint32_t tag) {
    // Kind and tag are merged into one word: a picture 0x20200000 with tag 0x1 is stored as
    // 0x20200001. A tag with bits above the lower sixteen would change the entry's category.
    return registerEntry<COpeNode_GameSprite>(_entries, name, sprite, kind | tag);
}

int CScriptResMng::setWNode(const std::string& name, WNode* node, uint32_t kind, uint32_t tag) {
    return registerEntry<COpeNode_WNode>(_entries, name, node, kind | tag);
}

// The pointer is borrowed: the registry holds the reference, so keep a RefPtr if the entry must
// outlive its name.
COpeNodeIf* CScriptResMng::getCOpeNodeIf(const std::string& name) const {
    auto it = _entries.find(name);
    return it == _entries.end() ? nullptr : it->second.get();
}

void CScriptResMng::delGSprite(const std::string& name) {
    auto it = _entries.find(name);
    if (it == _entries.end()) return;
    takeOffStage(it->second->getNode());
    _entries.erase(it);
}

void CScriptResMng::clrGSpriteALL() { _entries.clear(); }

// Only the upper sixteen bits are compared. With categories 0x20000000, a picture (0x20200000)
// matches through 0x2020 & 0x2000 and goes, while a character (0x100000) gives 0x10 & 0x2000 = 0
// and stays. A nonzero argument with lower bits only matches nothing. Nodes are not detached here;
// that is left to the entry's destructor.
int CScriptResMng::clrGSpriteGSTP(uint32_t categories) {
    int erased = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        uint32_t kind = it->second->getKind();
        bool protectedEntry = (kind & 0x80000000u) != 0;
        if (!protectedEntry && (categories == 0 || ((kind >> 16) & (categories >> 16)) != 0)) {
            it = _entries.erase(it);
            ++erased;
        } else {
            ++it;
        }
    }
    return erased;
}

// Unlike clrGSpriteGSTP, this tests the whole word, tag bits included, and ignores the protection
// bit. Passing 0 removes nothing.
int CScriptResMng::delGSpriteKinds(uint32_t bits) {
    int removed = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if ((it->second->getKind() & bits) == 0) {
            ++it;
            continue;
        }
        // The extra reference keeps the entry alive past the erase, so its node can still be
        // reached and detached afterwards.
        engine::RefPtr<COpeNodeIf> entry = it->second;
        it = _entries.erase(it);
        takeOffStage(entry->getNode());
        ++removed;
    }
    return removed;
}

void CScriptResMng::setSepia(bool on, const engine::Vec3& colour) {
    for (auto& entry : _entries) {
        const uint32_t kind = entry.second->getKind();
        if (kind & COpeNodeIf::kKindCharacter) {
            // A character takes the tint through its composed sprite.
            auto* character = dynamic_cast<CGmHCHR*>(entry.second->getNode());
            if (CombSprite* comb = character ? character->getCombSprite() : nullptr) comb->setSepia(on, colour);
        }
        // Character and picture are separate bits, so an entry with both is tinted both ways. A
        // plain fade (0x20000000) lacks 0x200000 and is skipped.
        if ((kind & kPictureSepiaBit) == 0) continue;
        engine::Node* node = entry.second->getNode(COpeNodeIf::kNodeSprite);
        if (on) CSepiaShader::set(node, colour);
        else CBaseShader::set(node);
    }
}

std::string CScriptResMng::makeThrowawayName(const std::string& base) {
    static unsigned counter = 0;
    return base + std::to_string(++counter);
}

// --- message rectangles, views and the end of a script ------------------------------

void CScriptResMng::initMesRect() {
    // The names "win00" onwards must be free. On a second call without clearing the registry,
    // setWNode would answer 0 and the names would still move the old windows, while _mesRects
    // already held the new ones.
    for (int i = 0; i < kMesRectCount; ++i) {
        auto rect = std::make_shared<CMesRect03>();
        _mesRects[i] = rect;
        rect->clr();
        CFukiDashiIf* window = TAutoRelease<CFukiDashiIf, WNode>::create();
        window->setAnchorPoint(engine::Vec2(0, 1));
        rect->setWindow("fukiNull", window);
        // The picture commands move a message window by this name.
        setWNode("win0" + std::to_string(i), window, 0);
    }
}

std::shared_ptr<CMesRectIF> CScriptResMng::getMesRect(int number) const {
    auto it = _mesRects.find(number);
    return it == _mesRects.end() ? nullptr : it->second;
}

void CScriptResMng::initBgView() {
    // Detach comes before clear(), while the list still holds its reference to the view. Only the
    // first view is taken off its parent; the others just lose this list's reference.
    if (!_bgViews.empty()) takeOffStage(_bgViews.front().get());
    _bgViews.clear();
    _bgName.clear();
}

// _plainNodes and _groupsBound are left alone, so the plain node made in the constructor is still
// there for the next script.
void CScriptResMng::term() {
    clrGSpriteALL();
    _mesRects.clear();
    _shake.End();
    _layoutMng.term();
    _logMsg.clear();
    initBgView();
}

// --- lookups and helpers ------------------------------------------------------------

bool CScriptResMng::GetSwitchStatus(int id) { return UserSwitchInfoList::shared()->isSwitchValid(id); }

engine::Color3B CScriptResMng::getColor(const std::string& text) {
    // "300&10" gives (44, 10, 0): 300 wraps modulo 256 and the missing third part counts as 0.
    const std::vector<std::string> parts = string_split(text, "&");
    auto part = [&](size_t i) { return static_cast<uint8_t>(i < parts.size() ? scriptInt(parts[i]) : 0); };
    return engine::Color3B(part(0), part(1), part(2));
}

engine::Label* CScriptResMng::GetLabel(int size) {
    engine::Label* label = engine::Label::createWithSystemFont("", UserFontSetting::shared()->getFontName(),
                                                               static_cast<float>(size), engine::Size::ZERO,
                                                               engine::TextHAlignment::LEFT);
    if (!label) return nullptr;
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setColor(engine::Color3B(255, 255, 255));
    label->setVisible(true);
    return label;
}

GameSprite* CScriptResMng::MakeGameSpriteFromCache(const std::string& name) {
    // A texture cached under the name hides a sprite frame of the same name.
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(name))
        return GameSprite::createWithTexture(texture);
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return GameSprite::createWithSpriteFrameName(name);
    return nullptr;
}

std::shared_ptr<CEdgeAnmLayout> CScriptResMng::GetLayoutEdgeAnm(const std::string& name) const {
    if (auto shared = g_CLayoutMng.GetLayoutEdgeAnm(name)) return shared;
    return _layoutMng.GetLayoutEdgeAnm(name);
}

std::shared_ptr<CCharLayout> CScriptResMng::GetLayoutCChar(const std::string& name) const {
    if (auto shared = g_CLayoutMng.GetLayoutCChar(name)) return shared;
    return _layoutMng.GetLayoutCChar(name);
}

std::string CScriptResMng::getPlayerPos(const std::string& key) const {
    std::string row = g_CLayoutMng.getPlayerPos(key);
    // An empty row counts as not found, so a key present but blank in the shared tables still
    // falls through to this registry's own.
    return row.empty() ? _layoutMng.getPlayerPos(key) : row;
}

std::string CScriptResMng::getEnemyPos(const std::string& key) const {
    std::string row = g_CLayoutMng.getEnemyPos(key);
    return row.empty() ? _layoutMng.getEnemyPos(key) : row;
}

engine::Sprite* Extern_CScript::MakeSpriteFromCache(const std::string& name) {
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(name))
        return engine::Sprite::createWithTexture(texture);
    // A frame may be one part of a larger sheet, possibly stored turned, so the rectangle and the
    // rotation flag must go along with the texture.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name))
        return engine::Sprite::createWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
    // Reached when neither cache knows the name; nothing is loaded from a file here, so callers
    // must handle null.
    return nullptr;
}

bool Extern_CScript::isPlayerHero() { return UserTeamInfo::shared()->getSummonerSex() == 1; }

engine::Texture2D* GetTexture2D(const FilePath& path) {
    const std::string& key = path.path();
    // The path check comes first, so an unsafe name reaches neither the file lookup nor the
    // texture cache.
    if (!CommonUtils::isSafePath(key) || !path.exists()) return nullptr;
    if (engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey(key)) return cached;
    const _drv::unique_array bytes = path.load();
    engine::RefPtr<engine::Image> image = engine::adoptRef(new engine::Image());
    // The empty test comes first, so the decoder is not called on a file without content.
    if (bytes.empty() || !image->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        return nullptr;
    return TextureLoader::shared()->loadStart(image.get(), key);
}

// --- script text ------------------------------------------------------------------------

std::string CScriptResMng::cleanValue(const std::string& value) {
    // Bytes are dropped one by one: "a*b,<c>" becomes "abc". All delimiters are ASCII, so
    // multi-byte UTF-8 characters stay whole.
    static const std::string kDelimiters = "*#,:$&<>";
    std::string out;
    out.reserve(value.size());
    for (char c : value)
        if (kDelimiters.find(c) == std::string::npos) out.push_back(c);
    return out;
}

std::string CScriptResMng::Replace(const std::string& text) {
    ParamList* params = ParamList::shared();
    // Although static, this writes to the shared ParamList on each call, so the name and nickname
    // are current before the keys are walked.
    params->setValue("<rep_handlename>", UserInfo::shared()->getHandleName());
    params->setValue("<rep_myguardian>", UserPetInfoList::shared()->getNickname());
    std::string out = text;
    for (const std::string& key : params->allKeys()) {
        // Only placeholders: a plain key ("unit", "count") written in a
        // script is a file name or a command word, never a value.
        std::string placeholder = key;
        // The key "unit" is searched as "<unit>", while "<rep_handlename>" is used as it stands.
        if (key.size() < 2 || key.front() != '<' || key.back() != '>') placeholder = "<" + key + ">";
        out = CommonUtils::strReplace(out, placeholder, cleanValue(params->getValue(key)));
    }
    // "PARAM,id=7" becomes "PARAM_ID_7", a single word without a comma or equals sign.
    return CommonUtils::strReplace(out, "PARAM,id=", "PARAM_ID_");
}

int CScriptResMng::search(const std::string& text, const std::string& pattern, int from) {
    // A negative start would turn into a huge size_t in the cast below, so it is raised to 0.
    if (from < 0) from = 0;
    if (static_cast<size_t>(from) > text.size()) return -1;
    size_t at = text.find(pattern, static_cast<size_t>(from));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// On "*,type=A#*B#" with "*" and "#" from 0, the text starts at 1 and the close is at 8, so out is
// ",type=A" and 8 is returned. The result points at the close, not past it, so a following search
// can use that same mark as its opening.
int CScriptResMng::getCentreStr(std::string& out, const std::string& text, const std::string& open,
                                const std::string& close, int from) {
    int start = search(text, open, from);
    if (start < 0) return -1;
    int begin = start + static_cast<int>(open.size());
    int end = search(text, close, begin);
    if (end < 0) return -1;
    out = text.substr(static_cast<size_t>(begin), static_cast<size_t>(end - begin));
    return end;
}

int CScriptResMng::getCentreInt(int& value, const std::string& text, const std::string& open,
                                const std::string& close, int from) {
    std::string s;
    int at = getCentreStr(s, text, open, close, from);
    // An empty field keeps the caller's value but still returns its position: "x=," read between
    // "x=" and "," returns 2. A result of 0 or more therefore does not prove that value was set.
    if (at >= 0 && !s.empty()) value = scriptInt(s);
    return at;
}

int CScriptResMng::getCentreFlg(bool& flag, const std::string& text, const std::string& open,
                                const std::string& close, int from) {
    std::string s;
    int at = getCentreStr(s, text, open, close, from);
    // Only the exact words "true" and "false" count. Anything else, such as "1", leaves the flag
    // as the caller preset it, though the position is still returned.
    if (at >= 0) {
        if (s == "true") flag = true;
        else if (s == "false") flag = false;
    }
    return at;
}

void CScriptResMng::forEachEntry(const std::string& text, const std::function<void(const std::string& entry)>& each) {
    int position = 0;
    for (;;) {
        std::string entry;
        int close = getCentreStr(entry, text, "*", "#", position);
        if (close < 0) return;
        // Resuming at the "#" itself is enough to move on, because the next search looks for "*".
        // "*,type=A#*B#" yields "A", then "B"; a "*" with no "#" after it ends the loop.
        position = close;
        if (entry.compare(0, 6, ",type=") == 0) entry.erase(0, 6);
        each(entry);
    }
}

std::vector<std::string> string_split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces = text_lists::splitKeepEmpty(text, separator);
    // Needs at least one piece from splitKeepEmpty, since back() on an empty vector is undefined.
    // Only one trailing empty piece is dropped: "a&&" gives "a" and "".
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

int scriptInt(const std::string& text) { return text_numbers::readInt(text); }

float scriptFloat(const std::string& text) { return text_numbers::readFloat(text); }

// Shifts by 400 and clamps, so results stay within 200 to 600: 0 gives 400, and 200 and 201 both
// give 600. Depths beyond 200 either way share one order and are no longer sorted among
// themselves.
int scriptLayerOrder(int z) {
    if (z > 200) return 600;
    if (z < -200) return 200;
    return z + 400;
}
