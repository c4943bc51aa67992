// Evaluates every skinned renderer in the world once a frame, in the drawing phase, with the same
// bone matrices the window's renderer draws with; the first frame of a renderer drawn in its bind
// pose, after being skinned or new, writes one warning naming it.
#include <fmt/format.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/skinned_mesh_renderer.h"
#include "platform/internal/world.h"

namespace eng {

class SkinningService final : public WorldService {
 public:
  explicit SkinningService(World& world) : world_(world) {}

  void draw() override {
    for (SkinnedMeshRenderer* r : world_.engine().find_objects_of_type<SkinnedMeshRenderer>()) {
      if (!r->in_world() || !r->shared_mesh || r->shared_mesh->bind_poses.empty()) continue;
      r->skinned_ = bone_matrices(*r, scratch_);
      if (r->skinned_) {
        r->warned_ = false;
      } else if (!r->warned_) {
        r->warned_ = true;
        world_.log().warning("SkinnedMeshRenderer",
                             fmt::format("{}: {} bones for {} bind poses, or a bone that is gone; drawn in its bind pose",
                                         to_string(*r), r->bones.size(), r->shared_mesh->bind_poses.size()));
      }
    }
  }

 private:
  World& world_;
  std::vector<Mat4> scratch_;
};

ENG_REGISTER_SERVICE(SkinningService);

}  // namespace eng
