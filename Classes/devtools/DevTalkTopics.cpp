/*
 * Implements the console's topics, the named handlers that answer a remote client's messages about
 * files, nodes, sprites, textures and virtual files. A topic's on_recv splits the message text
 * into words, tries its commands by the first word and answers through the phone it was given.
 * Work on nodes and textures runs as a job on the main thread through run_on_main_thread: the job
 * fills locals of the waiting caller, and the caller sends the reply afterwards. Every on_recv
 * here returns null, so no topic stays current between messages. Registration objects at the end
 * enter one factory per topic into the global registry during static initialisation.
 */
#if TV2_DEV_CONSOLE
#include "devtools/DevTalkTopics.h"

#include <dirent.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "common/CommonUtils.h"
#include "core/Director.h"
#include "core/Scheduler.h"
#include "image/Image.h"
#include "image/PixelFormat.h"
#include "lib/anime/GameAnimeMWNode.h"
#include "lib/cri/FilePath.h"
#include "lib/cri/TextureLoader.h"
#include "nodes/Sprite.h"
#include "platform/FileUtils.h"
#include "SpriteStudio/Player.h"
#include "scene/GameScene.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"
#include "ui/GameButton.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"

using anet::talker;
using resp = anet::etalk::resp;
using engine::Node;
using engine::Texture2D;

namespace topic_utils {

namespace {
// Seconds a caller waits for the main thread. Atomic because it may be changed while another
// thread starts a wait.
std::atomic<double> g_mainWait{10.0};

// Depth-first search that only compares addresses with the wanted one and never reads through it,
// so a stale or invented address can be asked about. The root itself counts as a hit.
bool aliveUnder(Node* root, const Node* wanted) {
    if (root == wanted) return true;
    for (Node* child : root->getChildren())
        if (aliveUnder(child, wanted)) return true;
    return false;
}

Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

std::string textureKey(Texture2D* texture) {
    return texture ? engine::TextureCache::getInstance()->getKeyForTexture(texture) : std::string();
}

// Depth-first, parents before children, and the first hit wins, so of several nodes with the same
// name the one met first is returned. A sprite also answers to its texture's cache key or the last
// part of it: a sprite showing ui/btn.png is found by "btn.png".
Node* findByName(Node* node, const std::string& text) {
    if (node->getName() == text) return node;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        const std::string path = textureKey(sprite->getTexture());
        // The texture test is needed because textureKey gives an empty string for null and
        // file_name_part turns that into ".", so a sprite without a texture would otherwise match
        // the text ".".
        if (sprite->getTexture() && (path == text || file_name_part(path) == text)) return node;
    }
    for (Node* child : node->getChildren())
        if (Node* found = findByName(child, text)) return found;
    return nullptr;
}

// An address as the console prints it: hexadecimal digits only, an optional
// "0x" first, no more than a pointer holds.
bool readHex(const std::string& text, uintptr_t* out) {
    // The prefix is skipped only when something follows it. A bare "0x" is read from its first
    // character and fails at the x.
    size_t i = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') ? 2 : 0;
    if (i == text.size()) return false;
    uintptr_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        // Checked before the shift, because once the top four bits are in use another digit would
        // push them out. With 64-bit pointers 16 digits fit and a 17th is refused, unless the
        // extra digits are leading zeros.
        if (digit < 0 || v > (UINTPTR_MAX >> 4)) return false;
        v = v << 4 | static_cast<uintptr_t>(digit);
    }
    *out = v;
    return true;
}
}  // namespace

// Null is written as a plain 0, because the text a stream gives for a null pointer differs between
// standard libraries.
std::string get_pointer_string(const void* p) {
    if (!p) return "0";
    std::ostringstream out;
    out << p;
    return out.str();
}

// Alive means reachable from the running scene. A node that exists but is not attached there gives
// null, and so does every node while no scene runs.
Node* is_alive(Node* node) {
    Node* scene = runningScene();
    return node && scene && aliveUnder(scene, node) ? node : nullptr;
}

// Looks through the whole cache for the same address without reading through the given pointer. A
// texture that is not in the cache counts as not alive, even if something still holds it.
Texture2D* is_alive(Texture2D* texture) {
    if (!texture) return nullptr;
    auto* cache = engine::TextureCache::getInstance();
    for (const std::string& key : cache->getAllKeys())
        if (cache->getTextureForKey(key) == texture) return texture;
    return nullptr;
}

// Takes the text as an address first and as a name second. A name made of hex digits, such as
// "face", still works: 0xface is no live node, so the search by name follows. It walks the node
// tree, so call it on the main thread.
Node* find_node(const std::string& text) {
    uintptr_t address = 0;
    // Compared by identity only: an address that is no live node is never touched.
    if (readHex(text, &address))
        if (Node* node = is_alive(reinterpret_cast<Node*>(address))) return node;
    Node* scene = runningScene();
    return scene ? findByName(scene, text) : nullptr;
}

