#pragma once
// Reads an item list file: a root element named after the list, one element per item, each holding
// the elements "ID", "Name" and "ImageName" with their text in the attribute "value". The list name
// may hold only letters, digits, '_' and '-'; the file may not exceed kMaxItemListBytes. Any fault in
// the name, the file or one item is one eng::Fault naming the file, the item and the problem; items
// are returned only when the whole list is good.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/XmlData.h"

namespace avatar {

inline constexpr size_t kMaxItemListBytes = 4 * 1024 * 1024;

std::vector<XmlData> read_item_list(const std::string& folder, const std::string& name);

// A decimal int with an optional sign and surrounding blanks; nothing when it is not one or does not
// fit in an int.
std::optional<int> parse_item_id(std::string_view text);

}  // namespace avatar
