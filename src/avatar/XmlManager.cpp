/*
 * Hands out one shared manager and converts the lists read by read_item_list into the caller's
 * record type.
 */
#include "avatar/XmlManager.h"

#include "avatar/ItemListReader.h"
#include "platform/engine.h"

XmlManager& XmlManager::Instance() {
  static XmlManager manager;
  // Tested on every call, so a path that is empty again is refilled although the manager already
  // exists.
  if (instance.get().empty()) instance = eng::Application::shipped_data_path() + "/xml/";
  return manager;
}

std::vector<XmlData> XmlManager::GetXmlDatas(const std::string& xmlfile) const {
  return avatar::read_item_list(path(), xmlfile);
}

std::vector<EyeData> XmlManager::GetEyeDatas() const {
  std::vector<EyeData> eyes;
  for (XmlData& item : avatar::read_item_list(path(), "EyeData"))
    eyes.push_back({item.ID, std::move(item.Name), std::move(item.ImageName)});
  return eyes;
}
