/*
 * Opens a rotator through Hamlib, moves it and reads it back, with positions in the frame its
 * limits are in. The constructor settles which shifts Hamlib will apply and keeps them in frame_;
 * SetPosition undoes them beforehand through ToHamlib, and Position restores them through
 * FromHamlib. frame_ must therefore match what Hamlib and the daemon really apply, or commands and
 * readings are both off.
 */
#include "station/rotator.h"

#include <hamlib/rotator.h>

#include <limits>

#include "station/hamlib_handle.h"
#include "station/number_text.h"

namespace varnolt {
namespace {

constexpr char kKind[] = "rotator";

void SetConf(ROT* rot, const DeviceAddress& device, const std::string& key,
             const std::string& value) {
  const token_t token = rot_token_lookup(rot, key.c_str());
  if (token == RIG_CONF_END) {
    throw StationError(StationError::Kind::kBadSetting,
                       std::string(kKind) + ' ' + DeviceName(device) + ": no setting \"" + key +
                           "\" (rotctl -m MODEL -L lists them)");
  }
  const int status = rot_set_conf(rot, token, value.c_str());
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kBadSetting, kKind, device,
                      "cannot set " + key + " to \"" + value + "\"", status);
  }
}

}  // namespace

void Rotator::Cleanup::operator()(s_rot* rot) const { rot_cleanup(rot); }

// As with any constructor that throws, the destructor is skipped: a failure below frees the handle
// through rot_ without calling rot_close.
Rotator::Rotator(const DeviceAddress& device, bool southZero)
    : device_(device), rot_(rot_init(device.Model)) {
  if (!rot_) {
    throw StationError(StationError::Kind::kBadSetting,
                       "Hamlib knows no rotator model " +
                           NumberText(static_cast<long long>(device.Model)) +
                           " (varnolt-cli rotators lists them)");
  }
  if (!device.Port.empty()) SetConf(rot_.get(), device, "rot_pathname", device.Port);
  for (const auto& [key, value] : device.Conf) SetConf(rot_.get(), device, key, value);
  const int status = rot_open(rot_.get());
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kUnreachable, kKind, device, "cannot open it", status);
  }

  // Limits and offsets are copied once the device is open and before the branch below overwrites
  // them; taken later, a daemon's limits would read as unbounded and its offsets as zero.
  rot_state& state = rot_->state;
  limits_ = {state.min_az, state.max_az, state.min_el, state.max_el};
  frame_ = {state.az_offset, state.el_offset, state.south_zero != 0};
  if (device.Model == ROT_MODEL_NETROTCTL) {
    // The client took the daemon's settings at open, and the daemon applies
    // them again: the client's copy goes, or every shift counts twice.
    state.az_offset = 0;
    state.el_offset = 0;
    state.south_zero = 0;
    // The daemon checks its limits after its own south_zero; the client's
    // copy would check the number before it, and refuse half the range.
    constexpr float kOpen = std::numeric_limits<float>::max();
    state.min_az = -kOpen;
    state.max_az = kOpen;
    state.min_el = -kOpen;
    state.max_el = kOpen;
    // The caller's southZero is only reported here, not put into frame_: the daemon applies no
    // half turn for it, so ToHamlib must not undo one.
    southZero_ = southZero || frame_.SouthZero;
  } else {
    // Here Hamlib itself applies the half turn. A false argument does not clear a south_zero
    // already set through Conf, and frame_, copied earlier, has to be brought up to date.
    if (southZero) state.south_zero = 1;
    frame_.SouthZero = state.south_zero != 0;
    southZero_ = frame_.SouthZero;
  }
}

// The handle is closed here and freed afterwards, when rot_ is destroyed.
Rotator::~Rotator() { rot_close(rot_.get()); }

void Rotator::SetPosition(AzEl position) {
  // With an azimuth offset of 10 and no south zero, position 100 goes out as 90, and Hamlib adds
  // the 10 back.
  const AzEl hamlib = ToHamlib(position, frame_);
  const int status = rot_set_position(rot_.get(), static_cast<azimuth_t>(hamlib.AzDeg),
                                      static_cast<elevation_t>(hamlib.ElDeg));
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot turn it", status);
  }
}

AzEl Rotator::Position(double nearAzDeg) {
  azimuth_t az = 0;
  elevation_t el = 0;
  const int status = rot_get_position(rot_.get(), &az, &el);
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot read its position",
                      status);
  }
  // With south zero and no offset, a reported 190 becomes 370 if nearAzDeg is 350, but 10 if it is
  // 10. Without south zero, nearAzDeg has no effect.
  return FromHamlib({az, el}, frame_, nearAzDeg);
}

void Rotator::Park() {
  const int status = rot_park(rot_.get());
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot park it", status);
  }
}

void Rotator::Stop() {
  const int status = rot_stop(rot_.get());
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot stop it", status);
  }
}

}  // namespace varnolt
