#pragma once
/// Registers every guarded route of the host on the route table.
#include "router.h"

void registerRoutes(Router& router, const Guard& guard);
