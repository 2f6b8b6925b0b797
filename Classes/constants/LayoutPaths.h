/*
 * Gives the shared layout files compile-time names, so a misspelt constant fails to compile, while
 * the compiler does not check the text in the quotes. The paths start with layout/ and have no
 * leading slash. The constants are arrays: they turn into const char* where one is wanted, and ==
 * between two of them compares addresses, not text. Being inline, each is one object however many
 * sources include it. A heading names the directory of the run below it, and some directories have
 * more than one run, so search the file before adding a path.
 */
#pragma once

// Paths of the layout files that the main screens share, as they stand in the
// bound archives. They are part of the archive contents: odd spellings stay.

// layout/header/
inline constexpr char LAYOUT_HEADER[] = "layout/header/Header.csv";
// sizeof counts the closing zero too: this path has 28 characters and its array 29, so take a
// length from a string_view or strlen instead.
inline constexpr char LAYOUT_HOME_HEADER[] = "layout/header/HomeHeader.csv";

// layout/footer/
inline constexpr char LAYOUT_FOOTER[] = "layout/footer/Footer.csv";

// layout/headerwindow/
inline constexpr char LAYOUT_HEADER_WINDOW[] = "layout/headerwindow/HeaderWindow.csv";

// layout/home/
inline constexpr char LAYOUT_HOME[] = "layout/home/Home.csv";
// The three line layouts below begin with this whole name, so a search or rename of
// LAYOUT_HOME_SETTING has to match the full word or it catches them as well.
inline constexpr char LAYOUT_HOME_SETTING[] = "layout/home/HomeSetting.csv";
// This path and the next two differ in one word of the name. All of them turn into the same const
// char*, so the compiler does not notice one taken for another.
inline constexpr char LAYOUT_HOME_SETTING_TWO_BTN_LINE[] = "layout/home/HomeSettingTwoBtnLine.csv";
inline constexpr char LAYOUT_HOME_SETTING_ONE_BTN_LINE[] = "layout/home/HomeSettingOneBtnLine.csv";
inline constexpr char LAYOUT_HOME_SETTING_LIST_BTN_LINE[] = "layout/home/HomeSettingListBtnLine.csv";

// layout/menu/option/
inline constexpr char LAYOUT_MODEL_CHANGE_ID_ISSUE[] = "layout/menu/option/ModelChangeIDIssue.csv";
// A path cannot be worked out from its constant: ID_ISSUE_REQUEST stands for IDIssueRequest here,
// while LAYOUT_MENU_CREDIT leads to layout_menu_credit.csv. Copy the text from the archive.
inline constexpr char LAYOUT_MODEL_CHANGE_ID_ISSUE_REQUEST[] = "layout/menu/option/ModelChangeIDIssueRequest.csv";
// Input, confirm and request are three separate files, and the account entries below have the same
// three endings. A change to one group is worth checking against the other.
inline constexpr char LAYOUT_MODEL_CHANGE_ID_TRANSFER_INPUT[] = "layout/menu/option/ModelChangeIDTransferInput.csv";
inline constexpr char LAYOUT_MODEL_CHANGE_ID_TRANSFER_CONFIRM[] = "layout/menu/option/ModelChangeIDTransferConfirm.csv";
inline constexpr char LAYOUT_MODEL_CHANGE_ID_TRANSFER_REQUEST[] = "layout/menu/option/ModelChangeIDTransferRequest.csv";
inline constexpr char LAYOUT_DRAVO_ACCOUNT_INPUT[] = "layout/menu/option/DravoAccountInput.csv";
inline constexpr char LAYOUT_DRAVO_ACCOUNT_CONFIRM[] = "layout/menu/option/DravoAccountConfirm.csv";
inline constexpr char LAYOUT_DRAVO_ACCOUNT_REQUEST[] = "layout/menu/option/DravoAccountRequest.csv";

// layout/common/
inline constexpr char LAYOUT_COMMON_SIX_BTN[] = "layout/common/CommonSixBtn.csv";
// Unit in a name does not place the file under layout/unit/; this one lies in layout/common/.
inline constexpr char LAYOUT_INDUCE_HOW_TO_GET_UNIT_WINDOW[] = "layout/common/InduceHowToGetUnitWindow.csv";

