/*
 * The base reads no fields, so a subclass without its own Read keeps its defaults.
 */
#include "platform/assets/DataAsset.h"

namespace Zorvik::Platform {

void DataAsset::Read(const AssetReader&) {}

}  // namespace Zorvik::Platform
