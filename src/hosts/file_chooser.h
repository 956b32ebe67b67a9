#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace folio {

// What the desktop's file chooser is asked for.
struct FileChooserRequest {
  std::string title;          // the dialog's title
  bool folders = false;       // a folder rather than a file
  std::string parent_window;  // the window it belongs to ("x11:1a00004"); empty: none
};

// How the desktop's file chooser ended.
struct FileChooserAnswer {
  enum class Outcome {
    kChosen,     // the reader chose `path`
    kCancelled,  // the reader closed it, or chose nothing folio can open (`why` says)
    kNone,       // there is no chooser to be had (`why` says): ask for a typed path instead
  };
  Outcome outcome = Outcome::kNone;
  std::filesystem::path path;
  std::string why;
};

// Told once how the chooser ended, on the chooser's own thread.
using FileChooserAnswered = std::function<void(FileChooserAnswer answer)>;

// The desktop's file chooser, open while this lives: destroyed before it
// has answered, it closes the dialog and tells nothing.
class FileChooser {
 public:
  virtual ~FileChooser() = default;
};

// Opens the desktop's file chooser for `request`; what it ends with is told
// to `answered` (kNone when there is no chooser).
using FileChooserStarter = std::function<std::unique_ptr<FileChooser>(
    const FileChooserRequest& request, FileChooserAnswered answered)>;

}  // namespace folio
