// The rotator and the radio through Hamlib's own dummies, opened in this
// process: limits read after open, the south-zero frame as Hamlib checks it,
// and the errors of a device that is not there.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "station/device_models.h"
#include "station/rig.h"
#include "station/rotator.h"
#include "station/station_error.h"

namespace varnolt {
namespace {

constexpr int kDummy = 1;
constexpr int kNetwork = 2;
// Nothing listens on port 1 of the loopback: a connection is refused at once.
constexpr char kNobody[] = "127.0.0.1:1";

// Polls until the rotator stands within 0.01 degrees of `at`; the dummy
// turns 6 degrees a second.
AzEl WaitUntilAt(Rotator& rotator, AzEl at) {
  AzEl now = rotator.Position(at.AzDeg);
  for (int i = 0; i < 100 && SkyAngleDeg(now, at) > 0.01; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    now = rotator.Position(at.AzDeg);
  }
  return now;
}

StationError::Kind KindOfOpening(const DeviceAddress& device, bool rig, std::string& message) {
  try {
    if (rig) {
      Rig opened(device);
    } else {
      Rotator opened(device, false);
    }
  } catch (const StationError& error) {
    message = error.what();
    return error.What();
  }
  ADD_FAILURE() << "opened " << DeviceName(device);
  return StationError::Kind::kFailed;
}

TEST(Rotator, LimitsComeFromTheDeviceAfterOpen) {
  Rotator rotator({kDummy, "", {{"min_az", "-180"}, {"max_az", "540"}, {"max_el", "180"}}}, false);
  EXPECT_EQ(rotator.Limits().MinAzDeg, -180);
  EXPECT_EQ(rotator.Limits().MaxAzDeg, 540);
  EXPECT_EQ(rotator.Limits().MaxElDeg, 180);
  EXPECT_FALSE(rotator.SouthZero());
  rotator.SetPosition({2, 3});
  const AzEl at = WaitUntilAt(rotator, {2, 3});
  EXPECT_NEAR(at.AzDeg, 2, 0.01);
  EXPECT_NEAR(at.ElDeg, 3, 0.01);
  rotator.Stop();
}

// South zero on a direct device is Hamlib's own: the limits hold in the
// turned frame, where a position of 20 degrees is the sky's 200.
TEST(Rotator, SouthZeroOfADirectDeviceIsHamlibs) {
  Rotator rotator({kDummy, "", {{"min_az", "0"}, {"max_az", "90"}}}, true);
  EXPECT_TRUE(rotator.SouthZero());
  rotator.SetPosition({3, 0});
  EXPECT_NEAR(WaitUntilAt(rotator, {3, 0}).AzDeg, 3, 0.01);
  try {
    rotator.SetPosition({183, 0});
    ADD_FAILURE() << "Hamlib took a position outside its limits";
  } catch (const StationError& error) {
    EXPECT_EQ(error.What(), StationError::Kind::kFailed);
    EXPECT_STREQ(error.what(),
                 "rotator model 1: cannot turn it: a value the device does not take (out of its "
                 "limits?)");
  }
}

TEST(Rig, TunesBothVfosInSplit) {
  Rig rig({kDummy, "", {}});
  rig.SetFrequency(1296.1e6);
  rig.SetTxFrequency(1296.1e6 - 1234);
  EXPECT_EQ(rig.Frequency(), 1296.1e6);
  EXPECT_EQ(rig.TxFrequency(), 1296.1e6 - 1234);
}

// Each names the device and says what went wrong, in our words.
TEST(Devices, OpeningErrors) {
  struct Case {
    DeviceAddress Device;
    bool Rig;
    StationError::Kind Kind;
    const char* Message;
  } const cases[] = {
      {{kNetwork, kNobody, {}},
       false,
       StationError::Kind::kUnreachable,
       "rotator model 2 at 127.0.0.1:1: cannot open it: cannot reach it (input/output error, or "
       "the port cannot be opened)"},
      {{kNetwork, kNobody, {}},
       true,
       StationError::Kind::kUnreachable,
       "radio model 2 at 127.0.0.1:1: cannot open it: cannot reach it (input/output error, or "
       "the port cannot be opened)"},
      {{999999, "", {}},
       false,
       StationError::Kind::kBadSetting,
       "Hamlib knows no rotator model 999999 (varnolt-cli rotators lists them)"},
      {{999999, "", {}},
       true,
       StationError::Kind::kBadSetting,
       "Hamlib knows no radio model 999999 (varnolt-cli rigs lists them)"},
      {{kDummy, "", {{"no_such_token", "1"}}},
       false,
       StationError::Kind::kBadSetting,
       "rotator model 1: no setting \"no_such_token\" (rotctl -m MODEL -L lists them)"},
  };
  for (const Case& c : cases) {
    std::string message;
    EXPECT_EQ(KindOfOpening(c.Device, c.Rig, message), c.Kind) << c.Message;
    EXPECT_EQ(message, c.Message);
  }
}

// The lists --rotator and --rig take their numbers from, with the daemons'
// clients at 2.
TEST(DeviceModels, HamlibsListsByNumber) {
  for (const bool rigs : {false, true}) {
    const std::vector<DeviceModel> models = rigs ? RigModels() : RotatorModels();
    ASSERT_GT(models.size(), 2u);
    EXPECT_EQ(models[0].Model, kDummy);
    EXPECT_EQ(models[1].Model, kNetwork);
    EXPECT_EQ(models[1].Manufacturer, "Hamlib");
    EXPECT_EQ(models[1].Name, rigs ? "NET rigctl" : "NET rotctl");
    EXPECT_FALSE(models[1].Status.empty());
    for (std::size_t i = 1; i < models.size(); ++i) EXPECT_LT(models[i - 1].Model, models[i].Model);
  }
}

}  // namespace
}  // namespace varnolt
