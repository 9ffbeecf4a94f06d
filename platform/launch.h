#pragma once
// Starting a helper program (a browser opener) without a shell and without its noise.

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Starts `argv[0]` (looked up on PATH) with the rest as its arguments, each one word
/// of its own: nothing in them is read by a shell. Its standard input, output and error
/// go to /dev/null. A thread of its own waits for it and then tells `ended` whether it
/// exited with status 0; the caller never waits. Returns false, and never calls
/// `ended`, when the program could not be started.
bool launchQuietly(const std::vector<std::string>& argv, std::function<void(bool succeeded)> ended);

}  // namespace platform
