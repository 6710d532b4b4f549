#include "web/experiment_start.h"

#include "platform/text/shown_text.h"

namespace ml::web {

std::string refusedExperimentAddress(std::string_view address)
{
    return "条件ファイル '" + shownText(address)
        + "' は読み込みません（このページと同じ場所にあるファイルの相対アドレスだけを読み込みます）";
}

std::string unreadableExperiment(std::string_view address, std::string_view reason)
{
    return "条件ファイル '" + shownText(address) + "' を読み込めません: " + shownText(reason);
}

namespace {

/// A parameter of the page's address, its value quoted as messages show it,
/// then what is wrong with it.
std::string parameterFault(std::string_view name, std::string_view value, std::string_view fault)
{
    std::string text = "アドレスの ";
    text += name;
    text += " '";
    text += shownText(value);
    text += "' ";
    text += fault;
    return text;
}

} // namespace

PageExperiment pageExperiment(std::string_view bytes, const std::string& address, const std::string& seed,
                              const std::string& order)
{
    PageExperiment result;
    if (address.empty()) {
        result.fault
            = "?experiment= に条件ファイルのアドレスがありません（?experiment=条件.csv の形で指定します）";
        return result;
    }
    // The address's seed and order follow the command line's rules, word for
    // word; a fault is told in the page's words.
    const std::optional<std::uint32_t> seedGiven = seedNamed(seed);
    if (!seed.empty() && !seedGiven) {
        result.fault = parameterFault("seed", seed, "は 0 から 4294967295 までの整数ではありません");
        return result;
    }
    const std::optional<ScheduleOrder> orderGiven = order.empty() ? ScheduleOrder::Random : orderNamed(order);
    if (!orderGiven) {
        result.fault = parameterFault("order", order, "は random でも file でもありません");
        return result;
    }
    const std::string name = fileNameOf(address.substr(0, address.find_first_of("?#")));
    if (bytes.size() > kMaxConditionsBytes) {
        result.fault = name + ": 大きすぎます（条件ファイルは " + std::to_string(kMaxConditionsBytes / 1024)
            + " KiB まで）";
        return result;
    }
    try {
        result.plan = planExperiment(readConditions(bytes, name), name,
                                     *orderGiven, seedGiven ? *seedGiven : clockSeed());
    } catch (const ConditionsFault& fault) {
        result.fault = fault.what();
    }
    return result;
}

} // namespace ml::web