// layout/sort/
inline constexpr char LAYOUT_SORT_FILTER_BASE[] = "layout/sort/SortFilterBase.csv";
// Base stands first here and last in SortFilterBase above, so a path put together at run time from
// such words would miss one of the two.
inline constexpr char LAYOUT_BASE_FILTER_AREA[] = "layout/sort/BaseFilterArea.csv";
// From here a sort file and a filter file follow each other for each kind of list, sort first.
// Keep that order when adding a kind; UnitSummonFilter and ArmsCreateFilter are the two filters
// with no sort file beside them.
inline constexpr char LAYOUT_UNIT_SORT[] = "layout/sort/UnitSort.csv";
inline constexpr char LAYOUT_UNIT_FILTER[] = "layout/sort/UnitFilter.csv";
// A filter alone: code that swaps Filter for Sort in a path would ask for a UnitSummonSort that
// has no entry here.
inline constexpr char LAYOUT_UNIT_SUMMON_FILTER[] = "layout/sort/UnitSummonFilter.csv";
inline constexpr char LAYOUT_ARMS_SORT[] = "layout/sort/ArmsSort.csv";
inline constexpr char LAYOUT_ARMS_FILTER[] = "layout/sort/ArmsFilter.csv";
// Also a filter alone, standing between the arms pair and the arms skill pair.
inline constexpr char LAYOUT_ARMS_CREATE_FILTER[] = "layout/sort/ArmsCreateFilter.csv";
inline constexpr char LAYOUT_ARMS_SKILL_SORT[] = "layout/sort/ArmsSkillSort.csv";
inline constexpr char LAYOUT_ARMS_SKILL_FILTER[] = "layout/sort/ArmsSkillFilter.csv";
inline constexpr char LAYOUT_ITEM_SORT[] = "layout/sort/ItemSort.csv";
inline constexpr char LAYOUT_ITEM_FILTER[] = "layout/sort/ItemFilter.csv";
inline constexpr char LAYOUT_SPHERE_SORT[] = "layout/sort/SphereSort.csv";
inline constexpr char LAYOUT_SPHERE_FILTER[] = "layout/sort/SphereFilter.csv";
inline constexpr char LAYOUT_FRIEND_SORT[] = "layout/sort/FriendSort.csv";
inline constexpr char LAYOUT_FRIEND_FILTER[] = "layout/sort/FriendFilter.csv";
// The same stem appears as Reinforce here, as Rein in UnitReinSelect, FriendReinList and
// PlayerReinInfo, and as Reinforcement in layout/reinforcement/. Search for rein without regard to
// case to find them all.
inline constexpr char LAYOUT_REINFORCE_SORT[] = "layout/sort/ReinforceSort.csv";
inline constexpr char LAYOUT_REINFORCE_FILTER[] = "layout/sort/ReinforceFilter.csv";
inline constexpr char LAYOUT_TITLE_INFO_SORT[] = "layout/sort/TitleInfoSort.csv";
inline constexpr char LAYOUT_TITLE_INFO_FILTER[] = "layout/sort/TitleInfoFilter.csv";
// Unit, arms, item and sphere have a pair above without Dict and a second one from here on with
// it. XQB has only the Dict pair, so dropping Dict from its names leads nowhere.
inline constexpr char LAYOUT_UNIT_DICT_SORT[] = "layout/sort/UnitDictSort.csv";
inline constexpr char LAYOUT_UNIT_DICT_FILTER[] = "layout/sort/UnitDictFilter.csv";
inline constexpr char LAYOUT_ARMS_DICT_SORT[] = "layout/sort/ArmsDictSort.csv";
inline constexpr char LAYOUT_ARMS_DICT_FILTER[] = "layout/sort/ArmsDictFilter.csv";
inline constexpr char LAYOUT_ITEM_DICT_SORT[] = "layout/sort/ItemDictSort.csv";
inline constexpr char LAYOUT_ITEM_DICT_FILTER[] = "layout/sort/ItemDictFilter.csv";
inline constexpr char LAYOUT_SPHERE_DICT_SORT[] = "layout/sort/SphereDictSort.csv";
inline constexpr char LAYOUT_SPHERE_DICT_FILTER[] = "layout/sort/SphereDictFilter.csv";
inline constexpr char LAYOUT_XQB_DICT_SORT[] = "layout/sort/XQBDictSort.csv";
inline constexpr char LAYOUT_XQB_DICT_FILTER[] = "layout/sort/XQBDictFilter.csv";

// layout/unit/
inline constexpr char LAYOUT_UNIT_TOP[] = "layout/unit/UnitTop.csv";
inline constexpr char LAYOUT_UNIT_LIST_BASE[] = "layout/unit/UnitListBase.csv";
// Thum is a fixed part of these names: UnitListThum, menu_unit_dict_thum.csv and the unit_thum
// controls in FeatureConstants.h share it, so keep the spelling the same when searching or adding.
inline constexpr char LAYOUT_UNIT_THUM[] = "layout/unit/UnitThum.csv";
// Old belongs to the file's name and does not tell whether a screen loads it. Look for uses of the
// constant before removing the entry.
inline constexpr char LAYOUT_UNIT_LIST_OLD[] = "layout/unit/UnitListOld.csv";
inline constexpr char LAYOUT_UNIT_LIST_THUM[] = "layout/unit/UnitListThum.csv";
inline constexpr char LAYOUT_UNIT_LIST_FILTER_BTN[] = "layout/unit/UnitListFilterBtn.csv";
inline constexpr char LAYOUT_UNIT_SELL_BASE[] = "layout/unit/UnitSellBase.csv";
inline constexpr char LAYOUT_UNIT_LIST_CONFIRM[] = "layout/unit/UnitListConfirm.csv";
inline constexpr char LAYOUT_UNIT_MIX[] = "layout/unit/UnitMix.csv";
inline constexpr char LAYOUT_UNIT_MIX_BASE[] = "layout/unit/UnitMixBase.csv";
inline constexpr char LAYOUT_UNIT_MIX_ITEM_NUM_SELECT[] = "layout/unit/UnitMixItemNumSelect.csv";
inline constexpr char LAYOUT_UNIT_MIX_PLAY[] = "layout/unit/UnitMixPlay.csv";
inline constexpr char LAYOUT_UNIT_REIN_SELECT[] = "layout/unit/UnitReinSelect.csv";
inline constexpr char LAYOUT_UNIT_DETAIL[] = "layout/unit/UnitDetail.csv";
inline constexpr char LAYOUT_UNIT_DETAIL_COMMENT[] = "layout/unit/UnitDetailComment.csv";
inline constexpr char LAYOUT_UNIT_DETAIL_STATUS[] = "layout/unit/UnitDetailStatus.csv";
inline constexpr char LAYOUT_UNIT_DETAIL_SKILL_WINDOW[] = "layout/unit/UnitDetailSkillWindow.csv";
// The 1 is part of the file name and no second bar follows, so this is not the start of a run that
// code could count through.
inline constexpr char LAYOUT_UNIT_EXP_BAR1[] = "layout/unit/UnitExpBar1.csv";
inline constexpr char LAYOUT_UNIT_BONUS[] = "layout/unit/UnitBonus.csv";

