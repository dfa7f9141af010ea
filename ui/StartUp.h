#pragma once

#include <functional>

// Runs start-up: `createWindows` creates and shows the windows, then
// `eventLoop` runs. An error that leaves start-up before the event loop is not
// the default error display's: a box captioned "Application Error" says what
// failed and at which step, and the exit code is 1. Otherwise the exit code
// is 0 once the loop has ended.
int runStartUp(const std::function<void(const char*& step)>& createWindows,
               const std::function<int()>& eventLoop);
