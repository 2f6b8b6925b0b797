/*
 * Expands one macro table of command rows into an enum, a row count and an array of the written
 * numbers. The table calls the macro it is handed once per row, so each use defines a small X,
 * passes it in and undefines it again. Because all three results come from the same rows, a new
 * row reaches them without further edits. The assertion at the end then compares each number with
 * its position and stops the build on a gap, a duplicate or a swapped pair.
 */
#pragma once
// The script command table: number and name (written before its comma) of
// every command, in number order. One row per command; the interpreter
// declares one virtual operation per row (ScriptCMD_<name>) and the
// command enum (SCMD_<name>) from this list.
// Use the name only with # or ## so that NULL stays a name.
#define TV2_SCRIPT_COMMANDS(X) \
    X(0, NULL) \
    X(1, MSGWAIT) \
    X(2, STOP) \
    X(3, FADEIN_000) \
    X(4, FADEOUT_000) \
    X(5, WAIT_0000) \
    X(6, PICT_0000) \
    X(7, PICT_0001) \
    X(8, PICT_0002) \
    X(9, PICT_0003) \
    X(10, PICT_0004) \
    X(11, MSKS_0000) \
    X(12, MSKS_0001) \
    X(13, MSKS_0002) \
    X(14, MSFO_0000) \
    X(15, MSFM_0000) \
    X(16, QUAK_0000) \
    X(17, QUAK_0001) \
    X(18, QUAK_0002) \
    X(19, CLSCR_0000) \
    X(20, CLSNE_0000) \
    X(21, PTCL_0000) \
    X(22, PTCL_0001) \
    X(23, PTCL_0002) \
    X(24, SS5_0000) \
    X(25, SS5_0001) \
    X(26, EDGE_0000) \
    X(27, EDGE_0001) \
    X(28, EDGE_0002) \
    X(29, EDGE_0003) \
    X(30, EDGE_0004) \
    X(31, EDGE_0005) \
    X(32, EDGE_0006) \
    X(33, BGM_0000) \
    X(34, BGM_0001) \
    X(35, BGM_0002) \
    X(36, SE_0000) \
    X(37, ZIN_0000) \
    X(38, ZOT_0000) \
    X(39, ZIO_0000) \
    X(40, SPKG_0000) \
    X(41, SPKG_0001) \
    X(42, SPKG_0002) \
    X(43, HCHR_ENT00) \
    X(44, HCHR_ENT01) \
    X(45, HCHR_GRP00) \
    X(46, HCHR_POS00) \
    X(47, HCHR_FDM00) \
    X(48, HCHR_EFC00) \
    X(49, HCHR_PRM00) \
    X(50, HCHR_SHK00) \
    X(51, HCHR_SHK01) \
    X(52, HCHR_TK00) \
    X(53, HCHR_TK01) \
    X(54, HCHR_TK_PYisMAN) \
    X(55, HCHR_TK_PYisWOMAN) \
    X(56, FMSG_0000) \
    X(57, FMSG_0001) \
    X(58, HCHR_TK10) \
    X(59, HCHR_TK10_PYisMAN) \
    X(60, HCHR_TK10_PYisWOMAN) \
    X(61, FMSG_1000) \
    X(62, SEPIA_0000) \
    X(63, MSYN_0000) \
    X(64, CSYN_0000) \
    X(65, CSYN_0001) \
    X(66, CSYN_0002) \
    X(67, SELE_0000) \
    X(68, CASE_0000) \
    X(69, GOTO_0000) \
    X(70, SWJUMP_0000) \
    X(71, LABEL_0000) \
    X(72, SWOPEN_0000) \
    X(73, CALL_MGAME00) \
    X(74, RESULT_0000) \
    X(75, MENUCTL_0000) \
    X(76, EVT_CHKTRG) \
    X(77, EVT_BTL_STARTBTL) \
    X(78, EVT_ENEMY_DEAD) \
    X(79, EVT_ENEMY_HP) \
    X(80, EVT_GAMEOVER) \
    X(81, EVT_AIFLAG) \
    X(82, EVT_BTL_ENDBTL) \
    X(83, EVT_BTL_ENDMISSION1) \
    X(84, EVT_BTL_ENDMISSION2) \
    X(85, EVT_PLAYER_HP) \
    X(86, EVT_BTL_REGULARLY) \
    X(87, EVT_TURN) \
    X(88, EVT_BTL_Escape) \
    X(89, EVT_BTL_PREBTL) \
    X(90, EVT_BLOCKEND) \
    X(91, BTL_PLAY_EFFECT) \
    X(92, BTL_CHANGE_MONSTER) \
    X(93, BTL_INSENSITIVE_MONSTER) \
    X(94, BTL_CHANGE_BG) \
    X(95, BTL_CHANGE_BG_EFFECT) \
    X(96, BTL_CHANGE_BGM) \
    X(97, BTL_MONSTER_DEATH) \
    X(98, BTL_COMPEND) \
    X(99, BTL_MONSTER_ESCAPE) \
    X(100, BTL_CMD) \
    X(101, BTL_ENDMISSION) \
    X(102, BTL_STARTBREAK) \
    X(103, BTL_ENDBREAK) \
    X(104, BTL_SETSKILL) \
    X(105, BTL_SETDAMAGE) \
    X(106, BTL_SETDEFENSE) \
    X(107, BTL_REINFORCEMENT) \
    X(108, BTL_FADEIN) \
    X(109, BTL_FADEOUT) \
    X(110, BTL_BTLUNIT_ADD) \
    X(111, BTL_EVTUNIT) \
    X(112, BTL_EVTUNIT_ANM) \
    X(113, BTL_FADE) \
    X(114, BTL_STORY) \
    X(115, BTL_ChangeHpQB) \
    X(116, BTL_SetTarget) \
    X(117, BTL_ReqAction) \
    X(118, BTL_WaitAction) \
    X(119, BTL_SetMissionEndType) \
    X(120, BTL_SetMissionFlag) \
    X(121, BTL_SetUnitVisible) \
    X(122, BTL_ChangeParty) \
    X(123, BTL_PanelMask) \
    X(124, BTL_supportcom0000) \
    X(125, GAM_STARTBTL) \
    X(126, GAM_CHGSCENE) \
    X(127, GAM_CHGSCRIPT) \
    X(128, SYSST_00) \
    X(129, SYSST_01) \
    X(130, SYSED_00) \
    X(131, LOADSCR_0000) \
    X(132, CALLSCR_0000) \
    X(133, ENDSCR_0000) \
    X(134, PLAYMOVIE_0000) \
    X(135, BTL_UNITSTEP_0000) \
    X(136, BTL_TUTORIAL_0000) \
    X(137, MOVIE_0000) \
    X(138, EFFECT_GP) \
    X(139, SEND_MISSIONEND) \
    X(140, SS5_0002) \
    X(141, SS5_0003) \
    X(142, SS5_0004) \
    X(143, EFFECT_MSTID_00) \
    X(144, EFFECT_MSTID_01) \
    X(145, EFF_CONNECT) \
    X(146, SETENV_0000) \
    X(147, SYSTEM_UI_DISP) \
    X(148, BGM_CONTINUE) \
    X(149, TEST_0000)

