// Scenes as data: loading by index and name at the frame's end, templates, bad files.
#include "engine_fixture.h"

namespace eng::test {
namespace {

TEST_F(EngineTest, TheLastSceneRequestOfAFrameWins) {
  // Neither request acts at once: both wait for the end of the frame, where the later one replaces
  // the earlier.
  engine.load_scene(1);
  engine.load_scene("first");
  engine.run_frame(0.01);
  EXPECT_EQ(engine.scene_name(), "first");
  EXPECT_EQ(engine.scene_build_index(), 0);
  // A single recorded load shows that scene 1 was dropped, not loaded and then replaced.
  ASSERT_EQ(engine.scene_loads().size(), 1u);
  EXPECT_EQ(engine.scene_loads()[0].frame, 1);
}

TEST_F(EngineTest, LoadingReplacesTheSceneButKeepsSurvivors) {
  engine.load_scene("first");
  engine.run_frame(0.01);
  GameObject& keeper = engine.create_object("keeper");
  engine.dont_destroy_on_load(keeper);
  // The Ref doubles as a liveness check: it turns false once its object is destroyed, which a raw
  // pointer could not show after the scene change.
  Ref<GameObject> a = engine.find("A");
  ASSERT_TRUE(a);
  engine.load_scene(1);
  engine.run_frame(0.01);
  EXPECT_FALSE(a);
  // The old scene's Recorder must be told of its destruction, and told once.
  EXPECT_EQ(lines_of("first:on_destroy").size(), 1u);
  EXPECT_NE(engine.find("keeper"), nullptr);
  EXPECT_NE(engine.find("B"), nullptr);
  EXPECT_EQ(engine.scene_build_index(), 1);
}

TEST_F(EngineTest, TemplateInstancesInAScene) {
  engine.load_scene("second");
  engine.run_frame(0.01);
  GameObject* kit = engine.find("Kit");
  ASSERT_NE(kit, nullptr);
  EXPECT_EQ(kit->transform().position(), Vec3(1, 2, 3));
  ASSERT_NE(engine.find("Kit/Part"), nullptr);
  EXPECT_EQ(engine.find("Kit/Part")->require_component<Recorder>().label, "part");
  EXPECT_EQ(engine.find("KitTemplate"), nullptr);  // the template itself is no scene object
  // Loading again reuses the template read before.
  engine.load_scene("second");
  engine.run_frame(0.01);
  EXPECT_NE(engine.find("Kit/Part"), nullptr);
  // The count is taken after the second load. Recorders of the replaced instances, or those inside
  // the cached template, would push it above three.
  EXPECT_EQ(engine.find_objects_of_type<Recorder>().size(), 3u);
}

TEST_F(EngineTest, SetEntriesSwitchComponentsAndObjectsOfACopy) {
  // An entry without a path addresses the copy's root, and one with a path addresses that child.
  // Without a type, "active" switches the object itself; with a type, "enabled" and "fields" go to
  // that component. Two entries may share a path, as the two for Part do.
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "set", "templates": [
      {"id": "t", "name": "T", "components": [{"type": "Recorder"}], "children": [{"name": "Part", "components": [{"type": "Recorder"}]}]}],
    "objects": [{"id": "a", "template": "t", "name": "A", "set": [
      {"type": "Recorder", "enabled": false},
      {"path": "Part", "active": false},
      {"path": "Part", "type": "Recorder", "enabled": false, "fields": {"label": "off"}}]},
      {"id": "b", "template": "t", "name": "B"}]})"));
  engine.run_frame(0.01);
  EXPECT_FALSE(engine.find("A")->require_component<Recorder>().enabled());
  // Part is now inactive, so it is looked up with find_any.
  ASSERT_NE(engine.find_any("A/Part"), nullptr);
  EXPECT_FALSE(engine.find_any("A/Part")->active_self());
  EXPECT_FALSE(engine.find_any("A/Part")->require_component<Recorder>().enabled());
  EXPECT_EQ(engine.find_any("A/Part")->require_component<Recorder>().label, "off");
  EXPECT_TRUE(engine.find("B")->require_component<Recorder>().enabled());  // the template keeps its own
  // B comes from the same template after A was changed, so finding its Part shows that A's entries
  // touched only A's copy.
  EXPECT_NE(engine.find("B/Part"), nullptr);
}

