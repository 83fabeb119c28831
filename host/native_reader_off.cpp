// The reader of a build without SDL: native input is simply off.
#include "native_input.h"

void NativeInput::readLoop() { publishStatus(false, "this build of Korvane does not read controllers itself"); }
