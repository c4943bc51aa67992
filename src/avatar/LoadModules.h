#pragma once
// A second form of the viewer core: builds the avatars from object templates loaded by name instead
// of archive files, builds only the girl at start, shows one material per part and keeps separate
// girl and boy routines. Its public operations are entry points for the scene's buttons.
#include <string>
#include <vector>

#include "avatar/AvatarParts.h"
#include "platform/behaviour.h"

class LoadModules : public eng::Behaviour {
 public:
  eng::Ref<eng::GameObject> GirlPanle;
  eng::Ref<eng::GameObject> BoyPanle;
  static inline eng::Ref<LoadModules> _instance;  // set when it wakes
  eng::Ref<eng::Transform> girlSourceTrans;
  std::vector<eng::Ref<eng::Transform>> girlHips;
  avatar::OutfitGrid girlStr = kOutfit;
  avatar::PartRenderers girlSmr;
  eng::Ref<eng::GameObject> gilrTarget;
  avatar::RendererMap girlData;
  avatar::OutfitGrid BoyStr = kOutfit;
  eng::Ref<eng::Transform> boySourceTrans;
  eng::Ref<eng::GameObject> boyTarget;
  avatar::RendererMap boyData;
  avatar::PartRenderers boysmr;
  std::vector<eng::Ref<eng::Transform>> boyHips;
  int nowCount = 0;  // 0 the girl, 1 the boy

  void awake() override;
  void start() override;

  void GirlAvatar();
  void BoyAvatar();
  void SaveDateGirl(const eng::Ref<eng::Transform>& SourceTrans, avatar::RendererMap& Data,
                    const eng::Ref<eng::GameObject>& Target, avatar::PartRenderers& Smr);
  void SaveDateBoy(const eng::Ref<eng::Transform>& SourceTrans, avatar::RendererMap& Data,
                   const eng::Ref<eng::GameObject>& Target, avatar::PartRenderers& Smr);
  void InitAvatarGirl();
  void InitAvatarBoy();
  void ChangeMeshGirl(const std::string& part, const std::string& num, avatar::RendererMap& data,
                      std::vector<eng::Ref<eng::Transform>>& hips, avatar::PartRenderers& smr, avatar::OutfitGrid& str);
  void ChangeMeshBoy(const std::string& part, const std::string& num, avatar::RendererMap& data,
                     std::vector<eng::Ref<eng::Transform>>& hips, avatar::PartRenderers& smr, avatar::OutfitGrid& str);
  void SaveDate(const std::string& part, const std::string& num, avatar::OutfitGrid& str);
  void SaveDateBoy(const std::string& part, const std::string& num, avatar::OutfitGrid& str);
  void SexChange();
  void OnChangePeople(std::string part, std::string num);

  // Rows applied in this order at start.
  static inline const avatar::OutfitGrid kOutfit = {{{"eyes", "1"}, {"hair", "1"}, {"pants", "1"},
                                                   {"shoes", "1"}, {"face", "1"}, {"top", "1"}}};
};
