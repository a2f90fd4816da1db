#include "ui/ShotRegistry.h"

#include <utility>

namespace brn::ui {
namespace {

std::vector<Shot>& Registry()
{
    static std::vector<Shot> shots;
    return shots;
}

}  // namespace

bool RegisterShot(std::string name, ShotFactory factory)
{
    Registry().push_back(Shot{std::move(name), std::move(factory)});
    return true;
}

const std::vector<Shot>& RegisteredShots() { return Registry(); }

}  // namespace brn::ui
