#pragma once
#include <string>
#include <vector>

// The script's resource registry and its text helpers.
// Least form: holds the text helpers, the placeholder replacement and the
// groups-bound flag now; not yet the named pictures, masks and label factory.
class CScriptResMng {
public:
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
};

// Pieces between whole occurrences of separator; empty inner pieces kept, the
// piece after the last separator only when not empty; "" gives no pieces.
std::vector<std::string> string_split(const std::string& text, const std::string& separator);

// Numbers read as a text stream reads them: the leading number counts, else 0.
int scriptInt(const std::string& text);
float scriptFloat(const std::string& text);

// Drawing depth of a script object to its z-order on the stage layers.
int scriptLayerOrder(int z);
