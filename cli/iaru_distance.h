// The distance that IARU Region 1 contests score a contact by.
#pragma once

namespace varnolt::cli {

/// Kilometres between the centres of two locator cells (degrees): 111.2 km
/// per degree of the central angle on a sphere, cut to an integer, plus 1.
int IaruDistanceKm(double lat1, double lon1, double lat2, double lon2);

}  // namespace varnolt::cli
