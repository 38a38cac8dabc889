#pragma once
// The shape of a punch: the offset, as a share of the punch vector, at
// progress t in [0, 1]. The value swings out to the full punch, then back and
// forth `vibrato` times in all while the swings shrink linearly to nothing; it
// is exactly 0 at both ends.
//
// Elasticity (clamped to [0, 1]) is how far each backswing reaches to the
// opposite side, as a share of that swing's size: 1 reaches fully across, 0
// only comes back to rest between the swings out.
namespace Engine {

float PunchWave(float t, int vibrato, float elasticity);

}  // namespace Engine
