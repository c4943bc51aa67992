/*
 * Runs a Detour crowd on one navigation mesh, with agents_ as a parallel array that holds, per
 * crowd slot, what the crowd itself does not track. A mesh has to be installed by build() or
 * use_mesh() before agents can be added; without one, lookups find nothing. Destinations are
 * planned at once by set_destination(), which writes the path straight into the crowd agent.
 * update() then splits the frame into short steps, and in each one steer() sets every live agent's
 * speed, the crowd moves them all, and arrival is checked.
 */
#include "platform/internal/navigation/navigation_world.h"

#include "platform/internal/navigation/approach_speed.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace eng {

namespace {

constexpr int kMaxPathPolys = 255;  // a crowd corridor holds fewer than 256 polygons
constexpr int kMaxCorners = 256;    // corners measured for the remaining distance
constexpr int kMaxSearchNodes = 4096;
constexpr float kMaxStep = 0.05f;  // longer frames are split so that braking stays smooth
// Up to 3.2 s (64 × 0.05) a step stays within kMaxStep; beyond that the steps grow longer instead
// of more numerous.
constexpr int kMaxStepsPerUpdate = 64;
constexpr float kArrivalTolerance = 0.01f;  // how close a stopping distance of 0 has to get
constexpr float kArrivalCheckMargin = 0.5f;  // steps starting this far beyond arrival cannot arrive
constexpr float kSameDestination = 0.05f;   // a destination moved less than this keeps the arrival
constexpr unsigned char kUpdateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                       DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
// The crowd scales an agent's speed down linearly within this many radii of its path's end, when the
// end is among the corners it steers by. steer() divides that back out so that approach_speed()
// alone decides how the agent brakes.
constexpr float kCrowdSlowDownRadii = 2.0f;
constexpr int kCrowdCorners = DT_CROWDAGENT_MAX_CORNERS;

Vec3 vec(const float* p) { return {p[0], p[1], p[2]}; }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct NearestPoly {
  dtPolyRef ref = 0;
  Vec3 position{};
  float distance = std::numeric_limits<float>::infinity();
};

// Collects the polygon whose closest point is nearest a centre, over every polygon in a box.
class NearestPolyQuery : public dtPolyQuery {
 public:
  NearestPolyQuery(const dtNavMeshQuery& query, Vec3 center) : query_(query), center_(center) {}
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      // A polygon Detour cannot measure is passed over, and the rest of the batch still counts.
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], glm::value_ptr(center_), closest, nullptr))) continue;
      const float d = glm::distance(center_, vec(closest));
      // Strictly nearer, so of several polygons at the same distance the first one visited is
      // kept.
      if (d < best_.distance) best_ = {refs[i], vec(closest), d};
    }
  }
  const NearestPoly& best() const { return best_; }

 private:
  const dtNavMeshQuery& query_;
  Vec3 center_;
  NearestPoly best_;
};

// The box is cut to the mesh's bounds first: Detour walks every tile position the box covers.
std::optional<NearestPoly> nearest_poly(const dtNavMeshQuery& query, const dtQueryFilter& filter, Vec3 center,
                                        Vec3 half_extents) {
  if (!finite(center)) return std::nullopt;
  const dtMeshHeader* header = query.getAttachedNavMesh()->getTile(0)->header;
  const Vec3 lo = glm::max(center - half_extents, vec(header->bmin));
  const Vec3 hi = glm::min(center + half_extents, vec(header->bmax));
  // The box misses the mesh altogether. Cutting would otherwise leave negative extents.
  if (glm::any(glm::greaterThan(lo, hi))) return std::nullopt;
  const Vec3 box_center = (lo + hi) * 0.5f, box_extents = (hi - lo) * 0.5f;
  // Distances are measured from the caller's point, not from the centre of the cut box, which may
  // have shifted.
  NearestPolyQuery collector(query, center);
  if (dtStatusFailed(
          query.queryPolygons(glm::value_ptr(box_center), glm::value_ptr(box_extents), &filter, &collector)))
    return std::nullopt;
  if (collector.best().ref == 0) return std::nullopt;
  return collector.best();
}