// The part after the last slash, with fixed answers for the edge cases: "a/b.png" gives "b.png",
// "b.png" stays as it is, "a/" and the empty string give ".", and "/" gives "/".
std::string file_name_part(const std::string& path) {
    if (path.empty()) return ".";
    if (path == "/") return "/";
    if (path.back() == '/') return ".";
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Splits at white space, with double quotes around words that contain spaces: DETAIL "my node"
// gives two tokens, and "" gives an empty one. A quote counts only at the start of a token, so a"b
// stays one token with the quote in it. The closing quote ends the token even if no space follows,
// and a missing one lets the token run to the end of the text.
std::vector<std::string> split_tokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < text.size()) {
        if (space(text[i])) {
            ++i;
            continue;
        }
        std::string token;
        if (text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') {
                char c = text[i++];
                // A backslash takes the next character with it, so an escaped quote does not end
                // the token. Characters not listed below stand for themselves, which covers the
                // quote and the backslash. A backslash at the very end of the text is kept.
                if (c == '\\' && i < text.size()) {
                    c = text[i++];
                    switch (c) {
                    case 'a': c = 7; break;
                    case 'b': c = 8; break;
                    case 'f': c = 12; break;
                    case 'n': c = '\n'; break;
                    case 'r': c = '\r'; break;
                    case 't': c = '\t'; break;
                    case 'v': c = 11; break;
                    case '0': c = 0; break;
                    default: break;
                    }
                }
                token.push_back(c);
            }
            if (i < text.size()) ++i;  // the closing quote
        } else {
            while (i < text.size() && !space(text[i])) token.push_back(text[i++]);
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Splits at single spaces and keeps empty parts, unlike split_tokens: "GET  a" with two spaces
// gives "GET", "" and "a". Quotes have no meaning here. The result has at least one element, an
// empty one for empty text.
std::vector<std::string> split_spaces(const std::string& text) {
    std::vector<std::string> out;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(' ', from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::string to_string(int code) {
    // The position in this table is the code, so names must not be reordered or removed: the
    // overload for PixelFormat passes fixed positions, for example 7 for AI88.
    static const char* const kNames[] = {"AUTO",    "BGRA8888", "RGBA8888",  "RGB888",    "RGB565",
                                         "A8",      "I8",       "AI88",      "RGBA4444",  "RGB5A1",
                                         "PVRTC4",  "PVRTC4A",  "PVRTC2",    "PVRTC2A",   "ETC",
                                         "S3TC_DXT1", "S3TC_DXT3", "S3TC_DXT5", "ATC_RGB", "ATC_EXPLICIT_ALPHA",
                                         "ATC_INTERPOLATED_ALPHA"};
    return code >= 0 && code < static_cast<int>(sizeof kNames / sizeof kNames[0]) ? kNames[code] : "Unkown";
}

std::string to_string(engine::PixelFormat format) {
    // Our engine has fewer formats, in another order: each by its name's code.
    using engine::PixelFormat;
    switch (format) {
    case PixelFormat::AUTO: return to_string(0);
    case PixelFormat::RGBA8888: return to_string(2);
    case PixelFormat::RGB888: return to_string(3);
    case PixelFormat::RGB565: return to_string(4);
    case PixelFormat::A8: return to_string(5);
    case PixelFormat::I8: return to_string(6);
    case PixelFormat::AI88: return to_string(7);
    case PixelFormat::RGBA4444: return to_string(8);
    case PixelFormat::RGB5A1: return to_string(9);
    }
    // Reached for a value outside the cases above; -1 is out of the table's range and selects the
    // fallback name.
    return to_string(-1);
}

// Takes effect from the next run_on_main_thread on, since a wait computes its deadline once at its
// start.
void set_main_thread_wait(double seconds) { g_mainWait = seconds; }

// Hands fn to the scheduler and blocks until it has run. Returns true once fn has finished and
// false when the wait ran out, in which case results that fn should have written must not be used.
// This thread only sleeps and polls after handing over the job, so another thread has to run it.
bool run_on_main_thread(const std::function<void()>& fn) {
    // Shared with the job, which may still run after a wait that gave up.
    struct State {
        std::function<void()> fn;
        std::atomic<bool> done{false};
        std::atomic<bool> abandoned{false};
    };
    auto state = std::make_shared<State>();
    state->fn = fn;
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([state] {
        // The jobs in this file refer to locals of the waiting caller, so a job whose turn comes
        // after the caller gave up must not call fn. The flag done is set after fn, so a caller
        // that sees it also sees what fn wrote.
        if (!state->abandoned) state->fn();
        state->done = true;
    });
    // The steady clock keeps the length of the wait independent of changes to the system time.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(g_mainWait.load());
    while (!state->done) {
        if (std::chrono::steady_clock::now() > until) {
            // The flag is raised before done is read a last time, so a job that finished just
            // after the loop's test is still reported as a success.
            state->abandoned = true;
            return state->done;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(10));
    }
    return true;
}

// Turns a client's path into one under the writable directory, or returns an empty string to
// refuse it. With /data/w as the root, "a/b" gives /data/w/a/b and an empty path gives the root
// itself; an absolute path is kept and has to pass the same checks. The returned path is the
// unresolved one, and callers must test it for empty.
std::string confined_path(const std::string& path) {
    std::string root = engine::FileUtils::getInstance()->getWritablePath();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    std::string full;
    if (path.empty()) full = root;
    else if (path[0] == '/') full = path;
    else full = root + "/" + path;
    // No ".." step and no link may lead out of the writable directory.
    size_t from = 0;
    // The bound includes the size, so the empty step after a trailing slash is looked at too, and
    // the loop ends when no further slash is found.
    while (from <= full.size()) {
        const size_t at = full.find('/', from);
        const std::string step = full.substr(from, at == std::string::npos ? std::string::npos : at - from);
        // Only a whole step of two dots is refused: "a..b" is an ordinary name, while "a/../b" is
        // rejected even though it would stay inside.
        if (step == "..") return "";
        if (at == std::string::npos) break;
        from = at + 1;
    }
    // When given a buffer, realpath expects it to hold PATH_MAX bytes.
    char resolvedRoot[PATH_MAX], resolved[PATH_MAX];
    if (!::realpath(root.c_str(), resolvedRoot)) return "";
    if (!::realpath(full.c_str(), resolved)) {
        // A missing file is answered as missing, if it would lie inside.
        return full.compare(0, root.size(), root) == 0 && (full.size() == root.size() || full[root.size()] == '/') ? full
                                                                                                                    : "";
    }
    // Both sides are compared in resolved form, because the writable directory may itself be
    // reached through a link. The slash added to the root keeps out siblings: with /data/w as the
    // root, /data/wx/f does not pass.
    const std::string r(resolvedRoot), f(resolved);
    if (f != r && f.compare(0, r.size() + 1, r + "/") != 0) return "";
    return full;
}

}  // namespace topic_utils

namespace {

using topic_utils::get_pointer_string;
using topic_utils::split_spaces;
using topic_utils::split_tokens;
using phone = talker::phone;
using topic_ptr = _drv::rptr<talker::topic>;

// A missing word reads as an empty string, so the commands test for empty text and need not check
// the number of words first.
std::string arg(const std::vector<std::string>& a, size_t i) { return i < a.size() ? a[i] : std::string(); }
// Upper-casing makes the command words independent of case: "get", "Get" and "GET" are the same.
std::string upperArg(const std::vector<std::string>& a, size_t i) { return _drv::to_upper(arg(a, i)); }
// Gives the name as type_info holds it, which with GCC and Clang is the mangled form: a global
// class TitleScene gives "10TitleScene". A leading asterisk is a marker and not part of the name.
std::string typeName(const void* typeNameOwner, const std::type_info& info) {
    static_cast<void>(typeNameOwner);
    const char* name = info.name();
    return name[0] == '*' ? name + 1 : name;
}
// The fraction is cut off towards zero, so 12.7 gives 12 and -3.7 gives -3.
std::string wholeNumber(float v) { return std::to_string(static_cast<long long>(v)); }

class hello_topic : public talker::topic {
public:
    topic_ptr on_recv(phone* channel, const resp&) override {
        channel->reply(resp::make_string("hello world"));
        return nullptr;
    }
};

class echo_topic : public talker::topic {
public:
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        if (payload.type == '+') channel->reply(resp::make_string(payload.text));
        else channel->reply(resp::make_errors("不明なフォーマットがキタァァ！！"));
        return nullptr;
    }
};

// A guessing game against a digit from 0 to 9. HIGH bets that the drawn digit is above the given
// number, LOW that it is below and DRAW that it is equal: with 5 given and 7 drawn, HIGH wins and
// the other two lose.
class high_and_low_topic : public talker::topic {
public:
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        const auto tokens = split_tokens(payload.text);
        const std::string guess = upperArg(tokens, 0);
        if (guess != "HIGH" && guess != "LOW" && guess != "DRAW") {
            channel->reply(resp::make_errors("HIGH か LOW か DRAW を指定してね。"));
            return nullptr;
        }
        if (arg(tokens, 1).empty()) {
            channel->reply(resp::make_errors(guess + " の後ろに数字を書いてね。"));
            return nullptr;
        }
        std::random_device source("default");
        const int64_t d = static_cast<int64_t>(source() % 10);
        const int64_t n = get_integer(tokens, 1);
        const bool win = guess == "HIGH" ? n < d : guess == "LOW" ? d < n : d == n;
        channel->reply(resp::make_errors(std::string(win ? "あなたの勝ち！数は " : "あなたの負け！数は ") +
                                         std::to_string(d) + " でした。"));
        return nullptr;
    }
};

class help_topic : public talker::topic {
public:
    topic_ptr on_recv(phone* channel, const resp&) override {
        std::vector<resp> names;
        // The list comes from the registry of the talker that owns this topic, so owner must be
        // set before a message arrives; topic_factory_t does that. The registry is a std::map, so
        // the names come out sorted.
        for (const auto& entry : owner->topics()) names.push_back(resp::make_string(entry.first));
        channel->reply(resp::make_array(std::move(names)));
        return nullptr;
    }
};

class file_topic : public talker::topic {
public:
    // Each command returns false only when the first word is not its own. True means it has
    // already replied, be it with an error, so each message gets one answer. The words come from
    // split_spaces, so a path with a space in it cannot be given.
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        if (payload.type == '+') {
            const auto a = split_spaces(payload.text);
            if (cmd_get(channel, payload, a) || cmd_open(channel, payload, a) || cmd_list(channel, payload, a))
                return nullptr;
        }
        channel->reply(resp::make_errors("Unkown file command"));
        return nullptr;
    }

    // Sends a regular file from the writable directory as one bulk, held in memory as a whole. A
    // refused path, a missing file and a directory all get the same error.
    bool cmd_get(phone* channel, const resp&, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "GET") return false;
        const std::string path = topic_utils::confined_path(arg(a, 1));
        std::ifstream in(path, std::ios::binary);
        struct stat info {};
        // A successful open is not enough, since on some systems a directory can be opened as a
        // stream too and its st_size is not a length of content.
        if (path.empty() || !in || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            channel->reply(resp::make_errors("Can't open file."));
            return true;
        }
        std::string bytes(static_cast<size_t>(info.st_size), '\0');
        in.read(&bytes[0], static_cast<std::streamsize>(bytes.size()));
        // The file may have become shorter between stat and read, so the reply is cut to the bytes
        // that were read. If it has grown, only the size seen by stat is sent.
        bytes.resize(static_cast<size_t>(in.gcount()));
        channel->reply(resp::make_bulk(bytes.data(), static_cast<unsigned>(bytes.size())));
        return true;
    }

    // Loads through FilePath by a location with a scheme, not by a path in the writable directory.
    // Two dots anywhere in the text keep it from being loaded, even inside a name such as "a..b".
    // There is no error reply here: the answer is a bulk in either case.
    bool cmd_open(phone* channel, const resp&, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "OPEN") return false;
        const std::string uri = arg(a, 1);
        // A location's own roots hold; no step may climb out of them.
        _drv::unique_array bytes;
        if (uri.find("..") == std::string::npos) bytes = FilePath::createWithScheme(uri).load();
        channel->reply(resp::make_bulk(bytes.data(), bytes.size()));
        return true;
    }

    // Replies with an array whose first item is the directory itself, followed by its entries in
    // the order readdir gives them, which is not sorted. A directory is listed by its name alone,
    // any other entry as its name and size, for example "save.dat 120".
    bool cmd_list(phone* channel, const resp&, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "LIST") return false;
        std::string root = engine::FileUtils::getInstance()->getWritablePath();
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        const std::string given = arg(a, 1);
        // A relative directory is one under the writable directory, not a sibling
        // whose name starts with the writable directory's.
        const std::string dir = given.empty() ? root : given[0] == '/' ? given : root + "/" + given;
        // The result serves only as the verdict on the directory; an empty one skips opendir and
        // gives the same error as a directory that does not exist.
        const std::string allowed = topic_utils::confined_path(dir);
        DIR* handle = allowed.empty() ? nullptr : ::opendir(dir.c_str());
        if (!handle) {
            channel->reply(resp::make_errors(dir + ": Not such directory."));
            return true;
        }
        std::vector<resp> items{resp::make_string(dir)};
        while (dirent* entry = ::readdir(handle)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            struct stat info {};
            const bool statted = ::stat((dir + "/" + name).c_str(), &info) == 0;
            // Some file systems leave d_type unknown, and then stat decides. An entry whose stat
            // failed is still listed, with size 0.
            if (entry->d_type == DT_DIR || (entry->d_type == DT_UNKNOWN && statted && S_ISDIR(info.st_mode)))
                items.push_back(resp::make_string(name));
            else
                items.push_back(resp::make_string(name + " " + std::to_string(statted ? info.st_size : 0)));
        }
        ::closedir(handle);
        channel->reply(resp::make_array(std::move(items)));
        return true;
    }
};