TEST_F(EngineTest, ReferencesByIdResolveByFieldType) {
  // Object "a" names "b" before "b" is declared, so references have to be resolved once all
  // objects are known. "b/Tip" goes from an id down to a child by name.
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "refs", "objects": [
    {"id": "a", "name": "A", "components": [{"type": "Recorder", "fields": {
       "other": {"ref": "b"}, "peer": {"ref": "b"}, "points": [{"ref": "b/Tip"}, null]}}]},
    {"id": "b", "name": "B", "components": [{"type": "Recorder", "enabled": false}],
     "children": [{"name": "Tip", "position": [0, 1, 0]}]}]})"));
  auto& a = engine.find("A")->require_component<Recorder>();
  GameObject* b = engine.find("B");
  // The same reference gives a GameObject here and a Recorder in the next check: the field's type
  // decides what is taken from the object.
  EXPECT_EQ(a.other.get(), b);
  EXPECT_EQ(a.peer.get(), b->get_component<Recorder>());
  // A disabled component is still a valid target.
  EXPECT_FALSE(a.peer->enabled());
  // The null entry keeps its place as an empty reference instead of shortening the list.
  ASSERT_EQ(a.points.size(), 2u);
  EXPECT_EQ(a.points[0].get(), b->transform().find("Tip"));
  EXPECT_FALSE(a.points[1]);
}

TEST_F(EngineTest, ResourceFieldsResolveByNameAndCopyWithTemplates) {
  resources().add<TestClip>("bang", std::make_shared<TestClip>(TestClip{1.5f}));
  // "bang" was added directly and "made" can only come from this loader. Every other name gets
  // null, which the last part of the test relies on to make "nope" fail.
  resources().set_loader<TestClip>([](std::string_view name) {
    return name == "made" ? std::make_shared<TestClip>(TestClip{2}) : nullptr;
  });
  ASSERT_TRUE(engine.load_scene_text(R"({"scene": "res", "templates": [
      {"id": "t", "name": "T", "components": [{"type": "Recorder", "fields": {"clip": "made"}}]}],
    "objects": [{"id": "a", "name": "A", "components": [{"type": "Recorder", "fields": {"clip": "bang"}}]},
                {"id": "b", "template": "t", "name": "B"}]})"));
  EXPECT_FLOAT_EQ(engine.find("A")->require_component<Recorder>().clip->length, 1.5f);
  // B is a copy of the template, so the resource has to come along with both its name and its
  // content.
  const auto& copied = engine.find("B")->require_component<Recorder>().clip;
  EXPECT_EQ(copied.name(), "made");
  EXPECT_FLOAT_EQ(copied->length, 2.f);
  // An unknown resource fails the whole load, and the error names the object, the component type
  // and the field.
  EXPECT_FALSE(engine.load_scene_text(R"({"scene": "res2", "objects": [
      {"id": "o", "components": [{"type": "Recorder", "fields": {"clip": "nope"}}]}]})"));
  EXPECT_TRUE(engine.log().contains("object 'o', Recorder.clip: no resource named \"nope\""));
}

// One rejected scene text and the message it must give.
struct BadScene {
  const char* name;
  // Holds a string rather than a literal because the deep and the huge texts are built at run
  // time.
  std::string text;
  std::string error;  // a fragment of the one error line
};

// A chain of `depth` objects, each the only child of the one before.
std::string children_chain(int depth) {
  // Nesting is 2 + 2 * depth: two levels for the outer object and its list, then two for each
  // child and its own list. Depth 31 gives exactly 64 and depth 32 gives 66. The opening text and
  // each repeated piece are 27 characters long, so the brace that makes level 65 stands at 27 + 31
  // * 27 + 1 = 865, the column one of the cases expects.
  std::string text = R"({"scene": "s", "objects": [)";
  for (int i = 0; i < depth; ++i) text += R"({"name": "c", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

// A field value of arrays nested `depth` deep.
std::string nested_value(int depth) {
  // The brackets balance, so depth is the first thing wrong with the text. An array would also be
  // the wrong type for "label", but the expected error is the one about nesting.
  return R"({"scene": "s", "objects": [{"id": "o", "components": [{"type": "Recorder", "fields": {"label": )" +
         std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') + "}}]}]}";
}

class BadScenes : public EngineTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadScenes, GiveOneErrorAndLoadNothing) {
  // A good scene runs first, so the test can check that a failed load leaves it in place.
  engine.load_scene("first");
  engine.run_frame(0.01);
  const BadScene& c = GetParam();
  EXPECT_FALSE(engine.load_scene_text(c.text, "bad.json"));
  // One bad scene gives one error line, however many objects it holds.
  EXPECT_EQ(engine.log().count(LogLevel::Error), 1);
  EXPECT_TRUE(engine.log().contains(c.error)) << engine.log().lines().back().text;
  // Keeps the line short even when the offending value is 100000 characters long or nested 50000
  // deep.
  EXPECT_LT(engine.log().lines().back().text.size(), 400u);
  EXPECT_TRUE(engine.log().contains("bad.json"));
  EXPECT_EQ(engine.scene_name(), "first");
  // The first scene has one root object. A second one would be left over from the rejected text.
  EXPECT_EQ(engine.root_objects().size(), 1u);  // nothing half-way, the old scene stays
  // The dangling case labels its Recorder "x". A line with that prefix would mean the component
  // had come to life before its bad reference was found.
  EXPECT_TRUE(lines_of("x:").empty());
}

