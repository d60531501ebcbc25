// The rotator and radio models Hamlib knows.
#pragma once

#include <string>
#include <vector>

namespace varnolt {

/// One model as Hamlib describes it.
struct DeviceModel {
  int Model;  ///< the number --rotator and --rig take
  std::string Manufacturer, Name, Version, Status;
};

/// Every rotator model, by number.
std::vector<DeviceModel> RotatorModels();

/// Every radio model, by number.
std::vector<DeviceModel> RigModels();

}  // namespace varnolt
