/*
 * Sends requests to the host and runs stored handlers when it reports a successful ad. CallAdEvent
 * files the handlers under the ad type's number and passes that number to the host.
 * AdSuccessCallBack receives it back as text and uses it to find them. The object is created at
 * first use and kept across scene loads, so an answer can still arrive after a scene change.
 */
#include "services/AndroidTool.h"

#include <algorithm>
#include <any>

#include "platform/engine.h"
#include "platform/fault.h"
#include "platform/reflect.h"
#include "platform/text_checks.h"
#include "platform/text_format.h"
#include "services/HostBridge.h"

AndroidTool& AndroidTool::single() {
  if (!_single) {
    eng::GameObject& object = eng::Engine::current().create_object(objName);
    _single = &object.add_component<AndroidTool>();
    eng::Engine::current().dont_destroy_on_load(object);
  }
  return *_single;
}

// Gives each known type an empty entry, which lets AdSuccessCallBack tell an unknown id from a
// known one without handlers.
void AndroidTool::awake() {
  actions.clear();
  for (AndroidToolEnum value : kAndroidToolEnumValues) actions[static_cast<int>(value)] = {};
}

void AndroidTool::CallAdEvent(AndroidToolEnum type, const AdCallBack& callBack) {
  // Replaces earlier handlers of this type instead of adding to them. They are stored before the
  // host is asked, so even an immediate answer finds them.
  actions[static_cast<int>(type)] = callBack;
  Ad1Func(type);
}

// Called directly, this requests the ad but leaves the stored handlers as they are, so a success
// runs whatever was filed last.
void AndroidTool::Ad1Func(AndroidToolEnum i) {
  eng::log_info("AndroidTool", "视频广告" + name_of(i));
  call_host(gameVideo1, {std::to_string(static_cast<int>(i))});
}

// Sends no id, so no handlers are tied to this request.
void AndroidTool::Ad2Func() {
  eng::log_info("AndroidTool", "插屏广告");
  call_host(gameVideo2, {});
}

void AndroidTool::KeFu() {
  eng::log_info("AndroidTool", "Kefu");
  call_host("KeFu", {});
}

void AndroidTool::MoreGame() {
  eng::log_info("AndroidTool", "MoreGame");
  call_host("MoreGame", {});
}

void AndroidTool::Hide() {
  eng::log_info("AndroidTool", "Hide");
  call_host("Hide", {});
}

void AndroidTool::QuitGame() {
  eng::log_info("AndroidTool", "QuitGame");
  call_host("QuitGame", {});
}

// Faults on text that is not a number, on an unknown id and on a type without handlers. The
// handlers stay stored after they run, so a second success with the same id runs them again.
void AndroidTool::AdSuccessCallBack(std::string iStr) {
  std::optional<int> id = eng::parse_int(iStr);
  if (!id) eng::fault("the ad callback id " + eng::quote(iStr) + " is not a decimal number");
  auto entry = actions.find(*id);
  if (entry == actions.end()) eng::fault("the ad callback id " + eng::quote(iStr) + " is not known");
  if (entry->second.empty()) eng::fault("此委托没有数据" + name_of(static_cast<AndroidToolEnum>(*id)));
  // A copy: a handler may store or remove handlers while the list runs.
  AdCallBack handlers = entry->second;
  static const std::vector<std::any> no_args;
  for (const Handler& h : handlers) {
    eng::Component& target = *h.target;
    // A handler names its method as text, which is looked up here without parameters; a wrong name
    // therefore shows up only when the ad succeeds.
    const eng::MethodInfo* m = target.type().method(h.method, {});
    if (!m) eng::fault(target.type().name + " has no method \"" + h.method + "\" to run as an ad handler");
    m->invoke(target, no_args);
  }
}

void AndroidTool::RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack) {
  auto entry = actions.find(static_cast<int>(type));
  // An unknown type or an empty list changes nothing.
  if (entry == actions.end() || callBack.empty()) return;
  AdCallBack& stored = entry->second;
  // Removes the last run of handlers equal to callBack, as combined handlers are taken apart.
  if (callBack.size() > stored.size()) return;
  // Counts down from the last possible start: 5 stored and 2 to remove try 3, 2, 1, 0. The size
  // check above keeps the unsigned subtraction from wrapping. If the stored list is load, play,
  // load, play, removing load, play takes the second pair and leaves the first.
  for (size_t start = stored.size() - callBack.size() + 1; start-- > 0;) {
    if (std::equal(callBack.begin(), callBack.end(), stored.begin() + static_cast<long>(start))) {
      stored.erase(stored.begin() + static_cast<long>(start), stored.begin() + static_cast<long>(start + callBack.size()));
      return;
    }
  }
}

ENG_REGISTER_TYPE(AndroidTool, eng::Behaviour) {
  ENG_METHOD(Ad2Func);
  ENG_METHOD(KeFu);
  ENG_METHOD(MoreGame);
  ENG_METHOD(Hide);
  ENG_METHOD(QuitGame);
  ENG_RECEIVER(AdSuccessCallBack);
  ENG_STATIC(_single);
  ENG_STATIC(objName);
  ENG_STATIC(gameVideo1);
  ENG_STATIC(gameVideo2);
}
