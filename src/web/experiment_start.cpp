#include "web/experiment_start.h"

#include "platform/text/shown_text.h"
#include "record/record_options.h"

#include <vector>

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

PageExperiment pageExperiment(std::string_view bytes, const std::string& address, const std::string& seed,
                              const std::string& order)
{
    PageExperiment result;
    // The address's seed and order follow the command line's rules, word for word.
    std::vector<std::string> args = {"--experiment", address};
    if (!seed.empty())
        args.insert(args.end(), {"--seed", seed});
    if (!order.empty())
        args.insert(args.end(), {"--order", order});
    const RecordOptions options = parseRecordOptions(args);
    if (!options.error.empty()) {
        result.fault = options.error;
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
                                     options.fileOrder ? ScheduleOrder::File : ScheduleOrder::Random,
                                     options.seed ? *options.seed : clockSeed());
    } catch (const ConditionsFault& fault) {
        result.fault = fault.what();
    }
    return result;
}

} // namespace ml::web
