/*
 * Sizes a list of rows to match an item list read through XmlManager. start shows the eye list and
 * then binds the buttons; the eye and hair handlers read their list afresh and pass it to
 * ShowEyeDatas, which reuses rows before it copies the template.
 */
#include "avatar/UIHuanZhuangView.h"

#include "avatar/XmlManager.h"
#include "platform/engine.h"
#include "platform/reflect.h"

namespace {

// The panel's method on a click, for as long as the panel lives (a dead panel faults the handler).
template <void (UIHuanZhuangView::*Method)()>
void bind_click(eng::Button& button, UIHuanZhuangView& view) {
  button.on_click.add_listener([panel = eng::Ref<UIHuanZhuangView>(&view)] { ((*panel).*Method)(); });
}

}  // namespace

void UIHuanZhuangView::start() {
  OnEye();
  bind_click<&UIHuanZhuangView::OnEye>(*BtnEye, *this);
  bind_click<&UIHuanZhuangView::OnHair>(*BtnHair, *this);
  bind_click<&UIHuanZhuangView::OnPants>(*BtnPants, *this);
  bind_click<&UIHuanZhuangView::OnShoes>(*BtnShoes, *this);
  bind_click<&UIHuanZhuangView::OnTop>(*BtnTop, *this);
}

void UIHuanZhuangView::OnEye() { ShowEyeDatas(XmlManager::Instance().GetXmlDatas("EyeData")); }

void UIHuanZhuangView::OnHair() { ShowEyeDatas(XmlManager::Instance().GetXmlDatas("HairData")); }

void UIHuanZhuangView::ShowEyeDatas(const std::vector<XmlData>& xmlDatas) {
  eng::Transform& content = *Content;
  // The template doubles as row 0, so Content must have at least one child even for an empty list.
  const eng::GameObject& row_template = content.child(0).game_object();
  const int count = static_cast<int>(xmlDatas.size());
  for (int i = 0; i < count; ++i) {
    // With 3 children and 5 items, rows 0 to 2 are switched on and two are added; a later list of
    // 2 switches rows 2 to 4 off.
    if (i < content.child_count()) {
      content.child(i).game_object().set_active(true);
      continue;
    }
    eng::GameObject& row = eng::instantiate(row_template);
    row.transform().set_parent(&content);
    // Set after parenting, so the scale is 1 relative to Content.
    row.transform().set_local_scale({1, 1, 1});
    row.set_active(true);
  }
  for (int i = count; i < content.child_count(); ++i) content.child(i).game_object().set_active(false);
}

ENG_REGISTER_TYPE(UIHuanZhuangView, eng::Behaviour) {
  ENG_FIELD(BtnEye);
  ENG_FIELD(BtnHair);
  ENG_FIELD(BtnPants);
  ENG_FIELD(BtnShoes);
  ENG_FIELD(BtnTop);
  ENG_FIELD(Content);
  ENG_METHOD(OnEye);
  ENG_METHOD(OnHair);
  ENG_METHOD(OnPants);
  ENG_METHOD(OnShoes);
  ENG_METHOD(OnTop);
  register_snake_copies(type);
}