// One node of NODE LIST, with its children.
resp describeTree(Node* node, bool emptyLayers) {
    // All lines start alike, with the address, the position without fractions and the quoted name.
    // The address can be passed back to the other node commands, because find_node reads it.
    std::string line = get_pointer_string(node) + " " + wholeNumber(node->getPositionX()) + " " +
                       wholeNumber(node->getPositionY()) + " '" + node->getName() + "'";
    bool children = true;
    // The first cast that fits names the node, so a class derived from another one in this chain
    // has to be tested before it. GameNode and the plain Node come last as the general cases.
    if (auto* layer = dynamic_cast<GameLayer*>(node)) {
        line += " GameLayer " + std::to_string(layer->getLayerId());
    } else if (auto* scene = dynamic_cast<GameScene*>(node)) {
        const std::string type = typeName(scene, typeid(*scene));
        // Drops the two length digits in front of the mangled name, so "10TitleScene" is shown as
        // TitleScene. This fits class names of 10 to 99 characters outside any namespace.
        line += " GameScene " + std::to_string(scene->getMySceneID()) + " '" + (type.size() > 2 ? type.substr(2) : type) + "'";
    } else if (auto* list = dynamic_cast<StringLabelList*>(node)) {
        line += " StringLabelList '" + list->getString() + "'";
    } else if (auto* label = dynamic_cast<StringLabel*>(node)) {
        line += " StringLabel '" + label->getString() + "'";
    } else if (auto* button = dynamic_cast<GameButton*>(node)) {
        auto path = [](engine::Sprite* s) { return s ? topic_utils::textureKey(s->getTexture()) : std::string(); };
        line += " GameButton " + path(button->getNormalSprite()) + " " + path(button->getPressedSprite());
        // The line already names the button's two pictures, so its children are left out.
        children = false;
    } else if (auto* effect = dynamic_cast<GameAnimeMWNode*>(node)) {
        line += " GameAnimeMWNode " + effect->getFilePath();
    } else if (auto* player = dynamic_cast<ss::Player*>(node)) {
        line += " ss::Player " + player->getDataKey() + " " + player->getPlayAnimeName();
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        line += " Sprite " + topic_utils::textureKey(sprite->getTexture());
    } else if (dynamic_cast<GameNode*>(node)) {
        line += " GameNode";
    } else {
        line += " Node " + typeName(node, typeid(*node));
    }
    std::vector<resp> items{resp::make_string(line)};
    if (children) {
        for (Node* child : node->getChildren()) {
            // Layers without children are left out unless the client asked for them with LIST
            // EMPTYLAYER. The test is made on the child, so the node the listing starts from is
            // always shown.
            if (!emptyLayers && dynamic_cast<GameLayer*>(child) && child->getChildrenCount() == 0) continue;
            items.push_back(describeTree(child, emptyLayers));
        }
    }
    return resp::make_array(std::move(items));
}

