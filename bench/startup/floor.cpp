// The toolkit's floor for start-up: Varnolt's window rebuilt from plain Qt
// Widgets (the same controls, captions, hints and geometry) with nothing of
// ours: no stored layout, style, font, icon or layer over Qt.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace {

// The position is in pixels relative to the parent widget, which is the window or, for the
// results, the group box.
struct Control {
  const char16_t* text;
  int x, y, width, height;
};

// The order matters: main gives tool tips to entries 6 and 7, the two locator captions, by index.
constexpr Control kCaptions[] = {
    {u"Home Latitude:", 0, 3, 72, 13},       {u"Home Longitude:", 160, 3, 81, 13},
    {u"Home Hight:", 328, 3, 59, 13},        {u"Remote Latitude:", 0, 35, 81, 13},
    {u"Remote Longitude:", 160, 35, 90, 13}, {u"Remote Hight:", 328, 35, 68, 13},
    {u"Remote Locator:", 488, 35, 79, 13},   {u"Home Locator:", 488, 3, 70, 13},
};

// The home row at y 0 comes first, then the remote row at y 33. This differs from the caption
// order, which does no harm because boxes and captions meet only by position.
constexpr Control kBoxes[] = {
    {u"46.7292", 88, 0, 49, 21}, {u"11.6250", 256, 0, 49, 21}, {u"0.0", 400, 0, 65, 21},
    {u"------", 576, 0, 49, 21}, {u"0.0", 88, 33, 49, 21},     {u"0.0", 256, 33, 49, 21},
    {u"0.0", 400, 33, 65, 21},   {u"------", 576, 33, 49, 21},
};

// With the group box at y 67, a label at y 24 appears at y 91 in the window.
constexpr Control kResultLabels[] = {
    {u"Azimuth:", 16, 24, 40, 13},        {u"Elevation:", 232, 24, 47, 13},
    {u"Distanze:", 472, 24, 44, 13},      {u"---.----\u00B0", 64, 24, 28, 13},
    {u"---.----\u00B0", 288, 24, 28, 13}, {u"----.-km", 528, 24, 32, 13},
};

// The texts are UTF-16 literals and end at their zero terminator, which fromUtf16 looks for when
// no length is given.
QString Text(const Control& c) { return QString::fromUtf16(c.text); }

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Varnolt"));
  // The height is the group box's lower edge, 67 + 49 = 116, and the width is the box's 625.
  window.setFixedSize(625, 116);
  window.move(368, 111);

  QLabel* captions[std::size(kCaptions)];
  for (std::size_t i = 0; i < std::size(kCaptions); ++i) {
    // The parent deletes its children, so nothing here is deleted by hand. The window, declared
    // after the application, is also destroyed before it.
    captions[i] = new QLabel(Text(kCaptions[i]), &window);
    captions[i]->setGeometry(kCaptions[i].x, kCaptions[i].y, kCaptions[i].width,
                             kCaptions[i].height);
  }
  captions[6]->setToolTip(QStringLiteral("onclick = Locator"));
  captions[7]->setToolTip(QStringLiteral("Onclick= Locator"));
  for (const Control& c : kBoxes) {
    auto* box = new QLineEdit(Text(c), &window);
    box->setGeometry(c.x, c.y, c.width, c.height);
  }
  auto* results = new QGroupBox(QStringLiteral("Result:"), &window);
  results->setGeometry(0, 67, 625, 49);
  results->setToolTip(QStringLiteral("onclick = calculate"));
  for (const Control& c : kResultLabels) {
    auto* label = new QLabel(Text(c), results);
    label->setGeometry(c.x, c.y, c.width, c.height);
  }

  // Comes after all children exist: a child added to a window already visible would stay hidden
  // until shown itself.
  window.show();
  return QApplication::exec();
}
