#include "assetgen.h"

namespace zx::assetgen {

void writeImages(const std::string&) {}
void writePreview(const std::string&) {}

}  // namespace zx::assetgen
