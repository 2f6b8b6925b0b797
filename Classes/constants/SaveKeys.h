/*
 * Holds the fixed texts from which names and grouped values in the local store are put together. A
 * store name is used whole or built from a prefix plus numbers, and the value under some names is
 * itself one text of key and value pairs, whose keys and separators also stand here. Writing and
 * reading must use the same constant, since a stored value is found again only by the exact text.
 * Store names share one space and must differ from each other, while pair keys need to be unique
 * only inside their own group. As inline arrays, the constants have one definition across all
 * source files that include them.
 */
#pragma once

// Names under which the game keeps its local state, and the keys inside grouped
// values. They are part of the stored format: a changed name loses what an
// earlier run stored. The store adds its own "key" prefix; these are bare names.

// Store names.
inline constexpr char SAVE_KEY_MISSION_REINFORCEMENT[] = "mission_reinforcement";
// A complete store name, unlike the similar "mission_repeat_group" below, which is a prefix and
// needs a number after it.
inline constexpr char SAVE_KEY_MISSION_REPEAT_NAME[] = "mission_repeat_name";
inline constexpr char SAVE_KEY_MISSION_SUSPEND[] = "mission_suspend";
inline constexpr char SAVE_KEY_DATA_RECOVERY[] = "data_recovery";
inline constexpr char SAVE_KEY_USER_ID[] = "user_id";
// The same text as URL_PARAM_CONTACT_ID, but a separate constant: this one belongs to the stored
// format and the other to web addresses, so either can change without the other.
inline constexpr char SAVE_KEY_CONTACT_ID[] = "contact_id";
inline constexpr char SAVE_KEY_MODEL_CHANGE_CNT[] = "model_change_cnt";
// The value is one text holding many pairs, so storing a single changed setting means writing the
// whole text again with the other pairs kept.
inline constexpr char SAVE_KEY_GAME_CONFIG[] = "game_config";
inline constexpr char SAVE_KEY_HOME_CUSTOMIZE[] = "home_customize";
inline constexpr char SAVE_KEY_PARENT_RESOURCE_VERSION[] = "parent_resource_version";
inline constexpr char SAVE_KEY_PARENT_MST_VERSION[] = "parent_mst_version";
inline constexpr char SAVE_KEY_DUNGEON_EVENT_STATE[] = "dungeon_event_state";
// The id, MD5 and size are three separate store names, not pairs of one grouped value, so the
// format itself does not keep them in step with each other.
inline constexpr char SAVE_KEY_REDOWNLOAD_RESOURCE_ID[] = "redownload_resource_id";
inline constexpr char SAVE_KEY_REDOWNLOAD_RESOURCE_MD5[] = "redownload_resource_md5";
inline constexpr char SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE[] = "redownload_resource_size";
inline constexpr char SAVE_KEY_PAUSE[] = "pause";
inline constexpr char SAVE_KEY_LOGIN_ERROR[] = "login_error";
inline constexpr char SAVE_KEY_LOGIN_STATE[] = "login_state";
inline constexpr char SAVE_KEY_RELOAD_FILES[] = "reload_files";
inline constexpr char SAVE_KEY_DEVICE_TRANSFER[] = "device_transfer";
inline constexpr char SAVE_KEY_MOVIE_PLAY[] = "movie_play";
inline constexpr char SAVE_KEY_BOOK_CONFIG[] = "book_config";
inline constexpr char SAVE_KEY_FRIEND_ID[] = "friend_id";
inline constexpr char SAVE_KEY_LOAD_RESOURCE_MST_VERSION[] = "load_resource_mst_version";
inline constexpr char SAVE_KEY_UNIT_IMG_TYPE_SAVE_KEY[] = "unit_img_type_save_key";
inline constexpr char SAVE_KEY_FRIEND_LIST_LAST_ACCESS[] = "friend_list_last_access";
inline constexpr char SAVE_KEY_FOLLOWER_LIST_LAST_ACCESS[] = "follower_list_last_access";
inline constexpr char SAVE_KEY_ARENA_RETIRE[] = "arena_retire";
inline constexpr char SAVE_KEY_APPEAR_DUNGEON[] = "appear_dungeon";

