/*
 * Demangles a type's runtime name and cuts off the scopes in front of it; if demangling fails, the
 * mangled text goes through the same cut.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Zorvik::Platform {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    const std::string full = (status == 0 && demangled) ? demangled.get() : type.name();

    // Cut after the last "::" outside template arguments.
    std::size_t start = 0;
    // Counting angle brackets keeps the "::" inside Holder<Zorvik::Item> from moving the cut.
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char ch = full[i];
        if (ch == '<') ++depth;
        else if (ch == '>') --depth;
        else if (depth == 0 && ch == ':' && i + 1 < full.size() && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Zorvik::Platform
