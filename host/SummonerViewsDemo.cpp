/*
 * Fills the shared master lists from the demo's tables, adds a small player to the shared user
 * lists, and builds one scene that draws the summoner and arms skill views from those rows. The
 * order matters: the scene looks the rows up while it initializes, so makeScene loads the tables
 * and the player first. Each view goes through one helper that parents it if needed and holds a
 * reference until the scene is destroyed. What was drawn is reported in the log, with null checks
 * so that a missing view or row is logged instead of read.
 */
#include "SummonerViewsDemo.h"

#include <filesystem>
#include <string>
#include <vector>

#include "Android/host/HostStores.h"
#include "DemoTables.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "lib/anime/EdgeAnime.h"
#include "lib/cri/FileManager.h"
#include "master/ArmsMst.h"
#include "master/MstText.h"
#include "master/PassiveSkillMst.h"
#include "master/SummonerMst.h"
#include "platform/FileUtils.h"
#include "player/UnitStatusInfo.h"
#include "player/UserInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSummonerInfo.h"
#include "player/UserTeamInfo.h"
#include "rules/SummonerIllustView.h"
#include "rules/SummonerUnitUtils.h"
#include "rules/UnitDotView.h"
#include "scene/GameScene.h"
#include "summon/ArmsSkillView.h"
#include "summon/SummonerSelectView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "summoner-views";
// Paths without an extension; initializeResource adds one for the frame list and one for the
// picture.
const char* const kSheets[] = {"image/ui/common/unitviews", "image/ui/common/thumbnails", "image/ui/summon/summoner"};
// The background fill goes on layer 1, the figures' circles on 9 (kLayer - 1), the views on 10,
// and captions and base marks on 20.
constexpr int kBackLayer = 1;
constexpr int kLayer = 10;
constexpr int kTextLayer = 20;
const Color3B kBackground(28, 30, 44);

// The demo's hero wears arms 101 and the heroine arms 102.
constexpr int kHeroArms = 101;
constexpr int kHeroineArms = 102;
// These keys tie the rows together: the arms row, the summoner row and the hero's equip row must
// all carry the same string.
const char* const kHeroUserArms = "sv1";
const char* const kHeroineUserArms = "sv2";
// Image sets of arms 101: 5 has one file, 6 two.
constexpr int kOneFileSet = 5;
constexpr int kTwoFileSet = 6;
// The arms skills of costs 3, 4 and 5; the learning row's price.
constexpr int kLearnSkill = 505;
constexpr int kSetSkill = 506;
constexpr int kLearnedSkill = 507;
// Arms 101 unlocks this one at level 20.
constexpr int kLockedSkill = 701;
// Stored as the balance for target 1, and logged next to the learning row's price so the button's
// state can be checked against it.
constexpr int kEp = 100;

// Turns a table name into the shared list that receives its rows. Every name in TABLES needs a
// branch here; a name without one gives null, which loadDemoTables reports.
ParsableMstDataLoader* tableOf(const std::string& name) {
    if (name == "arms_mst") return ArmsMstList::shared();
    if (name == "arms_img_mst") return ArmsImageMstList::shared();
    if (name == "arms_img_disp_pos_mst") return ArmsImgDispPosMstList::shared();
    if (name == "arms_skill_mst") return ArmsSkillMstList::shared();
    if (name == "summoner_mst") return SummonerMstList::shared();
    return nullptr;
}

// An unknown name is logged and skipped, so the remaining tables still load.
void loadDemoTables(const std::string& demoDir) {
    for (const char* name : SummonerViewsDemoApplication::TABLES) {
        ParsableMstDataLoader* list = tableOf(name);
        if (!list) ENGINE_LOGE(kTag, "the demo table %s cannot be loaded: no such table", name);
        else loadDemoTable(demoDir, list, kTag);
    }
}

// Adds a level 1 arms row to the shared list. The pointer returned is the same row, for a caller
// that wants to set more on it.
UserArmsInfo* addArms(const std::string& userArmsId, int armsId) {
    auto* arms = new UserArmsInfo();
    arms->setUserArmsId(userArmsId);
    arms->setArmsId(armsId);
    arms->setLv(1);
    UserArmsInfoList::shared()->addObject(arms);
    return arms;
}

