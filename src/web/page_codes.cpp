#include "web/page_codes.h"

namespace ml::web {
namespace {

std::string code(const char* name, int value)
{
    return std::string("\"") + name + "\":" + std::to_string(value);
}

template <class Enum> std::string code(const char* name, Enum value)
{
    return code(name, static_cast<int>(value));
}

} // namespace

std::string pageCodesJson()
{
    return "{\"step\":{" + code("up", stepCode(StepDirection::Up)) + ","
        + code("down", stepCode(StepDirection::Down)) + "},\"arrow\":{" + code("press", ArrowAction::Press)
        + "," + code("move", ArrowAction::Move) + "," + code("release", ArrowAction::Release) + ","
        + code("cancel", ArrowAction::Cancel) + "},\"typed\":{" + code("insert", TypedText::Insert) + ","
        + code("command", TypedText::Command) + "," + code("refuse", TypedText::Refuse) + "},\"participantKey\":{"
        + code("up", ParticipantKey::Up) + "," + code("down", ParticipantKey::Down) + ","
        + code("space", ParticipantKey::Space) + ","
        + code("enter", ParticipantKey::Enter) + "," + code("escape", ParticipantKey::Escape)
        + "},\"participantAction\":{" + code("none", ParticipantAction::None) + ","
        + code("askToStop", ParticipantAction::AskToStop) + "," + code("close", ParticipantAction::Close) + "}}";
}

} // namespace ml::web
