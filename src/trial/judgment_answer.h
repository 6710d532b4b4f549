#pragma once

namespace ml {

/// A participant's judgment of the outward figure against the inward one: ↓
/// 「短い」, Space 「同じ」 (only where three categories are asked for), ↑ 「長い」.
enum class JudgmentAnswer { Shorter, Same, Longer };

} // namespace ml
