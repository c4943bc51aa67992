#pragma once
// The one way into the host activity: only the methods the game's host activity provides can be
// called; any other name is refused with an error line.
#include <string>
#include <string_view>
#include <vector>

// Calls a method of the host activity. "QuitGame" ends the application, as the host does.
void call_host(std::string_view method, std::vector<std::string> args);