// The scene later fetches these rows with getObject(1, 1) and getObject(2, 1), so both ids must be
// present before it initializes.
UserSummonerInfo* addSummoner(int summonerId, const std::string& userArmsId) {
    auto* entry = new UserSummonerInfo();
    entry->setFunctionType(1);
    entry->setSummonerID(summonerId);
    entry->setUserArmsID(userArmsId);
    UserSummonerInfoList::shared()->addObject(entry);
    return entry;
}

// The player: the hero (named) in its first hairstyle, both summoners in their arms,
// the hero's arms holding one skill, and the hero's EP.
void addPlayer() {
    // The hero is named after the player.
    UserInfo::shared()->setHandleName("Arlen");
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(1);
    addArms(kHeroUserArms, kHeroArms);
    addArms(kHeroineUserArms, kHeroineArms);
    addSummoner(1, kHeroUserArms);
    addSummoner(2, kHeroineUserArms);
    auto* equip = new UserSummonerEquipInfo();
    equip->setFunctionType(1);
    equip->setUserArmsID(kHeroUserArms);
    // The field takes text, so the single skill 506 is stored as "506".
    equip->setArmsSkillInfo(std::to_string(kSetSkill));
    UserSummonerEquipInfoList::shared()->addObject(equip);
    // The balance row is made only when the list has none for target 1; setSP below runs in both
    // cases.
    if (!UserPointInfoList::shared()->getObjectWithCommonType(UserPointInfoList::SP, 1)) {
        auto* balance = new UserPointInfo();
        balance->setCommonType(UserPointInfoList::SP);
        balance->setTargetID(1);
        UserPointInfoList::shared()->addObject(balance);
    }
    UserPointInfoList::shared()->setSP(kEp, 1);
}

// Scans the list by image set id, not by arms id, since arms 101 has more than one set. The first
// match wins, and null comes back when no row has the id.
const ArmsImageMst* imageSet(int id) {
    const ArmsImageMstList* list = ArmsImageMstList::shared();
    for (int i = 0; i < static_cast<int>(list->count()); ++i)
        if (list->getObject(i)->getArmsImgID() == id) return list->getObject(i);
    return nullptr;
}

// Anchor 0 places a picture by its face and 1 by its foot, as addPictures uses them. The RefPtr
// returned is a temporary in addPicture, which keeps the settings alive until the whole create
// statement has ended.
RefPtr<UnitIllustSettings> settingsOf(float scale, int anchor, bool flip, int mode = 0) {
    RefPtr<UnitIllustSettings> settings(UnitIllustSettings::create());
    settings->setScale(scale);
    settings->setDispAnchor(anchor);
    settings->setFlipX(flip);
    settings->setDispMode(mode);
    return settings;
}

// Builds its whole content in initialize and changes nothing per frame; the log lines written on
// the way are the demo's result.
class SummonerViewsDemoScene : public GameScene {
public:
    SummonerViewsDemoScene() { setName("SummonerViewsDemoScene"); }
    // A view that already had a parent when kept() received it may hang outside this scene, so
    // each one still attached is detached here. The references in _views keep the views alive
    // during the loop, even when the parent lets go of its own.
    ~SummonerViewsDemoScene() override {
        for (auto& view : _views) {
            if (view->getParent()) view->removeFromParent();
        }
    }

    void initializeResource() override {
        GameScene::initializeResource();
        // Each path is used twice, so "image/ui/summon/summoner" loads
        // image/ui/summon/summoner.plist with image/ui/summon/summoner.png.
        for (const char* sheet : kSheets)
            FileManager::shared()->loadSpriteFrames(std::string(sheet) + ".plist", std::string(sheet) + ".png");
    }

    void initialize() override {
        // Only the height follows the window; the fill's width and the positions below are laid
        // out for a 640 wide screen.
        const float height = Director::getInstance()->getWinSize().height;
        addHostFill(kBackLayer, 0, 0, 640, height, kBackground);
        addHostText(kTextLayer, "Summoner views", 40, 16, 36);
        addPictures();
        addFigures();
        addSelectRow();
        addSkillRows();
        addIconStrip();
    }

