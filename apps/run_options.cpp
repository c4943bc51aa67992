/*
 * Turns the command line into a RunOptions, or into a message and an exit code. Validators check
 * single values while CLI11 parses, and rules that span several options are tested afterwards, so
 * the caller gets options only when both stages pass. default_data_dir stands apart and supplies
 * the folder run_game uses when no data folder was given.
 */
#include "run_options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

namespace sniper {

namespace {

// One short message for a value that is not a whole number of at least 0.
const CLI::Validator kWholeNumber(
    [](std::string& text) -> std::string {
      // An empty result accepts the value. Only digits pass, so "-1", "+5", "1.5" and an empty
      // text are refused; whether the number fits is left to the conversion into the option's
      // type.
      bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
      return digits ? "" : "expected a whole number of 0 or more, got \"" + text + "\"";
    },
    "WHOLE");

// The same for a count of at least 1.
const CLI::Validator kCount(
    [](std::string& text) -> std::string {
      // Builds on the check above and then asks for one digit other than zero: "000" is refused,
      // "010" passes.
      bool positive = kWholeNumber(text).empty() && text.find_first_not_of('0') != std::string::npos;
      return positive ? "" : "expected a whole number of 1 or more, got \"" + text + "\"";
    },
    "COUNT");

const CLI::Validator kPositiveSeconds(
    [](std::string& text) -> std::string {
      // stod stops at the first character it can't use, so the used length exposes trailing text:
      // "0.5s" uses 3 of 4 characters and fails. Text with no number, or one out of range, throws
      // and falls through to the message. The range test also refuses infinity and NaN.
      try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size() && v > 0 && v < 1e6) return "";
      } catch (const std::exception&) {
      }
      return "expected a positive number of seconds, got \"" + text + "\"";
    },
    "SECONDS");

}  // namespace

ParseResult parse_run_options(int argc, char** argv) {
  // The options below are bound to these members by reference, so o must stay in place until
  // parsing ends and is moved out only in the last return. An option that is not given leaves its
  // member's default untouched.
  RunOptions o;
  CLI::App app{"The sniper game: plays in a window, or headless for tests and scripts."};
  app.add_flag("--headless", o.headless, "no window, no GL, no audio device; frames driven by --dt");
  app.add_flag("--verbose", o.verbose, "also print info lines of the log to standard output");
  app.add_flag("--touch", o.touch, "run as the phone build on a touch screen (touch input controller)");
  app.add_option("--program", o.program, "which program runs")->check(CLI::IsMember({"sniper", "snake", "avatar"}));
  app.add_option("--clock", o.clock, "the game's local clock starts at this \"yyyy-MM-dd HH:mm:ss\"");
  app.add_option("--data-dir", o.data_dir, "the app's writable data folder");
  app.add_option("--shipped-dir", o.shipped_dir, "the read-only data shipped with the app (default: the source tree's shipped/)");
  auto* build = app.add_option("--build", o.build, "start in this build index")->check(kWholeNumber);
  auto* scene = app.add_option("--scene", o.scene, "start in this scene of the build list");
  auto* file = app.add_option("--scene-file", o.scene_file, "start in a scene read from this file");
  // Each of the three pairs is excluded once, so at most one way of choosing the start scene can
  // be given.
  build->excludes(scene)->excludes(file);
  scene->excludes(file);
  app.add_option("--as-build", o.as_build, "the loaded scene counts as this build index")->check(kWholeNumber);
  app.add_option("--frames", o.frames, "run this many frames, then quit")->check(kWholeNumber);
  app.add_option("--dt", o.dt, "real seconds per headless frame")->check(kPositiveSeconds);
  app.add_option("--width", o.width, "screen width in pixels")->check(CLI::Range(1, 16384));
  app.add_option("--height", o.height, "screen height in pixels")->check(CLI::Range(1, 16384));
  app.add_option("--seed", o.seed, "seed of the engine's random generator")->check(kWholeNumber);
  // The file's existence is checked while parsing, so a mistyped path ends the run before a window
  // or an engine is created.
  app.add_option("--input", o.input, "an input script")->check(CLI::ExistingFile);
  app.add_option("--store", o.store, "the settings store file (\":memory:\" keeps nothing)");
  app.add_option("--report", o.report, "write the JSON report here when the run ends");
  app.add_option("--hash-every", o.hash_every, "report the state hash every this many frames")
      ->check(kCount);
  app.add_option("--watch", o.watch, "report this object's state at the end (repeatable)");
  app.add_option("--screenshot", o.screenshot, "in a window: save the last frame as PNG");
  app.add_option("--ads", o.ads, "what the stand-in ad and video services answer")
      ->check(CLI::IsMember({"none", "ready", "skipped", "failed"}));
  // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help would be
  // reported as an error with exit code 2.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, app.help(), 0};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, std::string("sniper: ") + e.what(), 2};
  }
  // start_scene passes the index on only when loading a named scene or a scene file, so by itself
  // the option would have no effect.
  if (o.as_build && o.scene.empty() && o.scene_file.empty())
    return {std::nullopt, "sniper: --as-build needs --scene or --scene-file", 2};
  if (!o.screenshot.empty() && o.headless)
    return {std::nullopt, "sniper: --screenshot needs a window, not --headless", 2};
  if (!o.screenshot.empty() && !o.frames)
    return {std::nullopt, "sniper: --screenshot needs --frames (the last frame is saved)", 2};
  return {std::move(o), "", 0};
}

// A variable that is set but empty counts as unset. The last resort is a relative path, so the
// folder then depends on the working directory.
std::string default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/sniper";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/sniper";
  return ".sniper-data";
}

}  // namespace sniper