// Returns an empty string when the parameters are acceptable, otherwise the reason. The radius has
// an upper limit because the crowd was initialised for max_agent_radius.
std::string check_params(const NavAgentParams& p, float max_radius) {
  const auto non_negative = [](float v) { return std::isfinite(v) && v >= 0; };
  if (!(std::isfinite(p.radius) && p.radius > 0 && p.radius <= max_radius))
    return fmt::format("agent radius {} is outside (0, {}]", p.radius, max_radius);
  if (!(std::isfinite(p.height) && p.height > 0)) return fmt::format("agent height {} is not above 0", p.height);
  if (!non_negative(p.speed)) return fmt::format("agent speed {} is below 0 or not finite", p.speed);
  if (!non_negative(p.acceleration))
    return fmt::format("agent acceleration {} is below 0 or not finite", p.acceleration);
  if (!non_negative(p.angular_speed))
    return fmt::format("agent angular speed {} is below 0 or not finite", p.angular_speed);
  if (!non_negative(p.stopping_distance))
    return fmt::format("agent stopping distance {} is below 0 or not finite", p.stopping_distance);
  return {};
}

// Angular speed and stopping distance have no place in the crowd's parameters; stopping is handled
// here by arrival_distance() and approach_speed(). steer() starts from this result at every step
// and overrides the speed and some of the flags.
dtCrowdAgentParams crowd_params(const NavAgentParams& p) {
  dtCrowdAgentParams c{};
  c.radius = p.radius;
  c.height = p.height;
  c.maxAcceleration = p.acceleration;
  c.maxSpeed = p.speed;
  c.collisionQueryRange = p.radius * 12;
  c.pathOptimizationRange = p.radius * 30;
  c.separationWeight = 2;
  c.updateFlags = kUpdateFlags;
  c.obstacleAvoidanceType = 0;
  c.queryFilterType = 0;
  c.userData = nullptr;
  return c;
}

float distance_to_segment(Vec3 point, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping t keeps the nearest point between the ends: for a = 0, b = 4 and a point at 5 on the
  // same axis, t is 1.25, cut to 1, and the distance is 1. A segment of no length, from an agent
  // that did not move, is treated as the point a.
  const float t = length2 > 0 ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(point, a + t * ab);
}

std::string check_crowd_settings(const NavBuildSettings& s) {
  if (s.max_agents < 1) return "max agents must be 1 or more";
  if (!(std::isfinite(s.max_agent_radius) && s.max_agent_radius > 0)) return "max agent radius must be above 0";
  // Zero extents are allowed, but then a point has to lie exactly on the mesh to be found.
  if (!(finite(s.snap_half_extents) && glm::all(glm::greaterThanEqual(s.snap_half_extents, Vec3{0}))))
    return "snap half extents must be 0 or more";
  return {};
}

// A stopping distance of 0 gives 0.01, since a moving agent would hardly ever hit the end exactly;
// 0.5 stays 0.5.
float arrival_distance(const NavAgentParams& p) { return std::max(p.stopping_distance, kArrivalTolerance); }

}  // namespace

// The defaults describe a path that could not be measured: infinitely far from its end, so it
// never counts as an arrival.
struct NavigationWorld::PathMeasure {
  float remaining = std::numeric_limits<float>::infinity();
  bool end_in_crowd_corners = false;
  // Straight-line distance to the end in the horizontal plane, which is what the crowd's own
  // slow-down goes by.
  float end_distance_2d = 0;
};

// Detour allocates these objects with its own allocator, so they must be released by its matching
// functions.
void NavigationWorld::QueryDeleter::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
void NavigationWorld::CrowdDeleter::operator()(dtCrowd* c) const { dtFreeCrowd(c); }