// layout/unit/evo/
inline constexpr char LAYOUT_UNIT_EVO[] = "layout/unit/evo/UnitEvo.csv";
// Files in the evo directory repeat the Unit prefix in their own names, which keeps them apart
// from the SummonerArmEvo files when only the last part of a path is seen.
inline constexpr char LAYOUT_UNIT_EVO_STATUS[] = "layout/unit/evo/UnitEvoStatus.csv";
inline constexpr char LAYOUT_UNIT_EVO_PLAY[] = "layout/unit/evo/UnitEvoPlay.csv";
inline constexpr char LAYOUT_UNIT_EVO_ELEM[] = "layout/unit/evo/UnitEvoElem.csv";

// layout/unit/
inline constexpr char LAYOUT_UNIT_BASE_UNIT[] = "layout/unit/UnitBaseUnit.csv";
// These entries are back in layout/unit/ itself, after its evo subdirectory. No constant depends
// on another, so moving a line between the two runs changes nothing for the code that uses it.
inline constexpr char LAYOUT_UNIT_BASE_WEAPON[] = "layout/unit/UnitBaseWeapon.csv";
inline constexpr char LAYOUT_UNIT_LEADER_SKILL[] = "layout/unit/UnitLeaderSkill.csv";

// layout/skill/
inline constexpr char LAYOUT_DRAW_SKILL_HEAD_LINE[] = "layout/skill/DrawSkillHeadLine.csv";
// Head and Line are two words here, giving HEAD_LINE, but one word in LAYOUT_INFO_LIST_HEADLINE. A
// search has to try both forms.
inline constexpr char LAYOUT_DRAW_SKILL_EQUIP_HEAD_LINE[] = "layout/skill/DrawSkillEquipHeadLine.csv";
inline constexpr char LAYOUT_DRAW_SKILL_DESC_LINE[] = "layout/skill/DrawSkillDescLine.csv";

// layout/party/
inline constexpr char LAYOUT_PARTY_EDIT_MAIN[] = "layout/party/PartyEditMain.csv";
inline constexpr char LAYOUT_PARTY_EDIT_SKILL_WINDOW[] = "layout/party/PartyEditSkillWindow.csv";
inline constexpr char LAYOUT_PARTY_EDIT_STATUS[] = "layout/party/PartyEditStatus.csv";
inline constexpr char LAYOUT_PARTY_NAME_EDIT[] = "layout/party/PartyNameEdit.csv";

// layout/shop/
inline constexpr char LAYOUT_SHOP_ITEM_LIST[] = "layout/shop/ShopItemList.csv";
inline constexpr char LAYOUT_SHOP_ITEM_DETAIL[] = "layout/shop/ShopItemDetail.csv";
// ShopExt files lie directly in layout/shop/, while the friend, unit and item ones below have a
// subdirectory each and names in small letters with underscores, as in
// unitExt/layout_shop_buy_unit_ext.csv.
inline constexpr char LAYOUT_SHOP_EXT[] = "layout/shop/ShopExt.csv";
inline constexpr char LAYOUT_SHOP_EXT_MAX[] = "layout/shop/ShopExtMax.csv";

// layout/shop/friendExt/
inline constexpr char LAYOUT_SHOP_BUY_FRIEND_EXT[] = "layout/shop/friendExt/layout_shop_buy_friend_ext.csv";

// layout/shop/unitExt/
inline constexpr char LAYOUT_SHOP_BUY_UNIT_EXT[] = "layout/shop/unitExt/layout_shop_buy_unit_ext.csv";

// layout/shop/itemExt/
inline constexpr char LAYOUT_SHOP_BUY_ITEM_EXT[] = "layout/shop/itemExt/layout_shop_buy_item_ext.csv";

// layout/arena/
inline constexpr char LAYOUT_ARENA_TOP[] = "layout/arena/ArenaTop.csv";
// LAYOUT_ARENA_BATTLE itself is not in this directory but in layout/battle/; what lies here are
// names that go on after it, such as this one.
inline constexpr char LAYOUT_ARENA_BATTLE_CONFIRM[] = "layout/arena/ArenaBattleConfirm.csv";
// Two arena files end in Result, one for Battle and one for Round. Take care which is meant, as
// either constant fits wherever a path is asked for.
inline constexpr char LAYOUT_ARENA_BATTLE_RESULT[] = "layout/arena/ArenaBattleResult.csv";
inline constexpr char LAYOUT_ARENA_CONTINUE_DIALOG[] = "layout/arena/ArenaContinueDialog.csv";
inline constexpr char LAYOUT_ARENA_REWARD[] = "layout/arena/ArenaReward.csv";
inline constexpr char LAYOUT_ARENA_ROUND_DETAIL[] = "layout/arena/ArenaRoundDetail.csv";
inline constexpr char LAYOUT_ARENA_RANKING_WEEKLY[] = "layout/arena/ArenaRankingWeekly.csv";
inline constexpr char LAYOUT_ARENA_RANKING_REWARD_LIST[] = "layout/arena/ArenaRankingRewardList.csv";
inline constexpr char LAYOUT_ARENA_ROUND_RESULT[] = "layout/arena/ArenaRoundResult.csv";

