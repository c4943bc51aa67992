#pragma once
// The item panel: one row under `Content` per item of the chosen list. Its first child is the row
// template; rows show nothing of their items, the panel only sizes the list.
#include <vector>

#include "avatar/XmlData.h"
#include "platform/behaviour.h"
#include "platform/ui_controls.h"
#include "snake_copies/SnakeCarrier.h"

class UIHuanZhuangView : public SnakeCarrier<eng::Behaviour, snake_forms::kFull> {
 public:
  eng::Ref<eng::Button> BtnEye;
  eng::Ref<eng::Button> BtnHair;
  eng::Ref<eng::Button> BtnPants;
  eng::Ref<eng::Button> BtnShoes;
  eng::Ref<eng::Button> BtnTop;
  eng::Ref<eng::Transform> Content;

  void start() override;

  void OnEye();
  void OnHair();
  void OnPants() {}
  void OnShoes() {}
  void OnTop() {}
  // Rows 0 .. n-1 on (copies of the template added at the end as needed), every further row off.
  void ShowEyeDatas(const std::vector<XmlData>& xmlDatas);
};
