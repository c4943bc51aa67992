// The item lists: read through XmlManager from the shipped data folder of the engine, every record
// or one fault naming the file, the item and the problem.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "avatar/ItemListReader.h"
#include "avatar/XmlManager.h"
#include "platform/engine.h"
#include "platform/fault.h"

namespace avatar::test {
namespace {

// Points an engine at a shipped folder of its own, so a test decides exactly which list files
// exist. The lists are then read through the shared XmlManager instance, which takes its path from
// this engine.
class ItemList : public ::testing::Test {
 protected:
  ItemList() {
    std::filesystem::remove_all(shipped_);
    std::filesystem::create_directories(shipped_ / "xml");
  }
  ~ItemList() override { std::filesystem::remove_all(shipped_); }

  static eng::EngineOptions options(const std::filesystem::path& shipped) {
    eng::EngineOptions o;
    o.program = "avatar";
    o.echo_log = false;
    o.shipped_dir = shipped;
    return o;
  }
  void write(const std::string& relative, const std::string& text) const {
    std::ofstream(shipped_ / relative, std::ios::binary) << text;
  }
  // The fault's text, or nothing when the list was read.
  std::optional<std::string> read(const std::string& name, std::vector<XmlData>& out) const {
    // The output is assigned only when the call returns, so after a fault it keeps what the caller
    // passed in; the tests use that to check that no partial list escapes. Other exception types
    // are not caught and fail the test.
    try {
      out = XmlManager::Instance().GetXmlDatas(name);
      return std::nullopt;
    } catch (const eng::Fault& f) {
      return f.what();
    }
  }

  // Must stay declared before the engine, whose options are built from it. The engine therefore
  // exists before the constructor body creates the folder, which works because the lists are read
  // later, on request.
  const std::filesystem::path shipped_ =
      std::filesystem::temp_directory_path() / ("item-list-" + std::to_string(::getpid()));
  eng::Engine engine{options(shipped_)};
};

// The values go into the XML unescaped, so they must not contain quotes, ampersands or angle
// brackets.
std::string item(const std::string& id, const std::string& name, const std::string& image) {
  return "<Item><ID value=\"" + id + "\"/><Name value=\"" + name + "\"/><ImageName value=\"" + image + "\"/></Item>";
}

TEST_F(ItemList, ThePathIsTheShippedFolderFollowedByXml) {
  EXPECT_EQ(XmlManager::Instance().path(), shipped_.string() + "/xml/");
}

TEST_F(ItemList, GoodListsGiveEveryItemInDocumentOrder) {
  // The ids run 3, 1, 2, so a reader that sorted them would fail, and the leading comment would
  // shift the items if it were counted.
  write("xml/Three.xml", "<Three><!-- a comment is no item -->" + item("3", "c", "ci") + item("1", "a", "ai") +
                             item("2", "b", "bi") + "</Three>");
  // The item element may have any name, here X, and a Name without a value attribute reads as an
  // empty string rather than a fault.
  write("xml/NoName.xml", "<NoName><X><ID value=\"4\"/><Name/><ImageName value=\"p\"/></X></NoName>");
  std::vector<XmlData> three, no_name;
  ASSERT_EQ(read("Three", three), std::nullopt);
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0].ID, 3);
  EXPECT_EQ(three[1].Name, "a");
  EXPECT_EQ(three[2].ImageName, "bi");
  ASSERT_EQ(read("NoName", no_name), std::nullopt);
  ASSERT_EQ(no_name.size(), 1u);
  EXPECT_EQ(no_name[0].Name, "");
  EXPECT_EQ(no_name[0].ImageName, "p");
}

TEST_F(ItemList, EachBadListIsOneFaultNamingTheFileAndTheProblem) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file
    const char* fault;
  };
  // Each text is searched for inside the fault, so the folder before it and details after it, such
  // as the offset, may vary. Items are counted from 0, and the root element must carry the list's
  // own name.
  const Case cases[] = {
      {"Missing", nullptr, "Missing.xml: cannot be read"},
      {"Malformed", "<Malformed><Item>", "Malformed.xml: malformed XML at offset"},
      {"WrongRoot", "<Other></Other>", "WrongRoot.xml: no root element \"WrongRoot\""},
      {"TextChild", "<TextChild>stray text</TextChild>", "TextChild.xml: item 0: not an element"},
      {"NoId", "<NoId><Item><Name value=\"a\"/><ImageName value=\"b\"/></Item></NoId>",
       "NoId.xml: item 0: no \"ID\" element"},
      {"NoImage", "<NoImage><Item><ID value=\"1\"/><Name value=\"a\"/></Item></NoImage>",
       "NoImage.xml: item 0: no \"ImageName\" element"},
  };
  for (const Case& c : cases) {
    if (c.text) write(std::string("xml/") + c.name + ".xml", c.text);
    std::vector<XmlData> out;
    const std::optional<std::string> fault = read(c.name, out);
    ASSERT_TRUE(fault.has_value()) << c.name;
    EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    EXPECT_TRUE(out.empty()) << c.name;
  }
}

