#include "ui/unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>
#include <clocale>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ephemeris/body_look.h"
#include "ephemeris/body_position.h"
#include "ephemeris/ephemeris_error.h"
#include "fpenv/floating_point_error.h"
#include "geodesy/az_el_chord.h"
#include "geodesy/geodesy.h"
#include "locator/locator.h"
#include "numtext/fixed_text.h"
#include "numtext/parse_number.h"
#include "numtext/whole_number.h"
#include "orbit/earth_fixed_at.h"
#include "orbit/ground_track.h"
#include "station/hamlib_handle.h"
#include "ui/element_catalog.h"
#include "ui/element_files_box.h"
#include "ui/locator_box.h"
#include "ui/map_window.h"
#include "ui/platform/dispatch.h"
#include "ui/platform/latin1.h"
#include "ui/satellite_box.h"
#include "ui/station_dialog.h"
#include "ui/station_text.h"
#include "ui/stored_values.h"

namespace varnolt {

TForm1* Form1 = nullptr;

namespace {

// Hamlib 4.5 keeps setlocale's answer across its own setlocale(LC_NUMERIC,
// "C"), which frees every name but "C": a name taken from the environment
// would be read after it was freed. The window writes no number through the
// C library, so before its first device call the numbers' locale is "C".
void PrepareLocaleForHamlib() { std::setlocale(LC_NUMERIC, "C"); }

constexpr char kDegreeSign = '\xB0';
// Longer box texts are cut in the message about them.
constexpr qsizetype kShownTextLength = 40;
constexpr double kLatitudeLimit = 90;
// Following recalculates once a second, as follow's default cycle.
constexpr int kFollowCycleMs = 1000;

/// A box the calculation cannot use stopped it; the message is UTF-8.
class RejectedBoxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads `box` into `stored` as a number, as typing does.
/// `stored` keeps its value when the number is too large for a double.
void ReadBox(const TEdit& box, double& stored) {
  const ParsedNumber number = ParseNumber(ToSingleByte(box.Text()));
  ValCode = number.ErrorPos;
  stored = StoreDouble(number.Value);
}

/// Reads `box` into `stored` for a calculation: blanks after the number are
/// allowed, and a text without a digit is no number. A box that is not a
/// number stores what typing stores.
NumberProblem ReadWholeBox(const TEdit& box, double& stored) {
  const WholeNumber number = ReadWholeNumber(ToSingleByte(box.Text()));
  if (number.Problem != NumberProblem::kNone) {
    ReadBox(box, stored);
    return number.Problem;
  }
  ValCode = 0;
  stored = StoreDouble(number.Value);
  return NumberProblem::kNone;
}

/// A locator box writes its station's latitude and longitude boxes, but only
/// for a locator: half-typed locators must not wipe them.
void EnterLocator(const TEdit& locatorBox, TEdit& latBox, TEdit& lonBox) {
  const std::optional<CentreTexts> centre = LocatorBoxCentre(locatorBox.Text());
  if (!centre) return;
  LocatorText = centre->Lat;
  latBox.SetText(FromSingleByte(LocatorText.View()));
  LocatorText = centre->Lon;
  lonBox.SetText(FromSingleByte(LocatorText.View()));
}

/// The body seen from home about the ellipsoid normal, as the numbers the
/// window renders its results from. Throws FloatingPointError, delivering
/// nothing, when the arithmetic faults.
AzElChord LookFromHome(const BodyState& state) {
  TGeoPosition home{HomeLat, HomeLon, HomeHeight};
  ClearFloatingPointFaults(home);
  const BodyLook look = LookAtBody(state, home);
  CheckFloatingPoint(look);
  return {true, look.AzimuthDeg, look.ElevationDeg, look.DistanceM};
}

/// `text` cut after kShownTextLength characters, never inside one.
QString ShownText(const QString& text) {
  qsizetype end = 0;
  for (qsizetype shown = 0; shown < kShownTextLength && end < text.size(); ++shown) {
    end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
               ? 2
               : 1;
  }
  return end == text.size() ? text : text.left(end) + QStringLiteral("...");
}

QString WithUnit(std::string_view number, std::string_view unit) {
  std::string text(number);
  text += unit;
  return FromSingleByte(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : TForm(parent),
      clock_(UtcNow),
      copyResults_(new QAction(this)),
      showMap_(new QAction(this)),
      satellites_(new ElementCatalog(this)) {
  setupUi(this);
  boxes_ = {{{Edit1, Label1, BoxKind::kLatitude, &HomeLat, &TForm1::Edit1Change},
             {Edit2, Label2, BoxKind::kLongitude, &HomeLon, &TForm1::Edit2Change},
             {Edit3, Label3, BoxKind::kHeight, &HomeHeight, &TForm1::Edit3Change},
             {Edit4, Label7, BoxKind::kHomeLocator, nullptr, &TForm1::Edit4Change},
             {Edit5, Label4, BoxKind::kLatitude, &RemoteLat, &TForm1::Edit5Change},
             {Edit6, Label5, BoxKind::kLongitude, &RemoteLon, &TForm1::Edit6Change},
             {Edit7, Label6, BoxKind::kHeight, &RemoteHeight, &TForm1::Edit7Change},
             {Edit8, Label8, BoxKind::kRemoteLocator, nullptr, &TForm1::Edit8Change}}};
  for (const BoxRow& row : boxes_) row.Box->setAccessibleName(BoxName(row));

  copyResults_->setText(tr("Copy results"));
  copyResults_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copyResults_->setShortcutContext(Qt::WindowShortcut);
  GroupBox1->addAction(copyResults_);
  GroupBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
  showMap_->setText(tr("Show map"));
  showMap_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  showMap_->setShortcutContext(Qt::WindowShortcut);
  GroupBox1->addAction(showMap_);
  satellites_->SetFiles(StoredElementFiles());
  StartStation();

  station_ = LoadStationSettings();
  if (station_.Home) {
    // The operator's own home replaces the built-in start texts.
    const std::array<TEdit*, 4> homeBoxes = {Edit1, Edit2, Edit3, Edit4};
    for (std::size_t i = 0; i < homeBoxes.size(); ++i) homeBoxes[i]->setText((*station_.Home)[i]);
  }
  emit StationChanged(station_);

  Loaded({368, 111});
  // The start captions belong to the start texts.
  resultsFor_ = BoxTexts();
  // Bound last: the texts set while the window was built run no handler.
  BindEvents();
  DoCreate();
}

void TForm1::BindEvents() {
  for (const BoxRow& row : boxes_) {
    Bind(row.Box, &TEdit::Change, this, row.Change);
    // Whoever changed a box, the results may no longer be its.
    Bind(row.Box, &TEdit::Change, this, &TForm1::AnyEditChange);
    // Return or Enter in any box calculates, so no mouse is needed.
    Bind(row.Box, &QLineEdit::returnPressed, this, &TForm1::GroupBox1Click);
  }
  Bind(GroupBox1, &TGroupBox::Click, this, &TForm1::GroupBox1Click);
  Bind(Label7, &TLabel::Click, this, &TForm1::Label7Click);
  Bind(Label8, &TLabel::Click, this, &TForm1::Label8Click);
  Bind(copyResults_, &QAction::triggered, this, &TForm1::CopyResultsClick);
  Bind(showMap_, &QAction::triggered, this, &TForm1::ShowMapClick);
  Bind(stationAction_, &QAction::triggered, this, &TForm1::StationClick);
  Bind(pointAntenna_, &QAction::triggered, this, &TForm1::PointAntennaClick);
  Bind(follow_, &QAction::toggled, this, &TForm1::FollowClick);
  Bind(this, &TForm::Create, this, &TForm1::FormCreate);
}

QString TForm1::BoxName(const BoxRow& row) {
  QString name = row.Caption->Caption();
  if (name.endsWith(u':')) name.chop(1);
  return name;
}

void TForm1::RejectBox(const BoxRow& row, const QString& complaint) {
  row.Box->setFocus(Qt::OtherFocusReason);
  row.Box->selectAll();
  throw RejectedBoxError(QStringLiteral("%1: \"%2\" %3")
                             .arg(BoxName(row), ShownText(row.Box->Text()), complaint)
                             .toStdString());
}

void TForm1::CheckBox(const BoxRow& row) const {
  if (row.Kind == BoxKind::kHomeLocator || row.Kind == BoxKind::kRemoteLocator) {
    const SatelliteBoxReading satellite = ReadSatelliteBox(row.Box->Text(), satellites_->Sets());
    if (satellite.Named && row.Kind == BoxKind::kRemoteLocator) {
      if (!satellite.Index) RejectBox(row, tr("is not a locator: %1.").arg(satellite.Problem));
      return;
    }
    if (satellite.Index) {
      RejectBox(row, tr("is not a locator: %1.")
                         .arg(QCoreApplication::translate(
                             "LocatorBox", "the home station must be on the earth")));
    }
    const QString problem = LocatorBoxProblem(
        row.Box->Text(), row.Kind == BoxKind::kHomeLocator ? Station::kHome : Station::kRemote);
    if (!problem.isEmpty()) RejectBox(row, tr("is not a locator: %1.").arg(problem));
    return;
  }
  switch (ReadWholeBox(*row.Box, *row.Stored)) {
    case NumberProblem::kNone:
      break;
    case NumberProblem::kNotANumber:
      RejectBox(row, QStringLiteral("is not a number."));
    case NumberProblem::kDecimalComma:
      RejectBox(row, QStringLiteral("is not a number. ") + tr("Use \".\" as the decimal point."));
  }
  if (row.Kind == BoxKind::kLatitude &&
      !(*row.Stored >= -kLatitudeLimit && *row.Stored <= kLatitudeLimit)) {
    RejectBox(row, tr("is not a latitude (-90 to 90)."));
  }
}

void TForm1::Edit1Change(QObject* /*Sender*/) { ReadBox(*Edit1, HomeLat); }

void TForm1::Edit2Change(QObject* /*Sender*/) { ReadBox(*Edit2, HomeLon); }

void TForm1::Edit3Change(QObject* /*Sender*/) { ReadBox(*Edit3, HomeHeight); }

void TForm1::Edit4Change(QObject* /*Sender*/) { EnterLocator(*Edit4, *Edit1, *Edit2); }

void TForm1::Edit8Change(QObject* /*Sender*/) {
  EnterLocator(*Edit8, *Edit5, *Edit6);
  // A body's height of some 400,000 km must not be taken for the height of
  // what the box names now. Last, as the text given back may not be a number.
  if (heightBeforeBody_ && !RemoteIsAloft()) {
    Edit7->SetText(*std::exchange(heightBeforeBody_, std::nullopt));
  }
}

void TForm1::AnyEditChange(QObject* /*Sender*/) { ShowWhetherResultsAreCurrent(); }

void TForm1::EnterBody(const BodyState& state) {
  const SubPointTexts texts = BodySubPointTexts(state);
  if (!heightBeforeBody_) heightBeforeBody_ = Edit7->Text();
  bodyHeight_ = texts.Height;
  Edit5->SetText(texts.Lat);
  Edit6->SetText(texts.Lon);
  Edit7->SetText(texts.Height);
}

std::array<QString, 8> TForm1::BoxTexts() const {
  std::array<QString, 8> texts;
  for (std::size_t i = 0; i < boxes_.size(); ++i) texts[i] = boxes_[i].Box->Text();
  return texts;
}

void TForm1::ShowWhetherResultsAreCurrent() {
  const bool current = resultsFor_ == BoxTexts();
  for (TLabel* label : {Label12, Label13, Label14}) label->setEnabled(current);
  copyResults_->setEnabled(current);
}

void TForm1::FormCreate(QObject* /*Sender*/) {}

void TForm1::GroupBox1Click(QObject* /*Sender*/) {
  // Until it succeeds, the results shown are no longer current.
  resultsFor_.reset();
  ShowWhetherResultsAreCurrent();
  // A body or a satellite moves: its place is taken anew at every
  // calculation, and shown in the remote boxes before they are checked.
  const UtcInstant now = clock_();
  const std::optional<BodyState> body = RemoteAloft(now);
  if (body) EnterBody(*body);
  const std::optional<Body> named = LocatorBoxBody(Edit8->Text());
  for (const BoxRow& row : boxes_) CheckBox(row);

  // The result is split at its ";"s. Kept at the size the calculation gives
  // it, so a long distance reaches its label whole.
  ResultText work =
      body ? AzElDistText(LookFromHome(*body))
           : CalcAzElDist(HomeLat, HomeLon, HomeHeight, RemoteLat, RemoteLon, RemoteHeight);
  int p = FindText(";", work.View());
  const ShortText<8> azimuth = CopyText(work.View(), 1, p - 1);
  Label12->SetCaption(WithUnit(azimuth.View(), {&kDegreeSign, 1}));
  DeleteText(work, 1, p);

  p = FindText(";", work.View());
  const ShortText<8> elevation = CopyText(work.View(), 1, p - 1);
  Label13->SetCaption(WithUnit(elevation.View(), {&kDegreeSign, 1}));
  DeleteText(work, 1, p);

  p = FindText(";", work.View());
  DeleteText(work, p, 1);
  Label14->SetCaption(WithUnit(work.View(), "km"));
  resultsFor_ = BoxTexts();
  ShowWhetherResultsAreCurrent();
  Target aimed{std::nullopt, {RemoteLat, RemoteLon, RemoteHeight}};
  if (named) {
    aimed = {named, {}};
  } else if (AloftState satellite = RemoteSatellite()) {
    // Followed as the Moon is: waited for below the minimum, its pass planned.
    aimed = {std::nullopt, {}, std::move(satellite)};
  }
  resultJob_ = StationJob{std::move(aimed), {HomeLat, HomeLon, HomeHeight}, now};
  FollowOnMap(now);
}

void TForm1::Edit5Change(QObject* /*Sender*/) { ReadBox(*Edit5, RemoteLat); }

void TForm1::Edit6Change(QObject* /*Sender*/) { ReadBox(*Edit6, RemoteLon); }

void TForm1::Edit7Change(QObject* /*Sender*/) {
  // Typed over, the height is the user's: there is nothing to give back.
  if (Edit7->Text() != bodyHeight_) heightBeforeBody_.reset();
  ReadBox(*Edit7, RemoteHeight);
}

void TForm1::Label8Click(QObject* /*Sender*/) {
  ReadBox(*Edit5, RemoteLat);
  ReadBox(*Edit6, RemoteLon);
}

void TForm1::Label7Click(QObject* /*Sender*/) {
  ReadBox(*Edit1, HomeLat);
  ReadBox(*Edit2, HomeLon);
}

void TForm1::SetClock(std::function<UtcInstant()> clock) { clock_ = std::move(clock); }

void TForm1::CopyResultsClick(QObject* /*Sender*/) {
  QApplication::clipboard()->setText(
      QStringList{Label12->Caption(), Label13->Caption(), Label14->Caption()}.join(u'\t'));
}

void TForm1::FollowOnMap(UtcInstant time) {
  if (map_ == nullptr) return;
  const QString remote = Edit8->Text().trimmed();
  std::vector<map::MapSatellite> satellites;
  if (const std::optional<std::size_t> index =
          ReadSatelliteBox(Edit8->Text(), satellites_->Sets()).Index) {
    const orbit::GroundTrack track = orbit::FindGroundTrack(
        satellites_->Sets()[*index], satellites_->Model(*index),
        orbit::JulianDateFromUnix(time.UnixSeconds, time.Millisecond / 1000.0));
    if (track.error == orbit::Sgp4Error::None) {
      // Unlabelled: the remote's label, at the same point, names it.
      map::MapSatellite& satellite = satellites.emplace_back(
          map::MapSatellite{{track.now.latDeg, track.now.lonDeg}, track.now.heightM, {}, {}});
      for (const orbit::SubSatellitePoint& p : track.points) {
        satellite.Track.push_back({p.latDeg, p.lonDeg});
      }
    }
  }
  map_->Follow({{HomeLat, HomeLon},
                map::GeoPoint{RemoteLat, RemoteLon},
                remote.isEmpty() ? tr("remote") : remote,
                time},
               std::move(satellites));
}

void TForm1::ShowMapClick(QObject* /*Sender*/) {
  if (map_ == nullptr) {
    map_ = new MapWindow(this);
    Bind(map_, &MapWindow::PointChosen, this, &TForm1::MapPointClick);
    FollowOnMap(clock_());
  }
  map_->show();
  map_->raise();
  map_->activateWindow();
}

void TForm1::MapPointClick(QObject* Sender) {
  const map::GeoPoint point = map_->ChosenPoint();
  // Clearing the body gives the remote height box back the text it had before.
  if (RemoteIsAloft()) Edit8->SetText(QString());
  Edit5->SetText(FromSingleByte(FixedText(point.Lat, 3, 4).View()));
  Edit6->SetText(FromSingleByte(FixedText(point.Lon, 3, 4).View()));
  GroupBox1Click(Sender);
}

AloftState TForm1::RemoteSatellite() const {
  const std::optional<std::size_t> index =
      ReadSatelliteBox(Edit8->Text(), satellites_->Sets()).Index;
  if (!index) return {};
  // Copies: the station's thread places it while the files may reload.
  return [set = satellites_->Sets()[*index], model = satellites_->Model(*index)](UtcInstant t) {
    const orbit::EarthFixedFix fix = orbit::EarthFixedAt(
        set, model, orbit::JulianDateFromUnix(t.UnixSeconds, t.Millisecond / 1000.0));
    if (fix.error != orbit::Sgp4Error::None) {
      throw EphemerisError(tr("Satellite %1: the model fails at %2: %3 (error %4).")
                               .arg(set.catalogNumber)
                               .arg(FromSingleByte(FormatInstant(t).View()),
                                    QString::fromUtf8(orbit::Sgp4ErrorText(fix.error)))
                               .arg(static_cast<int>(fix.error))
                               .toStdString());
    }
    const orbit::EarthFixedState& state = fix.state;
    return BodyState{state.position.x, state.position.y, state.position.z,
                     state.velocity.x, state.velocity.y, state.velocity.z};
  };
}

std::optional<BodyState> TForm1::RemoteAloft(UtcInstant t) const {
  if (const std::optional<Body> named = LocatorBoxBody(Edit8->Text())) return BodyAt(*named, t);
  if (const AloftState satellite = RemoteSatellite()) return satellite(t);
  return std::nullopt;
}

bool TForm1::RemoteIsAloft() const {
  return LocatorBoxBody(Edit8->Text()) ||
         ReadSatelliteBox(Edit8->Text(), satellites_->Sets()).Index;
}

QWidget* TForm1::SatellitesPage(QWidget* parent) {
  auto* page = new QWidget(parent);
  auto* files = new ElementFilesBox(page);
  auto* loaded = new QLabel(page);
  loaded->setWordWrap(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(files);
  layout->addWidget(loaded);
  const auto showLoaded = [this, loaded] {
    QStringList lines{
        tr("%n satellite(s) loaded.", nullptr, static_cast<int>(satellites_->Sets().size()))};
    lines.append(satellites_->Problems());
    loaded->setText(lines.join(u'\n'));
  };
  showLoaded();
  connect(satellites_, &ElementCatalog::Reloaded, loaded, showLoaded);
  // The list takes effect at once, like the files' own changes.
  connect(files, &ElementFilesBox::FilesChanged, satellites_,
          [this, files] { satellites_->SetFiles(files->Files()); });
  return page;
}

TForm1::~TForm1() {
  followTimer_->stop();
  stationThread_.quit();
  stationThread_.wait();
}

void TForm1::StartStation() {
  stationAction_ = new QAction(tr("Station\u2026"), this);
  GroupBox1->addAction(stationAction_);
  pointAntenna_ = new QAction(tr("Point antenna"), this);
  pointAntenna_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  pointAntenna_->setShortcutContext(Qt::WindowShortcut);
  GroupBox1->addAction(pointAntenna_);
  follow_ = new QAction(tr("Follow"), this);
  follow_->setCheckable(true);
  follow_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
  follow_->setShortcutContext(Qt::WindowShortcut);
  GroupBox1->addAction(follow_);

  stationBar_ = new QStatusBar(this);
  stationBar_->setObjectName(QStringLiteral("StationBar"));
  stationBar_->setSizeGripEnabled(false);
  rotatorStatus_ = new QLabel(stationBar_);
  rotatorStatus_->setObjectName(QStringLiteral("RotatorStatus"));
  radioStatus_ = new QLabel(stationBar_);
  radioStatus_->setObjectName(QStringLiteral("RadioStatus"));
  deviceError_ = new QLabel(stationBar_);
  deviceError_->setObjectName(QStringLiteral("DeviceError"));
  stationBar_->addWidget(rotatorStatus_);
  stationBar_->addWidget(radioStatus_);
  stationBar_->addWidget(deviceError_, 1);
  stationBar_->hide();

  followTimer_ = new QTimer(this);
  followTimer_->setInterval(kFollowCycleMs);
  connect(followTimer_, &QTimer::timeout, this, &TForm1::FollowCycle);

  // Hamlib's own debug text stays off the terminal.
  SetHamlibVerbose(false);
  worker_ = new StationWorker;
  worker_->moveToThread(&stationThread_);
  connect(&stationThread_, &QThread::finished, worker_, &QObject::deleteLater);
  connect(this, &TForm1::StationChanged, worker_, &StationWorker::Configure);
  connect(this, &TForm1::PointRequested, worker_, &StationWorker::Point);
  connect(this, &TForm1::FollowRequested, worker_, &StationWorker::Follow);
  connect(this, &TForm1::FollowStopped, worker_, &StationWorker::StopFollowing);
  connect(this, &TForm1::TestRequested, worker_, &StationWorker::Test);
  connect(worker_, &StationWorker::Reported, this, &TForm1::ShowReport);
  connect(worker_, &StationWorker::Tested, this, [this](const QString& text) {
    if (stationDialog_) stationDialog_->ShowTestResult(text);
  });
  stationThread_.start();
}

void TForm1::ShowStationStatus() {
  if (stationBar_->isVisible()) return;
  const int barHeight = stationBar_->sizeHint().height();
  stationBar_->setGeometry(0, height(), width(), barHeight);
  setFixedSize(width(), height() + barHeight);
  stationBar_->show();
}

void TForm1::ShowReport(const StationReport& report) {
  workerBusy_ = false;
  ShowStationStatus();
  if (report.Rotator) {
    rotatorStatus_->setText(tr("Rotator az %1° el %2°  %3")
                                .arg(DegreesText(report.Rotator->AzDeg),
                                     DegreesText(report.Rotator->ElDeg), report.State));
  } else if (!report.State.isEmpty()) {
    rotatorStatus_->setText(tr("Rotator  %1").arg(report.State));
  }
  if (report.Radio) {
    radioStatus_->setText(
        tr("RX %1 MHz  TX %2 MHz").arg(MhzText(report.Radio->RxHz), MhzText(report.Radio->TxHz)));
  }
  if (!report.Error.isEmpty()) deviceError_->setText(report.Error);
}

void TForm1::StationClick(QObject* /*Sender*/) {
  if (!stationDialog_) {
    stationDialog_ = new StationDialog(
        station_, {Edit1->Text(), Edit2->Text(), Edit3->Text(), Edit4->Text()}, this);
    stationDialog_->setAttribute(Qt::WA_DeleteOnClose);
    stationDialog_->Tabs->addTab(SatellitesPage(stationDialog_), tr("Satellites"));
    connect(stationDialog_, &StationDialog::TestRequested, this,
            [this](const StationSettings& settings) {
              PrepareLocaleForHamlib();
              emit TestRequested(settings);
            });
    connect(stationDialog_, &QDialog::accepted, this, [this] {
      station_ = stationDialog_->Settings();
      SaveStationSettings(station_);
      emit StationChanged(station_);
    });
  }
  stationDialog_->open();
}

void TForm1::PointAntennaClick(QObject* Sender) {
  GroupBox1Click(Sender);
  ShowStationStatus();
  PrepareLocaleForHamlib();
  emit PointRequested(*resultJob_);
}

void TForm1::FollowClick(QObject* /*Sender*/) {
  if (!follow_->isChecked()) {
    followTimer_->stop();
    emit FollowStopped();
    return;
  }
  ShowStationStatus();
  PrepareLocaleForHamlib();
  followTimer_->start();
  FollowCycle();
}

void TForm1::FollowCycle() {
  // Once a second: a fault goes to the status bar, not into a message box
  // each time.
  QString fault;
  const ErrorDisplay shown = SetErrorDisplay(
      [&fault](const QString& /*caption*/, const QString& message) { fault = message; });
  bool calculated = false;
  Dispatch([this, &calculated] {
    GroupBox1Click(this);
    calculated = true;
  });
  SetErrorDisplay(shown);
  if (!calculated) {
    if (!fault.isEmpty()) deviceError_->setText(fault);
    return;
  }
  if (workerBusy_) return;
  workerBusy_ = true;
  emit FollowRequested(*resultJob_);
}

}  // namespace varnolt
