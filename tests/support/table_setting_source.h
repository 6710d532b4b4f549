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
    std::map<SettingField, std::string> texts = {
        // clang-format off
        {SettingField::ShaftLength, "150"}, {SettingField::ShaftThickness, "1"},
        {SettingField::FrameGray, "0"},     {SettingField::FillGray, "255"},
        {SettingField::FrameWidth, "1"},    {SettingField::FinWidth, "1"},
        {SettingField::FinGray, "0"},       {SettingField::FinLength, "50"},
        {SettingField::FinAngle, "30"},     {SettingField::StackGap, "150"},
        // clang-format on
    };

    TableSettingSource& set(SettingField field, std::string text)
    {
        texts[field] = std::move(text);
        return *this;
    }

    std::int32_t outwardLength() const override { return S; }
    std::string fieldText(SettingField field) const override { return texts.at(field); }
    std::int32_t figureType() const override { return type; }
};

} // namespace ml::test
