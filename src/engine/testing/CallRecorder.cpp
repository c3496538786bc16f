/*
 * Connects tests to the native bridge's call recorder and registers scripted classes there.
 */
#include "engine/testing/CallRecorder.h"

#include "engine/platform/NativeBridge.h"
#include "engine/testing/FakeNativeClass.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

native::CallRecorder& CallRecorder::recorder() { return *native::recorder(); }

FakeNativeClass& CallRecorder::fakeClass(std::string name) {
  auto cls = std::make_shared<FakeNativeClass>();
  // Taken before the move below empties cls; the object itself stays where it is.
  FakeNativeClass& ref = *cls;
  native::registerClass(std::move(name), std::move(cls));
  return ref;
}

CallRecorder& Fixture::native() {
  static CallRecorder facade;
  return facade;
}

}  // namespace engine::testing
