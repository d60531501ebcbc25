// Reading --rotator, --rig and their configuration.
#include "station/device_address.h"

#include <gtest/gtest.h>

namespace varnolt {
namespace {

// The port keeps every colon after the model's; the model alone is a whole
// positive number.
TEST(ReadDevice, ModelAndPort) {
  // Only the first colon splits the text: "2:[::1]:4533" gives model 2 and port "[::1]:4533".
  // Without a colon the whole text is the model, so "1" and "1:" read the same. A sign, a leading
  // blank, a trailing letter, zero and a number too large for an int are all refused.
  struct Case {
    const char* Text;
    bool Ok;
    int Model;
    const char* Port;
  } const cases[] = {
      {"2:127.0.0.1:4533", true, 2, "127.0.0.1:4533"},
      {"603:/dev/ttyUSB0", true, 603, "/dev/ttyUSB0"},
      {"1", true, 1, ""},
      {"1:", true, 1, ""},
      {"2:[::1]:4533", true, 2, "[::1]:4533"},
      {"", false, 0, ""},
      {":4533", false, 0, ""},
      {"0:x", false, 0, ""},
      {"-2:x", false, 0, ""},
      {"+2:x", false, 0, ""},
      {" 2:x", false, 0, ""},
      {"2x:y", false, 0, ""},
      {"99999999999:x", false, 0, ""},
      {"localhost:4533", false, 0, ""},
  };
  for (const Case& c : cases) {
    const DeviceReading reading = ReadDevice(c.Text, "--rotator");
    EXPECT_EQ(reading.Ok, c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_EQ(reading.Device.Model, c.Model) << c.Text;
      EXPECT_EQ(reading.Device.Port, c.Port) << c.Text;
      EXPECT_TRUE(reading.Error.empty()) << c.Text;
    } else {
      // rfind from position 0 can match only at the start, so this checks that the message opens
      // with the option's name and the quoted text.
      EXPECT_EQ(reading.Error.rfind(std::string("--rotator \"") + c.Text + "\": ", 0), 0u)
          << reading.Error;
    }
  }
}

// Keys and values in order; a key must be there and free of blanks.
TEST(ReadDeviceConf, KeyValueList) {
  // An entry splits at its first equals sign, so "c=x=y" gives the value "x=y", and a value may be
  // empty. An empty text is an empty list, but a comma at either end leaves an entry without a
  // key, which is refused.
  struct Case {
    const char* Text;
    bool Ok;
    DeviceConf Conf;
  } const cases[] = {
      {"", true, {}},
      {"serial_speed=9600", true, {{"serial_speed", "9600"}}},
      {"a=1,b=,c=x=y", true, {{"a", "1"}, {"b", ""}, {"c", "x=y"}}},
      {"min_az=-180,max_az=540", true, {{"min_az", "-180"}, {"max_az", "540"}}},
      {"a", false, {}},
      {"=1", false, {}},
      {"a=1,", false, {}},
      {",a=1", false, {}},
      {"a b=1", false, {}},
  };
  for (const Case& c : cases) {
    DeviceConf conf;
    std::string error;
    EXPECT_EQ(ReadDeviceConf(c.Text, "--rotator-conf", conf, error), c.Ok) << c.Text;
    if (c.Ok) {
      EXPECT_EQ(conf, c.Conf) << c.Text;
    } else {
      EXPECT_EQ(error.rfind("--rotator-conf \"", 0), 0u) << error;
    }
  }
}

TEST(DeviceName, ModelAndPortWhenThereIsOne) {
  // The third member, the settings, is left empty here.
  EXPECT_EQ(DeviceName({2, "127.0.0.1:4533", {}}), "model 2 at 127.0.0.1:4533");
  EXPECT_EQ(DeviceName({1, "", {}}), "model 1");
}

}  // namespace
}  // namespace varnolt
