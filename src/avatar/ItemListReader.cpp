/*
 * Reads a whole list file into memory, parses it with pugixml and turns each child of the root
 * into one item. The checks run from the outside in: the name before a path is built from it, the
 * size before memory is taken, the XML before the root is looked up, then each item. The first
 * fault throws, so a partly read list never reaches the caller.
 */
#include "avatar/ItemListReader.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <pugixml.hpp>

#include "platform/fault.h"

namespace avatar {

namespace {

// The name becomes part of a path, so refusing '/', '\\' and '.' keeps the file directly inside
// the given folder.
bool safe_list_name(const std::string& name) {
  if (name.empty()) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

// The name as a log line can show it: control characters as \xNN.
std::string printable(const std::string& name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type keeps bytes above 0x7F positive, so they pass unchanged. A newline, 0x0A,
  // gives the digits at 0 and 10 and is shown as \x0A.
  for (unsigned char c : name) {
    if (c >= 0x20 && c != 0x7F) {
      out += static_cast<char>(c);
      continue;
    }
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

std::string load_file(const std::string& file) {
  std::error_code ec;
  // With the error code overload a missing file becomes the engine's fault and not a filesystem
  // exception.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) eng::fault("item list " + file + ": cannot be read (" + ec.message() + ")");
  if (size > kMaxItemListBytes)
    eng::fault("item list " + file + ": " + std::to_string(size) + " bytes, over the cap of " +
               std::to_string(kMaxItemListBytes));
  // Only the bytes counted: a file growing meanwhile stays within the cap.
  std::string text(size, '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(text.data(), static_cast<std::streamsize>(size));
  // A file that shrank after it was measured gives a short read, which also fails here.
  if (!in) eng::fault("item list " + file + ": cannot be read");
  return text;
}

// Where an item's fault happened: the file and the item's index.
struct ItemPlace {
  // A reference, so the path must outlive the place; read_item_list keeps it in a local for the
  // whole loop.
  const std::string& file;
  int index;
  [[noreturn]] void fault(const std::string& problem) const {
    eng::fault("item list " + file + ": item " + std::to_string(index) + ": " + problem);
  }
};

// The "value" attribute of the item's first element `field`; a missing attribute is empty text.
const char* field_value(const pugi::xml_node& item, const char* field, const ItemPlace& place) {
  const pugi::xml_node element = item.child(field);
  if (!element) place.fault(std::string("no \"") + field + "\" element");
  return element.attribute("value").value();
}

}  // namespace

std::optional<int> parse_item_id(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes a '-' but no '+', so the plus is dropped first. The second test refuses
  // "+-5", which would otherwise be read as -5.
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses trailing text such as "12a"; a number too large for an int, such as
  // 2147483648, sets the error code.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<XmlData> read_item_list(const std::string& folder, const std::string& name) {
  if (!safe_list_name(name)) eng::fault("item list name refused: " + printable(name));
  const std::string file = folder + name + ".xml";
  std::string text = load_file(file);
  pugi::xml_document doc;
  // The document's strings point into `text` after an in-place parse, so `text` must outlive
  // `doc`; being declared first, it is destroyed last.
  const pugi::xml_parse_result parsed = doc.load_buffer_inplace(text.data(), text.size());
  if (!parsed)
    eng::fault("item list " + file + ": malformed XML at offset " + std::to_string(parsed.offset) + " (" +
               parsed.description() + ")");
  const pugi::xml_node root = doc.child(name.c_str());
  if (!root) eng::fault("item list " + file + ": no root element \"" + name + "\"");
  std::vector<XmlData> items;
  items.reserve(static_cast<size_t>(std::distance(root.begin(), root.end())));
  int index = 0;
  for (const pugi::xml_node& item : root.children()) {
    const ItemPlace place{file, index++};
    // pugixml's default options drop comments and blank text, so those neither fault nor count in
    // the index; stray text between items does fault.
    if (item.type() != pugi::node_element) place.fault("not an element");
    const char* id = field_value(item, "ID", place);
    const std::optional<int> parsed_id = parse_item_id(id);
    if (!parsed_id) place.fault(std::string("\"ID\" value \"") + id + "\" is not an integer within the int range");
    items.push_back({*parsed_id, field_value(item, "Name", place), field_value(item, "ImageName", place)});
  }
  return items;
}

}  // namespace avatar
