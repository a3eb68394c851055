#pragma once

#include <string>
#include <typeinfo>

namespace Zorvik::Platform {

// The readable name of a type without its namespaces and enclosing classes:
// "Zorvik::Features::AudioHub" gives "AudioHub"; template arguments keep
// theirs ("Holder<Zorvik::Item>").
std::string ShortTypeName(const std::type_info& type);

}  // namespace Zorvik::Platform
