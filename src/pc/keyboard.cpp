#include "pc/keyboard.h"

#include <utility>

#include "pc/book_file_changed.h"
#include "pc/runtime_error.h"
#include "pc/shots.h"

namespace folio {

Keyboard::Keyboard(Host& host, const Display& display, std::deque<Key> script, ShotWriter* shots)
    : host_(host), display_(display), script_(std::move(script)), shots_(shots) {}

uint8_t Keyboard::ReadKey() {
  if (pending_) {
    const uint8_t scan = *pending_;
    pending_.reset();
    return scan;
  }
  Key key;
  if (!script_.empty()) {
    key = script_.front();
    script_.pop_front();
    ++keys_read_;
    // The shot shows the screen as it was when the key was asked for.
    if (shots_ != nullptr) shots_->WriteKeyShot(keys_read_, display_);
  } else if (host_.HasKeyboard()) {
    key = WaitHostKey();
  } else {
    if (shots_ != nullptr) shots_->WriteFinalShot(display_);
    throw KeyScriptEnded();
  }
  if (key.ctrl_break) throw CtrlBreakExit();
  if (key.length == 2) pending_ = key.bytes[1];
  return key.bytes[0];
}

Keyboard::ChangeListener Keyboard::ListenForChanges(ChangeListener listener) {
  std::swap(listener, change_listener_);
  return listener;
}

Key Keyboard::WaitHostKey() {
  for (;;) {
    std::string changed;
    try {
      return host_.WaitKey(display_);
    } catch (const BookFileChanged& change) {
      changed = change.Name();
    }
    // Outside the handler: repainting may wait, and end the run, in turn.
    if (change_listener_) change_listener_(changed);
  }
}

}  // namespace folio
