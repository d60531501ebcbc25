#include "ui/unit1.h"

#include <stdexcept>
#include <string>

#include "fpenv/floating_point_error.h"
#include "geodesy/geodesy.h"
#include "locator/locator.h"
#include "numtext/fixed_text.h"
#include "numtext/parse_number.h"
#include "ui/platform/dispatch.h"
#include "ui/platform/latin1.h"
#include "ui/stored_values.h"
#include "ui_unit1.h"

namespace varnolt {

TForm1* Form1 = nullptr;

namespace {

constexpr char kDegreeSign = '\xB0';
// Longer box texts are cut in the message about them.
constexpr int kShownTextLength = 40;

/// A box whose text is not a number stopped the calculation.
class NotANumberError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads `box` into `stored` as a number; returns the parser's error position.
/// `stored` keeps its value when the number is too large for a double.
int ReadBox(const TEdit& box, double& stored) {
  const ParsedNumber number = ParseNumber(ToSingleByte(box.Text()));
  ValCode = number.ErrorPos;
  stored = StoreDouble(number.Value);
  return number.ErrorPos;
}

/// A locator box writes its station's latitude and longitude boxes, but only
/// for a locator that converts: half-typed locators must not wipe them.
void EnterLocator(const TEdit& locatorBox, TEdit& latBox, TEdit& lonBox) {
  const ShortText<255> locator(ToSingleByte(locatorBox.Text()));
  if (!LocatorToLatLon(locator)) return;
  LocatorText = FixedText(LocatorLat, 3, 4);
  latBox.SetText(FromSingleByte(LocatorText.View()));
  LocatorText = FixedText(LocatorLon, 3, 4);
  lonBox.SetText(FromSingleByte(LocatorText.View()));
}

QString WithUnit(std::string_view number, std::string_view unit) {
  std::string text(number);
  text += unit;
  return FromSingleByte(text);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm(parent), layout_(std::make_unique<Ui::TForm1>()) {
  layout_->setupUi(this);
  Label1 = layout_->Label1;
  Label2 = layout_->Label2;
  Label3 = layout_->Label3;
  Label4 = layout_->Label4;
  Label5 = layout_->Label5;
  Label6 = layout_->Label6;
  Label8 = layout_->Label8;
  Label7 = layout_->Label7;
  Edit1 = layout_->Edit1;
  Edit2 = layout_->Edit2;
  Edit3 = layout_->Edit3;
  Edit4 = layout_->Edit4;
  Edit5 = layout_->Edit5;
  Edit6 = layout_->Edit6;
  Edit7 = layout_->Edit7;
  Edit8 = layout_->Edit8;
  GroupBox1 = layout_->GroupBox1;
  Label9 = layout_->Label9;
  Label10 = layout_->Label10;
  Label11 = layout_->Label11;
  Label12 = layout_->Label12;
  Label13 = layout_->Label13;
  Label14 = layout_->Label14;
  Loaded({368, 111});
  NameBoxes();
  // Bound last: the texts set while the window was built run no handler.
  BindEvents();
  DoCreate();
}

TForm1::~TForm1() = default;

void TForm1::BindEvents() {
  Bind(Edit1, &TEdit::Change, this, &TForm1::Edit1Change);
  Bind(Edit2, &TEdit::Change, this, &TForm1::Edit2Change);
  Bind(Edit3, &TEdit::Change, this, &TForm1::Edit3Change);
  Bind(Edit4, &TEdit::Change, this, &TForm1::Edit4Change);
  Bind(Edit5, &TEdit::Change, this, &TForm1::Edit5Change);
  Bind(Edit6, &TEdit::Change, this, &TForm1::Edit6Change);
  Bind(Edit7, &TEdit::Change, this, &TForm1::Edit7Change);
  Bind(Edit8, &TEdit::Change, this, &TForm1::Edit8Change);
  Bind(GroupBox1, &TGroupBox::Click, this, &TForm1::GroupBox1Click);
  Bind(Label7, &TLabel::Click, this, &TForm1::Label7Click);
  Bind(Label8, &TLabel::Click, this, &TForm1::Label8Click);
  Bind(this, &TForm::Create, this, &TForm1::FormCreate);
  // Return or Enter in any box calculates, so no mouse is needed.
  for (TEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) {
    Bind(box, &QLineEdit::returnPressed, this, &TForm1::GroupBox1Click);
  }
}

QString TForm1::BoxName(const TEdit* box) const {
  const TLabel* caption = box == Edit1   ? Label1
                          : box == Edit2 ? Label2
                          : box == Edit3 ? Label3
                          : box == Edit4 ? Label7
                          : box == Edit5 ? Label4
                          : box == Edit6 ? Label5
                          : box == Edit7 ? Label6
                                         : Label8;
  QString name = caption->Caption();
  if (name.endsWith(u':')) name.chop(1);
  return name;
}

void TForm1::NameBoxes() {
  for (TEdit* box : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) {
    box->setAccessibleName(BoxName(box));
  }
}

void TForm1::RejectBox(TEdit* box) const {
  QString text = box->Text();
  if (text.size() > kShownTextLength) text = text.left(kShownTextLength) + QStringLiteral("...");
  box->setFocus(Qt::OtherFocusReason);
  box->selectAll();
  throw NotANumberError(
      ToSingleByte(QStringLiteral("%1: \"%2\" is not a number.").arg(BoxName(box), text)));
}

void TForm1::Edit1Change(QObject* /*Sender*/) { ReadBox(*Edit1, HomeLat); }

void TForm1::Edit2Change(QObject* /*Sender*/) { ReadBox(*Edit2, HomeLon); }

void TForm1::Edit3Change(QObject* /*Sender*/) { ReadBox(*Edit3, HomeHeight); }

void TForm1::Edit4Change(QObject* /*Sender*/) { EnterLocator(*Edit4, *Edit1, *Edit2); }

void TForm1::Edit8Change(QObject* /*Sender*/) { EnterLocator(*Edit8, *Edit5, *Edit6); }

void TForm1::FormCreate(QObject* /*Sender*/) {}

void TForm1::GroupBox1Click(QObject* /*Sender*/) {
  const struct {
    TEdit* Box;
    double* Stored;
  } boxes[] = {{Edit1, &HomeLat},   {Edit2, &HomeLon},   {Edit3, &HomeHeight},
               {Edit5, &RemoteLat}, {Edit6, &RemoteLon}, {Edit7, &RemoteHeight}};
  for (const auto& box : boxes) {
    if (ReadBox(*box.Box, *box.Stored) != 0) RejectBox(box.Box);
  }

  // The result is split at its ";"s. Kept at the size the calculation gives
  // it, so a long distance reaches its label whole.
  ResultText work = CalcAzElDist(HomeLat, HomeLon, HomeHeight, RemoteLat, RemoteLon, RemoteHeight);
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
}

void TForm1::Edit5Change(QObject* /*Sender*/) { ReadBox(*Edit5, RemoteLat); }

void TForm1::Edit6Change(QObject* /*Sender*/) { ReadBox(*Edit6, RemoteLon); }

void TForm1::Edit7Change(QObject* /*Sender*/) { ReadBox(*Edit7, RemoteHeight); }

void TForm1::Label8Click(QObject* /*Sender*/) {
  ReadBox(*Edit5, RemoteLat);
  ReadBox(*Edit6, RemoteLon);
}

void TForm1::Label7Click(QObject* /*Sender*/) {
  ReadBox(*Edit1, HomeLat);
  ReadBox(*Edit2, HomeLon);
}

}  // namespace varnolt
