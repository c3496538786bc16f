/*
 * Shows tests the URLs recorded in the current device state, and can empty that record.
 */
#include "engine/testing/UrlRecorder.h"

#include "engine/platform/DeviceState.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

const std::vector<std::string>& UrlRecorder::opened() const {
  // Lets opened() return a valid reference even without a device state.
  static const std::vector<std::string> none;
  auto* s = detail::deviceState("UrlRecorder");
  return s ? s->openedUrls : none;
}

void UrlRecorder::clear() {
  if (auto* s = detail::deviceState("UrlRecorder")) s->openedUrls.clear();
}

UrlRecorder& Fixture::urls() {
  static UrlRecorder recorder;  // a view of the current engine's record
  return recorder;
}

}  // namespace engine::testing
