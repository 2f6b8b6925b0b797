#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/MonsterMst.h"

namespace {

class MonsterDump : public MasterFixture {
protected:
    // Lines read through a table's reader, as a reply group hands them.
    template <class Reader>
    static void readGroup(const std::string& json) {
        picojson::value group;
        ASSERT_EQ(picojson::parse(group, json), "");
        auto* reader = new Reader();
        EXPECT_TRUE(reader->parse(group));
        reader->release();
    }
    // The field list, the two members read directly, and the points.
    static std::string monsterLine(const MonsterMst& m) {
        return TV2_MST_DUMP_LINE(TV2_MONSTER_FIELDS)(m) + " calcDamageType=" + mstdump::show(m.calcDamageType) +
               " editStatus=" + mstdump::show(m.editStatus) + " HpDispPoint=" + point(m.getHpDispPoint()) +
               " BuffIconDispPoint=" + point(m.getBuffIconDispPoint()) + " CursorDispPoint=" +
               point(m.getCursorDispPoint()) + " MoveOffsetPoint=" + point(m.getMoveOffsetPoint());
    }
    static std::string point(const engine::Vec2& p) { return mstdump::show(p.x) + "," + mstdump::show(p.y); }
};

// Monsters come with replies only: two groups read through the table's
// reader (every key, then a sparse row and a replacement), a fresh record,
// a read one reset and the dummy set; the skill sets from the full fixture set.
TEST_F(MonsterDump, RepliesAndTheFullSetReadAsTheirKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    readGroup<MonsterMstResponse>(R"([{
        "o49dYfpH":"20352","Btf93Xs1":"slime_a","3evIn0zZ":"Slime","e7DK0FQT":"1200","67CApcti":"80","q08xLEsy":"40",
        "Z8f2xpYg":"30","iNy0ZU5M":"3","eyUo6a8c":"24:122:1","6Aou5M9r":"60:33:2:2","d96tuT2E":"15","Rs7bCE3t":"2",
        "M2cv6dum":"thum.png","2EF0d6ue":"a.png","QqfI9mM4":"cgg.csv","0QxL2is7":"cgs_a,,12","pn16CNah":"10011",
        "qp37xTDh":"jelly","J2hPXGo5":"6","mv4o39Uz":"1","h2L1YI90":"2","i74vGUFa":"7","wHyN2c0D":"60,40",
        "y8cu5XYj":"33","D4Y5bWK7":"1","oMGC3hW0":"3","m4EK7Gt6":"1","6fwL59FT":"50.5","KVZ8ag9n":"70",
        "XE7Yi5c3":"3","CEeqs63b":"1:50","Najhr8m6":"400","9FN0GAei":"4","3BpHN6VD":"12.5,-3",
        "7cgsB48P":"1","Lkh6gYkT":",4,5","E19X6kmB":"900","CYk84E3W":"7.5,2","Y6bd4fXp":"d","jm6JSK2D":"r",
        "9pXSKmn1":"9","Hu5E8VgS":"2","P_EDIT_STATUS":"5","zzUnknown":"x"},
        {"o49dYfpH":"30551","Btf93Xs1":"bat","CYk84E3W":"4","3BpHN6VD":"x"}])");
    readGroup<MonsterMstResponse>(R"([{"o49dYfpH":"40001","Btf93Xs1":"wolf","e7DK0FQT":"-7","mv4o39Uz":"2"},
                                      {"o49dYfpH":"30551","Btf93Xs1":"bat again","iNy0ZU5M":"5"}])");
    std::string dump;
    dump += mstdump::table<MonsterMstList>(monsterLine);
    dump += mstdump::table<MonsterSkillSetMstList>(TV2_MST_DUMP_LINE(TV2_MONSTER_SKILL_SET_FIELDS));
    engine::RefPtr<MonsterMst> fresh = engine::adoptRef(new MonsterMst());
    dump += "[fresh]\n" + monsterLine(*fresh) + "\n";
    // The fully read monster, every field back to its default.
    MonsterMst* full = MonsterMstList::shared()->getObject(20352);
    ASSERT_NE(full, nullptr);
    full->initData();
    dump += "[reset]\n" + monsterLine(*full) + "\n";
    MonsterMstList::shared()->createDummy();
    dump += "[dummy]\n" + mstdump::table<MonsterMstList>(monsterLine);
    mstdump::expectKept("monster", dump);
}

}  // namespace