TEST_F(ItemList, IdsAreDecimalIntsWithASignAndBlanks) {
  struct Case {
    const char* id;
    std::optional<int> value;
  };
  // The two int limits are accepted and the values one beyond them refused, so overflow is a fault
  // and not a wrapped number. Blanks around the number are fine, blanks inside it are not. The
  // lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  const Case cases[] = {{"7", 7},         {" 7 ", 7},          {"-3", -3},        {"+12", 12},
                        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"7a", std::nullopt},
                        {"", std::nullopt}, {"   ", std::nullopt}, {"2147483648", std::nullopt},
                        {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
                        {"0x10", std::nullopt}, {"+-1", std::nullopt}, {"1 2", std::nullopt}};
  for (const Case& c : cases) {
    // A good item comes first, so the fault has to name item 1 and not simply the first item of
    // the list.
    write("xml/Ids.xml", "<Ids>" + item("1", "first", "f") + item(c.id, "n", "i") + "</Ids>");
    std::vector<XmlData> out;
    const std::optional<std::string> fault = read("Ids", out);
    if (c.value) {
      ASSERT_EQ(fault, std::nullopt) << "\"" << c.id << "\"";
      ASSERT_EQ(out.size(), 2u);
      EXPECT_EQ(out[1].ID, *c.value) << "\"" << c.id << "\"";
    } else {
      ASSERT_TRUE(fault.has_value()) << "\"" << c.id << "\"";
      EXPECT_NE(fault->find("Ids.xml: item 1: \"ID\" value"), std::string::npos) << *fault;
    }
  }
}

TEST_F(ItemList, AMissingIdAttributeIsNotAnInteger) {
  write("xml/Bare.xml", "<Bare><Item><ID/><Name value=\"a\"/><ImageName value=\"b\"/></Item></Bare>");
  std::vector<XmlData> out;
  const auto fault = read("Bare", out);
  ASSERT_TRUE(fault.has_value());
  // An absent value attribute is reported like an empty one: the ID element is there, but its text
  // is no number.
  EXPECT_NE(fault->find("item 0: \"ID\" value \"\""), std::string::npos) << *fault;
}

TEST_F(ItemList, NamesOutsideLettersDigitsDashAndUnderscoreAreRefusedUnread) {
  // Files a refused name would reach: one beside the folder, one in it under a dotted name.
  write("Secret.xml", "<Secret>" + item("1", "secret", "s") + "</Secret>");
  // The dotted and nested files are well formed and do exist, so only the check of the name can
  // stop them from being read.
  write("xml/x.y.xml", "<x.y>" + item("1", "dotted", "d") + "</x.y>");
  std::filesystem::create_directories(shipped_ / "xml/a");
  write("xml/a/b.xml", "<b>" + item("1", "nested", "n") + "</b>");
  // The explicit length of 8 keeps the zero byte inside the string; without it the name would end
  // after "Eye" and be a permitted one.
  for (const std::string& name : std::vector<std::string>{"../Secret", "a/b", "x.y", "", std::string("Eye\0Data", 8), "/etc/passwd"}) {
    std::vector<XmlData> out;
    const auto fault = read(name, out);
    ASSERT_TRUE(fault.has_value()) << name;
    const std::string shown = name.find('\0') == std::string::npos ? name : "Eye\\x00Data";
    // The whole text is compared: the fault shows the name as asked for, with the zero byte
    // written out as \x00, and no file path.
    EXPECT_EQ(*fault, "item list name refused: " + shown);
    EXPECT_TRUE(out.empty());
  }
  std::vector<XmlData> out;
  // Counterpart to the refusals: underscore, dash and digit are let through, so this name gets as
  // far as opening the file and fails there instead.
  EXPECT_EQ(read("under_score-1", out).value_or(""), "item list " + shipped_.string() + "/xml/under_score-1.xml: cannot be read (No such file or directory)");
}

TEST_F(ItemList, AFileOverTheCapIsRefusedBeforeParsing) {
  std::string big = "<Big>";
  while (big.size() <= kMaxItemListBytes) big += item("1", "n", "i");
  // The closing tag keeps the text well formed, so its size is the only reason left to refuse it.
  write("xml/Big.xml", big + "</Big>");
  std::vector<XmlData> out;
  const auto fault = read("Big", out);
  ASSERT_TRUE(fault.has_value());
  EXPECT_NE(fault->find("over the cap"), std::string::npos) << *fault;
}

TEST_F(ItemList, EveryReadLoadsTheFileAgainAndEyeDataGivesEyeRecords) {
  write("xml/EyeData.xml", "<EyeData>" + item("1", "one", "o") + "</EyeData>");
  ASSERT_EQ(XmlManager::Instance().GetEyeDatas().size(), 1u);
  // Rewriting the file between two reads shows that nothing is cached: the second call must return
  // two records where the first returned one.
  write("xml/EyeData.xml", "<EyeData>" + item("1", "one", "o") + item("2", "two", "t") + "</EyeData>");
  const std::vector<EyeData> eyes = XmlManager::Instance().GetEyeDatas();
  ASSERT_EQ(eyes.size(), 2u);
  EXPECT_EQ(eyes[1].ID, 2);
  EXPECT_EQ(eyes[1].Name, "two");
  EXPECT_EQ(eyes[1].ImageName, "t");
}

// Uses no fixture because the fixture already holds an engine. The inner scope destroys the first
// engine before the second one starts, and the shared instance must then follow the second.
// Neither folder has to exist, since only the path is asked for.
TEST(ItemListInstance, StartsAfreshWithEachEngine) {
  {
    eng::EngineOptions o;
    o.echo_log = false;
    o.shipped_dir = "/first";
    eng::Engine first(o);
    EXPECT_EQ(XmlManager::Instance().path(), "/first/xml/");
  }
  eng::EngineOptions o;
  o.echo_log = false;
  // The trailing slash is deliberate: the joined path must still have a single slash before xml.
  o.shipped_dir = "/second/";
  eng::Engine second(o);
  EXPECT_EQ(XmlManager::Instance().path(), "/second/xml/");
}

}  // namespace
}  // namespace avatar::test
