// The command line's painter: a map scene to an SVG, PNG or PDF file through
// cairo. It only walks the scene; the geometry is the scene's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "map/scene.h"

namespace varnolt::cli {

enum class ImageFormat { kSvg, kPng, kPdf };

/// The format a file name's extension (.svg, .png or .pdf, any case) asks
/// for; nothing for any other name.
std::optional<ImageFormat> ImageFormatOf(std::string_view path);

/// Draws `scene` on a square of `sidePx` pixels (points for PDF) into
/// `path`. False, with the reason in `error` ("cannot write map.png: ..."),
/// when the file cannot be written.
bool PaintMapFile(const map::Scene& scene, ImageFormat format, const std::string& path, int sidePx,
                  std::string& error);

}  // namespace varnolt::cli
