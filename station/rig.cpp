/*
 * Opens a radio through Hamlib and reads or sets its frequencies and its transmit state. The
 * constructor creates the handle, applies the port and the other settings, then opens the device,
 * so the other methods can count on an open radio. They pass Hamlib's status on as a StationError
 * of kind kFailed, apart from the PTT answers that Transmitting accepts.
 */
#include "station/rig.h"

#include <hamlib/rig.h>

#include "station/hamlib_handle.h"
#include "station/number_text.h"

namespace varnolt {
namespace {

constexpr char kKind[] = "radio";

void SetConf(RIG* rig, const DeviceAddress& device, const std::string& key,
             const std::string& value) {
  // The name is looked up first, so that an unknown setting and a refused value give different
  // messages.
  const token_t token = rig_token_lookup(rig, key.c_str());
  if (token == RIG_CONF_END) {
    throw StationError(StationError::Kind::kBadSetting,
                       std::string(kKind) + ' ' + DeviceName(device) + ": no setting \"" + key +
                           "\" (rigctl -m MODEL -L lists them)");
  }
  const int status = rig_set_conf(rig, token, value.c_str());
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kBadSetting, kKind, device,
                      "cannot set " + key + " to \"" + value + "\"", status);
  }
}

}  // namespace

void Rig::Cleanup::operator()(s_rig* rig) const { rig_cleanup(rig); }

// If anything below throws, ~Rig does not run, but the already built rig_ still frees the handle
// through Cleanup.
Rig::Rig(const DeviceAddress& device) : device_(device), rig_(rig_init(device.Model)) {
  if (!rig_) {
    throw StationError(StationError::Kind::kBadSetting,
                       "Hamlib knows no radio model " +
                           NumberText(static_cast<long long>(device.Model)) +
                           " (varnolt-cli rigs lists them)");
  }
  // An empty port leaves Hamlib's default path. Conf comes after it, so a "rig_pathname" there
  // replaces Port.
  if (!device.Port.empty()) SetConf(rig_.get(), device, "rig_pathname", device.Port);
  for (const auto& [key, value] : device.Conf) SetConf(rig_.get(), device, key, value);
  const int status = rig_open(rig_.get());
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kUnreachable, kKind, device, "cannot open it", status);
  }
}

// Closing must come first: rig_ is destroyed after this body, and its deleter then frees the
// handle that rig_close still needs.
Rig::~Rig() { rig_close(rig_.get()); }

double Rig::Frequency() {
  freq_t hz = 0;
  const int status = rig_get_freq(rig_.get(), RIG_VFO_CURR, &hz);
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot read the frequency",
                      status);
  }
  return hz;
}

void Rig::SetFrequency(double hz) {
  const int status = rig_set_freq(rig_.get(), RIG_VFO_CURR, hz);
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot tune it", status);
  }
}

void Rig::SetTxFrequency(double hz) {
  int status = rig_set_split_vfo(rig_.get(), RIG_VFO_CURR, RIG_SPLIT_ON, RIG_VFO_TX);
  // The frequency is sent only once split is on, and `status` keeps whichever call failed first.
  // If this second call fails, split is not turned off again here.
  if (status == RIG_OK) status = rig_set_split_freq(rig_.get(), RIG_VFO_CURR, hz);
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_,
                      "cannot tune its transmitter in split", status);
  }
}

void Rig::SetSubFrequency(double hz) {
  const int status = rig_set_freq(rig_.get(), RIG_VFO_SUB, hz);
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot tune its SUB VFO",
                      status);
  }
}

bool Rig::Transmitting() {
  ptt_t ptt = RIG_PTT_OFF;
  const int status = rig_get_ptt(rig_.get(), RIG_VFO_CURR, &ptt);
  // Hamlib returns its error codes negated, hence the minus signs. These two mean that the
  // function is not available or not implemented, not that the radio failed.
  if (status == -RIG_ENAVAIL || status == -RIG_ENIMPL) return false;
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_, "cannot read its PTT", status);
  }
  // Hamlib has several "on" values, for microphone or data keying, so the test is against off.
  return ptt != RIG_PTT_OFF;
}

double Rig::TxFrequency() {
  freq_t hz = 0;
  const int status = rig_get_split_freq(rig_.get(), RIG_VFO_CURR, &hz);
  if (status != RIG_OK) {
    throw DeviceError(StationError::Kind::kFailed, kKind, device_,
                      "cannot read the transmitting frequency", status);
  }
  return hz;
}

}  // namespace varnolt
