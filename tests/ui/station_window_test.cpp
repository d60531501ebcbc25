// The station from the window: the "Station..." dialog and its settings,
// Point antenna and Follow, against Hamlib's own daemons.
#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "daemon.h"
#include "ephemeris/track.h"
#include "form_fixture.h"
#include "station/aim.h"
#include "station/doppler.h"
#include "station/pointing.h"
#include "ui/element_catalog.h"
#include "ui/station_dialog.h"
#include "ui/station_settings.h"

namespace varnolt {
namespace {

constexpr TGeoPosition kHome{46.7292, 11.6250, 0.0};
// Seen from the start home: about 84 degrees east, below the horizon, so
// the rotator is held at the minimum elevation; a long slew at 6 deg/s.
constexpr TGeoPosition kEast{46.7292, 20.0, 0.0};
// About 13 degrees east of north: a short slew.
constexpr TGeoPosition kNear{47.5, 11.9, 0.0};
constexpr int kWaitMs = 20000;

QString Number(double value) { return QString::number(value, 'g', 10); }

QString Address(const Daemon& daemon) { return QString::fromStdString(daemon.Address()); }

class StationWindow : public FormTest {
 protected:
  void SetUp() override {
    ForgetStation();
    FormTest::SetUp();
  }
  void TearDown() override {
    FormTest::TearDown();
    ForgetStation();
  }

  static void ForgetStation() {
    QSettings(QStringLiteral("varnolt"), QStringLiteral("varnolt"))
        .remove(QStringLiteral("station"));
  }

  /// Saves `settings` and opens the window anew, as the next run would.
  void Reopen(const StationSettings& settings) {
    SaveStationSettings(settings);
    FormTest::TearDown();
    FormTest::SetUp();
  }

  /// The dialog, opened from the result area's menu.
  StationDialog* OpenDialog() {
    for (QAction* action : form_->GroupBox1->actions()) {
      if (action->text() == QStringLiteral("Station\u2026")) action->trigger();
    }
    return form_->findChild<StationDialog*>();
  }

  void SetRemote(const TGeoPosition& remote) {
    Type(form_->Edit5, Number(remote.Lat));
    Type(form_->Edit6, Number(remote.Lon));
    Type(form_->Edit7, Number(remote.Height));
  }

  QString Status(const char* name) const {
    const QLabel* label = form_->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
  }

  void Press(Qt::Key key) { QTest::keyClick(form_.get(), key, Qt::ControlModifier); }

