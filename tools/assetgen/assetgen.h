// The parts of the asset generator: pictures and sounds, each writing under OUTDIR/data, and the
// game's icon under OUTDIR/icons.
#pragma once

#include <string>

namespace zx::assetgen {

void writeImages(const std::string& dataDir);
void writeSounds(const std::string& dataDir);
// The icon at each size, laid out as the hicolor icon theme: iconDir/hicolor/SIZExSIZE/apps/APP_ID.png.
inline constexpr int ICON_SIZES[] = {32, 48, 64, 128, 256};
void writeIcons(const std::string& iconDir);
// Every cut drawn with its table name, for review.
void writePreview(const std::string& pngPath);

}  // namespace zx::assetgen
