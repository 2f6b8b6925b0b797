#pragma once

// Short texts that many source files share. Equal texts of different roles are
// separate names, so changing one format never moves another.

// Build information; the placeholder itself in builds made outside the build server.
inline constexpr char BUILD_INFO[] = "JenkinsBuldInfo";
inline constexpr char BUILD_INFO_PLACEHOLDER[] = "JenkinsBuldInfo";

// Values of a unit's battle-event parameter text.
inline constexpr char EVENT_PARAM_SEPARATOR[] = "@";

// The stored suspended-battle format: groups joined by "@", values and lists inside.
inline constexpr char SUSPEND_GROUP_SEPARATOR[] = "@";
inline constexpr char SUSPEND_VALUE_SEPARATOR[] = ",";
inline constexpr char SUSPEND_PAIR_SEPARATOR[] = ":";
inline constexpr char SUSPEND_LIST_SEPARATOR[] = "#";
inline constexpr char SUSPEND_EXTRA_SEPARATOR[] = "$";

// The developer log file.
inline constexpr char DEV_LOG_FILE_NAME[] = "LOG_SAVE.txt";

// Tag brackets of marked-up text.
inline constexpr char MARKUP_TAG_OPEN[] = "<";
inline constexpr char MARKUP_TAG_CLOSE[] = ">";

// Script text: "*" opens a command line, ",type=" names the command, "," separates
// fields, "#" ends the line; "msg=" starts a message field.
inline constexpr char SCRIPT_FIELD_SEPARATOR[] = ",";
inline constexpr char SCRIPT_MESSAGE_FIELD[] = "msg=";
inline constexpr char SCRIPT_COMMAND_START[] = "*";
inline constexpr char SCRIPT_COMMAND_END[] = "#";
inline constexpr char SCRIPT_COMMAND_TYPE[] = ",type=";

// Background music.
inline constexpr char BGM_FOLDER[] = "sound/bgm/";
inline constexpr char BGM_TITLE[] = "TV2_029_scr_korv.acb";
inline constexpr char BGM_INITIALIZE[] = "TV2_009_qst_top.acb";
