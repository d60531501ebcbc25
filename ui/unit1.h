// The main window: eight boxes for the home and remote positions and a result
// area that calculates azimuth, elevation and distance when clicked.
#pragma once

#include <QObject>
#include <memory>

#include "ui/platform/tedit.h"
#include "ui/platform/tform.h"
#include "ui/platform/tgroupbox.h"
#include "ui/platform/tlabel.h"

namespace Ui {
class TForm1;
}

namespace varnolt {

class TForm1 : public TForm {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label8;
  TLabel* Label7;
  TEdit* Edit1;
  TEdit* Edit2;
  TEdit* Edit3;
  TEdit* Edit4;
  TEdit* Edit5;
  TEdit* Edit6;
  TEdit* Edit7;
  TEdit* Edit8;
  TGroupBox* GroupBox1;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  TLabel* Label13;
  TLabel* Label14;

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

 private:
  void BindEvents();
  void NameBoxes();
  /// The caption in front of `box`, without its colon.
  QString BoxName(const TEdit* box) const;
  /// Stops the calculation at a box whose text is not a number.
  [[noreturn]] void RejectBox(TEdit* box) const;

  std::unique_ptr<Ui::TForm1> layout_;
};

/// The program's main window, while it exists.
extern TForm1* Form1;

}  // namespace varnolt
