#pragma once
// Everything game code needs to tween: handles, sequences, eases, DOTween/DOVirtual and the
// Transform shortcuts.
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