// layout/battle/
inline constexpr char LAYOUT_BATTLE[] = "layout/battle/Battle.csv";
inline constexpr char LAYOUT_BATTLE_CUTIN[] = "layout/battle/BattleCutin.csv";
inline constexpr char LAYOUT_BATTLE_XQB_SELECT[] = "layout/battle/BattleXQBSelect.csv";
inline constexpr char LAYOUT_BATTLE_UNIQUE_SELECT[] = "layout/battle/BattleUniqueSelect.csv";
inline constexpr char LAYOUT_BATTLE_CONTINUE[] = "layout/battle/BattleContinue.csv";

// layout/battleinfo/
inline constexpr char LAYOUT_BATTLE_INFO[] = "layout/battleinfo/BattleInfo.csv";
// battleinfo lies beside layout/battle/, not below it. A prefix test needs the closing slash,
// since "layout/battle" alone matches both directories.
inline constexpr char LAYOUT_BATTLE_ITEM_INFO[] = "layout/battleinfo/BattleItemInfo.csv";

// layout/battle/
inline constexpr char LAYOUT_ARENA_BATTLE[] = "layout/battle/ArenaBattle.csv";
inline constexpr char LAYOUT_BATTLE_BUFF_LIST[] = "layout/battle/BattleBuffList.csv";
// The patterns count from 1 to 3, so a number has to be held to that range before a path is built
// from it. The file names have a real underscore before Pattern, which the constants cannot show.
inline constexpr char LAYOUT_BATTLE_BUFF_LAYOUT_PATTERN1[] = "layout/battle/BattleBuffLayout_Pattern1.csv";
inline constexpr char LAYOUT_BATTLE_BUFF_LAYOUT_PATTERN2[] = "layout/battle/BattleBuffLayout_Pattern2.csv";
inline constexpr char LAYOUT_BATTLE_BUFF_LAYOUT_PATTERN3[] = "layout/battle/BattleBuffLayout_Pattern3.csv";

// layout/battleinfo/
inline constexpr char LAYOUT_BATTLE_MENU[] = "layout/battleinfo/BattleMenu.csv";
inline constexpr char LAYOUT_BATTLE_HELP_TOP[] = "layout/battleinfo/BattleHelpTop.csv";
inline constexpr char LAYOUT_BATTLE_HELP_IMAGE[] = "layout/battleinfo/BattleHelpImage.csv";
inline constexpr char LAYOUT_BATTLE_PARTY_EDIT[] = "layout/battleinfo/BattlePartyEdit.csv";
inline constexpr char LAYOUT_BATTLE_PARTY_UNIT_INFO[] = "layout/battleinfo/BattlePartyUnitInfo.csv";
inline constexpr char LAYOUT_BATTLE_REWARD_MATERIAL[] = "layout/battleinfo/BattleRewardMaterial.csv";
inline constexpr char LAYOUT_BATTLE_REWARD_UNIT[] = "layout/battleinfo/BattleRewardUnit.csv";
inline constexpr char LAYOUT_BATTLE_SKILL_LOG[] = "layout/battleinfo/BattleSkillLog.csv";
inline constexpr char LAYOUT_BATTLE_SKILL_LOG_PARTS[] = "layout/battleinfo/BattleSkillLogParts.csv";
// GIVE_UP and GIVEUP are two constants: this one is MissionGiveUp.csv in layout/battleinfo/,
// LAYOUT_MISSION_GIVEUP is layout_mission_giveup.csv in layout/mission/. Dropping the underscore
// still compiles and names the other file.
inline constexpr char LAYOUT_MISSION_GIVE_UP[] = "layout/battleinfo/MissionGiveUp.csv";
inline constexpr char LAYOUT_BATTLE_PARTY_INFO_PARTS[] = "layout/battleinfo/BattlePartyInfoParts.csv";

// layout/battleinfo/option/
inline constexpr char LAYOUT_BATTLE_OPTION[] = "layout/battleinfo/option/BattleOption.csv";
// Adding a 2 to the BattleOption path does not give this one, because the second file is named in
// small letters with underscores.
inline constexpr char LAYOUT_BATTLE_OPTION2[] = "layout/battleinfo/option/layout_battle_option2.csv";

// layout/summon/
inline constexpr char LAYOUT_SUMMONS_TOP[] = "layout/summon/SummonsTop.csv";
// The directory is summon, its files begin with Summons, and layout/summoner/ is a different
// directory. As with battle, a prefix test must include the closing slash to keep the two apart.
inline constexpr char LAYOUT_SUMMONS_SELECT_LIST[] = "layout/summon/SummonsSelectList.csv";
// Wide is a second file, not a setting of the first, so a change meant for both lists has to be
// made in both.
inline constexpr char LAYOUT_SUMMONS_SELECT_LIST_WIDE[] = "layout/summon/SummonsSelectListWide.csv";
inline constexpr char LAYOUT_SUMMONS_SELECT_DETAIL[] = "layout/summon/SummonsSelectDetail.csv";
inline constexpr char LAYOUT_SUMMONS_SELECT_DETAIL_SLIDER[] = "layout/summon/SummonsSelectDetailSlider.csv";
inline constexpr char LAYOUT_SUMMONS_SELECT_UNIT_BASE[] = "layout/summon/SummonsSelectUnitBase.csv";
inline constexpr char LAYOUT_SUMMONS_GACHA_TOP[] = "layout/summon/SummonsGachaTop.csv";
inline constexpr char LAYOUT_SUMMONS_GACHA_DETAIL[] = "layout/summon/SummonsGachaDetail.csv";
inline constexpr char LAYOUT_SUMMONS_LIST_PAGER[] = "layout/summon/SummonsListPager.csv";

