#pragma once
// What the map form of ModifyCurrency does with each amount.
namespace Tovane::BaseServices::CurrencyServices {

enum class Operation { Add = 0, Substact = 1 };

} // namespace Tovane::BaseServices::CurrencyServices
