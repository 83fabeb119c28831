#include "routes.h"

#include "store.h"

void registerRoutes(Router& router, const Guard& guard) {
  // The API areas register here as they arrive.
  registerStore(router, guard);
}
