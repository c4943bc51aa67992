// Pointer dispatch to buttons, toggles and sliders, and their bound handlers.
#include <cmath>

#include "platform/internal/ui/ui_service.h"
#include "platform/ui/ui_probe.h"

namespace eng::test {
namespace {

// A canvas on an 800 x 600 screen with a probe and controls whose rectangles are given in pixels
// from the bottom left: {"rect": [x, y, w, h]} becomes a RectTransform anchored at the bottom left.
std::string ui_scene(const std::string& children, const std::string& canvas_fields = "{}") {
  // children is pasted between the array's brackets, so several controls are joined with commas.
  // The probe stands outside the canvas as the target of the handlers and is referred to by its
  // id.
  return R"({"scene": "ui", "objects": [{"id": "probe", "components": [{"type": "UiProbe"}]},
    {"id": "Canvas", "components": [{"type": "Canvas", "fields": )" + canvas_fields + R"(}], "children": [)" +
         children + "]}]}";
}

// rect goes unchanged into anchored_position, so callers pass "x, y". No size is written; the
// tests count on 100 x 100 pixels, so "100, 100" covers 100 to 200 on both axes. extra is placed
// before the components and has to end with a comma. components follows a comma after the Image,
// so it cannot be empty.
std::string control(const std::string& id, const std::string& rect, const std::string& components,
                    const std::string& extra = "") {
  return R"({"id": ")" + id + R"(", )" + extra + R"("components": [{"type": "RectTransform", "fields": {
    "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "anchored_position": [)" + rect + R"(]}},
    {"type": "Image"}, )" + components + "]}";
}

std::string button(const std::string& methods, const std::string& arguments = "[]") {
  std::string targets = "[";
  // Each method name has two quotes, so half the quotes is the number of methods, and each gets a
  // probe reference of its own: ["Pressed", "Pick"] has 4 quotes and yields 2 targets. A name
  // containing an escaped quote would upset the count.
  for (size_t i = 0, n = std::count(methods.begin(), methods.end(), '"') / 2; i < n; ++i)
    targets += std::string(i ? ", " : "") + R"({"ref": "probe"})";
  targets += "]";
  return R"({"type": "Button", "fields": {"on_click_targets": )" + targets + R"(, "on_click_methods": )" + methods +
         R"(, "on_click_arguments": )" + arguments + "}}";
}

// Loads a scene text for a test and reads back the errors it left. load runs one frame before it
// returns, so the tests start with a scene that has been through a frame; if loading fails, the
// last log line is shown as the reason.
struct UiControls : EngineTest {
  void load(const std::string& text) {
    ASSERT_TRUE(engine.load_scene_text(text)) << engine.log().lines().back().text;
    engine.run_frame(0.02);
  }
  std::vector<std::string> errors() {
    std::vector<std::string> out;
    for (const auto& l : engine.log().lines())
      if (l.level == LogLevel::Error) out.push_back(l.text);
    return out;
  }
};

TEST_F(UiControls, AClickRunsTheBoundHandlersWithTheirArguments) {
  // Targets, methods and arguments are matched by position. Pressed gets an empty argument, and
  // "7" is turned into the parameter of Pick.
  load(ui_scene(control("Ok", "100, 100", button(R"(["Pressed", "Pick"])", R"(["", "7"])"))));
  mouse_frame(engine, {150, 150}, true);
  EXPECT_TRUE(trace().empty()) << "a press alone is no click";
  mouse_frame(engine, {150, 150}, false);
  EXPECT_EQ(trace(), (std::vector<std::string>{"pressed", "pick 7"}));
}

TEST_F(UiControls, AReleaseAwayFromThePressedButtonIsNoClick) {
  load(ui_scene(control("Ok", "100, 100", button(R"(["Pressed"])"))));
  mouse_frame(engine, {150, 150}, true);
  // The button ends at 200 on both axes, so the release at 500 is over empty canvas.
  mouse_frame(engine, {500, 500}, false);
  EXPECT_TRUE(trace().empty());
}