// Each fragment pins what the message must tell: the object, the field, the place in the text or
// the value found. In the huge case, 100000 characters and two quotes make 100002 bytes, and the
// excerpt holds the opening quote and 79 characters. In the newline case, the JSON escape becomes
// a real line break when read and must be escaped again in the log. Case names become test names,
// so they must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScenes,
    ::testing::Values(
        BadScene{"malformed", R"({"scene": "s", "objects": [)", "malformed JSON"},
        BadScene{"unknown_component",
                 R"({"scene": "s", "objects": [{"id": "ok", "components": [{"type": "Recorder"}]},
                    {"id": "o", "components": [{"type": "NoSuchType"}]}]})",
                 "object 'o': unknown component type \"NoSuchType\""},
        BadScene{"unknown_field", R"({"scene": "s", "objects": [{"id": "o", "components": [
                    {"type": "Recorder", "fields": {"nope": 1}}]}]})",
                 "object 'o', Recorder.nope: unknown field"},
        BadScene{"wrong_type", R"({"scene": "s", "objects": [{"id": "o", "components": [
                    {"type": "Recorder", "fields": {"counter": "three"}}]}]})",
                 "object 'o', Recorder.counter: expected an integer"},
        BadScene{"dangling", R"({"scene": "s", "objects": [{"id": "o", "components": [
                    {"type": "Recorder", "fields": {"label": "x", "other": {"ref": "ghost"}}}]}]})",
                 "object 'o', Recorder.other: dangling reference to 'ghost'"},
        BadScene{"wrong_ref_type", R"({"scene": "s", "objects": [{"id": "o", "components": [
                    {"type": "Recorder", "fields": {"peer": {"ref": "p"}}}]}, {"id": "p"}]})",
                 "'p' has no Recorder"},
        BadScene{"bad_vector", R"({"scene": "s", "objects": [{"id": "o", "position": [1, 2]}]})",
                 "object 'o', field 'position'"},
        BadScene{"duplicate_id", R"({"scene": "s", "objects": [{"id": "o"}, {"id": "o"}]})", "used twice"},
        BadScene{"no_template", R"({"scene": "s", "objects": [{"id": "o", "template": "none"}]})",
                 "no template 'none'"},
        BadScene{"include_outside", R"({"scene": "s", "include": ["../secret.json"]})",
                 "must be a path inside the scenes folder"},
        BadScene{"no_name", R"({"objects": []})", "\"scene\" must name the scene"},
        // Numbers beyond the double range, in the file itself and in an included one.
        BadScene{"number_overflow", R"({"scene": "s", "objects": [{"id": "o", "position": [1e999, 0, 0]}]})",
                 "bad.json: malformed JSON (line 1, column 57: number overflow parsing '1e999')"},
        BadScene{"number_overflow_in_include", R"({"scene": "s", "include": ["overflow.json"]})",
                 "bad.json: include \"overflow.json\": malformed JSON (line 1, column 47: number overflow parsing '1e999')"},
        BadScene{"number_beyond_float", R"({"scene": "s", "objects": [{"id": "o", "position": [1e300, 0, 0]}]})",
                 "object 'o', field 'position': expected a number in float range, got 1e+300"},
        // Nesting that would exhaust the stack of the reader or of the error line.
        BadScene{"deep_children", children_chain(20000), "bad.json: malformed JSON (line 1, column 865: nested deeper than 64 levels)"},
        BadScene{"deep_value", nested_value(50000), "nested deeper than 64 levels"},
        BadScene{"nesting_just_beyond_the_limit", children_chain(32), "nested deeper than 64 levels"},
        // Type errors name the object and the field.
        BadScene{"name_not_a_string", R"({"scene": "s", "objects": [{"id": "o", "name": 5}]})",
                 "bad.json: object 'o', field 'name': expected a string, got 5"},
        BadScene{"id_not_a_string", R"({"scene": "s", "objects": [{"name": "n", "id": ["x"]}]})",
                 "bad.json: object 'n', field 'id': expected a non-empty string, got [\"x\"]"},
        BadScene{"set_path_not_a_string", R"({"scene": "s", "templates": [{"id": "t", "components": [{"type": "Recorder"}]}],
                    "objects": [{"id": "o", "template": "t", "set": [{"path": 1, "type": "Recorder", "fields": {}}]}]})",
                 "object 'o', field 'set': \"path\" must be a string, got 1"},
        // A huge value is quoted as a short excerpt with its length.
        BadScene{"huge_value", R"({"scene": "s", "objects": [{"id": "o", "components": [{"type": "Recorder", "fields": {"counter": ")" +
                                   std::string(100000, 'x') + R"("}}]}]})",
                 "Recorder.counter: expected an integer, got \"" + std::string(79, 'x') + "... (100002 bytes)"},
        // A newline in a quoted name cannot start a line of its own.
        BadScene{"newline_in_a_key", R"({"scene": "s", "objects": [{"id": "o", "na\nme": 1}]})",
                 "object 'o': unknown key \"na\\nme\""},
        BadScene{"set_enabled_without_type", R"({"scene": "s", "templates": [{"id": "t", "components": [{"type": "Recorder"}]}],
                    "objects": [{"id": "o", "template": "t", "set": [{"enabled": false}]}]})",
                 "object 'o', field 'set': \"fields\" and \"enabled\" need the component's \"type\""},
        BadScene{"set_nothing", R"({"scene": "s", "templates": [{"id": "t"}],
                    "objects": [{"id": "o", "template": "t", "set": [{"path": ""}]}]})",
                 "each entry needs \"fields\", \"enabled\" or \"active\""},
        BadScene{"set_unknown_key", R"({"scene": "s", "templates": [{"id": "t"}],
                    "objects": [{"id": "o", "template": "t", "set": [{"active": true, "visible": true}]}]})",
                 "object 'o', field 'set': unknown key \"visible\""}),
    [](const auto& info) { return info.param.name; });

