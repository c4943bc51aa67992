#pragma once
// The reader of the item lists shipped with the app (the folder "xml/" of the shipped data). Every
// read loads the file again; nothing is cached.
#include <string>
#include <vector>

#include "avatar/XmlData.h"
#include "platform/reflect.h"

class XmlManager {
 public:
  // The single object, made on first use with each engine instance.
  static XmlManager& Instance();

  // The shipped data folder followed by "/xml/".
  const std::string& path() const { return instance.get(); }

  // List `xmlfile` (the file xmlfile + ".xml", root element `xmlfile`), in document order. Faults
  // on a refused name or a bad file or item.
  std::vector<XmlData> GetXmlDatas(const std::string& xmlfile) const;
  std::vector<EyeData> GetEyeDatas() const;

 private:
  XmlManager() = default;
  // The object's only state is its path: empty until the first use of Instance.
  static inline eng::Static<std::string> instance{"XmlManager.instance", ""};
};