    bool isCheckConnectResult() const override { return false; }

private:
    // Returns the view in its own type so that calls can be chained around create. A null passes
    // straight through and is not stored, which is why the destructor can use each entry of _views
    // unchecked. A view that already has a parent stays there; the others become children of the
    // scene.
    template <class View>
    View* kept(View* view) {
        if (!view) return nullptr;
        if (!view->getParent()) addChild(view);
        _views.emplace_back(view);
        return view;
    }

    // Each picture's face or foot point lands on the marked base position.
    void addPicture(const char* what, int set, const Vec2& base, float scale, int anchor, bool flip, int mode = 0) {
        // The mark is 8 by 8 and centred on the base: for (90, 130) it covers 86 to 94 across and
        // 126 to 134 down.
        addHostFill(kTextLayer, base.x - 4, base.y - 4, 8, 8, Color3B(250, 60, 60));
        SummonerIllustView* view = kept(
            SummonerIllustView::create(kLayer, imageSet(set), base, settingsOf(scale, anchor, flip, mode).get(), 0));
        // Without a view the log shows 0 sprites, scale 0.00 and an empty rectangle.
        const Rect r = view ? view->getImageRect() : Rect();
        ENGINE_LOGI(kTag, "%s: set %d, %zu sprite(s), scale %.2f, rect %.0f,%.0f %.0fx%.0f", what, set,
                    view ? view->getSpriteList().size() : size_t{0}, view ? view->getDispScale() : 0.0f,
                    r.origin.x, r.origin.y, r.size.width, r.size.height);
    }

    // Covers the two anchors and the two kinds of image set: face at full size, foot at half size
    // and mirrored, then the two-file set, the one picture here that uses display mode 1.
    void addPictures() {
        addHostText(kTextLayer, "face", 20, 64, 20);
        addPicture("face anchor", kOneFileSet, Vec2(90, 130), 1.0f, 0, false);
        addHostText(kTextLayer, "foot, mirrored", 220, 64, 20);
        addPicture("foot anchor mirrored", kOneFileSet, Vec2(300, 500), 0.5f, 1, true);
        addHostText(kTextLayer, "two files", 420, 64, 20);
        addPicture("two-file image", kTwoFileSet, Vec2(480, 130), 1.0f, 0, false, 1);
    }

    void addFigures() {
        addHostText(kTextLayer, "figures", 20, 540, 20);
        UserSummonerInfo* hero = UserSummonerInfoList::shared()->getObject(1, 1);
        // The hero's figure is made from his player row alone. It has to exist before its circle,
        // because the circle's create call takes the figure.
        SummonerDotView* own = kept(UserSummonerDotView::create(kLayer, Rect(40, 570, 160, 130), hero, nullptr));
        kept(CommonDotCircleView::create(kLayer - 1, own));
        const ArmsMst* staff = ArmsMstList::shared()->getObject(kHeroineArms);
        UserSummonerInfo* heroine = UserSummonerInfoList::shared()->getObject(2, 1);
        // The heroine's figure takes the other route: the image row is worked out first from her
        // player row and the master of arms 102, then handed to the general view.
        SummonerDotView* other = kept(SummonerDotView::create(
            kLayer, Rect(220, 570, 160, 130), SummonerUnitUtils::getArmsImageMst(heroine, staff), 1.5f, true));
        kept(CommonDotCircleView::create(kLayer - 1, other));
        // A view that exists but has no animation also counts as missing.
        for (SummonerDotView* dot : {own, other})
            ENGINE_LOGI(kTag, "figure %s", dot && dot->getAnime() ? "drawn" : "missing");
    }

    void addSelectRow() {
        addHostText(kTextLayer, "summoners", 400, 540, 20);
        std::vector<UserSummonerInfo*> both = {UserSummonerInfoList::shared()->getObject(1, 1),
                                               UserSummonerInfoList::shared()->getObject(2, 1)};
        // _row is a plain pointer; the reference kept in _views is what holds the view.
        _row = kept(SummonerSelectView::create(kLayer, Rect(380, 590, 260, 100), both));
        if (_row) ENGINE_LOGI(kTag, "select row of 2, summoner %d active", _row->getActiveSummonerID());
    }