// Values of the "valid"/"invalid" flags.
inline constexpr char SAVE_VALUE_VALID[] = "valid";
// Compare the whole text: "invalid" contains "valid" from its third character, so a substring
// search for "valid" would accept both flags.
inline constexpr char SAVE_VALUE_INVALID[] = "invalid";

// Name prefixes, followed directly by decimal numbers (slot, or scene id and "_" and tab).
inline constexpr char SAVE_PREFIX_MISSION_REPEAT_GROUP[] = "mission_repeat_group";
// No underscore ends this prefix; the number comes straight after it. Scene id 12 with tab 3 gives
// "unit_sort_filter_key12_3", and scene id 1 with tab 23 gives "unit_sort_filter_key1_23". Without
// the "_" between the numbers both would end in "123" and share one entry.
inline constexpr char SAVE_PREFIX_UNIT_SORT_FILTER_KEY[] = "unit_sort_filter_key";
inline constexpr char SAVE_PREFIX_ITEM_SORT_FILTER_KEY[] = "item_sort_filter_key";
inline constexpr char SAVE_PREFIX_SPHERE_SORT_FILTER_KEY[] = "sphere_sort_filter_key";
inline constexpr char SAVE_PREFIX_FRIEND_SORT_FILTER_KEY[] = "friend_sort_filter_key";
inline constexpr char SAVE_PREFIX_TITLE_SORT_FILTER_KEY[] = "title_sort_filter_key";
// The "dict_key_" prefixes already end in an underscore, so the number 12 gives
// "sort_unit_dict_key_12". Adding another one would form a different name and miss the stored
// value.
inline constexpr char SAVE_PREFIX_SORT_UNIT_DICT_KEY[] = "sort_unit_dict_key_";
inline constexpr char SAVE_PREFIX_SORT_ARMS_DICT_KEY[] = "sort_arms_dict_key_";
inline constexpr char SAVE_PREFIX_SORT_ITEM_DICT_KEY[] = "sort_item_dict_key_";
inline constexpr char SAVE_PREFIX_SORT_SPHERE_DICT_KEY[] = "sort_sphere_dict_key_";
inline constexpr char SAVE_PREFIX_SORT_XQB_DICT_KEY[] = "sort_xqb_dict_key_";

// Pairs inside "game_config".
inline constexpr char SAVE_PAIR_GAME_CONFIG_BGM_VOL[] = "game_config_bgm_vol";
// These keys repeat the group's name inside the group, and that is part of the stored text: a
// volume of 5 reads "game_config_se_vol:5,".
inline constexpr char SAVE_PAIR_GAME_CONFIG_SE_VOL[] = "game_config_se_vol";
inline constexpr char SAVE_PAIR_GAME_CONFIG_QB_CUTIN[] = "game_config_qb_cutin";
inline constexpr char SAVE_PAIR_GAME_CONFIG_QB_DETAIL[] = "game_config_qb_detail";
inline constexpr char SAVE_PAIR_GAME_CONFIG_XQB_CUTIN[] = "game_config_xqb_cutin";
inline constexpr char SAVE_PAIR_GAME_CONFIG_PARTY_BATTLE_EFFECT[] = "game_config_party_battle_effect";
inline constexpr char SAVE_PAIR_GAME_CONFIG_ENEMY_BATTLE_EFFECT[] = "game_config_enemy_battle_effect";
inline constexpr char SAVE_PAIR_GAME_CONFIG_BACKGROUND_EFFECT[] = "game_config_background_effect";
inline constexpr char SAVE_PAIR_GAME_CONFIG_AUTO_BATTLE[] = "game_config_auto_battle";
inline constexpr char SAVE_PAIR_GAME_CONFIG_AUTO_MODE_BTN[] = "game_config_auto_mode_btn";
inline constexpr char SAVE_PAIR_GAME_CONFIG_AUTO_QB[] = "game_config_auto_qb";
inline constexpr char SAVE_PAIR_GAME_CONFIG_AUTO_SQB[] = "game_config_auto_sqb";
inline constexpr char SAVE_PAIR_GAME_CONFIG_AUTO_OPEN_TREASURE[] = "game_config_auto_open_treasure";
inline constexpr char SAVE_PAIR_GAME_CONFIG_DROP_ITEM_DISP[] = "game_config_drop_item_disp";
inline constexpr char SAVE_PAIR_GAME_CONFIG_DRAW_SPARK_DISP[] = "game_config_draw_spark_disp";
inline constexpr char SAVE_PAIR_GAME_CONFIG_GROWTH_PUSH[] = "game_config_growth_push";
inline constexpr char SAVE_PAIR_GAME_CONFIG_MIRN_WISP_LOW_MODE[] = "game_config_mirn_wisp_low_mode";