// layout/friend/
inline constexpr char LAYOUT_FRIEND_TOP[] = "layout/friend/FriendTop.csv";
inline constexpr char LAYOUT_FRIEND_LIST[] = "layout/friend/FriendList.csv";
inline constexpr char LAYOUT_FOLLOWER_LIST[] = "layout/friend/FollowerList.csv";
inline constexpr char LAYOUT_FRIEND_REIN_LIST[] = "layout/friend/FriendReinList.csv";
// The underscore before Common is in the file name itself. FriendList, FriendSearch and the agree
// list each have a plain path and a Common path, and FriendDetail has only the plain one.
inline constexpr char LAYOUT_FRIEND_LIST_COMMON[] = "layout/friend/FriendList_Common.csv";
inline constexpr char LAYOUT_FRIEND_AGREE_LIST_COMMON[] = "layout/friend/FriendAgreeList_Common.csv";
inline constexpr char LAYOUT_FRIEND_DETAIL[] = "layout/friend/FriendDetail.csv";
inline constexpr char LAYOUT_FRIEND_SEARCH[] = "layout/friend/FriendSearch.csv";
inline constexpr char LAYOUT_FRIEND_SEARCH_COMMON[] = "layout/friend/FriendSearch_Common.csv";
// Kept in layout/friend/ although its name lacks the word; the player info paths that follow have
// a directory of their own.
inline constexpr char LAYOUT_PROFILE_INFO[] = "layout/friend/layout_profile_info.csv";
// Taking _Common out of the FriendAgreeList path does not lead to this file, as the two are named
// in different forms.
inline constexpr char LAYOUT_FRIEND_AGREE_LIST[] = "layout/friend/layout_friend_agree_list.csv";

// layout/playerinfo/
inline constexpr char LAYOUT_PLAYER_INFO_COMMON[] = "layout/playerinfo/PlayerInfo_Common.csv";
// This directory is playerinfo in small letters throughout, while layout/menu/playerInfo/ has a
// capital I. They are two directories, so do not even out the spelling.
inline constexpr char LAYOUT_PLAYER_REIN_INFO[] = "layout/playerinfo/PlayerReinInfo.csv";
inline constexpr char LAYOUT_TITLE_SELECT[] = "layout/playerinfo/TitleSelect.csv";
inline constexpr char LAYOUT_TITLE_COLOR_SELECT[] = "layout/playerinfo/TitleColorSelect.csv";
inline constexpr char LAYOUT_PLAYER_PROFILE_SELECT[] = "layout/playerinfo/PlayerProfileSelect.csv";
inline constexpr char LAYOUT_PLAYER_PROFILE_SELECT_BASE[] = "layout/playerinfo/PlayerProfileSelectBase.csv";
// The ending is _thum in small letters, unlike UnitThum and UnitListThum; joining capitalised
// words from the constant would give PlayerProfileSelectThum.csv instead.
inline constexpr char LAYOUT_PLAYER_PROFILE_SELECT_THUM[] = "layout/playerinfo/PlayerProfileSelect_thum.csv";

// layout/menu/
inline constexpr char LAYOUT_MENU_TOP[] = "layout/menu/MenuTop.csv";
// File names in layout/menu/ come in three forms: MenuTop.csv, layout_menu_credit.csv and, further
// down, menu_unit_dict_list.csv without the layout_ prefix.
inline constexpr char LAYOUT_MENU_CREDIT[] = "layout/menu/layout_menu_credit.csv";
inline constexpr char LAYOUT_MENU_ITEM_DICT_LIST[] = "layout/menu/layout_menu_item_dict_list.csv";
// Option.csv is a file in layout/menu/, and option in small letters is a directory beside it,
// holding the model change and account files.
inline constexpr char LAYOUT_OPTION[] = "layout/menu/Option.csv";

// layout/menu/playerInfo/
inline constexpr char LAYOUT_MENU_PLAYER_INFO[] = "layout/menu/playerInfo/layout_menu_player_info.csv";

// layout/menu/
inline constexpr char LAYOUT_MENU_UNIT_DICT_LIST[] = "layout/menu/menu_unit_dict_list.csv";
inline constexpr char LAYOUT_MENU_UNIT_DICT_THUM[] = "layout/menu/menu_unit_dict_thum.csv";
inline constexpr char LAYOUT_MENU_UNIT_DICT_DETAIL[] = "layout/menu/layout_menu_unit_dict_detail.csv";
// Two constants end in UNIT_DICT_DESC: with MENU it is this file, without MENU it is
// UnitDictDesc.csv in layout/duriviz/.
inline constexpr char LAYOUT_MENU_UNIT_DICT_DESC[] = "layout/menu/layout_menu_unit_dict_desc.csv";
inline constexpr char LAYOUT_MENU_UNIT_DICT_IMAGE[] = "layout/menu/layout_menu_unit_dict_image.csv";
// From here the constants drop MENU though the directory is still layout/menu/. The battle help
// files are separate ones in layout/battleinfo/.
inline constexpr char LAYOUT_HELP_TOP[] = "layout/menu/layout_help_top.csv";
inline constexpr char LAYOUT_HELP_SUB[] = "layout/menu/layout_help_sub.csv";
inline constexpr char LAYOUT_HELP_DETAIL[] = "layout/menu/layout_help_detail.csv";

