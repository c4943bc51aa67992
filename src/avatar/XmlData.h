#pragma once
// One item of an item list: the item panel's record (XmlData) and the test behaviour's (EyeData).
#include <string>

struct XmlData {
  int ID = 0;
  std::string Name;
  std::string ImageName;
};

struct EyeData {
  int ID = 0;
  std::string Name;
  std::string ImageName;
};