class node_topic : public talker::topic {
public:
    // The job writes the answer into a local and the reply is sent after the wait, which keeps the
    // phone out of the main thread. The variable own stays false when no command knew the first
    // word.
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        if (payload.type == '+') {
            const auto a = split_tokens(payload.text);
            resp answer;
            bool own = false;
            // The node tree belongs to the main thread.
            const bool ran = topic_utils::run_on_main_thread([&] {
                own = cmd_detail(&answer, a) || cmd_list(&answer, a) || cmd_set_color(&answer, a) ||
                      cmd_set_position(&answer, a) || cmd_set_scale(&answer, a) || cmd_set_anchor(&answer, a);
            });
            if (!ran) {
                channel->reply(resp::make_errors("The main thread did not answer."));
                return nullptr;
            }
            if (own) {
                channel->reply(answer);
                return nullptr;
            }
        }
        channel->reply(resp::make_errors("Unkown node topics."));
        return nullptr;
    }

    // Shared check of the commands below: for null it writes the error and returns true, and the
    // command then returns true as well, since the word was its own.
    static bool noSuchNode(resp* answer, Node* node) {
        if (node) return false;
        *answer = resp::make_errors("No such node.");
        return true;
    }

    // The address and the type name come first; every later item starts with a word that says what
    // it is. Values at their usual setting are left out: no SCALE for 1 by 1, no ANCHOR for 0.5
    // and 0.5, no TAG for 0. A client must therefore look for the words and not count positions.
    bool cmd_detail(resp* answer, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "DETAIL") return false;
        Node* node = topic_utils::find_node(arg(a, 1));
        if (noSuchNode(answer, node)) return true;
        std::vector<resp> items;
        auto add = [&](const std::string& s) { items.push_back(resp::make_string(s)); };
        add(get_pointer_string(node));
        add(typeName(node, typeid(*node)));
        if (!node->getName().empty()) add("NAME " + node->getName());
        add("POSITION " + _drv::to_string(node->getPositionX()) + " " + _drv::to_string(node->getPositionY()) + " " +
            std::to_string(node->getLocalZOrder()));
        if (node->getScaleX() != 1.0f || node->getScaleY() != 1.0f)
            add("SCALE " + _drv::to_string(node->getScaleX()) + " " + _drv::to_string(node->getScaleY()));
        add("SIZE " + _drv::to_string(node->getContentSize().width) + " " + _drv::to_string(node->getContentSize().height));
        const engine::Color3B c = node->getColor();
        add("COLOR " + std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " +
            std::to_string(node->getOpacity()));
        if (node->getAnchorPoint().x != 0.5f || node->getAnchorPoint().y != 0.5f)
            add("ANCHOR " + _drv::to_string(node->getAnchorPoint().x) + " " + _drv::to_string(node->getAnchorPoint().y));
        if (node->getChildrenCount() > 0) add("CHILDREN " + std::to_string(node->getChildrenCount()));
        if (node->getTag() != 0) add("TAG " + std::to_string(node->getTag()));
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            Texture2D* t = sprite->getTexture();
            // A sprite without a texture shows the address 0 and no further items. Otherwise the
            // facts about the texture follow as a nested array.
            add("TEXTURE  " + get_pointer_string(t));
            if (t) {
                std::vector<resp> facts;
                auto fact = [&](const std::string& s) { facts.push_back(resp::make_string(s)); };
                fact("WIDTH " + _drv::to_string(t->getContentSize().width));
                fact("HEIGHT " + _drv::to_string(t->getContentSize().height));
                fact("PIXELWIDE " + std::to_string(t->getPixelsWide()));
                fact("PIXELHIGH " + std::to_string(t->getPixelsHigh()));
                fact(std::string("FORMAT ") + engine::pixelFormatName(t->getPixelFormat()));
                fact("BITPPX " + std::to_string(engine::pixelFormatBitsPerPixel(t->getPixelFormat())));
                fact("PATH " + topic_utils::textureKey(t));
                items.push_back(resp::make_array(std::move(facts)));
            }
        }
        *answer = resp::make_array(std::move(items));
        return true;
    }

    bool cmd_list(resp* answer, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "LIST") return false;
        Node* scene = topic_utils::runningScene();
        // Here the error means that no scene is running.
        if (noSuchNode(answer, scene)) return true;
        *answer = describeTree(scene, upperArg(a, 1) == "EMPTYLAYER");
        return true;
    }

    bool cmd_set_color(resp* answer, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "SETCOLOR") return false;
        Node* node = topic_utils::find_node(arg(a, 1));
        if (noSuchNode(answer, node)) return true;
        // Keeps the low eight bits and does not clamp: 300 becomes 44 and -1 becomes 255.
        auto low8 = [&](unsigned i) { return static_cast<uint8_t>(get_integer(a, i) & 0xff); };
        node->setColor(engine::Color3B(low8(2), low8(3), low8(4)));
        node->setOpacity(low8(5));
        // The answer is read back from the node, so the client sees what the node now holds and
        // not an echo of its input.
        const engine::Color3B c = node->getColor();
        *answer = resp::make_string("COLOR " + std::to_string(c.r) + " " + std::to_string(c.g) + " " +
                                    std::to_string(c.b) + " " + std::to_string(node->getOpacity()));
        return true;
    }

    bool cmd_set_position(resp* answer, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "SETPOSITION") return false;
        Node* node = topic_utils::find_node(arg(a, 1));
        if (noSuchNode(answer, node)) return true;
        node->setPosition(static_cast<float>(get_integer(a, 2)), static_cast<float>(get_integer(a, 3)));
        // Converting a negative float to an unsigned type is undefined, so a negative coordinate
        // is written as 0. After setting -5 and 20 the answer is "POSITION 0 20", while DETAIL
        // prints the signed values.
        auto unsignedWhole = [](float v) { return std::to_string(v > 0 ? static_cast<unsigned long long>(v) : 0ull); };
        *answer = resp::make_string("POSITION " + unsignedWhole(node->getPositionX()) + " " +
                                    unsignedWhole(node->getPositionY()));
        return true;
    }

    bool cmd_set_scale(resp* answer, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "SCALE") return false;
        Node* node = topic_utils::find_node(arg(a, 1));
        if (noSuchNode(answer, node)) return true;
        // Scale and anchor are read as decimals, unlike the position, which takes whole numbers.
        node->setScaleX(_drv::stof(arg(a, 2)));
        node->setScaleY(_drv::stof(arg(a, 3)));
        *answer = resp::make_string("SCALE " + _drv::to_string(node->getScaleX()) + " " + _drv::to_string(node->getScaleY()));
        return true;
    }

    bool cmd_set_anchor(resp* answer, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "ANCHOR") return false;
        Node* node = topic_utils::find_node(arg(a, 1));
        if (noSuchNode(answer, node)) return true;
        node->setAnchorPoint(engine::Vec2(_drv::stof(arg(a, 2)), _drv::stof(arg(a, 3))));
        *answer = resp::make_string("ANCHOR " + _drv::to_string(node->getAnchorPoint().x) + " " +
                                    _drv::to_string(node->getAnchorPoint().y));
        return true;
    }
};

