#pragma once
#if TV2_DEV_CONSOLE
// The remote developer console's topics and the helpers they share.
#include <functional>
#include <string>
#include <vector>

#include "devtools/DevTalk.h"

namespace engine {
class Node;
class Texture2D;
enum class PixelFormat;
}  // namespace engine

namespace topic_utils {

std::string get_pointer_string(const void* p);
// The node when it is the running scene or under it, else null.
engine::Node* is_alive(engine::Node* node);
// The texture when the texture cache holds it, else null.
engine::Texture2D* is_alive(engine::Texture2D* texture);
// By address, then by name, texture path or its file name part.
engine::Node* find_node(const std::string& text);
std::string file_name_part(const std::string& path);
std::vector<std::string> split_tokens(const std::string& text);
// Cut at every single space: two in a row give an empty argument.
std::vector<std::string> split_spaces(const std::string& text);
std::string to_string(int pixelFormatCode);
std::string to_string(engine::PixelFormat format);
// Runs fn on the engine's main thread and waits for it (polling every
// 10 microseconds); false when the main thread did not run it in time.
bool run_on_main_thread(const std::function<void()>& fn);
// Seconds run_on_main_thread waits; tests shorten it.
void set_main_thread_wait(double seconds);
// Where FILE may read: the writable directory; "" when the path leaves it.
std::string confined_path(const std::string& path);

}  // namespace topic_utils

// The nine registration objects; each adds its topic at load time.
#define TV2_DEVTALK_TOPICS(X) \
    X(hello)                  \
    X(echo)                   \
    X(high_and_low)           \
    X(file)                   \
    X(help)                   \
    X(node)                   \
    X(sprite)                 \
    X(texture)                \
    X(virtual_file)

#define TV2_DEVTALK_DECLARE(name)                          \
    struct topicregister___##name {                        \
        topicregister___##name();                          \
    };                                                     \
    extern const topicregister___##name topicregister_##name;
TV2_DEVTALK_TOPICS(TV2_DEVTALK_DECLARE)
#undef TV2_DEVTALK_DECLARE
#endif