TEST_F(UiControls, AScriptedClickByPathRunsTheHandlerInTheUiPhase) {
  load(ui_scene(control("Ok", "100, 100", button(R"(["Pressed"])"))));
  // The starting value differs from the expected Clicked, so the check fails if the posted action
  // does not run. The action holds a reference to result and runs inside run_frame, while result
  // is still alive.
  ClickResult result = ClickResult::NoObject;
  engine.post_ui_action([&] { result = Ui::click("Canvas/Ok"); });
  engine.run_frame(0.02);
  EXPECT_EQ(result, ClickResult::Clicked);
  EXPECT_EQ(trace(), (std::vector<std::string>{"pressed"}));
  // The two refusals differ: no object at the path, or an object, like the probe, that has no
  // control to click.
  EXPECT_EQ(ui_service().click("Canvas/Nothing"), ClickResult::NoObject);
  EXPECT_EQ(ui_service().click("probe"), ClickResult::NoControl);
}

TEST_F(UiControls, TheTopButtonTakesAClickOnOverlappingButtons) {
  // Later siblings are over earlier ones; a canvas of a higher sort order is over both.
  load(ui_scene(control("Under", "100, 100", button(R"(["Pressed"])")) + ", " +
                control("Over", "120, 120", button(R"(["Pick"])", R"(["1"])"))));
  // Under covers 100 to 200 and Over 120 to 220, so 150 lies on both and 110 on Under alone.
  mouse_click(engine, {150, 150});
  EXPECT_EQ(trace(), (std::vector<std::string>{"pick 1"}));
  // The trace keeps growing across clicks, so it is emptied before the second one to compare that
  // click alone.
  trace().clear();
  mouse_click(engine, {110, 110});  // only Under is there
  EXPECT_EQ(trace(), (std::vector<std::string>{"pressed"}));

}