// layout/item/
inline constexpr char LAYOUT_ITEM_LIST[] = "layout/item/ItemList.csv";
inline constexpr char LAYOUT_ITEM_SELL_LIST[] = "layout/item/ItemSellList.csv";
// There is no .csv ending here, so code that tests or strips the ending must not count on it for
// the paths of this header.
inline constexpr char LAYOUT_ITEM_DETAIL[] = "layout/item/ItemDetail";
inline constexpr char LAYOUT_ITEM_EDIT[] = "layout/item/ItemEdit.csv";
inline constexpr char LAYOUT_ITEM_EDIT_PARTS[] = "layout/item/ItemEditParts.csv";
inline constexpr char LAYOUT_ITEM_SELL_DETAIL[] = "layout/item/ItemSellDetail.csv";
// Sphere files share layout/item/ with the item files; within it, only the create list and create
// detail go one level down, into sphere/.
inline constexpr char LAYOUT_SPHERE_TOP[] = "layout/item/SphereTop.csv";
inline constexpr char LAYOUT_SPHERE_LIST[] = "layout/item/SphereList.csv";
inline constexpr char LAYOUT_SPHERE_SELL_LIST[] = "layout/item/SphereSellList.csv";

// layout/item/sphere/
inline constexpr char LAYOUT_SPHERE_CREATE_LIST[] = "layout/item/sphere/layout_sphere_create_list.csv";
inline constexpr char LAYOUT_SPHERE_CREATE_DETAIL[] = "layout/item/sphere/layout_sphere_create_detail.csv";

// layout/item/
inline constexpr char LAYOUT_SPHERE_EQUIP_LIST[] = "layout/item/SphereEquipList.csv";
// Recipe files have no directory of their own and belong to layout/item/ too.
inline constexpr char LAYOUT_RECIPE_LIST[] = "layout/item/RecipeList.csv";
inline constexpr char LAYOUT_RECIPE_LIST_PARTS[] = "layout/item/RecipeListParts.csv";
inline constexpr char LAYOUT_RECIPE_DETAIL[] = "layout/item/RecipeDetail.csv";
inline constexpr char LAYOUT_RECIPE_MATE_FRAME[] = "layout/item/RecipeMateFrame.csv";

// layout/mail/
inline constexpr char LAYOUT_MAIL_LIST[] = "layout/mail/MailList.csv";
inline constexpr char LAYOUT_MAIL_DETAIL[] = "layout/mail/MailDetail.csv";
inline constexpr char LAYOUT_MAIL_DETAIL_MESSAGE[] = "layout/mail/MailDetailMessage.csv";
inline constexpr char LAYOUT_MAIL_DETAIL_PRESENT[] = "layout/mail/MailDetailPresent.csv";

