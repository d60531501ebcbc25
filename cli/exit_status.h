// The exit statuses of varnolt-cli, in one place.
#pragma once

namespace varnolt::cli {

enum ExitStatus : int {
  kExitOk = 0,           ///< every line or argument gave a good record
  kExitRejected = 1,     ///< some were rejected; their records and standard error say why
  kExitUsage = 2,        ///< a usage error, an input that cannot be read, or a failed write
  kExitUnreachable = 3,  ///< point and follow: the station cannot be opened or stops answering
};

}  // namespace varnolt::cli
