/*
 * Checks an adaptive condition's numbers and reports the first that a run cannot use.
 * checkAdaptiveParameters returns the parameter with a message that leaves out the column's name;
 * adaptiveParameterColumn supplies that name, so that a caller can point at the cell.
 */
#include "experiment/adaptive_parameters.h"

#include <string>

namespace ml {

namespace {

std::string quoted(std::int32_t value)
{
    return "'" + std::to_string(value) + "'";
}

} // namespace

std::string_view adaptiveParameterColumn(AdaptiveParameter parameter) noexcept
{
    switch (parameter) {
    case AdaptiveParameter::Step:
        return "step";
    case AdaptiveParameter::Categories:
        return "categories";
    case AdaptiveParameter::Reversals:
        return "reversals";
    case AdaptiveParameter::Discard:
        return "discard";
    case AdaptiveParameter::MaxTrials:
        return "max-trials";
    case AdaptiveParameter::InitialLength1:
        return "initial-length-1";
    case AdaptiveParameter::InitialLength2:
        return "initial-length-2";
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::optional<AdaptiveParameterFault> checkAdaptiveParameters(AdaptiveMethod method,
                                                              const AdaptiveParameters& parameters)
{
    using P = AdaptiveParameter;
    const bool staircase = method == AdaptiveMethod::Staircase;
    // Shared by the three counts that have to be positive: 1 passes, 0 and below give a fault that
    // quotes the value.
    const auto atLeastOne = [](P parameter, std::int32_t value) -> std::optional<AdaptiveParameterFault> {
        if (value >= 1)
            return std::nullopt;
        return AdaptiveParameterFault{parameter, quoted(value) + " は 1 以上の整数ではありません"};
    };
    if (auto fault = atLeastOne(P::Step, parameters.step))
        return fault;
    // A staircase condition skips this test, whatever its categories hold.
    if (!staircase && parameters.categories != 2 && parameters.categories != 3)
        return AdaptiveParameterFault{
            P::Categories,
            quoted(parameters.categories)
                + " は判断の種類の数ではありません（2: 「長い」「短い」、3: 「長い」「同じ」「短い」）"};
    if (staircase) {
        if (auto fault = atLeastOne(P::Reversals, parameters.reversals))
            return fault;
        if (parameters.discard < 0)
            return AdaptiveParameterFault{P::Discard,
                                          quoted(parameters.discard) + " は 0 以上の整数ではありません"};
        // Relies on the two checks above, so both numbers are already in range. With 6 reversals a
        // discard of 5 leaves one for the estimate, while 6 leaves none and is refused.
        if (parameters.discard >= parameters.reversals)
            return AdaptiveParameterFault{
                P::Discard,
                quoted(parameters.discard) + " は反転の回数 " + quoted(parameters.reversals)
                    + " より少なくなければなりません（推定に使う反転が残らないため）"};
        if (auto fault = atLeastOne(P::MaxTrials, parameters.maxTrials))
            return fault;
    }
    // Both methods need the starts strictly on either side of the standard: for 150 the first may
    // be at most 149 and the second at least 151.
    const std::string standard = "標準の長さ " + quoted(parameters.standard);
    if (parameters.initialLength1 >= parameters.standard)
        return AdaptiveParameterFault{P::InitialLength1,
                                      "初期値1 " + quoted(parameters.initialLength1) + " は" + standard
                                          + " より短くなければなりません（上昇系列の始まり）"};
    if (parameters.initialLength2 <= parameters.standard)
        return AdaptiveParameterFault{P::InitialLength2,
                                      "初期値2 " + quoted(parameters.initialLength2) + " は" + standard
                                          + " より長くなければなりません（下降系列の始まり）"};
    return std::nullopt;
}

} // namespace ml
