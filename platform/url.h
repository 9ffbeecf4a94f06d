#pragma once
#include <string_view>

namespace platform {

/// True for an address the system browser may be handed: `http://` or `https://`
/// (either case) followed by a host, with no spaces or control characters anywhere.
/// Everything else (file:, javascript:, custom schemes, option-like text) is refused.
bool isWebAddress(std::string_view url);

}  // namespace platform
