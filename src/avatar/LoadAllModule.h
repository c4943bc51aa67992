#pragma once
// The avatar viewer's core: loads a girl and a boy from the asset archives of the data folder (a
// hidden model holding every part variant, and a visible target skeleton each), dresses the shown
// one part by part, switches between them and adds the drag-to-spin behaviour to both targets.
#include <string>
#include <vector>

#include "avatar/AvatarParts.h"
#include "platform/behaviour.h"
#include "snake_copies/SnakeCarrier.h"

class LoadAllModule : public SnakeCarrier<eng::Behaviour, snake_forms::kTrimmedTrigger> {
 public:
  static inline eng::Ref<LoadAllModule> _instance;  // the viewer core, set when it wakes

  eng::Ref<eng::Transform> girlSourceTrans;
  eng::Ref<eng::GameObject> girlTarget;
  avatar::RendererMap girlData;
  std::vector<eng::Ref<eng::Transform>> girlHips;
  avatar::PartRenderers girlSmr;
  avatar::OutfitGrid girlStr = kOutfit;
  eng::Ref<eng::Transform> boySourceTrans;
  eng::Ref<eng::GameObject> boyTarget;
  avatar::RendererMap boyData;
  std::vector<eng::Ref<eng::Transform>> boyHips;
  avatar::PartRenderers boySmr;
  avatar::OutfitGrid boyStr = kOutfit;
  int nowCount = 0;  // 0 the girl, any other value the boy
  eng::Ref<eng::GameObject> girlPanel;
  eng::Ref<eng::GameObject> boyPanel;

  void awake() override;
  void start() override;

  void GirlAvater();
  void BoyAvater();
  void InstantiateGirl();
  void InstantiateBoy();
  eng::GameObject& LoadGameObj(const std::string& path, const std::string& Name);
  void SaveData(const eng::Ref<eng::Transform>& SourceTrans, avatar::RendererMap& Data,
                const eng::Ref<eng::GameObject>& Target, avatar::PartRenderers& Smr);
  void InitAvatarGirl();
  void InitAvatarBoy();
  void ChangeMesh(const std::string& part, const std::string& num, avatar::RendererMap& data,
                  std::vector<eng::Ref<eng::Transform>>& hips, avatar::PartRenderers& smr, avatar::OutfitGrid& str);
  void SaveData(const std::string& part, const std::string& num, avatar::OutfitGrid& str);
  void SexChange();
  void OnChangePeople(std::string part, std::string num);

  // Rows applied in this order at start.
  static inline const avatar::OutfitGrid kOutfit = {{{"eyes", "1"}, {"hair", "1"}, {"top", "1"},
                                                   {"shoes", "1"}, {"pants", "1"}, {"face", "1"}}};
};
