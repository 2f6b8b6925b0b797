#pragma once
// The unit menu and the materials confirmation over their own layouts
// (readable below, packed beside the unit lists' archive), the player's
// decks with frames and leaders, and the sounds the screens play counted
// through two small cue sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "UnitListFixture.h"
#include "common/CommonUtils.h"
#include "core/TouchInput.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "master/PassiveSkillMst.h"
#include "player/UserPartyDeck.h"
#include "rules/GameUtils.h"
#include "ui/TextManager.h"
#include "unit/UnitListConfirmScene.h"
#include "unit/UnitTopScene.h"

namespace unittest {

// The menu: the deck row from y 150, frames 100 wide from (20, 240), the
// leader skill text 60 high closed and 210 open from (20, 350), lines 30
// apart; the tabs at y 560 and the menu buttons in two columns below.
inline std::vector<std::string> menuLayout() {
    std::vector<std::string> lines = {
        "0,150,640,300,0,party_frame_area",   "0,150,640,300,0,unit_scroll_area",
        "20,160,300,40,0,party_name_frame",   "40,165,200,30,0,party_name",
        "280,165,30,30,0,party_name_end",     "10,210,620,180,0,unit_frame",
        "20,240,0,0,0,unit_thum_offset",      "30,222,40,16,0,leader_090",
        "20,350,560,60,0,leader_skill_area_min", "20,350,560,210,0,leader_skill_area_max",
        "0,250,18,60,0,unit_slide_l",         "560,250,18,60,0,unit_slide_r",
        "100,460,440,20,0,party_mark_area",   "0,600,640,400,0,tab_window",
        "0,560,320,40,0,tab_1",               "320,560,320,40,0,tab_2",
        "520,565,100,30,0,success_campaign",
    };
    for (int n = 1; n <= 12; ++n) {
        const int row = ((n - 1) % 6) / 2, column = (n - 1) % 2;
        lines.push_back(std::to_string(40 + 300 * column) + "," + std::to_string(640 + 110 * row) +
                        ",260,90,0,select_btn_" + std::to_string(n));
    }
    return lines;
}
inline std::vector<std::string> menuThumLayout() { return {"0,0,100,100,0,unit_thum_frame"}; }
inline std::vector<std::string> leaderSkillLayout() {
    return {"0,0,100,20,0,leader_skill",      "110,0,300,24,0,leader_skill_name", "0,30,500,24,0,skill_desc_label",
            "0,56,500,2,0,skill_desc_line",   "0,0,500,30,0,skill_desc_offset",   "520,0,30,30,0,frame_open_btn",
            "550,30,10,170,0,scroll_bar"};
}

// The dialog: a 500-high window, a grid area of three rows of five 100-unit
// cells, a fusion block 120 high and the figures' areas.
inline std::vector<std::string> confirmLayout() {
    return {"40,200,560,700,0,confirm_window", "60,220,520,40,0,title_area",   "60,270,520,40,0,message_area1",
            "60,320,0,0,0,conf_thum_offset",   "70,320,500,300,0,conf_scroll_area", "575,320,10,300,0,conf_scroll_bar",
            "60,630,520,30,0,message_area2",   "60,670,520,40,0,message_area3", "60,715,520,40,0,message_area4",
            "60,660,0,120,0,mix_unit_info_offset", "80,800,200,60,0,yes_btn",   "360,800,200,60,0,cancel_btn"};
}
inline std::vector<std::string> confirmThumLayout() {
    return {"0,0,100,100,0,conf_thum_offset", "10,0,90,90,0,unit_thum_frame"};
}
inline std::vector<std::string> confirmMixLayout() {
    return {"0,0,80,80,0,base_unit_thum",     "100,0,300,10,0,unit_exp_bar",     "100,20,40,20,0,unit_lv_cap",
            "150,20,60,20,0,after_unit_level", "250,20,40,20,0,next_level_cap",  "300,20,80,20,0,next_level_exp",
            "100,50,60,20,0,skill_type",       "170,50,200,10,0,skill_exp_bar",  "100,70,40,20,0,skill_lv_cap",
            "150,70,60,20,0,after_skill_level", "250,70,40,20,0,next_skill_level_cap", "300,70,80,20,0,next_skill_exp",
            "0,90,250,30,0,get_exp",           "260,90,250,30,0,get_skill_exp",  "400,0,120,30,0,need_zod"};
}

inline std::vector<std::string> menuFrameNames() {
    std::vector<std::string> names = {
        "partyname_plate.png", "feather_pen.png", "common_chara_frame_filter.png", "unit_frame_free.png",
        "txt_leader.png", "txt_leaderskill.png", "unit_move_top.png", "arrow_l.png", "arrow_r.png",
        "positionmark_on.png", "positionmark_off.png", "tab_two1.png", "tab_two2.png", "tab_two_label_unit1.png",
        "tab_two_label_unit2.png", "tab_two_label_summoner1.png", "tab_two_label_summoner2.png", "btn_large1.png",
        "btn_large2.png", UnitTopScene::CAMPAIGN_BADGE, "txt_lv.png", "txt_lv_orange.png", "unit_status_next.png",
        "c_label_blue18_qb.png", "c_label_yellow18_sqb.png", "c_label_orange22_acquisition_qbexp.png",
        "zod_icon_small.png", "achievement_p_thum.png", UnitListConfirmScene::NO_LABEL};
    for (const UnitTopScene::MenuButton& b : UnitTopScene::menuButtons()) {
        names.push_back(b.label);
        names.push_back(b.icon);
    }
    for (const UnitListConfirmScene::KindRow& row : UnitListConfirmScene::kindRows()) {
        names.push_back(row.firstLabel);
        names.push_back(row.secondLabel);
        names.push_back(row.yesLabel);
    }
    return names;
}

class UnitMenuFixture : public UnitListFixture {
protected:
    static constexpr CriAtomExCueId kOkCue = 2, kCancelCue = 3, kPageCue = 4, kMixCue = 10, kProbeCue = 9;