TEST_F(UiControls, AHigherSortOrderCanvasIsHitFirst) {
  // Front comes first in the scene, so by order alone Back would be on top. The click reaches
  // Front because of its sort order of 2, and its argument "2" tells which of the two buttons ran.
  load(R"({"scene": "ui", "objects": [{"id": "probe", "components": [{"type": "UiProbe"}]},
    {"id": "Front", "components": [{"type": "Canvas", "fields": {"sort_order": 2}}], "children": [)" +
       control("A", "100, 100", button(R"(["Pick"])", R"(["2"])")) + R"(]},
    {"id": "Back", "components": [{"type": "Canvas", "fields": {"sort_order": 1}}], "children": [)" +
       control("B", "100, 100", button(R"(["Pick"])", R"(["1"])")) + "]}]}");
  mouse_click(engine, {150, 150});
  EXPECT_EQ(trace(), (std::vector<std::string>{"pick 2"}));
}

TEST_F(UiControls, DisabledInactiveAndNonInteractableButtonsGetNothing) {
  // change is a plain function pointer, so the lambdas in the table cannot capture anything; they
  // get the upper button's object as a parameter.
  struct Case {
    const char* name;
    void (*change)(GameObject& over);
    std::vector<std::string> expected;  // what a click on both buttons' overlap runs
  };
  const Case cases[] = {
      // An inactive button is not there: the one under it is hit.
      {"inactive", [](GameObject& o) { o.set_active(false); }, {"pressed"}},
      // A button that is not interactable still covers the one under it.
      {"not interactable", [](GameObject& o) { o.get_component<Button>()->interactable = false; }, {}},
      // A disabled button's image covers the one under it, and has no control that takes pointers.
      {"disabled", [](GameObject& o) { o.get_component<Button>()->set_enabled(false); }, {}},
  };
  for (const Case& c : cases) {
    // The scene is loaded anew for each case, so a change made in one does not reach the next, and
    // the trace is emptied so that a line from an earlier click is not counted.
    trace().clear();
    load(ui_scene(control("Under", "100, 100", button(R"(["Pressed"])")) + ", " +
                  control("Over", "100, 100", button(R"(["Pick"])", R"(["1"])"))));
    c.change(*engine.find_any("Canvas/Over"));
    mouse_click(engine, {150, 150});
    EXPECT_EQ(trace(), c.expected) << c.name;
    // The lookup may find nothing after the change, as with an inactive object. Where it does find
    // the button, a scripted click must be refused just as the pointer click was.
    if (engine.find("Canvas/Over")) {
      EXPECT_NE(ui_service().click("Canvas/Over"), ClickResult::Clicked) << c.name;
    }
  }
}

TEST_F(UiControls, AFaultInAHandlerEndsThatHandlerOnly) {
  load(ui_scene(control("Ok", "100, 100", button(R"(["Fail", "Pressed"])"))));
  mouse_click(engine, {150, 150});
  // Fail writes its line before it breaks, and Pressed, bound after it, still runs. The fault
  // becomes a single error line that names the component, the object, the event and the method.
  EXPECT_EQ(trace(), (std::vector<std::string>{"fail", "pressed"}));
  ASSERT_EQ(errors().size(), 1u);
  EXPECT_EQ(errors()[0], "UiProbe on 'probe' in on_click Fail: handler broke");
}

TEST_F(UiControls, AnUnknownBoundMethodIsAnErrorLine) {
  load(ui_scene(control("Ok", "100, 100", button(R"(["Vanish", "Pick"])", R"(["", "seven"])"))));
  // Both errors are there right after loading, before a click. Vanish is no method of the probe,
  // and "seven" cannot be read as the parameter of Pick. Neither binding is kept, so the click
  // below runs nothing.
  ASSERT_EQ(errors().size(), 2u);
  EXPECT_NE(errors()[0].find("'probe' has no method \"Vanish\""), std::string::npos) << errors()[0];
  EXPECT_NE(errors()[1].find("\"seven\" does not read as the parameter of UiProbe.Pick"), std::string::npos)
      << errors()[1];
  mouse_click(engine, {150, 150});
  EXPECT_TRUE(trace().empty());
}

TEST_F(UiControls, CodeListenersRunAfterTheSceneBindings) {
  load(ui_scene(control("Ok", "100, 100", button(R"(["Pressed"])"))));
  auto& b = *engine.find("Canvas/Ok")->get_component<Button>();
  b.on_click.add_listener([] { trace().push_back("lambda"); });
  // A listener can also be bound by method name, with its argument as text; the result tells
  // whether the method was found, so "Nope" gives false.
  EXPECT_TRUE(b.on_click.add_listener(*engine.find("probe")->get_component<UiProbe>(), "Pick", "3"));
  EXPECT_FALSE(b.on_click.add_listener(*engine.find("probe")->get_component<UiProbe>(), "Nope"));
  mouse_click(engine, {150, 150});
  // The method bound by name runs before the lambda although the lambda was added first, so the
  // order of the add_listener calls does not decide between the two kinds.
  EXPECT_EQ(trace(), (std::vector<std::string>{"pressed", "pick 3", "lambda"}));
}

// on is pasted as a JSON literal, so it has to be true or false without quotes. The group refers
// to Canvas, which must therefore carry a ToggleGroup; ui_scene does not add one.
std::string toggle(const std::string& on) {
  return R"({"type": "Toggle", "fields": {"is_on": )" + on + R"(, "group": {"ref": "Canvas"},
    "on_value_changed_targets": [{"ref": "probe"}], "on_value_changed_methods": ["Toggled"]}})";
}

