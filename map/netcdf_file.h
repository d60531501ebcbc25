// A NetCDF file opened for reading. The only place that opens or closes one;
// the library's error codes become MapError messages here.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace varnolt::map {

class NetcdfFile {
 public:
  /// Opens `path`. Throws MapError naming the file and the reason.
  explicit NetcdfFile(const std::string& path);
  ~NetcdfFile();
  NetcdfFile(const NetcdfFile&) = delete;
  NetcdfFile& operator=(const NetcdfFile&) = delete;

  /// The first value of the integer variable `name`. Throws MapError.
  int ScalarInt(const char* name) const;

  /// The whole of variable `name` as the C type `T` (int, short, unsigned
  /// short or signed char); unsigned short reads a short's bits unchanged.
  /// Throws MapError when the variable is missing or cannot be read.
  template <typename T>
  std::vector<T> Read(const char* name) const;

  /// Whether the file holds a variable `name`.
  bool Has(const char* name) const;

 private:
  int VariableId(const char* name) const;
  std::size_t Length(int variable) const;
  [[noreturn]] void Fail(const char* what, int status) const;

  std::string path_;
  int id_ = -1;
};

}  // namespace varnolt::map