// layout/mission/
inline constexpr char LAYOUT_DUNGEON_SELECT_COMMON[] = "layout/mission/DungeonSelectCommon.csv";
// Common joins the name without an underscore in DungeonSelectCommon, unlike FriendList_Common and
// PlayerInfo_Common, so one fixed ending does not find them all.
inline constexpr char LAYOUT_DUNGEON_SELECT[] = "layout/mission/DungeonSelect.csv";
inline constexpr char LAYOUT_WORLD_SELECT[] = "layout/mission/WorldSelect.csv";
// WORLD_SELECT_GATE_NEEDED in FeatureConstants.h lists the controls the gate needs before it is
// built; look at that list when the gate's controls change.
inline constexpr char LAYOUT_WORLD_SELECT_GATE_UI[] = "layout/mission/WorldSelectGateUI.csv";
inline constexpr char LAYOUT_AREA_SELECT[] = "layout/mission/AreaSelect.csv";
inline constexpr char LAYOUT_AREA_SELECT_SCROLL[] = "layout/mission/AreaSelectScroll.csv";
inline constexpr char LAYOUT_AREA_SELECTION_PLATE_PARTS[] = "layout/mission/AreaSelectionPlateParts.csv";
inline constexpr char LAYOUT_MISSION_SELECT[] = "layout/mission/MissionSelect.csv";
inline constexpr char LAYOUT_MISSION_LIST_PARTS[] = "layout/mission/MissionListParts.csv";
inline constexpr char LAYOUT_MISSION_CHECK[] = "layout/mission/MissionCheck.csv";
inline constexpr char LAYOUT_MISSION_CHECK_PARTS[] = "layout/mission/MissionCheckParts.csv";
inline constexpr char LAYOUT_MISSION_COST_INFO[] = "layout/mission/MissionCostInfo.csv";
inline constexpr char LAYOUT_MISSION_CHECK_DIALOG[] = "layout/mission/MissionCheckDialog.csv";
inline constexpr char LAYOUT_MISSION_REPEAT_OPTION[] = "layout/mission/MissionRepeatOption.csv";
inline constexpr char LAYOUT_MISSION_REPEAT_OPTION_OBJECT[] = "layout/mission/MissionRepeatOptionObject.csv";
inline constexpr char LAYOUT_MISSION_REPEAT_OPTION_SAVE_LOAD[] = "layout/mission/MissionRepeatOptionSaveLoad.csv";
inline constexpr char LAYOUT_MISSION_GAMEOVER[] = "layout/mission/layout_mission_gameover.csv";
inline constexpr char LAYOUT_MISSION_GIVEUP[] = "layout/mission/layout_mission_giveup.csv";
// Not the same as LAYOUT_MISSION_RESULT_REWARD below, which is MissionResultReward.csv; RESULT in
// the constant is what tells them apart.
inline constexpr char LAYOUT_MISSION_REWARD[] = "layout/mission/layout_mission_reward.csv";
// The control lists in FeatureConstants.h leave out UI_PARTS: look for
// MISSION_CHECK_PARTY_DECKS_CONTROLS and PARTY_DECK_CONTROLS there.
inline constexpr char LAYOUT_UI_PARTS_MISSION_CHECK_PARTY_DECKS[] = "layout/mission/UIPartsMissionCheckPartyDecks.csv";
inline constexpr char LAYOUT_UI_PARTS_PARTY_DECK[] = "layout/mission/UIPartsPartyDeck.csv";
inline constexpr char LAYOUT_DUAL_PARTY_EDIT[] = "layout/mission/DualPartyEdit.csv";
inline constexpr char LAYOUT_CHALLENGE_SMALL_PARTS[] = "layout/mission/ChallengeSmallParts.csv";
inline constexpr char LAYOUT_MISSION_RESULT_REWARD[] = "layout/mission/MissionResultReward.csv";
// Minigame is one word here and in the directory layout/minigame/, but MiniGame in that
// directory's files and MINI_GAME in their constants. A search for either constant form misses the
// other.
inline constexpr char LAYOUT_MISSION_RESULT_MINIGAME_SCORE[] = "layout/mission/MissionResultMinigameScore.csv";
inline constexpr char LAYOUT_MISSION_RESULT_EXP[] = "layout/mission/MissionResultExp.csv";
inline constexpr char LAYOUT_MISSION_RESULT_DROP[] = "layout/mission/MissionResultDrop.csv";
inline constexpr char LAYOUT_MISSION_RESULT_REQUIREMENT[] = "layout/mission/MissionResultRequirement.csv";
inline constexpr char LAYOUT_MISSION_RESULT_BONUS[] = "layout/mission/MissionResultBonus.csv";
inline constexpr char LAYOUT_MISSION_RESULT_FRIEND_REQUEST[] = "layout/mission/MissionResultFriendRequest.csv";
inline constexpr char LAYOUT_MISSION_RESULT_COMMON_CAMPUS[] = "layout/mission/MissionResultCommonCampus.csv";
inline constexpr char LAYOUT_MISSION_RESULT_QUELHUN_ACHIEVE[] = "layout/mission/MissionResultQuelhunAchieve.csv";
inline constexpr char LAYOUT_MISSION_RESULT_QUELHUN_SCORE[] = "layout/mission/MissionResultQuelhunScore.csv";
// Files, constants and DIMENTION_BANNER_PLATE_CONTROLS in FeatureConstants.h share this spelling
// with a t; keep it the same in all of them, so that one search finds the whole group.
inline constexpr char LAYOUT_DIMENTION_BASE[] = "layout/mission/DimentionBase.csv";
inline constexpr char LAYOUT_DIMENTION_AREA[] = "layout/mission/DimentionArea.csv";
inline constexpr char LAYOUT_DIMENTION_BANNER_PLATE[] = "layout/mission/DimentionBannerPlate.csv";
inline constexpr char LAYOUT_DIMENTION_STORY_AREA_LIST_BASE[] = "layout/mission/DimentionStoryAreaListBase.csv";
inline constexpr char LAYOUT_DIMENTION_STORY_CONDITION_BASE[] = "layout/mission/DimentionStoryConditionBase.csv";
inline constexpr char LAYOUT_DIMENTION_STORY_CONDITION_WINDOW[] = "layout/mission/DimentionStoryConditionWindow.csv";

// layout/minigame/
inline constexpr char LAYOUT_MINI_GAME_FIFTEEN_PUZZLE[] = "layout/minigame/MiniGameFifteenPuzzle.csv";
// The file name is PassWard, in two capitalised words and with an a, and the constant follows it
// as PASS_WARD.
inline constexpr char LAYOUT_MINI_GAME_PASS_WARD[] = "layout/minigame/MiniGamePassWard.csv";

// layout/xqbaction/
inline constexpr char LAYOUT_XQB_ACTION_FLIC[] = "layout/xqbaction/XQBActionFlic.csv";
// XQB is in capitals in the file names and in small letters in the directory, so a change of case
// over the whole path would alter one of the two.
inline constexpr char LAYOUT_XQB_ACTION_SWORD[] = "layout/xqbaction/XQBActionSword.csv";
inline constexpr char LAYOUT_XQB_ACTION_RUSH[] = "layout/xqbaction/XQBActionRush.csv";
inline constexpr char LAYOUT_XQB_ACTION_RHYTHM[] = "layout/xqbaction/XQBActionRhythm.csv";

// layout/minigame/
inline constexpr char LAYOUT_MINI_GAME_COMMON_LAYOUT[] = "layout/minigame/MiniGameCommonLayout.csv";
// The common, help and menu files stand in this second run of layout/minigame/; the two files
// named after single games are in the run above xqbaction.
inline constexpr char LAYOUT_MINI_GAME_HELP[] = "layout/minigame/MiniGameHelp.csv";
inline constexpr char LAYOUT_MINI_GAME_MENU[] = "layout/minigame/MiniGameMenu.csv";