// Pairs inside "home_customize".
inline constexpr char SAVE_PAIR_HOME_HASH_FRIEND_ID[] = "hash_friend_id";
// Unlike the "game_config" pairs, these keys carry no group name, so they are told apart from
// equal words elsewhere only by the store name that holds them.
inline constexpr char SAVE_PAIR_HOME_DISPLAY_PARTY[] = "display_party";
inline constexpr char SAVE_PAIR_HOME_DISPLAY_BANNER[] = "display_banner";
inline constexpr char SAVE_PAIR_HOME_DISPLAY_BOARD[] = "display_board";
inline constexpr char SAVE_PAIR_HOME_REEL_ROTATE[] = "reel_rotate";
inline constexpr char SAVE_PAIR_HOME_COLOR_FRAME[] = "color_frame";
// This key is also the beginning of "back_unit_id_heroine". A lookup has to match up to the ":"
// separator, or the hero's key could pick up the heroine's value; the other hero and heroine pairs
// have the same overlap.
inline constexpr char SAVE_PAIR_HOME_BACK_UNIT_ID_HERO[] = "back_unit_id_hero";
inline constexpr char SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HERO[] = "back_user_unit_id_hero";
inline constexpr char SAVE_PAIR_HOME_BACK_UNIT_ID_HEROINE[] = "back_unit_id_heroine";
inline constexpr char SAVE_PAIR_HOME_BACK_USER_UNIT_ID_HEROINE[] = "back_user_unit_id_heroine";
inline constexpr char SAVE_PAIR_HOME_LAST_MISSION_ID_HERO[] = "last_mission_id_hero";
inline constexpr char SAVE_PAIR_HOME_LAST_MISSION_ID_HEROINE[] = "last_mission_id_heroine";
inline constexpr char SAVE_PAIR_HOME_HOME_TYPE[] = "home_type";

