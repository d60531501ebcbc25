/*
 * Shows StationSettings in the dialog's widgets and reads them back. The model and Doppler boxes
 * carry their values as item data, so Settings does not depend on the texts shown or their
 * translation. Typing in a filter refills its model box through FillModels. The test button hands
 * the current Settings to TestRequested and stays disabled until ShowTestResult is called, so each
 * request needs that answer.
 */
#include "ui/station_dialog.h"

#include <QPushButton>

namespace varnolt {
namespace {

// In the same order as modeTexts in the constructor, which pairs the two by index.
constexpr std::array<DopplerMode, 4> kModes = {DopplerMode::kNone, DopplerMode::kFullDx,
                                               DopplerMode::kConstantMoon, DopplerMode::kOwnEcho};

QString ModelText(const DeviceModel& model) {
  // Manufacturer and name go in with one arg() call, so a "%3" inside the manufacturer is not
  // taken for a place to fill.
  return QStringLiteral("%1  %2 %3")
      .arg(model.Model)
      .arg(QString::fromStdString(model.Manufacturer), QString::fromStdString(model.Name));
}

// A box without a current item gives an invalid value, which reads as 0, the same as "none".
int ChosenModel(const QComboBox& box) { return box.currentData().toInt(); }

}  // namespace

void FillModels(QComboBox& box, const std::vector<DeviceModel>& models, const QString& filter) {
  // Read before clear(), which would lose it.
  const int kept = ChosenModel(box);
  box.clear();
  box.addItem(QComboBox::tr("none"), 0);
  for (const DeviceModel& model : models) {
    const QString text = ModelText(model);
    if (text.contains(filter.trimmed(), Qt::CaseInsensitive)) box.addItem(text, model.Model);
  }
  // Index 0 is "none", so a result above 0 means that the kept model is still listed. If the
  // filter hides it, the choice moves to index 1, or stays at "none" when nothing matches and the
  // count is 1.
  const int at = box.findData(kept);
  // With a filter, the first model that matches is the likely choice.
  box.setCurrentIndex(at > 0 || filter.trimmed().isEmpty() || box.count() == 1 ? std::max(at, 0)
                                                                               : 1);
}

void ChooseModel(QComboBox& box, QLineEdit& filter, const std::vector<DeviceModel>& models,
                 int model) {
  // A model still missing after the refill, because the list does not have it, ends up as "none".
  if (box.findData(model) < 0) filter.clear();
  FillModels(box, models, filter.text());
  box.setCurrentIndex(std::max(box.findData(model), 0));
}

StationDialog::StationDialog(const StationSettings& settings,
                             const std::array<QString, 4>& windowHome, QWidget* parent)
    : QDialog(parent), rotators_(RotatorModels()), rigs_(RigModels()) {
  // Creates the widgets used below, so it has to come first.
  setupUi(this);
  setWindowTitle(tr("Station"));
  // Filled without a filter first, so that ChooseModel finds the saved model.
  FillModels(*RotatorModel, rotators_, {});
  FillModels(*RigModel, rigs_, {});
  ChooseModel(*RotatorModel, *RotatorFilter, rotators_, settings.RotatorModel);
  ChooseModel(*RigModel, *RigFilter, rigs_, settings.RigModel);
  RotatorPort->setText(settings.RotatorPort);
  AzOffset->setValue(settings.AzOffsetDeg);
  ElOffset->setValue(settings.ElOffsetDeg);
  Tolerance->setValue(settings.ToleranceDeg);
  MinEl->setValue(settings.MinElDeg);
  Refraction->setChecked(settings.Refraction);
  Flip->setChecked(settings.Flip);
  ParkBelow->setChecked(settings.ParkBelow);
  SouthZero->setChecked(settings.SouthZero);
  RigPort->setText(settings.RigPort);
  const std::array<QString, 4> modeTexts = {tr("none"), tr("full-dx: RX +D, TX -D"),
                                            tr("constant-moon: RX +S/2, TX -S/2"),
                                            tr("own-echo: RX +S, TX 0")};
  for (std::size_t i = 0; i < kModes.size(); ++i) {
    Doppler->addItem(modeTexts[i], static_cast<int>(kModes[i]));
  }
  // A mode outside kModes would leave the box without a choice; LoadStationSettings turns
  // kSatellite into kNone beforehand.
  Doppler->setCurrentIndex(Doppler->findData(static_cast<int>(settings.Doppler)));
  SkedMhz->setValue(settings.SkedMhz);
  FreqStep->setValue(settings.FreqStepHz);
  HomeKept->setChecked(settings.Home.has_value());
  // value_or returns a copy, and binding it to this reference keeps it alive to the end of the
  // constructor.
  const std::array<QString, 4>& home = settings.Home.value_or(windowHome);
  const std::array<QLineEdit*, 4> homeBoxes = {HomeLat, HomeLon, HomeHeight, HomeLocator};
  for (std::size_t i = 0; i < home.size(); ++i) homeBoxes[i]->setText(home[i]);

  // Connected after the boxes are filled, so setting them up does not set off refills.
  connect(RotatorFilter, &QLineEdit::textChanged, this,
          [this](const QString& text) { FillModels(*RotatorModel, rotators_, text); });
  connect(RigFilter, &QLineEdit::textChanged, this,
          [this](const QString& text) { FillModels(*RigModel, rigs_, text); });
  connect(TestButton, &QPushButton::clicked, this, [this] {
    TestButton->setEnabled(false);
    TestResult->setText(tr("Testing..."));
    emit TestRequested(Settings());
  });
}

StationSettings StationDialog::Settings() const {
  StationSettings s;
  s.RotatorModel = ChosenModel(*RotatorModel);
  s.RotatorPort = RotatorPort->text().trimmed();
  s.AzOffsetDeg = AzOffset->value();
  s.ElOffsetDeg = ElOffset->value();
  s.ToleranceDeg = Tolerance->value();
  s.MinElDeg = MinEl->value();
  s.Refraction = Refraction->isChecked();
  s.Flip = Flip->isChecked();
  s.ParkBelow = ParkBelow->isChecked();
  s.SouthZero = SouthZero->isChecked();
  s.RigModel = ChosenModel(*RigModel);
  s.RigPort = RigPort->text().trimmed();
  s.Doppler = static_cast<DopplerMode>(Doppler->currentData().toInt());
  s.SkedMhz = SkedMhz->value();
  s.FreqStepHz = FreqStep->value();
  // With the box unchecked Home stays empty, whatever the four fields show, and saving that
  // removes the stored home.
  if (HomeKept->isChecked()) {
    s.Home = std::array<QString, 4>{HomeLat->text(), HomeLon->text(), HomeHeight->text(),
                                    HomeLocator->text()};
  }
  return s;
}

void StationDialog::ShowTestResult(const QString& text) {
  TestResult->setText(text);
  TestButton->setEnabled(true);
}

}  // namespace varnolt