NavigationWorld::NavigationWorld() = default;

NavigationWorld::~NavigationWorld() {
  // The crowd and the query refer to the mesh.
  crowd_.reset();
  query_.reset();
}

bool NavigationWorld::build(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                            const NavBuildSettings& settings, std::string& error) {
  nav::NavMeshPtr mesh = nav::build_navmesh(vertices, indices, settings, error);
  return mesh && use_mesh(std::move(mesh), settings, error);
}

// Installs a mesh that must not be null. The new query and crowd are fully set up before any
// member changes, so on failure the current mesh and its agents carry on, while the mesh passed in
// is destroyed.
bool NavigationWorld::use_mesh(nav::NavMeshPtr mesh, const NavBuildSettings& settings, std::string& error) {
  auto reject = [&](std::string why) {
    error = std::move(why);
    return false;
  };
  if (std::string why = check_crowd_settings(settings); !why.empty()) return reject(why);
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxSearchNodes)))
    return reject("the navmesh query could not be created");
  std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
  if (!crowd || !crowd->init(settings.max_agents, settings.max_agent_radius, mesh.get()))
    return reject("the agent crowd could not be created");

  // The ids of all agents end here, as their slots belonged to the old crowd.
  remove_all_agents();
  // The mesh goes last: each assignment frees the old object, and the old crowd and query still
  // refer to the old mesh.
  crowd_ = std::move(crowd);
  query_ = std::move(query);
  mesh_ = std::move(mesh);
  settings_ = settings;
  // The array never shrinks, so each slot's generation outlives the mesh and ids from an earlier
  // mesh stay invalid.
  agents_.resize(std::max(agents_.size(), static_cast<size_t>(settings.max_agents)));
  return true;
}

// Hands the mesh over and leaves this world without one; until the next use_mesh() every id is
// unknown and add_agent() is refused.
nav::NavMeshPtr NavigationWorld::take_mesh() {
  remove_all_agents();
  crowd_.reset();
  query_.reset();
  return std::move(mesh_);
}

// Marks the slots dead without telling the crowd, so it suits only callers that discard the crowd
// right afterwards, as both do.
void NavigationWorld::remove_all_agents() {
  for (Agent& agent : agents_) {
    if (!agent.alive) continue;
    agent.alive = false;
    // Generation 0 means "no agent" in find(), so the counter skips it when it wraps.
    if (++agent.generation == 0) agent.generation = 1;
  }
}

std::optional<NavSample> NavigationWorld::sample_position(Vec3 point, float max_distance) const {
  // The negated comparison refuses NaN along with negative distances; infinity is allowed and
  // searches the whole mesh.
  if (!query_ || !(max_distance >= 0)) return std::nullopt;
  auto nearest = nearest_poly(*query_, *crowd_->getFilter(0), point, Vec3{max_distance});
  // The search box reaches further at its corners than max_distance: with a limit of 1, a point 1
  // away on two axes is inside the box but 1.41 away.
  if (!nearest || nearest->distance > max_distance) return std::nullopt;
  return NavSample{nearest->position, nearest->distance};
}

NavigationWorld::Agent* NavigationWorld::find(NavAgentId id) {
  return const_cast<Agent*>(static_cast<const NavigationWorld*>(this)->find(id));
}

// The single gate for ids: the other methods rely on it before they index agents_ or the crowd.
const NavigationWorld::Agent* NavigationWorld::find(NavAgentId id) const {
  // The bound is max_agents, not the size of agents_, which may be larger than the current crowd
  // after a mesh with more agents.
  if (!crowd_ || id.generation == 0 || id.slot >= static_cast<uint32_t>(settings_.max_agents)) return nullptr;
  const Agent& agent = agents_[id.slot];
  return agent.alive && agent.generation == id.generation ? &agent : nullptr;
}

bool NavigationWorld::contains(NavAgentId id) const { return find(id) != nullptr; }

