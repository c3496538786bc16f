#pragma once
// What the window's minimise, restore and focus changes mean to the app: leaving queues
// focus(false) then pause(true), returning pause(false) then focus(true); focus changes while
// minimised are the minimise's own and add nothing.
namespace engine {

class WindowState {
 public:
  void minimised();
  void restored();
  void focusLost();
  void focusGained();
  bool isMinimised() const { return minimised_; }

 private:
  bool minimised_ = false;
};

}  // namespace engine