TEST_F(UiControls, TogglesInAGroupRunTheirHandlersWithTheirNewValues) {
  // The canvas text is left open at its children, and the load call closes it after the two
  // toggles.
  const std::string canvas = R"({"scene": "ui", "objects": [{"id": "probe", "components": [{"type": "UiProbe"}]},
    {"id": "Canvas", "components": [{"type": "Canvas"}, {"type": "ToggleGroup"}], "children": [)";
  load(canvas + control("Blue", "0, 0", toggle("true")) + ", " + control("Yellow", "200, 0", toggle("false")) + "]}]}");
  auto& blue = *engine.find("Canvas/Blue")->get_component<Toggle>();
  auto& yellow = *engine.find("Canvas/Yellow")->get_component<Toggle>();
  mouse_click(engine, {250, 50});
  // Turning Yellow on makes the group turn Blue off, and the handler of the one going off runs
  // first.
  EXPECT_EQ(trace(), (std::vector<std::string>{"toggled off", "toggled on"}));
  EXPECT_FALSE(blue.is_on());
  EXPECT_TRUE(yellow.is_on());
  trace().clear();
  // A second click would turn a toggle without a group off. Here it changes nothing, so no handler
  // runs either.
  mouse_click(engine, {250, 50});  // the group keeps its one toggle on
  EXPECT_TRUE(trace().empty());
  EXPECT_TRUE(yellow.is_on());
}

TEST_F(UiControls, AButtonMovedByItsTransformIsHitWhereItIsDrawn) {
  // The position of 300 is added to the layout, which moves the button from 100..200 to 400..500
  // in x. The first click therefore misses, and the second, at 450, hits.
  load(ui_scene(control("Ok", "100, 100", button(R"(["Pressed"])"), R"("position": [300, 0, 0], )")));
  mouse_click(engine, {150, 150});  // where its layout alone puts it
  EXPECT_TRUE(trace().empty());
  mouse_click(engine, {450, 150});
  EXPECT_EQ(trace(), (std::vector<std::string>{"pressed"}));
}

TEST_F(UiControls, AToggleShowsItsMarkWhileOn) {
  // Builds a toggle with its mark as a child. Both marks have the name "Mark", so paths such as
  // Canvas/Blue/Mark work, but their ids carry the toggle's id as a prefix to stay distinct. The
  // graphic field names the mark by a path that starts at the toggle's id.
  auto marked = [](const char* id, const char* rect, const char* on) {
    return R"({"id": ")" + std::string(id) + R"(", "components": [{"type": "RectTransform", "fields": {
      "anchor_min": [0, 0], "anchor_max": [0, 0], "pivot": [0, 0], "anchored_position": [)" + rect + R"(]}},
      {"type": "Image"}, {"type": "Toggle", "fields": {"is_on": )" + on + R"(, "group": {"ref": "Canvas"},
      "graphic": {"ref": ")" + id + R"(/Mark"}}}], "children": [{"id": ")" + id + R"(Mark", "name": "Mark",
      "components": [{"type": "Image"}]}]})";
  };
  load(R"({"scene": "ui", "objects": [{"id": "Canvas", "components": [{"type": "Canvas"}, {"type": "ToggleGroup"}],
    "children": [)" + marked("Blue", "0, 0", "true") + ", " + marked("Yellow", "200, 0", "false") + "]}]}");
  Image& blue = *engine.find("Canvas/Blue/Mark")->get_component<Image>();
  Image& yellow = *engine.find("Canvas/Yellow/Mark")->get_component<Image>();
  EXPECT_TRUE(blue.enabled());
  EXPECT_FALSE(yellow.enabled()) << "a toggle that enters off hides its mark";
  // The click falls on Yellow, which spans 200 to 300. Blue goes off through the group, and its
  // mark has to follow although it was not clicked itself.
  mouse_click(engine, {250, 50});
  EXPECT_FALSE(blue.enabled());
  EXPECT_TRUE(yellow.enabled());
  // The mark follows this setter as well, so the picture agrees with the state however it was
  // changed.
  engine.find("Canvas/Blue")->get_component<Toggle>()->set_is_on_silently(true);
  EXPECT_TRUE(blue.enabled());
}

TEST_F(UiControls, ASliderIsClampedToItsRangeAndDraggedByATouch) {
  load(ui_scene(control("Zoom", "100, 100", R"({"type": "Slider", "fields": {"min_value": 0, "max_value": 10,
    "value": 25, "on_value_changed_targets": [{"ref": "probe"}], "on_value_changed_methods": ["Slid"]}})",
                        "")));
  auto& slider = *engine.find("Canvas/Zoom")->get_component<Slider>();
  EXPECT_EQ(slider.value(), 10) << "a scene value above the range";
  // Clamping 25 to 10 at load ran no handler. Of the calls below, two report: -3 takes the value
  // from 10 to 0, and 3.4 is rounded to 3. After NaN the value is still 0, so nothing is reported.
  slider.set_value(-3);
  EXPECT_EQ(slider.value(), 0);
  slider.set_value(NAN);
  EXPECT_EQ(slider.value(), 0);
  slider.set_whole_numbers(true);
  slider.set_value(3.4f);
  EXPECT_EQ(slider.value(), 3);
  slider.set_value(3.2f);  // still 3: no change, no handler
  EXPECT_EQ(trace(), (std::vector<std::string>{"slid 0.000000", "slid 3.000000"}));

  trace().clear();
  // Whole numbers have to be off again, or the quarter position could not read as 2.5.
  slider.set_whole_numbers(false);
  // The slider is 100 px wide from x = 100: a touch at 125 is a quarter, moved to 250 past the end.
  engine.input().add_touch(1, TouchPhase::Began, {125, 150});
  engine.run_frame(0.02);
  engine.input().add_touch(1, TouchPhase::Moved, {250, 150});
  engine.run_frame(0.02);
  // (125 - 100) / 100 of the range 0 to 10 is 2.5. At 250 the share would be 1.5, which is held at
  // the end of the range, so the handler gets 10. The drag goes on although the touch has left the
  // slider.
  EXPECT_EQ(trace(), (std::vector<std::string>{"slid 2.500000", "slid 10.000000"}));
}

