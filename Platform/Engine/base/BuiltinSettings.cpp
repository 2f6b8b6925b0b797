/*
 * Supplies the table of built-in settings as one read-only list, built inside a single function
 * and handed out by reference. Each row pairs a dotted name with a default written as text,
 * numbers included, so the frame width is the string "1080" and whoever needs a number has to
 * convert it. The third field is true on the rows that hold keys and tokens and false on the rest,
 * such as sizes, paths, fonts and server URLs. Families of rows share a prefix and end in an
 * identifier: a file id after game.master_key., a request id after game.request_key., a font name
 * after engine.font.
 */
#include "base/Settings.h"

namespace engine {

// Every built-in setting, one row each: name, default, secret, what it is.
// Later features add their rows to the section they belong to.
const std::vector<Settings::Row>& builtinSettingsTable() {
    // A function-local static is built on the first call, and the language makes that safe even
    // when several threads call at once. Code that runs during the start-up of other static
    // objects therefore still gets a full table, which a namespace-scope variable in this file
    // could not promise. Fields are filled by position, so a new row must keep the order name,
    // default, secret flag, description. The part of a name after its family prefix is matched by
    // spelling and case, and may itself hold dots, as in engine.font.TT_RodinNTLG-B.ttf, so
    // splitting a name at its last dot would cut that font name in two.
    static const std::vector<Settings::Row> rows = {
        // --- engine: files and storage
        {"engine.writable_dir", "", false, "writable directory; empty picks a per-user data directory"},
        {"engine.userdefault_file", "UserDefault.xml", false, "file name of the engine's key-value store"},
        // --- engine: frame and view
        {"engine.frame_width", "1080", false, "frame width in pixels"},
        {"engine.frame_height", "1920", false, "frame height in pixels"},
        {"engine.device_language", "9", false, "the device's language code (9 Japanese, 0 English)"},
        {"engine.timezone", "", false, "time zone for local time (empty: the process's own)"},
        // --- engine: network
        {"engine.http_connect_timeout", "30", false, "HTTP client: seconds to wait for a connection"},
        {"engine.http_transfer_timeout", "60", false, "HTTP client: seconds a whole transfer may take"},
        {"engine.http_cookie_file", "cookies.txt", false, "HTTP client: cookie file; a relative name lives in the writable directory"},
        {"engine.http_ca_file", "", false, "HTTP client: CA bundle to verify servers with (empty: the system store)"},
        {"engine.http_proxy", "", false, "HTTP client: proxy URL (empty: none; environment proxies are ignored)"},
        // --- engine: fonts
        {"engine.font.default", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0", false, "font file for labels whose font is not found (file#face index; Japanese glyphs needed)"},
        {"engine.font.fallback", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", false, "font file used when the default font file is missing"},
        {"engine.font.TT_RodinNTLG-B.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0", false, "installed font file standing in for the game font TT_RodinNTLG-B.ttf"},
        {"engine.font.TT_RodinNTLG-EB.ttf", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0", false, "installed font file standing in for the game font TT_RodinNTLG-EB.ttf"},
        {"engine.font.HiraKakuProN-W6", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc#0", false, "installed font file standing in for the game font HiraKakuProN-W6"},
        // --- game: device and SDK
        {"device.crash_report_api_key", "00000000-0000-4000-8000-000000000000", true, "crash-report service API key (36 characters, UUID form)"},
        {"device.attribution_app_token", "abcdef012345", true, "attribution SDK app token (12 lower-case letters and digits)"},
        {"device.attribution_tutorial_home_token", "abc123", true, "attribution event token of reaching home in the tutorial (6 lower-case letters and digits)"},
        {"device.link_param_key", "Lk7Pq2Xz9", true, "encoder key of link parameters and friend-id strings (9 letters and digits)"},
        {"device.model", "TV2 Host", false, "device model name the host Java side reports"},
        {"device.app_version", "1.0.0", false, "app version name the host Java side reports"},
        // --- game: master data
        // Decoder key of each master file, by file id (8 letters and digits).
        {"game.master_key.n7WUbhv2", "Dm4Qx7Lp", true, "decoder key of the F_DEFINE_MST master file (8 letters and digits)"},
        {"game.master_key.hdt2N6mr", "Rs6Lk3Vd", true, "decoder key of the F_RESOURCE_MST master file (8 letters and digits)"},
        {"game.master_key.GE0Dsjx6", "Sm8Rk2Qv", true, "decoder key of the F_SUMMONER_MST master file (8 letters and digits)"},
        {"game.master_key.WDuRFG12", "Sw4Ty7Bn", true, "decoder key of the F_SWITCH_MST master file (8 letters and digits)"},
        {"game.master_key.t4cxTG8A", "Tp9Xc3Lm", true, "decoder key of the F_SWITCH_TYPE_MST master file (8 letters and digits)"},
        {"game.master_key.Y70NXZUz", "Bn5Rw8Kd", true, "decoder key of the F_BANNER_MST master file (8 letters and digits)"},
        {"game.master_key.YCc20KBD", "Cl2Vq6Hs", true, "decoder key of the F_COLOR_MST master file (8 letters and digits)"},
        {"game.master_key.k9WwNS3X", "Ct7Mz4Pf", true, "decoder key of the F_COUNTER_MST master file (8 letters and digits)"},
        {"game.master_key.59CzkeG2", "Sd3Jn9Wx", true, "decoder key of the F_SOUND_MST master file (8 letters and digits)"},
        {"game.master_key.tfZk73L2", "Tl6Vr3Xe", true, "decoder key of the F_TEAM_LV_MST master file (8 letters and digits)"},
        {"game.master_key.4DXYN1yC", "Ti8Nw2Gq", true, "decoder key of the F_TITLE_MST master file (8 letters and digits)"},
        {"game.master_key.U1XChi09", "Fd5Kp9Hs", true, "decoder key of the F_FIRST_DESC_MST master file (8 letters and digits)"},
        {"game.master_key.6Ty2HfQE", "Ge3Bm7Yt", true, "decoder key of the F_GENERAL_EVENT_MST master file (8 letters and digits)"},
        {"game.master_key.T7sN64M3", "Ic4Zs8Lw", true, "decoder key of the F_ICON_MST master file (8 letters and digits)"},
        {"game.master_key.JvcX1YT2", "Ur7Dq5Mn", true, "decoder key of the F_URL_MST master file (8 letters and digits)"},
        {"game.master_key.2r9cNSdt", "Un6Kt2Wr", true, "decoder key of the F_UNIT_MST master file (8 letters and digits)"},
        {"game.master_key.3zneQ4F2", "Gr7Wq3Zm", true, "decoder key of the F_UNIT_GROW_MST master file (8 letters and digits)"},
        {"game.master_key.CZ5BS6Jd", "Ex4Pt8Lv", true, "decoder key of the F_UNIT_EXP_MST master file (8 letters and digits)"},
        {"game.master_key.HnceQ94K", "Lv2Sp6Qx", true, "decoder key of the F_UNIT_LV_STATUS_P_MST master file (8 letters and digits)"},
        {"game.master_key.QbWf73vx", "Bc5Sp9Tn", true, "decoder key of the F_UNIT_BATTLE_CNT_STATUS_P_MST master file (8 letters and digits)"},
        {"game.master_key.8P9IrShy", "Cu3Rc7Hb", true, "decoder key of the F_UNIT_CLASS_UP_MST master file (8 letters and digits)"},
        {"game.master_key.J4heGZ2U", "Ty8Nm4Kc", true, "decoder key of the F_UNIT_TYPE_MST master file (8 letters and digits)"},
        {"game.master_key.dFR18YM5", "Dp6Ps2Vz", true, "decoder key of the F_UNIT_DISP_POS_MST master file (8 letters and digits)"},
        {"game.master_key.jKi4Rwp3", "Xp9Lt5Jd", true, "decoder key of the F_UNIT_EXPLAIN_MST master file (8 letters and digits)"},
        {"game.master_key.J8ZcKdk3", "Oi3Mg7Fw", true, "decoder key of the F_UNIT_OTHER_IMG_MST master file (8 letters and digits)"},
        {"game.master_key.wkCyV73D", "V6mQnBMI", true, "decoder key of the F_SKILL_MST master file (8 letters and digits)"},
        {"game.master_key.zLIvD5o2", "diX8WEcU", true, "decoder key of the F_SKILL_LEVEL_MST master file (8 letters and digits)"},
        {"game.master_key.NpLB7Tx8", "RNGkOB9p", true, "decoder key of the F_SKILL_EXP_MST master file (8 letters and digits)"},
        {"game.master_key.H08UvNLK", "VAT2mYS2", true, "decoder key of the F_SKILL_EXPLAIN_MST master file (8 letters and digits)"},
        {"game.master_key.4dE8UKcw", "bQ82ojin", true, "decoder key of the F_LEADER_SKILL_MST master file (8 letters and digits)"},
        {"game.master_key.HPfW6Na8", "ME1W9yxp", true, "decoder key of the F_PASSIVE_SKILL_GROUP_MST master file (8 letters and digits)"},
        {"game.master_key.W7g9LvjE", "0Lbb9Vs2", true, "decoder key of the F_PASSIVE_SKILL_MST master file (8 letters and digits)"},
        {"game.master_key.wCZ9cE5V", "IIhGcPaD", true, "decoder key of the F_ACTIVATE_COND_MST master file (8 letters and digits)"},
        {"game.master_key.PVynHZ62", "MQJu0u2Q", true, "decoder key of the F_ALT_SKILL_MST master file (8 letters and digits)"},
        {"game.master_key.L89JqeTy", "BB2Smd48", true, "decoder key of the F_ALT_SKILL_EXPLAIN_MST master file (8 letters and digits)"},
        {"game.master_key.2bNh4JTB", "qm8Ny3BM", true, "decoder key of the F_ARMS_SKILL_MST master file (8 letters and digits)"},
        {"game.master_key.L3DJusX0", "HjdgeiIJ", true, "decoder key of the F_MONSTER_MST master file (8 letters and digits)"},
        {"game.master_key.4R9rMf80", "TXcdAnxM", true, "decoder key of the F_MONSTER_SKILL_SET_MST master file (8 letters and digits)"},
        // --- game: files and archives
        {"game.resource_url", "https://tv2-resource.invalid/tv2/resources/", false, "resource server base URL: scheme, host, path and a final slash"},
        {"game.resource_dir", "assets", false, "the app's resource directory (the package's assets): resource names and the base archives resolve there"},
        {"game.cri_scramble_constant", "90", false, "one-byte constant of the archive scramble (0-255); must equal the archive tool's"},
        // --- game: effects engine
        {"game.effects.unit_instance_blocks", "17347", false, "effects unit-instance area in blocks of the instance pool (the phone's record gives 9 MiB)"},
        {"game.effects.cache_buffer_bytes", "18874368", false, "effects per-frame cache area in bytes (18 MiB)"},
        {"game.effects.render_command_bytes", "49152", false, "effects render-command area in bytes (48 KiB; the phone's record gives 24 KiB)"},
        {"game.effects.vertex_cache_bytes", "1572864", false, "effects dynamic vertex buffers of one frame in bytes (1.5 MiB)"},
        {"game.effects.index_cache_bytes", "196608", false, "effects dynamic index buffers of one frame in bytes (192 KiB)"},
        // --- game: protocol
        {"game.server_url", "https://tv2-game.invalid/tv2/app/", false, "game server base URL: scheme, host, the tv2/app base path and a final slash"},
        {"game.request_key.MfZyu1q9", "0bESw3A2yvFOszhu", true, "encoder key of InitializeRequest (16 letters and digits)"},
        {"game.request_key.uV6yH5MX", "vF6UneWSCgBtKqxc", true, "encoder key of CreateUserRequest (16 letters and digits)"},
        {"game.request_key.cTZ3W2JG", "VWtAL5NQ3Xf23IkC", true, "encoder key of GetUserInfoRequest (16 letters and digits)"},
        {"game.request_key.RUV94Dqz", "1RkDCDeh77Hm06gk", true, "encoder key of UpdateInfoRequest (16 letters and digits)"},
        {"game.request_key.nr73zpvq", "Xlo88nhc", true, "encoder key of PlayerUpdateRequest (8 letters and digits)"},
        {"game.request_key.SmAu8Q5I", "IoMjHsJC", true, "encoder key of SummonerUpdateRequest (8 letters and digits)"},
        {"game.request_key.udmD4IZ9", "C3PPxl5w", true, "encoder key of UpdateSwitchInfoRequest (8 letters and digits)"},
        {"game.request_key.WLY5kQ2z", "EXBbTFYX", true, "encoder key of FirstRewardRequest (8 letters and digits)"},
        {"game.request_key.qG40K83L", "DYS6a3a9", true, "encoder key of BookReceiptRequest (8 letters and digits)"},
        {"game.request_key.37xKewBa", "kIfIpZ7P", true, "encoder key of MailListRequest (8 letters and digits)"},
        {"game.request_key.YLGBH73e", "ImyeZom8", true, "encoder key of MailReceiptRequest (8 letters and digits)"},
        {"game.request_key.68pTQAJv", "1Az1FG4W", true, "encoder key of NoticeUpdateRequest (8 letters and digits)"},
        {"game.request_key.cuKwx5rF", "zkUdxXE2", true, "encoder key of NoticeReadUpdateRequest (8 letters and digits)"},
        {"game.request_key.2L0qPjSX", "5D99Ubni", true, "encoder key of DravoAccountCheckRequest (8 letters and digits)"},
        {"game.request_key.2I4hkbZy", "lshbdE1b", true, "encoder key of DravoAccountLinkageRequest (8 letters and digits)"},
        {"game.request_key.rw0SCv3N", "eeo87TGY", true, "encoder key of DravoAccountTransferCheckRequest (8 letters and digits)"},
        {"game.request_key.0Mv1jGri", "VJ7pjblR", true, "encoder key of DravoAccountTransferEndRequest (8 letters and digits)"},
        {"game.request_key.Fn1UzTo3", "RZ5YEcIh", true, "encoder key of ModelChangeIDCheckRequest (8 letters and digits)"},
        {"game.request_key.LK9e0WyX", "F0XZFKop", true, "encoder key of ModelChangeIDIssueRequest (8 letters and digits)"},
        {"game.request_key.I9DyF2aU", "JuvSHNrN", true, "encoder key of ModelChangeEndRequest (8 letters and digits)"},
        {"game.request_key.xc2FQ7CK", "6qcpi7EW", true, "encoder key of EffectEditorRequest (8 letters and digits)"},
    };
    // Every call returns the same object, with no rows copied. Because the vector is const and
    // never grows after it is built, references and pointers to its rows stay valid until static
    // objects are destroyed at program exit; a destructor that runs later than that must not read
    // them. A changed value cannot be written back here, so it has to be kept somewhere else, with
    // this table left holding the defaults.
    return rows;
}

}  // namespace engine
