#pragma once
// DownloadBehaviour: when its object starts, asks the cloud store for one stage picture, saved
// into the stage-picture folder of the app's data folder.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class DownloadBehaviour : public engine::Behaviour {
 public:
  std::string imageId;

 protected:
  void start() override;

 private:
  engine::Routine download();
};

}  // namespace game