  /// Follows `remote`, below the horizon at `at`, with a rotator set to park
  /// below the minimum and resting at 6, 3: it must end parked at 0, 0.
  void FollowBelowTheHorizon(const QString& remote, UtcInstant at,
                             const QStringList& elementFiles = {});
};

// The frequency the daemon gives for `command` (hertz), asked again while a
// daemon still busy with the window's connection drops the new one; -1
// when it never answers with a number.
double AskHz(const Daemon& rig, const char* command) {
  for (int i = 0; i < 20; ++i) {
    const std::string text = AskRaw(rig, command, 1);
    double hz = 0;
    if (!text.empty() &&
        std::from_chars(text.data(), text.data() + text.size(), hz).ec == std::errc()) {
      return hz;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return -1;
}

StationSettings WithRotator(const Daemon& rotator) {
  StationSettings settings;
  settings.RotatorModel = 2;
  settings.RotatorPort = Address(rotator);
  return settings;
}

void StationWindow::FollowBelowTheHorizon(const QString& remote, UtcInstant at,
                                          const QStringList& elementFiles) {
  const Daemon rotator("rotctld");
  ASSERT_EQ(AskRaw(rotator, "P 6 3\n", 1), "RPRT 0\n");
  // Read as text: the daemon's numbers have a decimal point in any locale.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return AskRaw(rotator, "p\n", 2) == "6.00\n3.00\n"; }, kWaitMs));
  StationSettings settings = WithRotator(rotator);
  settings.ParkBelow = true;
  Reopen(settings);
  if (!elementFiles.isEmpty()) form_->Satellites()->SetFiles(elementFiles);
  form_->SetClock([at] { return at; });
  Type(form_->Edit8, remote);
  Press(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor([&] { return AskRaw(rotator, "p\n", 2) == "0.00\n0.00\n"; }, kWaitMs))
      << Status("RotatorStatus").toStdString() << Status("DeviceError").toStdString();
  EXPECT_TRUE(Status("RotatorStatus").endsWith(QStringLiteral("parked")))
      << Status("RotatorStatus").toStdString();
  Press(Qt::Key_F);
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against settings that do not survive the run, and a home that does
// not reach the boxes of the next window.
TEST_F(StationWindow, DialogKeepsTheStationAndTheHome) {
  StationDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->HomeLat->text(), QStringLiteral("46.7292")) << "the window's home to start";
  dialog->RotatorFilter->setText(QStringLiteral("dummy"));
  dialog->RotatorPort->setText(QStringLiteral("/dev/ttyUSB1"));
  dialog->AzOffset->setValue(-1.5);
  dialog->ElOffset->setValue(0.5);
  dialog->Tolerance->setValue(3);
  dialog->MinEl->setValue(5);
  dialog->Refraction->setChecked(true);
  dialog->Flip->setChecked(true);
  dialog->ParkBelow->setChecked(true);
  dialog->SouthZero->setChecked(true);
  dialog->RigFilter->setText(QStringLiteral("Dummy"));
  dialog->RigPort->setText(QStringLiteral("127.0.0.1:4532"));
  dialog->Doppler->setCurrentIndex(
      dialog->Doppler->findData(static_cast<int>(DopplerMode::kOwnEcho)));
  dialog->SkedMhz->setValue(144.1);
  dialog->FreqStep->setValue(10);
  dialog->HomeKept->setChecked(true);
  dialog->HomeLat->setText(QStringLiteral("60.1"));
  dialog->HomeLon->setText(QStringLiteral("10.25"));
  dialog->HomeHeight->setText(QStringLiteral("150"));
  dialog->HomeLocator->setText(QStringLiteral("JP50DC"));
  dialog->accept();

  StationSettings expected;
  expected.RotatorModel = 1;  // Hamlib's dummy, the first model the filter leaves
  expected.RotatorPort = QStringLiteral("/dev/ttyUSB1");
  expected.AzOffsetDeg = -1.5;
  expected.ElOffsetDeg = 0.5;
  expected.ToleranceDeg = 3;
  expected.MinElDeg = 5;
  expected.Refraction = true;
  expected.Flip = true;
  expected.ParkBelow = true;
  expected.SouthZero = true;
  expected.RigModel = 1;
  expected.RigPort = QStringLiteral("127.0.0.1:4532");
  expected.Doppler = DopplerMode::kOwnEcho;
  expected.SkedMhz = 144.1;
  expected.FreqStepHz = 10;
  expected.Home = {QStringLiteral("60.1"), QStringLiteral("10.25"), QStringLiteral("150"),
                   QStringLiteral("JP50DC")};
  EXPECT_TRUE(form_->Station() == expected);

  FormTest::TearDown();
  FormTest::SetUp();
  EXPECT_TRUE(form_->Station() == expected) << "read back in the next run";
  EXPECT_EQ(form_->Edit1->Text(), QStringLiteral("60.1"));
  EXPECT_EQ(form_->Edit2->Text(), QStringLiteral("10.25"));
  EXPECT_EQ(form_->Edit3->Text(), QStringLiteral("150"));
  EXPECT_EQ(form_->Edit4->Text(), QStringLiteral("JP50DC"));
  EXPECT_EQ(Results(), kNoResults);
  EXPECT_EQ(form_->size(), QSize(625, 116)) << "no status bar before the station is used";
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->RotatorModel->currentData().toInt(), 1);
  EXPECT_EQ(dialog->Tolerance->value(), 3);
  EXPECT_TRUE(dialog->Settings() == expected) << "the dialog shows what was kept";

  // Without a kept home, the built-in start texts come back.
  dialog->HomeKept->setChecked(false);
  dialog->accept();
  FormTest::TearDown();
  FormTest::SetUp();
  EXPECT_EQ(form_->Edit1->Text(), QStringLiteral("46.7292"));
  EXPECT_EQ(form_->Edit4->Text(), QStringLiteral("------"));
  EXPECT_EQ(form_->Station().RotatorModel, 1);
}

// Guards against a filter that loses the model chosen, or keeps models that
// do not match.
TEST_F(StationWindow, FilterNarrowsTheModels) {
  StationDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  const int all = dialog->RotatorModel->count();
  dialog->RotatorFilter->setText(QStringLiteral("rotctl"));
  ASSERT_GT(dialog->RotatorModel->count(), 1);
  EXPECT_LT(dialog->RotatorModel->count(), all);
  for (int i = 1; i < dialog->RotatorModel->count(); ++i) {
    EXPECT_TRUE(
        dialog->RotatorModel->itemText(i).contains(QStringLiteral("rotctl"), Qt::CaseInsensitive));
  }
  EXPECT_EQ(dialog->RotatorModel->currentData().toInt(), 2);
  dialog->RotatorFilter->setText(QStringLiteral("no such rotator"));
  EXPECT_EQ(dialog->RotatorModel->count(), 1) << "only none";
  EXPECT_EQ(dialog->RotatorModel->currentData().toInt(), 0);
}

// Guards against a test that blocks the window or hides a device's fault.
TEST_F(StationWindow, TestReadsEachDevice) {
  const Daemon rotator("rotctld");
  Daemon rig("rigctld");
  rig.Stop();
  StationDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  ChooseModel(*dialog->RotatorModel, *dialog->RotatorFilter, RotatorModels(), 2);
  dialog->RotatorPort->setText(Address(rotator));
  ChooseModel(*dialog->RigModel, *dialog->RigFilter, RigModels(), 2);
  dialog->RigPort->setText(Address(rig));
  QTest::mouseClick(dialog->TestButton, Qt::LeftButton);
  EXPECT_FALSE(dialog->TestButton->isEnabled()) << "the window goes on while the devices open";
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->TestButton->isEnabled(); }, kWaitMs));
  const QStringList lines = dialog->TestResult->text().split(u'\n');
  ASSERT_EQ(lines.size(), 2) << dialog->TestResult->text().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Rotator: az 0.0\u00B0 el 0.0\u00B0"));
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Radio: ")));
  EXPECT_TRUE(lines[1].contains(Address(rig))) << lines[1].toStdString();