TEST_F(UiControls, AFillAmountIsClampedToZeroToOne) {
  load(ui_scene(R"({"id": "Bar", "components": [{"type": "Image", "fields": {"fill_amount": 1.5}}]})"));
  auto& image = *engine.find("Canvas/Bar")->get_component<Image>();
  // The limit applies to a value from the scene as well: 1.5 has become 1 before the setter is
  // called.
  EXPECT_EQ(image.fill_amount(), 1);
  const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-0.2f, 0}, {NAN, 0}};
  for (auto [set, read] : cases) {
    image.set_fill_amount(set);
    EXPECT_EQ(image.fill_amount(), read) << set;
  }
}

TEST_F(UiControls, TextsOfTheWorldKeepChineseAndSkipInactiveObjects) {
  load(ui_scene(R"({"id": "Title", "components": [{"type": "Text", "fields": {"text": "选择水平"}}]},
    {"id": "Hidden", "active": false, "components": [{"type": "Text", "fields": {"text": "x"}}]})"));
  // Each entry pairs the object's path from its root with its text. Hidden is inactive, so its "x"
  // is missing from the list.
  EXPECT_EQ(Ui::texts(), (std::vector<std::pair<std::string, std::string>>{{"Canvas/Title", "选择水平"}}));
}

}  // namespace
}  // namespace eng::test

namespace eng::test {
namespace {

TEST_F(UiControls, AScrollViewDragsItsContentAndHoldsItInsideTheViewport) {
  // A 100 x 100 viewport at (100, 100) with content 100 x 300 anchored to its top.
  load(ui_scene(control("View", "100, 100", R"({"type": "ScrollRect", "fields": {"content": {"ref": "List"},
    "horizontal": false}})", R"("children": [{"id": "List", "components": [{"type": "RectTransform", "fields": {
    "anchor_min": [0, 1], "anchor_max": [0, 1], "pivot": [0, 1], "size_delta": [100, 300]}}]}], )")));
  auto& view = *engine.find("Canvas/View")->get_component<ScrollRect>();
  // Position 1 is the top of the content and 0 its bottom. Content of 300 in a viewport of 100
  // leaves 200 to scroll, which is the divisor for the drags below.
  EXPECT_FLOAT_EQ(view.normalized_position().y, 1) << "the content's top is shown";
  engine.input().add_touch(1, TouchPhase::Began, {150, 150});
  engine.run_frame(0.02);
  engine.input().add_touch(1, TouchPhase::Moved, {190, 250});  // up by 100 of a range of 200
  engine.run_frame(0.02);
  // Dragging up by 100 of 200 takes the position from 1 to 0.5. The touch also moved 40 to the
  // right, but horizontal scrolling is off, so x stays 0.
  EXPECT_FLOAT_EQ(view.normalized_position().y, 0.5f);
  EXPECT_EQ(view.normalized_position().x, 0);
  engine.input().add_touch(1, TouchPhase::Moved, {190, 650});  // far past the bottom of the content
  engine.run_frame(0.02);
  EXPECT_FLOAT_EQ(view.normalized_position().y, 0);
  view.set_normalized_position({0, 0.25f});
  // A quarter of the range puts the content's bottom 50 below the viewport's, at 100 - 50 = 50,
  // and its top 300 higher, at 350.
  EXPECT_FLOAT_EQ(engine.find("Canvas/View/List")->get_component<RectTransform>()->rect().y_max(), 350);
}

}  // namespace
}  // namespace eng::test