    // Each row needs different data: the learning row a summoner and a skill, the choice row the
    // user's arms and a skill, the learnable row a status, the arms master and a skill. They stand
    // 120 apart, at 740, 860 and 980.
    void addSkillRows() {
        addHostText(kTextLayer, "arms skill rows", 20, 712, 20);
        UserSummonerInfo* hero = UserSummonerInfoList::shared()->getObject(1, 1);
        UserArmsInfo* arms = UserArmsInfoList::shared()->getObjectAtUserArmsID(kHeroUserArms);
        ArmsSkillMst* learn = ArmsSkillMstList::shared()->getObject(kLearnSkill);
        ArmsSkillMst* set = ArmsSkillMstList::shared()->getObject(kSetSkill);
        ArmsSkillMst* locked = ArmsSkillMstList::shared()->getObject(kLockedSkill);
        LearnArmsSkillView* first = kept(LearnArmsSkillView::create(kLayer, 18, 740, hero, learn));
        EquipArmsSkillView* second = kept(EquipArmsSkillView::create(this, kLayer, 18, 860, arms, set, nullptr));
        // adoptRef takes over the reference that new gives, so this function's hold on the status
        // ends when it returns.
        RefPtr<UnitStatusInfo> status = adoptRef(new UnitStatusInfo(arms, 1));
        // Only skill 507 is listed as learned, while the row below shows 701, so that row is not
        // asked about a skill from this list.
        status->createMasterArmsSkillList(std::to_string(kLearnedSkill));
        AquirableArmsSkillView* third = kept(AquirableArmsSkillView::create(
            kLayer, 18, 980, status.get(), ArmsMstList::shared()->getObject(kHeroArms), locked));
        // The skill lookup may have found nothing, in which case the price is logged as 0.
        if (first)
            ENGINE_LOGI(kTag, "learning row: price %d, EP %d, button %s", learn ? learn->getArmsValue1() : 0, kEp,
                        first->getLearnButton() && first->getLearnButton()->getIsEnable() ? "enabled" : "disabled");
        if (second)
            ENGINE_LOGI(kTag, "choice row: %s", second->getShownArms() ? "the arms' thumbnail over the set button"
                                                                         : "the set button");
        // Any state other than Learned and NotLearned is logged as a level unlock. The label's
        // text is appended whenever the row has a level label, and nothing is added when it has
        // none.
        if (third) {
            const AquirableArmsSkillView::State state = third->getState();
            ENGINE_LOGI(kTag, "learnable row: %s%s",
                        state == AquirableArmsSkillView::State::Learned     ? "learned"
                        : state == AquirableArmsSkillView::State::NotLearned ? "not learned"
                                                                             : "unlocked at level ",
                        third->getLevelLabel() ? third->getLevelLabel()->getString().c_str() : "");
        }
    }

    // Asks for one icon per demo skill plus one empty entry. A skill that is not in the master
    // list also becomes 0, so the strip keeps four entries either way.
    void addIconStrip() {
        addHostText(kTextLayer, "skill icons", 20, 1100, 20);
        std::vector<int> types;
        for (int id : {kLearnSkill, kSetSkill, kLearnedSkill}) {
            const ArmsSkillMst* skill = ArmsSkillMstList::shared()->getObject(id);
            types.push_back(skill ? skill->getIconID() : 0);
        }
        // Type 0 stands for a slot without a skill. The log counts it in the total, so three drawn
        // icons read as "3 of 4".
        types.push_back(0);
        ArmsEquipSkillIconView* strip = kept(ArmsEquipSkillIconView::create(kLayer, 160, 1096, types));
        size_t drawn = 0;
        if (strip) {
            // Entries of the icon list can be null, so the non-null ones are counted instead of
            // taking the list's size.
            for (const auto& icon : strip->getIcons()) drawn += icon ? 1 : 0;
        }
        ENGINE_LOGI(kTag, "icon strip: %zu of %zu icons", drawn, types.size());
    }

    // Holds a reference to each view until the scene goes; nothing is removed from it earlier,
    // which also keeps _row valid.
    std::vector<RefPtr<BaseView>> _views;
    SummonerSelectView* _row = nullptr;  // in _views
};

}  // namespace

// The table directory comes from the "host.demo_dir" setting. The lists are filled here, before
// the scene exists, because its initialize reads them.
GameScene* SummonerViewsDemoApplication::makeScene() {
    loadDemoTables(Settings::shared().get("host.demo_dir"));
    addPlayer();
    return new SummonerViewsDemoScene();
}

}  // namespace host