class sprite_topic : public talker::topic {
public:
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        if (payload.type != '+' || !cmd_create(channel, payload, split_tokens(payload.text)))
            channel->reply(resp::make_errors("Unkown node topics."));
        return nullptr;
    }

    // The words are the layer's id, the image and optionally x and y, as in "CREATE 3 a.png 100
    // 200". The job records how far it came in layer, found and made, and the reply is chosen from
    // these afterwards.
    bool cmd_create(phone* channel, const resp&, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "CREATE") return false;
        const int layerId = static_cast<int>(get_integer(a, 1));
        // Without coordinates the sprite goes to the middle of the screen; x and y can be left out
        // independently, since an empty word keeps the default.
        float x = CommonUtils::getScreenWidth() / 2.0f, y = CommonUtils::getScreenHeight() / 2.0f;
        if (!arg(a, 3).empty()) x = static_cast<float>(_drv::stoi(arg(a, 3)));
        if (!arg(a, 4).empty()) y = static_cast<float>(_drv::stoi(arg(a, 4)));
        const std::string image = arg(a, 2);
        GameLayer* layer = nullptr;
        engine::Sprite* made = nullptr;
        bool found = false;
        // The layers, the files' archives and the cache are the main thread's.
        const bool ran = topic_utils::run_on_main_thread([&] {
            // The layer is looked up before the image, so an unknown layer is what gets reported
            // when both are wrong.
            layer = LayerManager::getInstance()->getIf(layerId);
            if (!layer) return;
            const FilePath path(image);
            if (image.find("..") != std::string::npos || !path.exists()) return;
            found = true;
            const _drv::unique_array bytes = path.load();
            const auto decoded = engine::adoptRef(new engine::Image());
            Texture2D* texture = nullptr;
            // An empty file or one that cannot be decoded leaves texture null, so no sprite is
            // made and the answer is "Create failed.".
            if (!bytes.empty() && decoded->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
                texture = TextureLoader::shared()->loadStart(decoded.get(), image);
            made = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
            if (made) {
                layer->addChild(made);
                made->setPosition(x, y);
            }
        });
        // This test has to come first, because without a finished job the other variables say
        // nothing. The rest follow in the order of the job's steps. The sprite is only printed as
        // an address here and not read, since it belongs to the main thread.
        if (!ran) channel->reply(resp::make_errors("The main thread did not answer."));
        else if (!layer) channel->reply(resp::make_errors("そのレイヤーIDはよくわからんです。"));
        else if (!found) channel->reply(resp::make_errors("画像を探したのですが、見つけられませんでした。。。"));
        else if (!made) channel->reply(resp::make_errors("Create failed."));
        else channel->reply(resp::make_string("OK " + get_pointer_string(made)));
        return true;
    }
};