  rig.Start();
  QTest::mouseClick(dialog->TestButton, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->TestButton->isEnabled(); }, kWaitMs));
  EXPECT_TRUE(dialog->TestResult->text().endsWith(QStringLiteral(" MHz")))
      << dialog->TestResult->text().toStdString();
}

// Guards against a point that misses the target, or goes out before the
// calculation it belongs to.
TEST_F(StationWindow, PointAntennaTurnsTheRotatorToTheTarget) {
  const Daemon rotator("rotctld");
  Reopen(WithRotator(rotator));
  SetRemote(kNear);
  Press(Qt::Key_P);
  EXPECT_NE(Results(), kNoResults) << "pointing calculates";
  const AzEl target = AimAt({std::nullopt, kNear}, kHome, UtcNow(), {}).Sky;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Status("RotatorStatus").endsWith(QStringLiteral("reached")); }, kWaitMs))
      << Status("RotatorStatus").toStdString() << Status("DeviceError").toStdString();
  const DaemonReading at = AskDaemon(rotator);
  ASSERT_TRUE(at.Ok);
  EXPECT_LE(SkyAngleDeg({at.AzDeg, at.ElDeg}, target), 1.0) << at.AzDeg << " " << at.ElDeg;
  EXPECT_GT(form_->height(), 116) << "the status bar opens under the results";
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against device faults in message boxes, and a window that waits
// on a device that does not answer.
TEST_F(StationWindow, UnreachableRotatorIsReportedInTheStatusBar) {
  Daemon rotator("rotctld");
  rotator.Stop();
  Reopen(WithRotator(rotator));
  Press(Qt::Key_P);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Status("DeviceError").isEmpty(); }, kWaitMs));
  EXPECT_TRUE(Status("DeviceError").contains(Address(rotator)))
      << Status("DeviceError").toStdString();
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against a Follow that does not turn the rotator, or that goes on
// turning it once switched off.
TEST_F(StationWindow, FollowStartsAndStops) {
  const Daemon rotator("rotctld");
  Reopen(WithRotator(rotator));
  SetRemote(kEast);
  Press(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        const DaemonReading at = AskDaemon(rotator);
        return at.Ok && at.AzDeg > 3;
      },
      kWaitMs));
  EXPECT_TRUE(Status("RotatorStatus").contains(QStringLiteral("tracking")))
      << Status("RotatorStatus").toStdString();
  Press(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Status("RotatorStatus").endsWith(QStringLiteral("stopped")); }, kWaitMs));
  const DaemonReading stopped = AskDaemon(rotator);
  QTest::qWait(1500);
  const DaemonReading later = AskDaemon(rotator);
  ASSERT_TRUE(stopped.Ok && later.Ok);
  EXPECT_LT(stopped.AzDeg, 80) << "stopped before reaching the target";
  EXPECT_EQ(later.AzDeg, stopped.AzDeg) << "no motion after Follow is off";
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against a Follow that gives up on a daemon that died, or floods the
// window with message boxes meanwhile.
TEST_F(StationWindow, FollowReconnectsToADaemonThatRestarts) {
  Daemon rotator("rotctld");
  Reopen(WithRotator(rotator));
  SetRemote(kNear);
  Press(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Status("RotatorStatus").contains(QStringLiteral("tracking")); }, kWaitMs));
  rotator.Stop();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Status("RotatorStatus").contains(QStringLiteral("reconnecting")); }, kWaitMs));
  EXPECT_TRUE(Status("DeviceError").contains(Address(rotator)))
      << Status("DeviceError").toStdString();
  rotator.Start();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return Status("RotatorStatus").contains(QStringLiteral("tracking")); }, kWaitMs))
      << Status("RotatorStatus").toStdString();
  Press(Qt::Key_F);
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against a body that stands still while followed, and faults of a
// missing rotator in message boxes each cycle.
TEST_F(StationWindow, FollowMovesTheMoonInTheBoxes) {
  std::int64_t seconds = 1781000000;
  form_->SetClock([&seconds] {
    seconds += 600;
    return UtcInstant{seconds};
  });
  Type(form_->Edit8, QStringLiteral("MOON"));
  Press(Qt::Key_F);
  const QString first = form_->Edit6->Text();
  const QStringList firstResults = Results();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form_->Edit6->Text() != first; }, kWaitMs));
  EXPECT_NE(Results(), firstResults);
  EXPECT_TRUE(Status("DeviceError").startsWith(QStringLiteral("No rotator")))
      << Status("DeviceError").toStdString();
  Press(Qt::Key_F);
  const QString last = form_->Edit6->Text();
  QTest::qWait(1500);
  EXPECT_EQ(form_->Edit6->Text(), last) << "no recalculation once Follow is off";
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against dials that are not the mode's, or are not sent at all.
TEST_F(StationWindow, FollowTunesTheRadioForTheMoon) {
  const Daemon rig("rigctld");
  StationSettings settings;
  settings.RigModel = 2;
  settings.RigPort = Address(rig);
  settings.Doppler = DopplerMode::kOwnEcho;
  settings.SkedMhz = 144.1;
  Reopen(settings);
  const UtcInstant at{1781000000};
  form_->SetClock([at] { return at; });
  Type(form_->Edit8, QStringLiteral("MOON"));
  Press(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Status("RadioStatus").isEmpty(); }, kWaitMs))
      << Status("DeviceError").toStdString();
  Press(Qt::Key_F);
  const TrackRecord moon = TrackAt({Body::Moon, kHome, std::nullopt, 0, 144.1e6}, at);
  const Dials dials = DopplerDials(DopplerMode::kOwnEcho, 144.1e6, 0, *moon.SelfDopplerHz, 1);
  EXPECT_NE(dials.RxHz, 144.1e6);
  EXPECT_EQ(AskHz(rig, "f\n"), dials.RxHz);
  EXPECT_EQ(AskHz(rig, "i\n"), dials.TxHz);
}

