#pragma once

// UTF-8 and the UTF-16 of the Win32 wide-character calls. Windows only: the
// backends that talk to the system in UTF-16 share these two conversions.

#include <string>
#include <string_view>

namespace base {

// `s` as UTF-16; invalid UTF-8 becomes U+FFFD.
std::wstring Widen(std::string_view s);

// `w` as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Narrow(std::wstring_view w);

}  // namespace base
