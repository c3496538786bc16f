#include "engine/testing/FakeWeb.h"

#include "engine/io/WebModule.h"
#include "engine/testing/Fixture.h"

namespace engine::testing {

web::FakeTransport& FakeWeb::transport() {
  if (web::FakeTransport* f = web::fakeTransport()) return *f;
  return web::useFakeTransport();
}

FakeWeb& Fixture::web() {
  static FakeWeb facade;  // holds no state: it acts on the current engine
  return facade;
}

}  // namespace engine::testing