// Guards against a turn of the dial that the next correction undoes, or
// that moves the receiver and not the transmitter.
TEST_F(StationWindow, FollowKeepsTheDialTurnedByHand) {
  const Daemon rig("rigctld");
  StationSettings settings;
  settings.RigModel = 2;
  settings.RigPort = Address(rig);
  settings.SkedMhz = 144.1;
  Reopen(settings);
  SetRemote(kNear);
  Press(Qt::Key_F);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return Status("RadioStatus") == QStringLiteral("RX 144.100000 MHz  TX 144.100000 MHz");
      },
      kWaitMs))
      << Status("RadioStatus").toStdString() << Status("DeviceError").toStdString();
  // The operator's hand, through a connection of its own.
  std::string answer;
  for (int i = 0; i < 10 && answer.empty(); ++i) {
    if (i > 0) QTest::qWait(100);
    answer = AskRaw(rig, "F 144101500\n", 1);
  }
  ASSERT_EQ(answer, "RPRT 0\n");
  const QString turned = QStringLiteral("RX 144.101500 MHz  TX 144.101500 MHz");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Status("RadioStatus") == turned; }, kWaitMs))
      << Status("RadioStatus").toStdString();
  QTest::qWait(2500);
  EXPECT_EQ(Status("RadioStatus"), turned) << "the sked stays where the dial was turned";
  Press(Qt::Key_F);
  EXPECT_EQ(AskHz(rig, "f\n"), 144101500);
  EXPECT_TRUE(Status("DeviceError").isEmpty()) << Status("DeviceError").toStdString();
  EXPECT_TRUE(messages_.isEmpty());
}

// Guards against a park setting that still waits where the body will rise.
TEST_F(StationWindow, FollowParksBelowTheMinimum) {
  // The Moon is below the horizon then, rising in the afternoon.
  FollowBelowTheHorizon(QStringLiteral("MOON"), UtcInstant{1798099200});  // 2026-12-24T08:00Z
}

// Guards against a satellite followed as the point it was at the last
// calculation: below the horizon it would be aimed at its azimuth, instead
// of being waited for, or here parked for, as the Moon is.
TEST_F(StationWindow, FollowTreatsASatelliteAsTheMoon) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString elements = folder.filePath(QStringLiteral("iss.tle"));
  QFile file(elements);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "ISS (ZARYA)\n"
      "1 25544U 98067A   26340.50000000  .00016717  00000-0  30306-3 0  9997\n"
      "2 25544  51.6400 208.9163 0006317  69.9862  25.2906 15.49560532 47818\n");
  file.close();
  // 49 degrees below the horizon, rising again within the hour.
  FollowBelowTheHorizon(QStringLiteral("SAT:25544"), UtcInstant{1797429600},  // 2026-12-16T14:00Z
                        {elements});
}

}  // namespace
}  // namespace varnolt
