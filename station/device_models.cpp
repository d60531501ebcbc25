/*
 * Lists the models by letting Hamlib call back once per registered model, each callback appending
 * to a vector handed through as an untyped pointer. The backends are loaded before the walk,
 * because it visits only what they have registered.
 */
#include "station/device_models.h"

#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <algorithm>

namespace varnolt {
namespace {

DeviceModel Describe(int model, const char* manufacturer, const char* name, const char* version,
                     rig_status_e status) {
  // Building a std::string from a null pointer is undefined, so a missing text becomes an empty
  // one.
  auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
  return {model, text(manufacturer), text(name), text(version), text(rig_strstatus(status))};
}

int AddRotator(const rot_caps* caps, rig_ptr_t models) {
  // The cast must name exactly the vector type whose address RotatorModels passes; the compiler
  // cannot check it.
  static_cast<std::vector<DeviceModel>*>(models)->push_back(
      Describe(static_cast<int>(caps->rot_model), caps->mfg_name, caps->model_name, caps->version,
               caps->status));
  // Hamlib goes on while the callback returns nonzero; 0 would end the list here.
  return 1;
}

int AddRig(const rig_caps* caps, rig_ptr_t models) {
  static_cast<std::vector<DeviceModel>*>(models)->push_back(
      Describe(static_cast<int>(caps->rig_model), caps->mfg_name, caps->model_name, caps->version,
               caps->status));
  return 1;
}

void ByNumber(std::vector<DeviceModel>& models) {
  std::sort(models.begin(), models.end(),
            [](const DeviceModel& a, const DeviceModel& b) { return a.Model < b.Model; });
}

}  // namespace

std::vector<DeviceModel> RotatorModels() {
  std::vector<DeviceModel> models;
  rot_load_all_backends();
  rot_list_foreach(AddRotator, &models);
  ByNumber(models);
  return models;
}

std::vector<DeviceModel> RigModels() {
  std::vector<DeviceModel> models;
  rig_load_all_backends();
  rig_list_foreach(AddRig, &models);
  ByNumber(models);
  return models;
}

}  // namespace varnolt
