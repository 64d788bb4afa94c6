// The whole test program runs in a temporary working folder: the game writes its record files
// into the working folder, and no test may leave them in the source tree or the game folder,
// wherever the tests are started from.
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zx::test {
namespace {

class ScratchEnvironment : public ::testing::Environment {
public:
    void SetUp() override { folder_ = std::make_unique<ScratchFolder>(); }
    void TearDown() override { folder_.reset(); }

private:
    std::unique_ptr<ScratchFolder> folder_;
};

[[maybe_unused]] const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ScratchEnvironment);

}  // namespace
}  // namespace zx::test
