#pragma once
// Command line of the talvessa2 host. Header-only so the tests can include it
// without linking the executable.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "HostTaps.h"

namespace host {

struct HostOptions {
    // The frames a game run without a scene id may take to walk its road.
    static constexpr int ROAD_FRAMES = 30000;
    int frames = 120;
    bool framesNamed = false;  // --frames was given
    int width = 0;   // 0: from the engine.frame_width setting
    int height = 0;  // 0: from the engine.frame_height setting
    std::string settingsFile;
    bool demo = false;  // the built-in demo scene instead of the game
    std::string scene;  // a named built-in game scene instead of the game (hostScenes())
    int sceneId = 0;    // the game, changed to this scene id once home; 0: none
    std::vector<int> sceneValues;  // with sceneId: the values its screen is built with (--scene-values)
    std::vector<HostTap> taps;  // with sceneId: played on that screen (--tap and --taps)
    std::string tapsFile;       // the --taps file they were read from, if any
    int missionId = 0;          // with sceneId: the last mission (and its dungeon) set before the change
    int dungeonId = 0;          // with sceneId: the last dungeon set before the change (after --mission's)
    std::string autoplay;       // "win" or "lose": the party-combo and defence games played by the scripted players
    std::string roadScene;      // the hostRoadScenes() name --scene gave, if any
    bool help = false;
    // Drawing: every frame through an off-screen EGL context unless noRender.
    bool noRender = false;
    int glesVersion = 2;         // 2 or 3
    std::string screenshotFile;  // PNG of the last frame
    int shotEvery = 0;           // a PNG of every N-th frame into shotDir
    std::string shotDir;
    std::string sceneShotDir;  // one PNG per screen of the game's road
    bool allShots = false;     // with sceneShotDir: the connect, step and wait screens' shots too
    bool noServers = false;    // the game without the in-process demo servers
    // The game's whole road: after the walk home, the quest road to a mission,
    // its battle and result chain, home again (the demo's taps/road.txt).
    bool wholeRoad = false;
    // With --scene: the run ends when what it shows is over, --frames only its
    // cap: a scene id once every touch has played and its screen stands, a
    // built-in screen that ends by itself at its end (the others at 120 frames).
    bool untilDone = false;
    // Developer consoles (builds with the console switch only).
    bool devConsole = false;     // the remote developer console on 127.0.0.1
    bool engineConsole = false;  // the engine console with the game's commands, on standard input and output
};

// The built-in game scenes --scene can run.
inline const std::vector<std::string>& hostScenes() {
    static const std::vector<std::string> names = {"unit-comment",
                                                   "effects-polyline-links"};
    return names;
}

// The built-in scenes whose run is over when they say so.
inline bool hostSceneEndsByItself(const std::string& scene) { return scene == "unit-comment"; }

// The named screens of the game reached by the road home and a change to
// their scene id, as --scene ID does: name, scene id, and the demo's reply
// directory that answers in place of its own ones ("" none; the setting
// host.demo_extra_replies, when given, wins).
struct HostRoadScene {
    const char* name;
    int sceneId;
    const char* extraReplies;
};
inline const std::vector<HostRoadScene>& hostRoadScenes() {
    static const std::vector<HostRoadScene> scenes = {{"arena", 50010, ""}, {"arena-run", 50500, "arena-run"}};
    return scenes;
}

struct HostParse {
    bool ok = true;
    std::string error;  // what was wrong, for the user
    HostOptions options;
};

inline std::string hostUsage(const std::string& program) {
    return "usage: " + program +
           " [--frames N] [--width PX] [--height PX] [--settings FILE] [--demo | --scene NAME|ID]\n"
           "       [--tap X,Y@N]... [--taps FILE] [--scene-values A,B,...] [--mission ID] [--dungeon ID] [--autoplay win|lose] [--screenshot FILE] [--shot-every N DIR] [--scene-shots DIR]\n"
           "       [--whole-road] [--until-done] [--all-shots] [--no-servers] [--gles 2|3] [--no-render]"
#if TV2_DEV_CONSOLE
           " [--dev-console] [--engine-console]"
#endif
           " [--help]\n"
           "  Runs the application headless (no window) for N frames at 1/60 s, drawing\n"
           "  every frame off screen through EGL, and prints what ran.\n"
           "  --frames N       a cap: at most N frames (0..10000000, default 120; the game's\n"
           "                   own road 30000); the game's run ends sooner, 30 frames into\n"
           "                   the home scene, and exits 1 when it stops before the home\n"
           "                   screen (the cap or a failure), saying where it stood\n"
           "  --width PX       frame width in pixels (default: setting engine.frame_width, 1080)\n"
           "  --height PX      frame height in pixels (default: setting engine.frame_height, 1920)\n"
           "  --settings FILE  'name = value' lines applied to the settings table\n"
           "  --demo           run the built-in demo scene instead of the game\n"
           "  --scene NAME     run a built-in game scene instead of the game:\n"
           "                   unit-comment (the game's road home, then the unit comment scene\n"
           "                   of the demo unit over it; the run ends once its flash has faded)\n"
           "  --scene arena    the road home, then the arena entry (as --scene 50010): the arena\n"
           "                   decks made from the normal ones, then the arena top\n"
           "  --scene arena-run  the road home, then an arena run from its router (as --scene\n"
           "                   50500): five times the opponent, the battle connect, the battle\n"
           "                   in auto battle and the judgement, then the final result, over\n"
           "                   the demo's arena-run replies\n"
           "  --scene ID       the game's start-up road to the home screen, then a change to\n"
           "                   that scene id (2100 the unit box); --frames then counts from\n"
           "                   that screen's entry and --screenshot takes its last frame; an\n"
           "                   id the scene factory builds no screen for exits 2 at once\n"
           "  --tap X,Y@N      with --scene ID: a tap at the 640-wide UI point (X, Y), N frames\n"
           "                   after that screen's entry (repeatable)\n"
           "  --taps FILE      with --scene ID: the touches of FILE, one a line: SCENE:X,Y@N a tap\n"
           "                   N frames after scene id SCENE is entered (without SCENE: after\n"
           "                   the --scene screen's entry; SCENE -1: a screen without an id of its\n"
           "                   own, such as a presentation), SCENE:X,Y>DX,DY@N a flick by (DX, DY),\n"
           "                   SCENE:X,Y@N~F a long press held F frames, SCENE:X,Y>DX,DY@N~F a\n"
           "                   drag by (DX, DY) spread over F frames, SCENE:X1,Y1+X2,Y2@N two\n"
           "                   fingers put down and lifted together; blank lines and # comments\n"
           "  --scene-values A,B  with --scene ID: the values that screen is built with\n"
           "  --mission ID     with --scene ID: the last mission (and its area as the last dungeon)\n"
           "                   set, as a mission start sets them, before the change to the scene\n"
           "  --dungeon ID     with --scene ID: the last dungeon set, as the dungeon map sets it,\n"
           "                   before the change to the scene (the mission list of 15300 reads it)\n"
           "  --autoplay win|lose  with --scene ID: scripted players play every party-combo\n"
           "                   and defence game the battle pushes, to win (a fantastic grade, a\n"
           "                   perfect score) or to lose (a miss, a lower score)\n"
           "  --whole-road     the game walks on from home: the quest road to Warden's Gate,\n"
           "                   its three waves under auto battle, the result chain and home\n"
           "                   again (the touches of the demo's taps/road.txt, or of --taps FILE,\n"
           "                   each naming its screen; the demo's replies/road)\n"
           "  --until-done     with --scene: the run ends when what it shows is over, --frames\n"
           "                   only its cap over every frame of the run (default 30000 with a\n"
           "                   scene id): with a scene id once every touch has played and\n"
           "                   the screen the last one led to stands (it waits for the player\n"
           "                   60 frames on end); a built-in scene that ends by itself at its\n"
           "                   end, the others at 120 frames (scripts/run gives it with a cap\n"
           "                   of 30000 to a --scene run that names no --frames)\n"
           "  --screenshot FILE  write the last frame as a PNG\n"
           "  --shot-every N DIR write every N-th frame as DIR/frame_NNNNNN.png\n"
           "  --scene-shots DIR  the game: one PNG per screen entered, DIR/NN_scene_ID.png;\n"
           "                   and one per moment of a screen, DIR/NN_scene_ID_MOMENT.png (the\n"
           "                   battle's wave banner: NN_scene_10000_waveN.png);\n"
           "                   a story without a scene id: one per wait, NN_scene_-1_waitPC.png;\n"
           "  --all-shots      with --scene-shots: the connect, step and wait screens, which\n"
           "                   pass by on their own, leave their shots too\n"
           "  --no-servers     the game without the demo game and resource servers the host\n"
           "                   otherwise starts on 127.0.0.1 (over the setting host.demo_dir)\n"
           "                   and points game.server_url and game.resource_url at, unless\n"
           "                   the settings give those (the demo's archives and resource\n"
           "                   directory are used either way)\n"
           "  --gles 2|3       OpenGL ES version of the context (default 2)\n"
           "  --no-render      do not draw (no EGL context; logic only)\n"
#if TV2_DEV_CONSOLE
           "  --dev-console    start the remote developer console: a framing client on\n"
           "                   127.0.0.1 (port: setting devtools.console_port, 64564) lists and\n"
           "                   changes the screen's nodes, fetches writable files, adds sprites\n"
           "  --engine-console  the engine console with the game's commands (help, tap X Y,\n"
           "                   swipe, tapControl NAME, sceneid, scsize, debuginfo, ...), read\n"
           "                   from standard input and answered on standard output once the\n"
           "                   first screen (or the --scene ID screen) is entered; also on\n"
           "                   TCP 127.0.0.1 (port: setting devtools.engine_console_port,\n"
           "                   64565), answered on the connection\n"
#endif
           "  --help           this text\n"
           "  Settings apply in this order: built-in defaults, the settings file,\n"
           "  TV2_<NAME> environment variables, then --width/--height.\n";
}

inline bool isHostSceneId(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The scene id of a named road screen; 0 for another name.
inline int roadSceneId(const std::string& name) {
    for (const HostRoadScene& road : hostRoadScenes())
        if (name == road.name) return road.sceneId;
    return 0;
}
// The reply directory of a named road screen; "" for none or another name.
inline std::string roadSceneReplies(const std::string& name) {
    for (const HostRoadScene& road : hostRoadScenes())
        if (name == road.name) return road.extraReplies;
    return "";
}

inline HostParse parseHostArguments(const std::vector<std::string>& args) {
    HostParse r;
    auto fail = [&r](const std::string& message) {
        r.ok = false;
        r.error = message;
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        if (arg == "--help" || arg == "-h") {
            if (inlineValue) return fail("option --help takes no value");
            r.options.help = true;
            continue;
        }
        if (arg == "--demo") {
            if (inlineValue) return fail("option --demo takes no value");
            r.options.demo = true;
            continue;
        }
        if (arg == "--whole-road") {
            if (inlineValue) return fail("option --whole-road takes no value");
            r.options.wholeRoad = true;
            continue;
        }
        if (arg == "--all-shots") {
            if (inlineValue) return fail("option --all-shots takes no value");
            r.options.allShots = true;
            continue;
        }
        if (arg == "--until-done") {
            if (inlineValue) return fail("option --until-done takes no value");
            r.options.untilDone = true;
            continue;
        }
#if TV2_DEV_CONSOLE
        if (arg == "--dev-console" || arg == "--engine-console") {
            if (inlineValue) return fail("option " + arg + " takes no value");
            (arg == "--dev-console" ? r.options.devConsole : r.options.engineConsole) = true;
            continue;
        }
#endif
        if (arg == "--no-servers") {
            if (inlineValue) return fail("option --no-servers takes no value");
            r.options.noServers = true;
            continue;
        }
        if (arg == "--no-render") {
            if (inlineValue) return fail("option --no-render takes no value");
            r.options.noRender = true;
            continue;
        }
        if (arg == "--shot-every") {
            // Two values: the interval (inline or next) and the directory.
            if (!inlineValue) {
                if (i + 1 >= args.size()) return fail("option --shot-every needs a frame count and a directory");
                value = args[++i];
            }
            if (!parseHostNumber(value, 1, 10000000, &r.options.shotEvery))
                return fail("option --shot-every needs a whole number of frames from 1, not '" + value + "'");
            if (i + 1 >= args.size() || args[i + 1].empty())
                return fail("option --shot-every needs a directory after the frame count");
            r.options.shotDir = args[++i];
            continue;
        }
        const bool known = arg == "--frames" || arg == "--width" || arg == "--height" || arg == "--settings" ||
                           arg == "--screenshot" || arg == "--gles" || arg == "--scene" ||
                           arg == "--scene-shots" || arg == "--tap" || arg == "--taps" ||
                           arg == "--mission" || arg == "--dungeon" || arg == "--autoplay" ||
                           arg == "--scene-values";
        if (!known) {
            if (arg.rfind("-", 0) == 0) return fail("unknown option '" + arg + "'");
            return fail("unexpected argument '" + arg + "'");
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) return fail("option " + arg + " needs a value");
            value = args[++i];
        }
        if (arg == "--scene-values") {
            r.options.sceneValues.clear();
            size_t start = 0;
            while (true) {
                const size_t comma = value.find(',', start);
                const std::string item = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int number = 0;
                if (!parseHostNumber(item, 0, 99999999, &number))
                    return fail("option --scene-values needs whole numbers from 0 joined by ',', not '" + value + "'");
                r.options.sceneValues.push_back(number);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (arg == "--settings") {
            if (value.empty()) return fail("option --settings needs a file name");
            r.options.settingsFile = value;
        } else if (arg == "--screenshot") {
            if (value.empty()) return fail("option --screenshot needs a file name");
            r.options.screenshotFile = value;
        } else if (arg == "--scene-shots") {
            if (value.empty()) return fail("option --scene-shots needs a directory");
            r.options.sceneShotDir = value;
        } else if (arg == "--tap") {
            HostTap tap;
            if (!parseHostTap(value, &tap))
                return fail("option --tap needs X,Y@N (X 0..640, Y 0..10000, N from 1), not '" + value + "'");
            r.options.taps.push_back(tap);
        } else if (arg == "--taps") {
            if (value.empty()) return fail("option --taps needs a file name");
            if (!r.options.tapsFile.empty()) return fail("option --taps is given once");
            std::string why;
            if (!readHostTapsFile(value, &r.options.taps, &why)) return fail("option --taps: " + why);
            r.options.tapsFile = value;
        } else if (arg == "--autoplay") {
            if (value != "win" && value != "lose") return fail("option --autoplay needs win or lose, not '" + value + "'");
            r.options.autoplay = value;
        } else if (arg == "--mission") {
            if (!parseHostNumber(value, 1, 99999999, &r.options.missionId))
                return fail("option --mission needs a mission id from 1 to 99999999, not '" + value + "'");
        } else if (arg == "--dungeon") {
            if (!parseHostNumber(value, 1, 99999999, &r.options.dungeonId))
                return fail("option --dungeon needs a dungeon id from 1 to 99999999, not '" + value + "'");
        } else if (arg == "--scene" && isHostSceneId(value)) {
            if (!parseHostNumber(value, 1, 99999999, &r.options.sceneId))
                return fail("option --scene needs a scene id from 1 to 99999999, not '" + value + "'");
        } else if (arg == "--scene" && roadSceneId(value) != 0) {
            r.options.sceneId = roadSceneId(value);
            r.options.roadScene = value;
        } else if (arg == "--scene") {
            bool found = false;
            for (const std::string& name : hostScenes()) found = found || name == value;
            if (!found) {
                std::string names;
                for (const std::string& name : hostScenes()) names += (names.empty() ? "" : ", ") + name;
                for (const HostRoadScene& road : hostRoadScenes()) names += std::string(", ") + road.name;
                return fail("option --scene needs a scene id or one of: " + names + ", not '" + value + "'");
            }
            r.options.scene = value;
        } else if (arg == "--gles") {
            if (value != "2" && value != "3") return fail("option --gles needs 2 or 3, not '" + value + "'");
            r.options.glesVersion = value[0] - '0';
        } else if (arg == "--frames") {
            if (!parseHostNumber(value, 0, 10000000, &r.options.frames))
                return fail("option --frames needs a whole number from 0 to 10000000, not '" + value + "'");
            r.options.framesNamed = true;
        } else {
            int* slot = arg == "--width" ? &r.options.width : &r.options.height;
            if (!parseHostNumber(value, 1, 16384, slot))
                return fail("option " + arg + " needs a pixel count from 1 to 16384, not '" + value + "'");
        }
    }
    if (r.options.demo && (!r.options.scene.empty() || r.options.sceneId != 0))
        return fail("choose either --demo or --scene");
    if (r.options.wholeRoad && (r.options.demo || !r.options.scene.empty() || r.options.sceneId != 0))
        return fail("--whole-road is the game's own road: drop --demo and --scene");
    if (r.options.wholeRoad && r.options.noServers) return fail("--whole-road needs the demo servers: drop --no-servers");
    // The quest maps place their plates over their pictures, which need drawing.
    if (r.options.wholeRoad && r.options.noRender) return fail("--whole-road needs drawing: drop --no-render");
    const bool takesTaps = r.options.sceneId != 0 || r.options.wholeRoad;
    if (!r.options.tapsFile.empty() && !takesTaps) return fail("--taps needs --scene with a scene id");
    if (!r.options.taps.empty() && !takesTaps) return fail("--tap needs --scene with a scene id");
    if (r.options.allShots && r.options.sceneShotDir.empty()) return fail("--all-shots needs --scene-shots");
    if (r.options.untilDone && r.options.sceneId == 0 && r.options.scene.empty())
        return fail("--until-done needs --scene");
    if (r.options.missionId != 0 && r.options.sceneId == 0) return fail("--mission needs --scene with a scene id");
    if (!r.options.autoplay.empty() && r.options.sceneId == 0) return fail("--autoplay needs --scene with a scene id");
    if (r.options.dungeonId != 0 && r.options.sceneId == 0) return fail("--dungeon needs --scene with a scene id");
    if (r.options.sceneId != 0 && r.options.noServers)
        return fail("--scene with a scene id runs the road to the home screen: drop --no-servers");
    // The built-in scenes have one screen only.
    if ((r.options.demo || !r.options.scene.empty()) && !r.options.sceneShotDir.empty())
        return fail("--scene-shots is for the game; drop --demo or --scene");
    if (r.options.scene == "unit-comment" && r.options.noServers)
        return fail("--scene " + r.options.scene + " runs the road to the home screen: drop --no-servers");
    if (!r.options.sceneValues.empty() && r.options.sceneId == 0)
        return fail("--scene-values is for a scene id given with --scene ID");
    if (r.options.noRender && (!r.options.screenshotFile.empty() || r.options.shotEvery > 0 ||
                               !r.options.sceneShotDir.empty()))
        return fail("--screenshot, --shot-every and --scene-shots need drawing; drop --no-render");
    return r;
}

inline HostParse parseHostArguments(int argc, const char* const argv[]) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parseHostArguments(args);
}

}  // namespace host