class texture_topic : public talker::topic {
public:
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        if (payload.type == '+') {
            const auto a = split_spaces(payload.text);
            const std::string word = upperArg(a, 0);
            if (word == "LIST" || word == "DETAIL") {
                resp answer;
                const bool ran = topic_utils::run_on_main_thread([&] { answer = word == "LIST" ? list() : detail(arg(a, 1)); });
                channel->reply(ran ? answer : resp::make_errors("The main thread did not answer."));
                return nullptr;
            }
            // The third word is the file to load and falls back to the second, so "RELOAD a.png"
            // loads a.png. When reload returns false it has not replied, and the error below is
            // sent.
            if (word == "RELOAD" && reload(channel, arg(a, 1), a.size() > 2 && !a[2].empty() ? a[2] : arg(a, 1)))
                return nullptr;
        }
        channel->reply(resp::make_errors("Unkown texture command"));
        return nullptr;
    }

    static resp list() {
        auto* cache = engine::TextureCache::getInstance();
        std::vector<resp> items;
        for (const std::string& key : cache->getAllKeys()) {
            Texture2D* t = cache->getTextureForKey(key);
            items.push_back(resp::make_string(get_pointer_string(t) + " " + key + " " + std::to_string(t->getReferenceCount())));
        }
        return resp::make_array(std::move(items));
    }

    // The address is only compared with the cached textures until is_alive confirms it. Text that
    // is not hexadecimal and an unknown address get the same answer, which is a plain string and
    // not an error.
    static resp detail(const std::string& address) {
        uintptr_t v = 0;
        if (!topic_utils::readHex(address, &v)) return resp::make_string("Texture not found.");
        Texture2D* t = topic_utils::is_alive(reinterpret_cast<Texture2D*>(v));
        if (!t) return resp::make_string("Texture not found.");
        return resp::make_array({resp::make_string(get_pointer_string(t)),
                                 resp::make_string("PATH " + topic_utils::textureKey(t)),
                                 resp::make_string("FRMT " + topic_utils::to_string(t->getPixelFormat())),
                                 resp::make_string("WIDE " + std::to_string(t->getPixelsWide())),
                                 resp::make_string("HIGH " + std::to_string(t->getPixelsHigh()))});
    }

    // Works in two jobs: the first finds the key of the first cached texture whose file name part
    // equals name, and the caller waits for it; the second loads path into that texture without
    // being waited for. OK therefore means that the reload was queued, not that the new picture is
    // in place.
    static bool reload(phone* channel, const std::string& name, const std::string& path) {
        std::string key;
        const bool ran = topic_utils::run_on_main_thread([&] {
            for (const std::string& k : engine::TextureCache::getInstance()->getAllKeys())
                if (topic_utils::file_name_part(k) == name) {
                    key = k;
                    break;
                }
        });
        if (!ran || key.empty()) return false;
        // Found again by its key when the job runs: the texture may be gone by then.
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([key, path] {
            Texture2D* texture = engine::TextureCache::getInstance()->getTextureForKey(key);
            if (!texture || path.find("..") != std::string::npos) return;
            const _drv::unique_array bytes = FilePath(path).load();
            const auto decoded = engine::adoptRef(new engine::Image());
            // The existing texture object is refilled instead of replaced, so whatever points to
            // it need not be told. If the data is empty or cannot be decoded, the texture is left
            // as it was.
            if (!bytes.empty() && decoded->initWithImageData(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
                texture->initWithImage(decoded.get());
        });
        channel->reply(resp::make_string("OK"));
        return true;
    }
};

class virtual_file_topic : public talker::topic {
public:
    // Accepts two forms: the plain string CLEAR, or an array whose first item is the string "ADD
    // name" and whose second item holds the content. The content is an item of its own because it
    // may contain any bytes, spaces and line ends included.
    topic_ptr on_recv(phone* channel, const resp& payload) override {
        if ((payload.type == '+' && cmd_clear(channel, payload, split_spaces(payload.text))) ||
            (payload.type == '*' && !payload.items.empty() && payload.items[0].type == '+' &&
             cmd_add(channel, payload, split_spaces(payload.items[0].text))))
            return nullptr;
        channel->reply(resp::make_errors("Unkown virtual file command"));
        return nullptr;
    }

    bool cmd_clear(phone* channel, const resp&, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "CLEAR") return false;
        FilePath::virtual_file_clear();
        channel->reply(resp::make_string("OK"));
        return true;
    }

    bool cmd_add(phone* channel, const resp& payload, const std::vector<std::string>& a) {
        if (upperArg(a, 0) != "ADD") return false;
        const std::string name = arg(a, 1);
        if (name.empty()) {
            channel->reply(resp::make_errors("Filename is nothing."));
            return true;
        }
        const auto& items = payload.items;
        // Ensures that items[1] exists before it is read below; an array with nothing but the ADD
        // line ends here.
        if (!(items.size() == 2 || (items.size() >= 3 && items[2].type == '$'))) {
            channel->reply(resp::make_errors("Argument error."));
            return true;
        }
        const std::string& bytes = items[1].text;
        // The payload's bytes belong to the message, so the virtual file gets a copy of its own.
        // The deleter handed over with it uses delete[] to match this new[].
        char* copy = new char[bytes.size() + 1];
        std::copy(bytes.begin(), bytes.end(), copy);
        FilePath::virtual_file_add(
            name, _drv::unique_array(copy, static_cast<uint32_t>(bytes.size()), [](char* d, uint32_t) { delete[] d; }));
        channel->reply(resp::make_string("OK"));
        return true;
    }
};

}  // namespace

