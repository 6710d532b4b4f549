#pragma once

#include "form/form_definition.h"
#include "form/form_logic.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"
#include "support/queued_coin.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ml::test {

/// A window without a toolkit: edits are a table of texts starting from the
/// definition's defaults; what the logic does to it is logged in order.
class FakeFrontEnd final : public FrontEnd {
public:
    FakeFrontEnd()
    {
        for (const ControlDefinition& def : controlDefinitions())
            if (def.kind == ControlKind::Edit)
                texts[def.id] = std::string(def.text);
    }

    std::string editText(ControlId edit) const override
    {
        if (edit == throwingEdit)
            throw 42; // no std::exception: a failure without a message
        return texts.at(edit);
    }
    std::int32_t figureType() const override { return type; }
    Picture& picture() override { return image; }
    void refreshImage() override { log.push_back("refresh"); }
    void setFocus(ControlId control) override
    {
        focus = control;
        log.push_back("focus " + std::string(definitionOf(control).name));
    }
    void reportError(const std::string& message) override
    {
        errors.push_back(message);
        log.push_back("error " + message);
        reportedInside.push_back(logic && logic->inside());
    }

    void setEditText(ControlId edit, const std::string& text) override
    {
        texts[edit] = text;
        log.push_back("set " + std::string(definitionOf(edit).name) + " " + text);
    }
    void selectFigureType(std::int32_t index) override
    {
        type = index;
        log.push_back("select " + std::to_string(index));
    }
    void enableInput(ControlId control, bool enabled) override
    {
        log.push_back(std::string(enabled ? "enable " : "disable ")
                      + std::string(definitionOf(control).name));
    }
    void setLabelText(ControlId label, const std::string& text) override
    {
        labels[label] = text;
        log.push_back("label " + std::string(definitionOf(label).name) + " " + text);
    }
    void showParticipantLines(const std::string& instruction, const std::string& progress) override
    {
        log.push_back("participant " + instruction + " | " + progress);
    }
    void showNotice(const std::string& message) override
    {
        notices.push_back(message);
        log.push_back("notice " + message);
    }

    std::map<ControlId, std::string> texts;
    std::map<ControlId, std::string> labels;
    std::vector<std::string> notices;
    std::int32_t type = 0;
    Picture image{600, 400};
    ControlId focus = ControlId::BitBtn1;
    std::optional<ControlId> throwingEdit;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<bool> reportedInside;
    const FormLogic* logic = nullptr;
};

/// The logic over a fake front end with a pinned coin; the length control's
/// shown text is logged as "show <text>".
class FormTest : public ::testing::Test {
protected:
    /// coins: the results of the coin flips, first trial first.
    void create(std::initializer_list<int> coins = {0})
    {
        coins_->assign(coins.begin(), coins.end());
        logic = std::make_unique<FormLogic>(
            ui, [results = coins_] { return std::make_unique<QueuedCoin>(results); });
        ui.logic = logic.get();
        logic->lengthControl().setView([this](const std::string& text) { ui.log.push_back("show " + text); });
        if (beforeCreate)
            beforeCreate(*logic);
        logic->create();
    }

    void queueCoins(std::initializer_list<int> coins) { coins_->insert(coins_->end(), coins); }

    /// The log since the last call.
    std::vector<std::string> takeLog() { return std::exchange(ui.log, {}); }

    FakeFrontEnd ui;
    std::unique_ptr<FormLogic> logic;
    /// Runs between the logic's construction and its creation event.
    std::function<void(FormLogic&)> beforeCreate;

private:
    std::shared_ptr<std::deque<int>> coins_ = std::make_shared<std::deque<int>>();
};

} // namespace ml::test
