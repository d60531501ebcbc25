// The window's painter: walks a map scene with QPainter. It computes no
// geometry; the scene holds it all.
#pragma once

#include <QPainter>
#include <QSizeF>

#include "map/scene.h"

namespace varnolt {

/// Paints `scene` centred on a device of `size`, as large as fits.
void PaintScene(QPainter& painter, const map::Scene& scene, QSizeF size);

}  // namespace varnolt
