// The Options dialog's pictures of crowded numbers must show what a ruler
// really draws: the strip they are painted from is checked against the
// command stream of the ruler's own graduation routine at the same scale.
#include "settings/CrowdedNumbersPicture.h"

#include "engine/Zln.h"
#include "ruler/ScaleRuleEntry.h"
#include "settings/Config.h"
#include "tests/support/Application.h"

#include <FakeZepline.h>
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

namespace {

QApplication &App() { return testsupport::Application("tm_options_strip_test"); }

// Reads ticks and numbers back out of the commands of one graduation run:
// every step ends with "Y100M"; a step's commands before it say what was drawn.
settings::crowded::Strip StripFromCommands(const std::vector<std::string> &commands, int lastPosition) {
    settings::crowded::Strip strip;
    int p = 0;
    bool offset = false;
    for (const std::string &c : commands) {
        if (c == "Y100M") {
            p += 100;
            offset = false;
            continue;
        }
        if (p > lastPosition) break;
        if (c == "X8D")
            strip.ticks.push_back({p, 8.0});
        else if (c == "X3D")
            strip.ticks.push_back({p, 3.0});
        else if (c == "X5D")
            strip.ticks.push_back({p, 5.0});
        else if (c == "X5M")
            offset = true;
        else if (c.rfind("TF`Arial`PTCSS", 0) == 0) {
            // TF`Arial`PTCSS<size>;A90;`<number>`
            const std::size_t sizeAt = c.find("SS") + 2;
            const int size = std::stoi(c.substr(sizeAt));
            const std::size_t open = c.find('`', c.find("A90;"));
            const std::string text = c.substr(open + 1, c.size() - open - 2);
            strip.numbers.push_back({p, text, size, offset ? 15.0 : 10.0});
        }
    }
    return strip;
}

class CrowdedStrip : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        App();
        if (!g_config) g_config = new TConfig();
        if (!g_zln) g_zln = new HOLV::ZLN(0, 0, "");
    }
};

TEST_P(CrowdedStrip, PictureFollowsTheRulersOwnGraduationsAt1To500) {
    const bool largeText = GetParam();
    g_config->LargeText = largeText;
    fakezln::Reset();
    TfrmScaleRuleEntry dialog(g_zln, g_config);
    dialog.DrawDecimalGraduations(500.0);

    const settings::crowded::Strip ruler = StripFromCommands(fakezln::Immediate(), 12000);
    const settings::crowded::Strip picture = settings::crowded::BuildStrip(500.0, 12000, largeText);

    // 0 to 12 m: a tick every half metre, a number every 2 m (offset) or,
    // smaller, every 5 m (the ruler's numbers reach three digits).
    ASSERT_EQ(ruler.ticks.size(), 25u);
    ASSERT_EQ(ruler.numbers.size(), largeText ? 7u : 3u);
    ASSERT_EQ(picture.ticks.size(), ruler.ticks.size());
    for (std::size_t i = 0; i < ruler.ticks.size(); ++i) {
        EXPECT_EQ(picture.ticks[i].position, ruler.ticks[i].position) << i;
        EXPECT_EQ(picture.ticks[i].length, ruler.ticks[i].length) << i;
    }
    ASSERT_EQ(picture.numbers.size(), ruler.numbers.size());
    for (std::size_t i = 0; i < ruler.numbers.size(); ++i) {
        SCOPED_TRACE(ruler.numbers[i].text);
        EXPECT_EQ(picture.numbers[i].position, ruler.numbers[i].position);
        EXPECT_EQ(picture.numbers[i].text, ruler.numbers[i].text);
        EXPECT_EQ(picture.numbers[i].size, ruler.numbers[i].size);
        EXPECT_EQ(picture.numbers[i].distance, ruler.numbers[i].distance);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSettings, CrowdedStrip, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? std::string("OffsetEverySecondNumber")
                                               : std::string("ReduceNumberSize");
                         });

}  // namespace
