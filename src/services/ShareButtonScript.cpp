/*
 * Runs a share as a routine: the button starts it, it waits for the frame to end, and share_frame
 * then does the capture, encoding, writing and hand-over without a further wait. isProcessing
 * links the press and the routine, and is cleared once share_frame returns. Failures come back as
 * text and end in one log line.
 */
#include "services/ShareButtonScript.h"

#include <filesystem>
#include <system_error>

#include "platform/engine.h"
#include "platform/reflect.h"
#include "platform/screen_capture.h"
#include "platform/share_intent.h"
#include "services/ScreenshotFile.h"

void ShareButtonScript::ButtonShare() {
  if (!isProcessing) start_routine<&ShareButtonScript::ShareScreenshot>();
}

eng::Routine ShareButtonScript::ShareScreenshot() {
  isProcessing = true;
  co_await eng::EndOfFrame{};
  // A failed step ends this share only: the button works again at the next press.
  if (std::optional<std::string> error = share_frame())
    eng::log_error("ShareButtonScript", "screenshot share failed " + *error);
  // Reached after a failure too, because share_frame turns standard exceptions into returned text;
  // a flag left set would block later presses.
  isProcessing = false;
}

std::optional<std::string> ShareButtonScript::share_frame() {
  try {
    const eng::RgbImage image = eng::capture_screen();
    std::string error;
    const std::vector<uint8_t> png = eng::encode_png(image, error);
    // An empty buffer is the encoder's sign of failure, with the reason in error.
    if (png.empty()) return "encoding the PNG: " + error;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::absolute(screenshot_path(), ec);
    if (ec) return "building the path: " + ec.message();
    error = write_replacing(file, png);
    if (!error.empty()) return "writing the file: " + error;
    eng::Intent intent;
    intent.setAction(eng::IntentAction::Send)
        .putExtra(eng::IntentExtra::Stream, "file://" + file.string())
        .setType("text/plain")
        .putExtra(eng::IntentExtra::Text, message)
        .putExtra(eng::IntentExtra::Subject, "SUBJECT")
        .setType("image/jpeg");
    eng::start_activity(intent);
  } catch (const std::exception& e) {
    return std::string("capturing or sharing: ") + e.what();
  }
  return std::nullopt;
}

ENG_REGISTER_TYPE(ShareButtonScript, eng::Behaviour) {
  ENG_FIELD(isProcessing);
  ENG_FIELD(message);
  ENG_METHOD(ButtonShare);
  ENG_METHOD(ShareScreenshot);
  register_snake_copies(type);
}