int NavigationWorld::agent_count() const {
  return static_cast<int>(std::count_if(agents_.begin(), agents_.end(), [](const Agent& a) { return a.alive; }));
}

// Snaps the position to the mesh and lets the crowd choose the slot, which then also indexes
// agents_. On failure nothing is added, and the reason is written if the caller passed a string.
std::optional<NavAgentId> NavigationWorld::add_agent(Vec3 position, const NavAgentParams& params, std::string* error) {
  auto reject = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (!crowd_) return reject("there is no navigation mesh");
  if (std::string why = check_params(params, settings_.max_agent_radius); !why.empty()) return reject(why);
  auto start = nearest_poly(*query_, *crowd_->getFilter(0), position, settings_.snap_half_extents);
  if (!start)
    return reject(fmt::format("no navigation mesh near ({}, {}, {})", position.x, position.y, position.z));
  const dtCrowdAgentParams crowd_agent = crowd_params(params);
  const int slot = crowd_->addAgent(glm::value_ptr(start->position), &crowd_agent);
  if (slot < 0) return reject(fmt::format("all {} agents are in use", settings_.max_agents));

  Agent& agent = agents_[static_cast<size_t>(slot)];
  if (agent.generation == 0) agent.generation = 1;
  // The generation survives the reset of the slot. The first agent in slot 3 gets {3, 1}; its
  // removal raises the generation to 2, so the old id fails and the next agent there is {3, 2}.
  const uint32_t generation = agent.generation;
  agent = Agent{};
  agent.generation = generation;
  agent.alive = true;
  agent.params = params;
  return NavAgentId{static_cast<uint32_t>(slot), generation};
}

bool NavigationWorld::remove_agent(NavAgentId id) {
  Agent* agent = find(id);
  if (!agent) return false;
  crowd_->removeAgent(static_cast<int>(id.slot));
  agent->alive = false;
  if (++agent->generation == 0) agent->generation = 1;
  return true;
}

