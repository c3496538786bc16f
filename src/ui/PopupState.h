#pragma once
// The state events a popup raises over its life.
#include <cstdint>
#include <string_view>

namespace game {

enum class PopupState : std::int32_t { None = 0, PreOpen = 1, Opened = 2, PreClose = 3, Closed = 4 };

constexpr std::string_view popupStateName(PopupState s) {
  switch (s) {
    case PopupState::None: return "None";
    case PopupState::PreOpen: return "PreOpen";
    case PopupState::Opened: return "Opened";
    case PopupState::PreClose: return "PreClose";
    case PopupState::Closed: return "Closed";
  }
  return "None";
}

}  // namespace game
