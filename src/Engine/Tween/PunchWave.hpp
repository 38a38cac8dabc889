#pragma once
// The shape of a punch: the offset, as a share of the punch vector, at
// progress t in [0, 1]. It makes `vibrato` swings (at least one) in equal
// legs, out and back in turn: out to the full punch first, then each swing
// out smaller than the one before, shrinking steadily towards nothing, and it
// is exactly 0 at both ends. With vibrato 10: +1, -1, +0.8, -0.8, ... +0.2,
// -0.2, then rest.
//
// Elasticity (clamped to [0, 1]) is how far each backswing reaches to the
// opposite side, as a share of the swing out before it: 1 reaches fully
// across, 0 only comes back to rest between the swings out.
namespace Engine {

float PunchWave(float t, int vibrato, float elasticity);

}  // namespace Engine
