// The "Station..." dialog: the rotator, the radio and the home station, one
// tab each, and a Test that opens the devices named and reads them.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "station/device_models.h"
#include "ui/station_settings.h"
#include "ui_station_dialog.h"

namespace varnolt {

class StationDialog : public QDialog, public Ui::StationDialog {
  Q_OBJECT

 public:
  /// Shows `settings`; the home tab shows `windowHome` (the texts of Edit1
  /// to Edit4) when no home was kept.
  StationDialog(const StationSettings& settings, const std::array<QString, 4>& windowHome,
                QWidget* parent = nullptr);

  /// What the dialog shows now.
  StationSettings Settings() const;

  /// Shows the outcome of a test.
  void ShowTestResult(const QString& text);

 signals:
  /// Test asked to open and read the devices as the dialog names them.
  void TestRequested(const StationSettings& settings);

 private:
  std::vector<DeviceModel> rotators_;
  std::vector<DeviceModel> rigs_;
};

/// Fills `box` with "none" and those of `models` whose number, manufacturer
/// or name holds `filter` (any case), keeping `box`'s model when it is
/// among them.
void FillModels(QComboBox& box, const std::vector<DeviceModel>& models, const QString& filter);

/// Chooses `model` in `box`; when the filter hides it, the filter is
/// cleared first.
void ChooseModel(QComboBox& box, QLineEdit& filter, const std::vector<DeviceModel>& models,
                 int model);

}  // namespace varnolt
