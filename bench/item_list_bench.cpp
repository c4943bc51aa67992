// Reading an item list of 1,000 items through XmlManager (name check, size cap, parse, checked
// walk into records) against a raw pugixml load of the same file and a walk reading the three
// attributes.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <unistd.h>

#include "avatar/XmlManager.h"
#include "platform/engine.h"

namespace {

constexpr int kItems = 1000;

// A shipped folder holding xml/Items.xml of kItems items, and an engine that reads from it.
class GeneratedList {
 public:
  GeneratedList() {
    folder_ = std::filesystem::temp_directory_path() / ("item_list_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "xml");
    std::ofstream out(file());
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Items>\n";
    for (int i = 0; i < kItems; ++i)
      out << "  <Item>\n    <ID value=\"" << i << "\"/>\n    <Name value=\"item-" << i << "\"/>\n    <ImageName value=\"image_"
          << i << "\"/>\n  </Item>\n";
    out << "</Items>\n";
  }
  ~GeneratedList() { std::filesystem::remove_all(folder_); }
  std::string file() const { return (folder_ / "xml/Items.xml").string(); }
  eng::EngineOptions options() const {
    eng::EngineOptions o;
    o.echo_log = false;
    o.shipped_dir = folder_;
    return o;
  }

 private:
  std::filesystem::path folder_;
};

void BM_GetXmlDatas(benchmark::State& state) {
  GeneratedList list;
  eng::Engine engine(list.options());
  for (auto _ : state) {
    auto items = XmlManager::Instance().GetXmlDatas("Items");
    benchmark::DoNotOptimize(items.data());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_GetXmlDatas)->Unit(benchmark::kMicrosecond);

void BM_RawPugixmlWalk(benchmark::State& state) {
  GeneratedList list;
  for (auto _ : state) {
    pugi::xml_document doc;
    doc.load_file(list.file().c_str());
    size_t chars = 0;
    for (const pugi::xml_node& item : doc.child("Items").children()) {
      chars += std::char_traits<char>::length(item.child("ID").attribute("value").value());
      chars += std::char_traits<char>::length(item.child("Name").attribute("value").value());
      chars += std::char_traits<char>::length(item.child("ImageName").attribute("value").value());
    }
    benchmark::DoNotOptimize(chars);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_RawPugixmlWalk)->Unit(benchmark::kMicrosecond);

}  // namespace