TEST_F(EngineTest, NestingUpToTheLimitLoads) {
  // Depth 31 is the last that fits: 2 + 2 * 31 = 64 levels. Together with the case of depth 32 in
  // the table it pins the limit from both sides.
  EXPECT_TRUE(engine.load_scene_text(children_chain(31), "deep.json"));
  EXPECT_EQ(engine.log().count(LogLevel::Error), 0);
  // The path walks down the chain, so the objects were really built and not just parsed.
  EXPECT_NE(engine.find("c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c/c"), nullptr);
}

TEST_F(EngineTest, ABrokenBuildListSceneKeepsTheCurrentOne) {
  engine.load_scene("first");
  engine.run_frame(0.01);
  // The request itself is accepted. The failure comes when the file is read at the end of the
  // frame, and the running scene must survive it.
  engine.load_scene("broken");
  engine.run_frame(0.01);
  EXPECT_EQ(engine.scene_name(), "first");
  EXPECT_TRUE(engine.log().contains("broken.json"));
  // A bad index is reported by the call itself, with no frame needed.
  engine.load_scene(99);
  EXPECT_TRUE(engine.log().contains("no scene with build index 99"));
}

TEST_F(EngineTest, TemplatesAreFoundByNameOnlyAmongThoseOfTheRunningScene) {
  // This variant loads before it returns, so the checks can follow without running a frame.
  ASSERT_TRUE(engine.load_scene_now("second"));
  const GameObject* kit = engine.find_template("KitTemplate");
  ASSERT_NE(kit, nullptr);
  EXPECT_TRUE(kit->is_template());
  EXPECT_EQ(engine.find_template("kit"), nullptr);  // an id, not a name
  EXPECT_EQ(engine.find_template("Kit"), nullptr);  // a scene object made from it
  EXPECT_EQ(engine.find_template("kit.json"), nullptr);
  ASSERT_TRUE(engine.load_scene_now("first"));
  EXPECT_EQ(engine.find_template("KitTemplate"), nullptr);  // still cached, but not this scene's
  ASSERT_TRUE(engine.load_scene_now("second"));
  // The same address as before shows that the cached template was used again and not read anew.
  EXPECT_EQ(engine.find_template("KitTemplate"), kit);
}

}  // namespace
}  // namespace eng::test
