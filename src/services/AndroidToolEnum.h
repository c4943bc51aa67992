#pragma once
// The callback ids of AndroidTool's video ads.
#include <string>

enum class AndroidToolEnum { None = 0, DeLock1 = 1 };

inline constexpr AndroidToolEnum kAndroidToolEnumValues[] = {AndroidToolEnum::None, AndroidToolEnum::DeLock1};

// The value's name, as the log lines and the error text show it.
std::string name_of(AndroidToolEnum value);
