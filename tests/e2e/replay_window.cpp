// Writes the BMP file the window saves after a person's steps, by taking those
// steps on the screenless window (form/screenless_form.h) with a pinned trial
// coin and pressing its save button, so that the end-to-end tests compare whole
// files with cmp and the expected image comes from the window's own logic:
// a trial start's two draw passes, each ↑'s pass, the pen one pass leaves for
// the next, a failed pass's cleared image.
//
// Usage: replay_window <out.bmp> <coin> <step>...
//   coin: the coin's results, one digit a trial in order of the trials' starts
//     (the first at start-up): 0 starts at Edit4's length, 1 at Edit13's; once
//     used up the coin gives 0.
//   step: what the person did, in order:
//     Up, Down        ↑ or ↓ in the length control, by key or arrow button
//     <control>=<text> typed into an edit or the length control, replacing its
//                     text (no handler runs for an edit)
//     RadioGroup1=<i> chose the figure type's item i (0 stacked pair, 1
//                     Brentano form): another item than the selected one
//                     starts a trial
//     <control>       clicked a button (Button1 draw, Button2 next trial, …)
//     <control>!      clicked it, and the error box came up
//   A step that brings up the error box unannounced, or an announced one that
//   does not, fails the run (exit status 1), as does a failed save.
#include "form/form_definition.h"
#include "form/screenless_form.h"
#include "support/queued_coin.h"

#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using ml::ControlId;
using ml::ControlKind;

ControlId controlNamed(const std::string& name)
{
    const ml::ControlDefinition* control = ml::findControl(name);
    if (control == nullptr)
        throw std::invalid_argument("no control " + name);
    return control->id;
}

/// Takes one step; returns whether it should bring up the error box.
bool takeStep(ml::ScreenlessForm& form, const std::string& step)
{
    if (step == "Up" || step == "Down") {
        form.logic().lengthControl().step(step == "Up" ? ml::StepDirection::Up : ml::StepDirection::Down);
        return false;
    }
    const auto equals = step.find('=');
    if (equals != std::string::npos) {
        const ControlId control = controlNamed(step.substr(0, equals));
        const std::string text = step.substr(equals + 1);
        switch (ml::definitionOf(control).kind) {
        case ControlKind::Edit:
        case ControlKind::SpinEdit:
            form.typeInto(control, text);
            return false;
        case ControlKind::RadioGroup:
            if (text != "0" && text != "1")
                throw std::invalid_argument("no item " + text + " in " + step);
            form.chooseFigureType(text == "0" ? 0 : 1);
            return false;
        default:
            throw std::invalid_argument("nothing to type into in " + step);
        }
    }
    const bool errorBox = !step.empty() && step.back() == '!';
    form.click(controlNamed(errorBox ? step.substr(0, step.size() - 1) : step));
    return errorBox;
}

int run(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: replay_window <out.bmp> <coin> <step>...\n");
        return 2;
    }
    auto coin = std::make_shared<std::deque<int>>();
    for (const char c : std::string(argv[2])) {
        if (c != '0' && c != '1')
            throw std::invalid_argument(std::string("the coin gives 0 or 1, not ") + c);
        coin->push_back(c - '0');
    }

    ml::ScreenlessForm form([coin] { return std::make_unique<ml::test::QueuedCoin>(coin); });
    auto newErrors = [&form, seen = std::size_t{0}]() mutable {
        const std::size_t count = form.errors().size() - seen;
        for (; seen < form.errors().size(); ++seen)
            std::fprintf(stderr, "replay_window: the error box: %s\n", form.errors()[seen].c_str());
        return count;
    };
    if (newErrors() != 0) {
        std::fprintf(stderr, "replay_window: the start-up brought up the error box\n");
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const bool expected = takeStep(form, argv[i]);
        if ((newErrors() != 0) != expected) {
            std::fprintf(stderr, "replay_window: %s %s the error box\n", argv[i],
                         expected ? "did not bring up" : "brought up");
            return 1;
        }
    }

    form.typeInto(ControlId::Edit3, argv[1]);
    form.click(ControlId::Button3);
    return newErrors() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "replay_window: %s\n", e.what());
        return 2;
    }
}
