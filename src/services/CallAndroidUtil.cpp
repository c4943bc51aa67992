/*
 * Makes the bridge lazily and passes each call on to call_host, which checks the name.
 */
#include "services/CallAndroidUtil.h"

#include "services/HostBridge.h"

CallAndroidUtil& CallAndroidUtil::GetInstance() {
  if (!getInstance) getInstance = std::make_unique<CallAndroidUtil>();
  return *getInstance;
}

void CallAndroidUtil::CallAndroid(const std::string& str, const std::vector<std::string>& args) { call_host(str, args); }