// Plans the path immediately instead of queueing a request with the crowd. Each way to fail comes
// before the first write to the crowd agent, so a refused destination leaves the previous path in
// force.
bool NavigationWorld::set_destination(NavAgentId id, Vec3 point) {
  Agent* agent = find(id);
  if (!agent) return false;
  const dtQueryFilter& filter = *crowd_->getFilter(0);
  auto target = nearest_poly(*query_, filter, point, settings_.snap_half_extents);
  if (!target) return false;
  dtCrowdAgent* ag = crowd_->getEditableAgent(static_cast<int>(id.slot));
  const dtPolyRef start = ag->corridor.getFirstPoly();
  // The search needs a polygon to start from, which an agent off the mesh or in a special crossing
  // state does not offer.
  if (ag->state != DT_CROWDAGENT_STATE_WALKING || start == 0) return false;

  dtPolyRef path[kMaxPathPolys];
  int count = 0;
  const dtStatus status = query_->findPath(start, target->ref, ag->npos, glm::value_ptr(target->position), &filter,
                                           path, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  Vec3 end = target->position;
  // When the target cannot be reached or the search runs out of room, the path ends at another
  // polygon. The destination then becomes the point of that last polygon closest to the target.
  const bool partial = path[count - 1] != target->ref;
  if (partial) {
    float closest[3];
    if (dtStatusFailed(query_->closestPointOnPoly(path[count - 1], glm::value_ptr(end), closest, nullptr)))
      return false;
    end = vec(closest);
  }

  // Has to be worked out before targetPos is overwritten below. An end that moved 0.03 keeps an
  // arrived agent at rest, one that moved 0.2 sets it going again.
  const bool same_destination = agent->has_destination && glm::distance(end, vec(ag->targetPos)) <= kSameDestination;
  // The path is installed the way the crowd installs a finished request of its own. The target
  // polygon is the path's last one, so the crowd does not replan a partial path on its own.
  ag->corridor.setCorridor(glm::value_ptr(end), path, count);
  ag->boundary.reset();
  ag->partial = partial;
  ag->targetRef = path[count - 1];
  dtVcopy(ag->targetPos, glm::value_ptr(end));
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;

  agent->has_destination = true;
  agent->partial = partial;
  if (!same_destination) agent->arrived = false;
  // An agent already close enough counts as arrived at once, without waiting for an update. No
  // step start is given, because nothing has moved.
  update_arrival(id.slot, *agent, std::nullopt);
  return true;
}

// Without a destination an agent counts as arrived, so reached() turns true here.
bool NavigationWorld::reset_path(NavAgentId id) {
  Agent* agent = find(id);
  if (!agent) return false;
  crowd_->resetMoveTarget(static_cast<int>(id.slot));
  agent->has_destination = false;
  agent->partial = false;
  agent->arrived = true;
  return true;
}

bool NavigationWorld::stop(NavAgentId id) {
  Agent* agent = find(id);
  if (!agent) return false;
  // Only a flag: the path and destination stay, and steer() passes the flag to approach_speed(),
  // so resume() carries on along the same path.
  agent->stopped = true;
  return true;
}

bool NavigationWorld::resume(NavAgentId id) {
  Agent* agent = find(id);
  if (!agent) return false;
  agent->stopped = false;
  return true;
}

// Moves the agent without walking. The id, the parameters and the stopped flag survive, but the
// path is dropped. If no mesh is near the position, nothing changes.
bool NavigationWorld::warp(NavAgentId id, Vec3 position) {
  Agent* agent = find(id);
  if (!agent) return false;
  auto target = nearest_poly(*query_, *crowd_->getFilter(0), position, settings_.snap_half_extents);
  if (!target) return false;
  // The agent is reset the way the crowd sets up a new one, keeping its index and parameters.
  dtCrowdAgent* ag = crowd_->getEditableAgent(static_cast<int>(id.slot));
  crowd_->resetMoveTarget(static_cast<int>(id.slot));
  ag->corridor.reset(target->ref, glm::value_ptr(target->position));
  ag->boundary.reset();
  ag->partial = false;
  ag->topologyOptTime = 0;
  ag->targetReplanTime = 0;
  // The neighbours and velocities belong to the old place; left in, they would influence the first
  // step at the new one.
  ag->nneis = 0;
  dtVset(ag->dvel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->disp, 0, 0, 0);
  dtVcopy(ag->npos, glm::value_ptr(target->position));
  ag->desiredSpeed = 0;
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  agent->has_destination = false;
  agent->partial = false;
  agent->arrived = true;
  return true;
}

bool NavigationWorld::set_speed(NavAgentId id, float speed) {
  Agent* agent = find(id);
  if (!agent || !(std::isfinite(speed) && speed >= 0)) return false;
  // Reaches the crowd with the next steer(), which builds the crowd parameters afresh from these.
  agent->params.speed = speed;
  return true;
}

bool NavigationWorld::set_params(NavAgentId id, const NavAgentParams& params) {
  Agent* agent = find(id);
  // One bad value refuses the whole set, and the agent keeps its previous parameters.
  if (!agent || !check_params(params, settings_.max_agent_radius).empty()) return false;
  agent->params = params;
  return true;
}

std::optional<NavAgentParams> NavigationWorld::params(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent) return std::nullopt;
  return agent->params;
}

std::optional<bool> NavigationWorld::is_stopped(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent) return std::nullopt;
  return agent->stopped;
}

std::optional<Vec3> NavigationWorld::position(NavAgentId id) const {
  if (!find(id)) return std::nullopt;
  return vec(crowd_->getAgent(static_cast<int>(id.slot))->npos);
}

std::optional<Vec3> NavigationWorld::velocity(NavAgentId id) const {
  if (!find(id)) return std::nullopt;
  return vec(crowd_->getAgent(static_cast<int>(id.slot))->vel);
}