// Expands one entry of the topic list: an entry named file would register file_topic through the
// constructor of its own global object. The class must be defined above under exactly that name.
// The constructors run during static initialisation, so register_topic must not rely on a global
// of another source file being constructed already.
#define TV2_DEVTALK_DEFINE(topicName)                                                                               \
    topicregister___##topicName::topicregister___##topicName() {                                                    \
        talker::register_topic(#topicName, _drv::rptr<talker::topic_factory>(new talker::topic_factory_t<topicName##_topic>())); \
    }                                                                                                               \
    const topicregister___##topicName topicregister_##topicName;
TV2_DEVTALK_TOPICS(TV2_DEVTALK_DEFINE)
#undef TV2_DEVTALK_DEFINE

std::vector<std::string> registerDevTalkTopics() {
#define TV2_DEVTALK_KEEP(name) &topicregister_##name,
    // Taking the addresses is the whole purpose of this array; the cast below only silences the
    // warning about an unused variable.
    static const void* const kept[] = {TV2_DEVTALK_TOPICS(TV2_DEVTALK_KEEP)};
#undef TV2_DEVTALK_KEEP
    static_cast<void>(kept);
    std::vector<std::string> names;
    // Reads the registry itself and not the macro list, so a topic registered elsewhere is named
    // too. The keys are the upper-cased names, sorted by the map.
    for (const auto& entry : talker::global_factory()) names.push_back(entry.first);
    return names;
}
#endif
