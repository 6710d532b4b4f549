#include "platform/canvas/picture.h"
#include "platform/rtl/exception.h"
#include "stimulus/draw_pass.h"
#include "support/table_setting_source.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace ml {
namespace {

// Draw passes with settings anywhere in the 32-bit range must neither crash nor
// trip the sanitizers, and must stay deterministic. The seed is fixed so a
// failure reproduces; the pass count keeps the run to a few seconds under ASan.
class RandomSettings {
public:
    explicit RandomSettings(std::uint32_t seed)
        : engine_(seed)
    {
    }

    std::int32_t value()
    {
        static constexpr std::array<std::int32_t, 10> edges
            = {0, 1, -1, 2, 2147483647, -2147483647 - 1, 2147483646, -2147483647, 1073741824, 300};
        switch (std::uniform_int_distribution<int>(0, 3)(engine_)) {
        case 0:
            return edges[std::uniform_int_distribution<std::size_t>(0, edges.size() - 1)(engine_)];
        case 1:
            return std::uniform_int_distribution<std::int32_t>(-20, 700)(engine_);
        case 2:
            return std::uniform_int_distribution<std::int32_t>(-100000, 100000)(engine_);
        default:
            return std::uniform_int_distribution<std::int32_t>(INT32_MIN, INT32_MAX)(engine_);
        }
    }

    test::TableSettingSource source()
    {
        test::TableSettingSource s;
        s.S = value();
        s.type = std::uniform_int_distribution<std::int32_t>(-1, 2)(engine_);
        for (auto& [field, text] : s.texts)
            text = std::to_string(value());
        return s;
    }

private:
    std::mt19937 engine_;
};

TEST(RandomSettings, ManyPassesStayWithinTheImageAndRepeatExactly)
{
    RandomSettings random(20261215);
    Picture picture(600, 400);
    for (int pass = 0; pass < 150; ++pass) {
        const test::TableSettingSource source = random.source();
        SCOPED_TRACE(pass);
        drawStimulus(source, picture);
        if (pass % 10 == 0) {
            // Two more passes bring the pen to the state this pass leaves it
            // in; from there the same settings must give the same pixels.
            drawStimulus(source, picture);
            const Bitmap settled = picture.bitmap();
            drawStimulus(source, picture);
            EXPECT_TRUE(picture.bitmap().pixels() == settled.pixels());
        }
    }
}

TEST(RandomSettings, AnyBadTextIsReportedNeverCrashes)
{
    RandomSettings random(7);
    Picture picture(600, 400);
    const std::array<std::string, 6> junk = {"", "-", "2147483648", "0X1", "１", "\xff\xfe"};
    for (int pass = 0; pass < 40; ++pass) {
        test::TableSettingSource source = random.source();
        auto it = source.texts.begin();
        std::advance(it, pass % static_cast<int>(source.texts.size()));
        it->second = junk[static_cast<std::size_t>(pass) % junk.size()];
        EXPECT_THROW(drawStimulus(source, picture), EConvertError);
    }
}

} // namespace
} // namespace ml