std::optional<Vec3> NavigationWorld::desired_velocity(NavAgentId id) const {
  if (!find(id)) return std::nullopt;
  return vec(crowd_->getAgent(static_cast<int>(id.slot))->dvel);
}

std::optional<Vec3> NavigationWorld::destination(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent || !agent->has_destination) return std::nullopt;
  // The snapped point, or the end of a partial path, rather than the point the caller asked for.
  return vec(crowd_->getAgent(static_cast<int>(id.slot))->targetPos);
}

std::optional<float> NavigationWorld::remaining_distance(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent) return std::nullopt;
  // Measured along the path on each call. It is 0 without a destination and infinite when the path
  // cannot be measured to its end.
  return agent->has_destination ? measure_path(id.slot).remaining : 0.0f;
}

std::optional<bool> NavigationWorld::has_path(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent) return std::nullopt;
  return agent->has_destination;
}

std::optional<bool> NavigationWorld::path_pending(NavAgentId id) const {
  if (!find(id)) return std::nullopt;
  // set_destination() leaves the target valid straight away, so a pending state comes from the
  // crowd replanning on its own.
  const unsigned char state = crowd_->getAgent(static_cast<int>(id.slot))->targetState;
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

std::optional<bool> NavigationWorld::path_partial(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent) return std::nullopt;
  return agent->partial;
}

std::optional<bool> NavigationWorld::reached(NavAgentId id) const {
  const Agent* agent = find(id);
  if (!agent) return std::nullopt;
  return agent->arrived;
}

// Lays a straight path through the corridor's polygons and adds up its legs. From (0, 0, 0) by way
// of (3, 0, 0) to (3, 0, 4) the remaining distance is 3 + 4 = 7, while end_distance_2d is 5.
NavigationWorld::PathMeasure NavigationWorld::measure_path(uint32_t slot) const {
  const dtPathCorridor& corridor = crowd_->getAgent(static_cast<int>(slot))->corridor;
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int count = 0;
  PathMeasure measure;
  // The last corner must carry the end flag. A path with more corners than the arrays hold is cut
  // short, and its sum would be too small, so it is reported as infinite instead.
  if (dtStatusFailed(query_->findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                              corridor.getPathCount(), corners, flags, refs, &count, kMaxCorners)) ||
      count == 0 || !(flags[count - 1] & DT_STRAIGHTPATH_END))
    return measure;
  Vec3 from = vec(corridor.getPos());
  float length = 0;
  for (int i = 0; i < count; ++i) {
    const Vec3 corner = vec(&corners[3 * i]);
    length += glm::distance(from, corner);
    from = corner;
  }
  measure.remaining = length;
  // The count includes the start point, which Detour returns as the first corner and which adds 0
  // to the length.
  measure.end_in_crowd_corners = count <= kCrowdCorners;
  measure.end_distance_2d = dtVdist2D(corridor.getPos(), &corners[3 * (count - 1)]);
  return measure;
}

// Only ever sets the arrived flag and never clears it; that is left to a new destination.
void NavigationWorld::update_arrival(uint32_t slot, Agent& agent, std::optional<Vec3> step_start) {
  if (!agent.has_destination) {
    agent.arrived = true;
    return;
  }
  const float remaining = measure_path(slot).remaining;
  const float arrival = arrival_distance(agent.params);
  if (remaining <= arrival) {
    agent.arrived = true;
    return;
  }
  // A step too long for the arrival distance can carry the agent past the end of its path: it has
  // arrived when the step came that close to the end and left it just behind.
  if (!step_start) return;
  const dtCrowdAgent* ag = crowd_->getAgent(static_cast<int>(slot));
  const Vec3 now = vec(ag->npos);
  const float step = glm::distance(*step_start, now);
  // With an arrival distance of 0.1, a step from 0.3 before the end to 0.2 behind it has length
  // 0.5: 0.2 is within 0.6 and the segment passes through the end, so the agent has arrived. The
  // first test rules out an end that is close in space but far along the path, as on the other
  // side of a wall.
  if (remaining <= arrival + step && distance_to_segment(vec(ag->targetPos), *step_start, now) <= arrival)
    agent.arrived = true;
}