    void SetUp() override {
        UnitListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Every picture is one solid frame on the GL test context.
        TV2_REQUIRE_GL();
        world.pack("unitmenu.cpk", {{UnitTopScene::LAYOUT_TOP, joinLines(menuLayout()), "", ""},
                                    {UnitTopScene::LAYOUT_THUM, joinLines(menuThumLayout()), "", ""},
                                    {UnitTopScene::LAYOUT_LEADER_SKILL, joinLines(leaderSkillLayout()), "", ""},
                                    {UnitListConfirmScene::LAYOUT, joinLines(confirmLayout()), "", ""},
                                    {UnitListConfirmScene::LAYOUT_THUM, joinLines(confirmThumLayout()), "", ""},
                                    {UnitListConfirmScene::LAYOUT_MIX, joinLines(confirmMixLayout()), "", ""},
                                    {GameUtils::getUnitThumImage(100, 0), tv2test::solidPNG(88, 88, tv2test::colors::kWhite), "", ""}});
        FileManager::shared()->bindCpkAndWait("unitmenu.cpk");
        TextManager::shared()->addLines({"UNIT_TOP_TITLE,Units", "UNIT_NOT_HAVE_SKILL,No leader skill"});
        const std::string cues = "TV2ACB 1\n2,ok,60000\n3,cancel,60000\n4,slide,60000\n9,probe,60000\n10,mix,60000\n";
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource(AdxSoundPlayer::kBuiltInSheet), cues));
        ASSERT_TRUE(tv2test::writeFile(CommonUtils::getLocalPath(AdxSoundPlayer::kCommonSheet), cues));
        criAtomEx_Initialize(nullptr);
        soundOn = true;
        AdxSoundPlayer::shared()->createPlayer();
        world.step(0);
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        useFrames();
        addFrames(menuFrameNames());
        // A unit row whose leader skill is that of skill 70.
        auto* skill = new LeaderSkillMst();
        skill->setLeaderSkillID(70);
        skill->setLeaderSkillName("Blaze Crest");
        skill->setDescription("Fire units gain 50% attack,Fire units gain 30% defence");
        LeaderSkillMstList::shared()->addObject(skill);
        UnitMstList::shared()->getObject(100)->setLeaderSkillInfo("70");
    }
    void TearDown() override {
        const bool sound = soundOn;
        UnitListFixture::TearDown();
        if (sound) criAtomEx_Finalize();
    }

    // The cues played since the last call, in order.
    std::vector<int> sounds() {
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        std::vector<int> out;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) {
            const int cue = criAtomExPlayback_GetCueId(id);
            if (cue >= 0) out.push_back(cue);
        }
        lastProbe = probe;
        return out;
    }

    // A deck of members at their frames; the leader's frame or -1.
    static UserPartyDeck* addFramedDeck(int deckNo, const std::vector<std::pair<int, std::string>>& members,
                                        int leaderSlot, const std::string& name = "") {
        auto* deck = new UserPartyDeck();
        deck->setFunctionType(1);
        deck->setDeckNo(deckNo);
        deck->setDeckName(name.empty() ? "Party " + std::to_string(deckNo + 1) : name);
        for (const auto& m : members) {
            auto* member = new UserPartyInfo();
            member->setUserUnitID(m.second);
            member->setDispOrder(m.first);
            member->setMemberType(m.first == leaderSlot ? 0 : 1);
            deck->addObject(member);
        }
        UserPartyDeckList::shared()->addObject(deck, 1);
        return deck;
    }

public:
    void tap(const engine::Vec2& point) {
        engine::TouchInput::getInstance()->begin(point);
        engine::TouchInput::getInstance()->end(point);
    }
    // The centre of a unit or free frame of a page in the menu's layout:
    // units fill their 100-unit frame, free frames are the 64 x 32 picture.
    static engine::Vec2 unitFrameCentre(int slot) { return engine::Vec2(70 + 100 * slot, 290); }
    static engine::Vec2 freeFrameCentre(int slot) { return engine::Vec2(52 + 100 * slot, 256); }
    // The menu buttons and arrows are the 64 x 32 picture from their corner.
    static engine::Vec2 buttonCentre(int tag) {
        const int row = ((tag - 1) % 6) / 2, column = (tag - 1) % 2;
        return engine::Vec2(40 + 300 * column + kFrameWidth / 2, 640 + 110 * row + kFrameHeight / 2);
    }

    static engine::Vec2 arrowCentre(int tag) {
        return engine::Vec2(tag == UnitTopScene::ARROW_LEFT_TAG ? 10 : 600, 266);
    }

protected:
    bool soundOn = false;
    CriAtomExPlaybackId lastProbe = 0;
};

}  // namespace unittest