// A plain enum so a command record's int type compares with it directly;
// the prefix keeps NULL and the like from meeting macros.
#define TV2_SCRIPT_ENUM(no, name) SCMD_##name = no,
// The row X(68, CASE_0000) becomes SCMD_CASE_0000 = 68, and the comma left after the last row is
// legal in an enum. Two rows with the same name fail to compile here, but two rows with the same
// number would pass, which is why the numbers are checked separately below.
enum ScriptCommand : int { TV2_SCRIPT_COMMANDS(TV2_SCRIPT_ENUM) };
#undef TV2_SCRIPT_ENUM

// Ignores both arguments, so NULL is not expanded here, and the rows turn into a chain 0 +1 +1 and
// so on.
#define TV2_SCRIPT_ONE(no, name) +1
// Counts rows instead of reading the last number: rows 0 to 149 give 150. As a constant expression
// it can serve as an array size.
constexpr int kScriptCommandCount = 0 TV2_SCRIPT_COMMANDS(TV2_SCRIPT_ONE);
#undef TV2_SCRIPT_ONE

namespace script_commands_detail {
#define TV2_SCRIPT_NUMBER(no, name) no,
// Keeps the written numbers in row order, which the enum alone does not preserve.
constexpr int kNumbers[] = {TV2_SCRIPT_COMMANDS(TV2_SCRIPT_NUMBER)};
#undef TV2_SCRIPT_NUMBER
// Runs at compile time for the assertion below. If rows 7 and 8 were swapped, kNumbers[7] would be
// 8 and the result false; with row 10 removed, kNumbers[10] would be 11.
constexpr bool numberedInOrder() {
    // The bound and the array length come from the same rows, so the index stays inside the array.
    for (int i = 0; i < kScriptCommandCount; ++i)
        if (kNumbers[i] != i) return false;
    // From here the count also equals the highest number plus one, so an array of that length has
    // a slot for each command.
    return true;
}
}  // namespace script_commands_detail
// The name and operation tables are indexed by number.
static_assert(script_commands_detail::numberedInOrder(), "script command rows must be numbered 0, 1, 2, ... in order");
