#include "routes.h"

void registerRoutes(Router& router, const Guard& guard) {
  // The API areas register here as they arrive.
  (void)router;
  (void)guard;
}
