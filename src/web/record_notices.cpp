/*
 * Words the Japanese messages for the page's error box, each finished by withClosingPeriod.
 */
#include "web/record_notices.h"

#include "form/error_text.h"
#include "platform/text/shown_text.h"

namespace ml::web {

std::string refusedOriginMessage(std::string_view origin)
{
    return withClosingPeriod("送り先の origin '" + std::string(origin)
                             + "' が scheme://host[:port] の形ではないため, 試行の記録を送りません");
}

std::string participantFault(std::string_view participant)
{
    // An empty result means no fault. A code passes only if it has no control character and
    // shownText gives it back unchanged.
    if (!hasControlCharacter(participant) && shownText(participant, participant.size()) == participant)
        return {};
    std::string message = "参加者 ID '";
    message += shownText(participant);
    message += "' に制御文字か UTF-8 でない文字があるため, 試行を記録できません";
    return withClosingPeriod(message);
}

std::string newRunMessage(NewRunReason reason, std::string_view previous, std::string_view name)
{
    // A reason other than OtherTab gets the text about rows the browser did not keep.
    const std::string why = reason == NewRunReason::OtherTab
        ? "記録 '" + std::string(previous) + "' はほかのタブで続いているため"
        : "前の記録 '" + std::string(previous) + "' の試行をブラウザーにすべては保存できなかったため";
    return withClosingPeriod(why + ", 新しい記録 '" + std::string(name) + "' を始めます");
}

} // namespace ml::web
