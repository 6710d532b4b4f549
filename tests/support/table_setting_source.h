/*
 * Supplies drawing settings from plain data: public members hold the length, figure type and field
 * texts, and the overrides read them at each call, so a change shows at the next read.
 */
#pragma once

#include "stimulus/setting_source.h"

#include <cstdint>
#include <map>
#include <string>

namespace ml::test {

/// A SettingSource backed by a table, starting from the window's default texts.
class TableSettingSource final : public SettingSource {
public:
    std::int32_t S = 150;
    std::int32_t type = 0;
    std::map<Setting, std::string> texts = {
        // clang-format off
        {Setting::ShaftLength, "150"}, {Setting::ShaftWidth, "1"},
        {Setting::FrameGray, "0"},     {Setting::FillGray, "255"},
        {Setting::FrameWidth, "1"},    {Setting::FinWidth, "1"},
        {Setting::FinGray, "0"},       {Setting::FinLength, "50"},
        {Setting::FinAngle, "30"},     {Setting::Gap, "150"},
        // clang-format on
    };

    // Returns the source itself so that calls can be chained; setting a field again replaces its
    // text.
    TableSettingSource& set(Setting field, std::string text)
    {
        texts[field] = std::move(text);
        return *this;
    }

    std::int32_t outwardLength() const override { return S; }
    // A field erased from the table makes at() throw std::out_of_range.
    std::string fieldText(Setting field) const override { return texts.at(field); }
    std::int32_t figureType() const override { return type; }
};

} // namespace ml::test
