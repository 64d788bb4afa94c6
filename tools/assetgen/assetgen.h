// The parts of the asset generator: pictures and sounds, each writing under OUTDIR/data.
#pragma once

#include <string>

namespace zx::assetgen {

void writeImages(const std::string& dataDir);
void writeSounds(const std::string& dataDir);
// Every cut drawn with its table name, for review.
void writePreview(const std::string& pngPath);

}  // namespace zx::assetgen