// Sets the agent's crowd parameters for one step and returns the path length left before it, which
// update() uses to pick the agents worth checking. Without a destination it returns 0 and the
// plain parameters are sent.
float NavigationWorld::steer(uint32_t slot, Agent& agent, float step) {
  dtCrowdAgentParams params = crowd_params(agent.params);
  float remaining = 0;
  if (agent.has_destination) {
    const PathMeasure measure = measure_path(slot);
    remaining = measure.remaining;
    // Set before the speed is chosen, so that approach_speed() already knows of the arrival in
    // this step.
    if (remaining <= arrival_distance(agent.params)) agent.arrived = true;
    float speed = nav::approach_speed(agent.params, remaining, agent.stopped, agent.arrived, step);
    const float slow_down = measure.end_distance_2d / (kCrowdSlowDownRadii * params.radius);
    if (measure.end_in_crowd_corners && slow_down < 1) {
      // Close to the end the agent heads straight for it; avoidance sampling at the raised speed
      // would be too coarse.
      params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
      // With radius 0.5 the crowd slows down within 1 of the end. At 0.25 it would scale by 0.25,
      // so a wanted speed of 1 is sent as 4 and comes out as 1. Very near the end the division is
      // left out, as it would blow up towards 0.
      if (slow_down > 1e-3f) speed /= slow_down;
    }
    // The crowd's avoidance keeps the old velocity when it may not move at all.
    if (speed == 0) params.updateFlags &= ~DT_CROWD_OBSTACLE_AVOIDANCE;
    params.maxSpeed = speed;
  }
  crowd_->updateAgentParameters(static_cast<int>(slot), &params);
  return remaining;
}

void NavigationWorld::update(float dt) {
  if (!crowd_ || !(dt > 0) || !std::isfinite(dt)) return;
  // A frame of 0.12 s gives ceil(2.4) = 3 steps of 0.04 s.
  const int steps = std::clamp(static_cast<int>(std::ceil(dt / kMaxStep)), 1, kMaxStepsPerUpdate);
  const float step = dt / static_cast<float>(steps);
  const auto slots = static_cast<uint32_t>(settings_.max_agents);
  // Kept as members so that their memory is reused from one update to the next. Entries of dead
  // slots are stale and are not read.
  step_start_.resize(slots);
  remaining_before_.resize(slots);
  std::vector<Vec3>& step_start = step_start_;
  std::vector<float>& remaining_before = remaining_before_;
  for (int s = 0; s < steps; ++s) {
    // All agents are steered before the crowd moves, since its update advances every agent
    // together.
    for (uint32_t slot = 0; slot < slots; ++slot) {
      if (!agents_[slot].alive) continue;
      remaining_before[slot] = steer(slot, agents_[slot], step);
      step_start[slot] = vec(crowd_->getAgent(static_cast<int>(slot))->npos);
    }
    crowd_->update(step, nullptr);
    for (uint32_t slot = 0; slot < slots; ++slot) {
      Agent& agent = agents_[slot];
      if (!agent.alive || agent.arrived) continue;
      // Only a step that began near the end can have arrived; the others are checked by the next
      // steer() (a path shortened by the crowd's optimisation included).
      const float moved = glm::distance(step_start[slot], vec(crowd_->getAgent(static_cast<int>(slot))->npos));
      // With an arrival distance of 0.5 and a move of 0.2, the path is measured again only if at
      // most 1.2 was left before the step. This spares a second path search for agents still far
      // away.
      if (remaining_before[slot] <= arrival_distance(agent.params) + moved + kArrivalCheckMargin)
        update_arrival(slot, agent, step_start[slot]);
    }
  }
}

}  // namespace eng
