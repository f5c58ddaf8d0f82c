#pragma once
// Bank files are single-byte Windows-1252 text; the database is UTF-8.
#include <string>
#include <string_view>

namespace kavri {

// The bytes as UTF-8 through glibc's converter, kept open per thread. A byte
// that the code page leaves undefined (and NUL, which no text column holds)
// becomes U+FFFD.
std::string Windows1252ParaUtf8(std::string_view bytes);

}  // namespace kavri
