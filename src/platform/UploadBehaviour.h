#pragma once
// A tool component: on start, uploads every file lying directly in folderPath to the cloud store,
// one at a time, each waiting for its upload to complete.
#include <string>

#include "engine/core/Object.h"

namespace game {

class UploadBehaviour : public engine::Behaviour {
 public:
  std::string folderPath;

  engine::Routine coroutineUpload();

 protected:
  void start() override;
};

}  // namespace game
