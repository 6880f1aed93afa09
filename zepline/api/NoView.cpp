// Stand-in host while the library is built without its view part: no
// window, no output.
#include "zepline/core/EngineHost.h"

namespace zepline {

namespace {
class NoViewHost final : public EngineHost {
public:
    ZLNHWND WindowId() const override { return 0; }
    void Redraw() override {}
    void ZoomPage() override {}
    void ZoomExtents() override {}
    bool Print(std::string &message) override {
        message = "This engine was built without output";
        return false;
    }
};
}  // namespace

std::unique_ptr<EngineHost> CreateViewHost(ZLNHWND, Engine &) { return std::make_unique<NoViewHost>(); }

}  // namespace zepline
