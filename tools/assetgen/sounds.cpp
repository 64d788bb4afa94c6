#include "assetgen.h"

namespace zx::assetgen {

void writeSounds(const std::string&) {}

}  // namespace zx::assetgen
