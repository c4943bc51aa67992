#pragma once
// The host activity's second bridge, on the object "AndroidObj" that survives scene loads: video
// and interstitial ads, four other host actions, and the host's report that a video ad succeeded,
// which runs the handler stored for the ad's callback id. Its operations are entry points for UI.
#include <map>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/ref.h"
#include "services/AndroidToolEnum.h"

class AndroidTool : public eng::Behaviour {
 public:
  // A handler: a registered method, without arguments, of a component. Several handlers may be
  // combined into one value; they run in the order they were combined.
  struct Handler {
    eng::Ref<eng::Component> target;
    std::string method;
    bool operator==(const Handler& other) const { return target == other.target && method == other.method; }
  };
  using AdCallBack = std::vector<Handler>;

  static inline eng::Ref<AndroidTool> _single;
  static inline std::string objName = "AndroidObj";
  static inline std::string gameVideo1 = "GameVideo1";
  static inline std::string gameVideo2 = "ChaPing";

  // The single instance, made with its surviving object on first use (and again after it was
  // destroyed).
  static AndroidTool& single();

  void awake() override;
  void CallAdEvent(AndroidToolEnum type, const AdCallBack& callBack);
  void Ad1Func(AndroidToolEnum i);
  void Ad2Func();
  void KeFu();
  void MoreGame();
  void Hide();
  void QuitGame();
  // The host activity's callback: the id as decimal digits.
  void AdSuccessCallBack(std::string iStr);
  void RemoveEvent(AndroidToolEnum type, const AdCallBack& callBack);

  const std::map<int, AdCallBack>& handlers() const { return actions; }

 private:
  std::map<int, AdCallBack> actions;
};
