// What the store tells the screen: the free memory after a change, and a change
// the pool could not hold. The menu area implements it; the store knows only
// this interface.
#pragma once



namespace quillora {

struct Editor;

class StoreReports {
 public:
  virtual ~StoreReports() = default;
  // The pool's free bytes changed.
  virtual void free_memory_changed(Editor& ed) = 0;
  // A change failed for want of memory: the user reads `message` and
  // presses a key.
  virtual void out_of_memory(Editor& ed, const char* message) = 0;
};

}  // namespace quillora
