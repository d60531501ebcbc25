// The main window: eight boxes for the home and remote positions and a result
// area that calculates azimuth, elevation and distance when clicked.
#pragma once

#include <QAction>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "ephemeris/body_position.h"
#include "ephemeris/utc_instant.h"
#include "ui/platform/tedit.h"
#include "ui/platform/tform.h"
#include "ui/platform/tgroupbox.h"
#include "ui/platform/tlabel.h"
#include "ui/station_settings.h"
#include "ui/station_worker.h"
#include "ui_unit1.h"

namespace varnolt {

class ElementCatalog;
class MapWindow;
class StationDialog;

/// The window's controls (Label1 ... Edit8, GroupBox1 ...) are the public
/// members of the generated layout class.
class TForm1 : public TForm, public Ui::TForm1 {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  /// Stops the devices' thread, waiting for a request in progress.
  ~TForm1() override;

  void Edit1Change(QObject* Sender);
  void Edit2Change(QObject* Sender);
  void Edit3Change(QObject* Sender);
  void Edit4Change(QObject* Sender);
  void Edit8Change(QObject* Sender);
  void FormCreate(QObject* Sender);
  void GroupBox1Click(QObject* Sender);
  void Edit5Change(QObject* Sender);
  void Edit6Change(QObject* Sender);
  void Edit7Change(QObject* Sender);
  void Label8Click(QObject* Sender);
  void Label7Click(QObject* Sender);
  /// Puts the three shown results on the clipboard as one line, separated by
  /// tabs, for a spreadsheet.
  void CopyResultsClick(QObject* Sender);
  /// Opens the map window, which then follows every calculation.
  void ShowMapClick(QObject* Sender);
  /// Makes the point double-clicked on the map the remote and calculates.
  void MapPointClick(QObject* Sender);
  /// Opens the "Station..." dialog; OK keeps what it shows.
  void StationClick(QObject* Sender);
  /// Calculates, then turns the rotator to the result's target once.
  void PointAntennaClick(QObject* Sender);
  /// Starts or stops following, as the "Follow" action is checked.
  void FollowClick(QObject* Sender);

  /// The rotator and radio settings in use.
  const StationSettings& Station() const { return station_; }

  /// The satellites the remote locator box may name.
  ElementCatalog* Satellites() const { return satellites_; }

  /// Where a calculation with the Moon, the Sun or a satellite as the remote
  /// takes the time from; the system clock unless replaced (tests fix the instant).
  void SetClock(std::function<UtcInstant()> clock);

 signals:
  void StationChanged(const StationSettings& settings);
  void PointRequested(const StationJob& job);
  void FollowRequested(const StationJob& job);
  void FollowStopped();
  void TestRequested(const StationSettings& settings);

 private:
  /// What a box holds.
  enum class BoxKind { kLatitude, kLongitude, kHeight, kHomeLocator, kRemoteLocator };

  /// One edit box: its caption, what it holds, the number stored from it
  /// (none for a locator box) and its change handler.
  struct BoxRow {
    TEdit* Box;
    TLabel* Caption;
    BoxKind Kind;
    double* Stored;
    void (TForm1::*Change)(QObject*);
  };

  void BindEvents();
  /// After any box's own change handler.
  void AnyEditChange(QObject* Sender);
  /// The body the remote locator box names, or else its satellite, at `t`;
  /// nothing for any other text. Throws EphemerisError for the Moon or the
  /// Sun out of their years and where the satellite's model fails.
  std::optional<BodyState> RemoteAloft(UtcInstant t) const;
  /// The satellite the remote locator box names, placed at any instant as
  /// RemoteAloft places it; empty for any other text.
  AloftState RemoteSatellite() const;
  /// Whether the remote locator box names the Moon, the Sun or a loaded
  /// satellite.
  bool RemoteIsAloft() const;
  /// Writes the point under the body into the remote boxes, keeping what the
  /// height box held before a body first took it over.
  void EnterBody(const BodyState& state);
  /// The result labels and "Copy results" are enabled only while the shown
  /// results belong to the boxes' texts.
  void ShowWhetherResultsAreCurrent();
  /// The eight boxes' texts in tab order.
  std::array<QString, 8> BoxTexts() const;
  /// The caption in front of `row`'s box, without its colon.
  static QString BoxName(const BoxRow& row);
  /// Reads `row`'s box for a calculation; stops it at a box it cannot use.
  void CheckBox(const BoxRow& row) const;
  /// Stops the calculation at `row`'s box with `complaint` about its text.
  [[noreturn]] static void RejectBox(const BoxRow& row, const QString& complaint);

  /// The eight boxes in tab order.
  std::array<BoxRow, 8> boxes_;
  /// The boxes' texts the shown results belong to: the start texts, then
  /// those of the last calculation that succeeded; none after a refused one.
  std::optional<std::array<QString, 8>> resultsFor_;
  /// Edit7's text before a body took it over, until Edit8 stops naming the
  /// body or the height is typed over.
  std::optional<QString> heightBeforeBody_;
  /// The height the body last wrote into Edit7.
  QString bodyHeight_;
  std::function<UtcInstant()> clock_;
  /// "Copy results": in the result area's context menu, and Ctrl+Shift+C
  /// anywhere in the window.
  QAction* copyResults_;
  /// "Show map": in the result area's context menu, and Ctrl+M.
  QAction* showMap_;
  MapWindow* map_ = nullptr;
  ElementCatalog* satellites_;
  /// The Station dialog's tab of element files the satellites are read from.
  QWidget* SatellitesPage(QWidget* parent);
  /// Shows the stored home and remote on the map, if it is open.
  void FollowOnMap(UtcInstant time);

  /// Starts the devices' thread and binds its requests and reports.
  void StartStation();
  /// The status bar opens under the results the first time the station is
  /// used, so that the window keeps its size until then.
  void ShowStationStatus();
  void ShowReport(const StationReport& report);
  /// One cycle of following: calculate, then hand the target to the worker
  /// unless it is still busy with the last one.
  void FollowCycle();

  StationSettings station_;
  /// The target of the results shown, from the last calculation.
  std::optional<StationJob> resultJob_;
  QAction* stationAction_ = nullptr;
  /// "Point antenna": Ctrl+P.
  QAction* pointAntenna_ = nullptr;
  /// "Follow": Ctrl+F, checkable.
  QAction* follow_ = nullptr;
  QStatusBar* stationBar_ = nullptr;
  QLabel* rotatorStatus_ = nullptr;
  QLabel* radioStatus_ = nullptr;
  QLabel* deviceError_ = nullptr;
  QTimer* followTimer_ = nullptr;
  QThread stationThread_;
  StationWorker* worker_ = nullptr;
  /// A follow cycle handed to the worker and not yet reported.
  bool workerBusy_ = false;
  QPointer<StationDialog> stationDialog_;
};

/// The program's main window, while it exists.
extern TForm1* Form1;

}  // namespace varnolt
