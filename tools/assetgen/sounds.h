// The sound side of the asset generator: sound effects and the music.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "synth.h"

namespace zx::assetgen {

struct SoundJob {
    std::string file;  // name under data/
    double weight;     // rough cost, to start the long jobs first
    std::function<void(const std::string& path)> make;
};

std::vector<SoundJob> effectJobs();
std::vector<SoundJob> musicJobs();

}  // namespace zx::assetgen
