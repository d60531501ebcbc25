/*
 * Collects the passes of all chosen satellites, sorts them by start and writes them as one list,
 * with the model's failures after them. Nothing goes out until every satellite is searched,
 * because the last one may hold the earliest pass. Each pass carries its catalog index, from which
 * Identify later puts the number and name on the record.
 */
#include "cli/satellite_windows.h"

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/exit_status.h"
#include "cli/output.h"
#include "cli/satellite_passes.h"

namespace varnolt::cli {
namespace {

struct Found {
  SatellitePass Pass;
  std::size_t Index;
};

void Identify(const orbit::ElementSet& set, Record& record) {
  record.Target = "sat:" + std::to_string(set.catalogNumber);
  record.SatName = set.name;
}

}  // namespace

int WriteSatelliteWindows(const SatelliteCatalog& catalog, std::span<const std::size_t> indices,
                          const TGeoPosition& home, const std::optional<TGeoPosition>& dx,
                          double minElevationDeg, const TrackSpan& span,
                          const RecordWriter& writer) {
  std::vector<Found> found;
  std::vector<std::pair<std::size_t, std::string>> failures;
  for (const std::size_t index : indices) {
    SatellitePasses passes =
        FindSatellitePasses(catalog.Sets()[index], catalog.Model(index), home, dx, minElevationDeg,
                            span.From, span.To, span.StepS);
    for (const SatellitePass& pass : passes.Passes) found.push_back({pass, index});
    // A satellite whose model fails part way gives both: the passes found before the failure and
    // one error record.
    if (!passes.Error.empty()) failures.emplace_back(index, std::move(passes.Error));
  }
  // Stable, so passes with the same start stay in the order of `indices`.
  std::stable_sort(found.begin(), found.end(),
                   [](const Found& a, const Found& b) { return a.Pass.Start < b.Pass.Start; });
  std::string out;
  writer.Begin(out);
  Record record;
  for (const Found& f : found) {
    const SatellitePass& p = f.Pass;
    FillWindowRecord({p.Start, p.End, p.DurationS, p.MaxElevationDeg}, record);
    record.AosAzDeg = p.AosAzDeg;
    record.LosAzDeg = p.LosAzDeg;
    record.MaxElevationTime = FormatInstant(p.MaxElevationTime);
    Identify(catalog.Sets()[f.Index], record);
    writer.Write(record, out);
  }
  for (auto& [index, error] : failures) {
    Identify(catalog.Sets()[index], record);
    record.Error = std::move(error);
    writer.Write(record, out);
  }
  // Only kFailed is an error; other results end with kExitOk.
  const WriteResult result = WriteAll(STDOUT_FILENO, out);
  if (result == WriteResult::kFailed) {
    Complain("cannot write the output");
    return kExitUsage;
  }
  return kExitOk;
}

}  // namespace varnolt::cli
