#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"

namespace engine { class Node; }

// One named object of the stage: a retained node and its kind word (upper
// sixteen bits categories, lower sixteen a caller's tag; a negative word is
// protected from clearing by category).
class COpeNodeIf : public engine::Ref {
public:
    static constexpr uint32_t kKindFade = 0x20000000u;
    static constexpr uint32_t kKindPicture = 0x20200000u;
    static constexpr uint32_t kKindOutline = 0x21000000u;
    static constexpr uint32_t kKindMask = 0x22000000u;
    static constexpr uint32_t kKindCharacter = 0x100000u;
    static constexpr uint32_t kKindDialog = 0x14000000u;

    ~COpeNodeIf() override;
    // Stores the node when none is held yet.
    virtual bool setNode(engine::Node* node, uint32_t kind);
    virtual engine::Node* getNode(uint32_t kind = 0) const;
    uint32_t getKind() const { return _kind; }
    void setKind(uint32_t kind) { _kind = kind; }

protected:
    engine::RefPtr<engine::Node> _node;
    uint32_t _kind = 0;
};

// A sprite entry: ending the entry takes its sprite off the stage.
class COpeNode_GameSprite : public COpeNodeIf {
public:
    ~COpeNode_GameSprite() override;
};

// The script's resource registry and its text helpers.
// Least form: the named registry, the text helpers, the placeholder
// replacement and the groups-bound flag now; not yet the message
// rectangles, background views, shake list and label factory.
class CScriptResMng {
public:
    ~CScriptResMng();

    // --- named registry: the first registration of a name wins
    // 1 when registered, 0 when the name is taken.
    int setGSprite(const std::string& name, engine::Node* sprite, uint32_t kind, uint32_t tag = 0);
    // A plain script node; a null node registers nothing yet still answers 1
    // for a free name.
    int setWNode(const std::string& name, engine::Node* node, uint32_t kind, uint32_t tag = 0);
    COpeNodeIf* getCOpeNodeIf(const std::string& name) const;
    // Takes the node off its parent, then forgets the name.
    void delGSprite(const std::string& name);
    void clrGSpriteALL();
    // Forgets every unprotected entry of the categories (0: all); how many.
    int clrGSpriteGSTP(uint32_t categories);
    size_t getCount() const { return _entries.size(); }
    // Ends what the last script made.
    void term() { clrGSpriteALL(); }

    // Every "<...>" placeholder key of ParamList replaced by its value (after
    // the handle name and guardian nickname are stored), then "PARAM,id="
    // by "PARAM_ID_". Values lose the bytes "*#,:$&<>" so no outside name
    // can end an entry or add commands.
    static std::string Replace(const std::string& text);
    // A value with the script's delimiter bytes removed.
    static std::string cleanValue(const std::string& value);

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
    bool _groupsBound = false;
    std::unordered_map<std::string, engine::RefPtr<COpeNodeIf>> _entries;
};

// Pieces between whole occurrences of separator; empty inner pieces kept, the
// piece after the last separator only when not empty; "" gives no pieces.
std::vector<std::string> string_split(const std::string& text, const std::string& separator);

// Numbers by the game's number rule (common/TextNumbers.h): the leading
// number counts, else 0.
int scriptInt(const std::string& text);
float scriptFloat(const std::string& text);

// Drawing depth of a script object to its z-order on the stage layers.
int scriptLayerOrder(int z);