// layout/reinforcement/
inline constexpr char LAYOUT_REINFORCEMENT_LIST[] = "layout/reinforcement/ReinforcementList.csv";

// layout/summoner/
inline constexpr char LAYOUT_SUMMONER_TOP[] = "layout/summoner/layout_summoner_top.csv";
// Arm is singular in this directory, while the sort and filter files say Arms. A search for Arm
// finds both, one for Arms misses these.
inline constexpr char LAYOUT_SUMMONER_ARM_LIST[] = "layout/summoner/SummonerArmList.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_LIST_WIDE[] = "layout/summoner/SummonerArmListWide.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_LIST_CLIP_SCROLL[] = "layout/summoner/SummonerArmListClipScroll.csv";
// The sell list has just this ClipScroll path here, whereas the arm list has a plain, a Wide and a
// ClipScroll one.
inline constexpr char LAYOUT_SUMMONER_ARM_SELL_LIST_CLIP_SCROLL[] = "layout/summoner/SummonerArmSellListClipScroll.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_SKILL_BASE[] = "layout/summoner/SummonerArmSkillBase.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_SKILL_FRAME[] = "layout/summoner/SummonerArmSkillFrame.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_SKILL_GET_CONFIRM[] = "layout/summoner/SummonerArmSkillGetConfirm.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_EVO_BRANCH[] = "layout/summoner/SummonerArmEvoBranch.csv";
// The digit joins the word before it, and way keeps its small w in the file name. There are files
// for 2 and 3 ways only, so a count taken from data needs a check before it chooses a path.
inline constexpr char LAYOUT_SUMMONER_ARM_EVO_BRANCH2WAY[] = "layout/summoner/SummonerArmEvoBranch2way.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_EVO_BRANCH3WAY[] = "layout/summoner/SummonerArmEvoBranch3way.csv";
inline constexpr char LAYOUT_SUMMONER_ARM_EVO_BRANCH_PARTS[] = "layout/summoner/SummonerArmEvoBranchParts.csv";
inline constexpr char LAYOUT_SUMMONER_TAME[] = "layout/summoner/SummonerTame.csv";
inline constexpr char LAYOUT_SUMMONER_TAME_SELECT[] = "layout/summoner/SummonerTameSelect.csv";

// layout/duriviz/
inline constexpr char LAYOUT_DURIVIZ_EACH_TOP[] = "layout/duriviz/DurivizEachTop.csv";
inline constexpr char LAYOUT_DURIVIZ_ADMIN_DEDICATE_ZOD[] = "layout/duriviz/DurivizAdminDedicateZod.csv";
inline constexpr char LAYOUT_DURIVIZ_ADMIN_DEDICATE_SPHERE[] = "layout/duriviz/DurivizAdminDedicateSphere.csv";
inline constexpr char LAYOUT_DURIVIZ_ADMIN_DEDICATE_UNIT[] = "layout/duriviz/DurivizAdminDedicateUnit.csv";
inline constexpr char LAYOUT_DURIVIZ_ADMIN_DEDICATE_FRAME[] = "layout/duriviz/DurivizAdminDedicateFrame.csv";
inline constexpr char LAYOUT_DURIVIZ_ADMIN_TRADE_LIST[] = "layout/duriviz/DurivizAdminTradeList.csv";
inline constexpr char LAYOUT_DURIVIZ_ADMIN_TRADE_DETAIL[] = "layout/duriviz/DurivizAdminTradeDetail.csv";
// layout/duriviz/ also holds files without Duriviz in their names, the unit and XQB dict ones. The
// sort and filter files for both kinds lie in layout/sort/.
inline constexpr char LAYOUT_UNIT_DICT_DESC[] = "layout/duriviz/UnitDictDesc.csv";
inline constexpr char LAYOUT_UNIT_DICT_EFFECT[] = "layout/duriviz/UnitDictEffect.csv";
inline constexpr char LAYOUT_XQB_DICT_LIST_BASE[] = "layout/duriviz/XQBDictListBase.csv";
inline constexpr char LAYOUT_XQB_DICT_LIST_PLATE[] = "layout/duriviz/XQBDictListPlate.csv";

// layout/information/
inline constexpr char LAYOUT_INFO_LIST[] = "layout/information/layout_info_list.csv";
// The directory is written out as information, but the files and constants shorten it to info, so
// a search for the long form finds only the paths.
inline constexpr char LAYOUT_INFO_LIST_FRAME[] = "layout/information/layout_info_list_frame.csv";
inline constexpr char LAYOUT_INFO_LIST_HEADLINE[] = "layout/information/layout_info_list_headline.csv";

// layout/book/
inline constexpr char LAYOUT_BOOK_TOP[] = "layout/book/BookTop.csv";
inline constexpr char LAYOUT_BOOK_SELECT[] = "layout/book/BookSelect.csv";
inline constexpr char LAYOUT_BOOK_ACHIEVEMENT_LIST[] = "layout/book/BookAchievementList.csv";
inline constexpr char LAYOUT_BOOK_ACHIEVEMENT_DETAIL[] = "layout/book/BookAchievementDetail.csv";

// layout/quelhun/
inline constexpr char LAYOUT_QUELHUN_SELECT[] = "layout/quelhun/QuelhunSelect.csv";
// Only the selection and list parts lie in this directory; the two quelhun result files stand with
// the other MissionResult paths in layout/mission/.
inline constexpr char LAYOUT_QUELHUN_LIST_PARTS[] = "layout/quelhun/QuelhunListParts.csv";