// Pairs inside one "mission_repeat_group" setting.
inline constexpr char SAVE_PAIR_REPEAT_COUNT[] = "count";
inline constexpr char SAVE_PAIR_REPEAT_REINFORCEMENT[] = "reinforcement";
// Ends in the text of another key, "count". In "dia_count:5," a plain search for "count:" succeeds
// at offset 4, so a key must be matched from the start of its pair. "lv_max_stop" overlaps with
// its "unit_" and "qb_" forms in the same way.
inline constexpr char SAVE_PAIR_REPEAT_DIA_COUNT[] = "dia_count";
inline constexpr char SAVE_PAIR_REPEAT_RECOVERY_STAMINA[] = "recovery_stamina";
inline constexpr char SAVE_PAIR_REPEAT_AUTO_CONTINUE[] = "auto_continue";
inline constexpr char SAVE_PAIR_REPEAT_AUTO_RESTART[] = "auto_restart";
inline constexpr char SAVE_PAIR_REPEAT_NEW_UNIT_STOP[] = "new_unit_stop";
inline constexpr char SAVE_PAIR_REPEAT_NEW_ITEM_STOP[] = "new_item_stop";
inline constexpr char SAVE_PAIR_REPEAT_LV_MAX_STOP[] = "lv_max_stop";
inline constexpr char SAVE_PAIR_REPEAT_UNIT_LV_MAX_STOP[] = "unit_lv_max_stop";
inline constexpr char SAVE_PAIR_REPEAT_QB_LV_MAX_STOP[] = "qb_lv_max_stop";
inline constexpr char SAVE_PAIR_REPEAT_SELL_UNIT[] = "sell_unit";
inline constexpr char SAVE_PAIR_REPEAT_SELL_UNIT_FILTER[] = "sell_unit_filter";
inline constexpr char SAVE_PAIR_REPEAT_SELL_ITEM[] = "sell_item";
inline constexpr char SAVE_PAIR_REPEAT_SELL_ITEM_FILTER[] = "sell_item_filter";

// Pairs inside "book_config".
inline constexpr char SAVE_PAIR_BOOK_COMPLETE_EFFECT[] = "book_complete_effect";

// Pairs of a sort and filter setting; one pair per filter id follows them.
inline constexpr char SAVE_PAIR_SORT_ORDER[] = "sort_order";
// This key and "sort_order" are fixed, while the pairs after them depend on the filter ids, so the
// number of pairs can differ between settings.
inline constexpr char SAVE_PAIR_SORT_STATE[] = "sort_state";

// Keys of the keychain account snapshot.
inline constexpr char SAVE_KEYCHAIN_DATA_HANDLE_NAME[] = "keychain_data_handle_name";
// The snapshot's texts differ from the store's "contact_id" and "model_change_cnt", so the two
// copies are named independently and renaming one leaves the other readable.
inline constexpr char SAVE_KEYCHAIN_DATA_CONTACT_ID[] = "keychain_data_contact_id";
inline constexpr char SAVE_KEYCHAIN_DATA_MODEL_CHANGE_CNT[] = "keychain_data_model_change_cnt";
inline constexpr char SAVE_KEYCHAIN_DATA_TITLE_INFO[] = "keychain_data_title_info";

// Kept for the format; nothing stores or reads under them.
inline constexpr char SAVE_KEY_UNUSED_MISSION_FIX_PARTY_DECK[] = "mission_fix_party_deck";
inline constexpr char SAVE_KEY_UNUSED_MISSION_REPEAT_CONFIG[] = "mission_repeat_config";
inline constexpr char SAVE_KEY_UNUSED_MISSION_SUSPEND_PARTS_KEY[] = "mission_suspend_parts_key";
inline constexpr char SAVE_KEY_UNUSED_LAST_MISSION_ID[] = "last_mission_id";
inline constexpr char SAVE_KEY_UNUSED_MST_FILE_COUNT[] = "mst_file_count_";
inline constexpr char SAVE_KEY_UNUSED_ARMS_SORT_FILTER_KEY[] = "arms_sort_filter_key";
inline constexpr char SAVE_KEY_UNUSED_FILTER_STATE_1[] = "filter_state_1";
inline constexpr char SAVE_KEY_UNUSED_FILTER_STATE_2[] = "filter_state_2";

// The grouped-value format: key ":" value "," after each pair.
inline constexpr char SAVE_PAIR_KEY_SEPARATOR[] = ":";
// The separator also follows the last pair: "count:3,dia_count:0," splits at "," into two pairs
// and an empty last piece, which is not a pair. Neither separator can appear inside a key or value
// without being taken for a boundary. The suspended-battle format has its own constants for these
// two characters, so a change here does not reach it.
inline constexpr char SAVE_PAIR_SEPARATOR[] = ",";
