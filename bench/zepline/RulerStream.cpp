#include "RulerStream.h"

#include <cstdio>

namespace zbench {

size_t RulerStream::CommandCount() const {
    size_t n = setup.size();
    for (const RulerStep &s : steps) n += s.commands.size();
    return n;
}

RulerStream MakeMetricRuler(double s) {
    RulerStream r;
    r.setup = {"%NWP%PS4%ORP", "SC1;", "LC20;20;M"};
    char scale[64];
    std::snprintf(scale, sizeof scale, "SC1=%lf;", s);
    double penY = 20.0;
    bool more = true;
    for (long p = 0; more; p += 100) {
        RulerStep step;
        auto &c = step.commands;
        if (p % 1000 == 0) {
            c.push_back("X8D");
            c.push_back("X2M");
            bool crowded = false, skip = false;
            if (s > 599) {
                if (p % 10000 == 0)
                    crowded = true;
                else
                    skip = p % 5000 != 0;
            } else if (s > 299) {
                if (p % 4000 == 0)
                    crowded = true;
                else
                    skip = p % 2000 != 0;
            } else if (s > 199) {
                crowded = p % 2000 == 0;
            }
            if (crowded) c.push_back("X5M");
            char number[96];
            std::snprintf(number, sizeof number, "TF`Arial`PTCSS%d;A90;`%ld`", 12, p / 1000);
            if (!skip) c.push_back(number);
            c.push_back("X-10M");
            if (crowded) c.push_back("X-5M");
            if (penY > 265) more = false;
        } else if (s > 299) {
            if (p % 500 == 0) {
                c.push_back("X3D");
                c.push_back("X-3M");
            }
        } else if (s > 199) {
            if (p % 200 == 0) {
                c.push_back("X3D");
                c.push_back("X-3M");
            }
        } else if (p % 500 == 0) {
            c.push_back("X5D");
            c.push_back("X-5M");
        } else {
            c.push_back("X3D");
            c.push_back("X-3M");
        }
        c.push_back(scale);
        c.push_back("Y100M");
        c.push_back("SC1;");
        penY += 100 / s;
        if (penY > 285) more = false;
        r.steps.push_back(std::move(step));
    }
    return r;
}

}  // namespace zbench
