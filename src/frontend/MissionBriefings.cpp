/*
 * Holds the menu's missions as one constant table and answers two questions about a mission
 * number: what it plays and says, and whether the player may enter it. The texts come from the
 * table alone, while the open state is read from the settings store at each call.
 */
#include "frontend/MissionBriefings.h"

#include <array>
#include <string>

#include "frontend/SettingKeys.h"
#include "platform/fault.h"

namespace {

// The position in the table is the mission number minus one, so rows must stay in order. The build
// cannot be worked out from the number: mission 5 plays build 7, mission 6 plays 22 and mission 7
// plays 8. A row left out would still compile, leaving the last entry with build 0, the menu, and
// empty texts.
constexpr std::array<MissionBriefing, kMissionCount> kMissions{{
    {3, "任务 1",
     "我们已经收到情报，有恐怖分子计划袭击这个城市，我们已经确定了目标，在他采取任何行动之前杀了他  ",
     "杀死恐怖分子 ", "杀死<color=white>恐怖分子</color>"},
    {4, "任务 2",
     "有一个成熟的狙击手站在建筑物的顶部，用他的技能吓唬别人，在他伤害别人之前干掉他  ",
     "狙击手", "杀死<color=white>狙击手</color>"},
    {5, "任务 3",
     "接到报告说，一个女人在餐馆里刺伤了人，不要让她从犯罪现场走开，要不惜一切代价阻止她  ",
     "<color=red>餐厅</color> 事故", "杀死 <color=white> 女人  </color>"},
    {6, "任务 4",
     "我们接到报告说有一名男子在夜间抢劫，我们已经为你们确定了罪犯的身份，现在你们所要做的就是开枪打死他  ",
     "选择 <color=red>罪犯</color>", "杀死 <color=white> 强盗  </color>"},
    {7, "任务 5",
     "一个坏人正在见一个毒贩，想把毒品卖给他，是时候清理罪犯了  ",
     "<color=red>罪犯</color> 杀手", "消灭 <color=white>  罪犯</color>"},
    {22, "任务 6",
     "一个小偷正骑着他早先偷的自行车跑掉，消除小偷，这样自行车就可以被归还给它的主人",
     "<color=red>小偷</color>", "杀死 <color=white> 小偷  </color>"},
    {8, "任务 7",
     "一辆汽车被偷，车主在车里做人质，杀死罪犯并确保人质的安全 ",
     "<color=red>人质 </color>  情况", "消除 <color=white>  威胁  </color>"},
    {9, "任务 8",
     "你的位置已经暴露，敌人正在前往你的位置。杀死所有人",
     "活下去", "<color=white> 幸存  </color>  在敌人的进攻"},
    {10, "任务 9",
     "三名男子试图闯入银行，但是警报器响了，他们试图不被注意地逃走，把他们全部杀了 ",
     "<color=red>三人</color> 追捕", "杀死<color=white> 3个强盗</color>"},
    {11, "任务 10",
     "2个警察正在保护一个罪犯，你的任务是消灭罪犯",
     "<color=red>警察</color>  追捕", "消灭<color=white>   罪犯  </color>"},
    {23, "任务 11",
     "一个女人带着一大笔钱离开银行，她被一个骑自行车的男人跟踪，保护她并杀死那个男人  ",
     "保护者", "保护  <color=white>  女人  </color>"},
    {12, "任务 12",
     "车里的两个兄弟是这个城市最大的毒贩。 他们现在正在去开会的路上，把他们两个都除掉 ",
     "清理 <color=red> 毒贩</color>", "杀死两个<color=white>目标</color>"},
    {13, "任务 13",
     "有三个人抢了银行，正在逃命。 你必须在他们到达他们的逃跑车辆之前消除他们  ",
     "<color=red>银行</color> 工作", "杀死 <color=white>  3个罪犯 </color>"},
    {14, "任务 14",
     "有人向当地暴徒透露了你的位置。 他们会试图杀死你，在攻击中幸存",
     "活下去", "杀死<color=white>攻击者</color>"},
    {15, "任务 15",
     "有一个大毒枭从城外来，他坐在大篷车的中间，干掉他，让他的毒品从你的城市消失  ",
     "毒品", "杀死<color=white>毒贩</color>  "},
    {16, "任务 16",
     "有人发现一些守卫守卫着一个仓库，那里一定有什么违法的事情。 消除守卫 ",
     "<color=red>商品</color> 仓库", "杀死所有<color=white>守卫</color>"},
    {17, "任务 17",
     "我们得到情报说，一个著名的杀手要来城里开会，他开在一辆防弹汽车里，所以不要试图杀他，等他下车再说。   ",
     "职业杀手", "杀死<color=white>杀手</color>"},
    {18, "任务 18",
     "援军已经到达你之前清空的那个仓库。 这一次敌人的数量更大，消除所有他们",
     "救兵", "杀死<color=white>狙击手</color>"},
    {19, "任务 19",
     "我们的情报告诉我们，那个仓库实际上是恐怖分子的聚集地，一定要杀了从那里出来的人",
     "没有 <color=red> 方法 </color>  逃跑", "杀死<color=white>恐怖分子</color>"},
    {20, "任务 20",
     "恐怖分子正在逃命，让他知道没有人能逃脱你的魔爪  ",
     "最后的 <color=red>突袭</color>", "杀死最后一个<color=white>恐怖分子</color>  "},
}};

}  // namespace

// The reference points into constant data and stays valid for the whole run.
const MissionBriefing& mission_briefing(int mission) {
  // The check must come before the subtraction: 0, which the menu uses for no selection, would
  // otherwise become a huge unsigned index.
  if (mission < 1 || mission > kMissionCount) eng::fault("no menu mission " + std::to_string(mission));
  return kMissions[static_cast<size_t>(mission - 1)];
}

// The order matters, because mission 1 has no unlock key and looking one up would fault. A missing
// key reads 0, so missions 2 to 20 start closed.
bool mission_open(int mission) { return mission == 1 || keys::read(keys::mission_unlock(mission)) == 1; }
