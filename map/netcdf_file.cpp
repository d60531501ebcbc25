/*
 * Wraps one read-only NetCDF handle for the object's lifetime. Reads look a variable up by name,
 * size the buffer from its dimension and let the library fill it; a failing status goes through
 * Fail(), which throws with the path and the library's own text.
 */
#include "map/netcdf_file.h"

#include <netcdf.h>

#include "map/map_error.h"

namespace varnolt::map {

// path_ is set first because Fail() puts it in the message. A throw from here leaves no object, so
// the destructor does not run after a failed open.
NetcdfFile::NetcdfFile(const std::string& path) : path_(path) {
  const int status = nc_open(path.c_str(), NC_NOWRITE, &id_);
  if (status != NC_NOERR) {
    id_ = -1;
    Fail("cannot open", status);
  }
}

NetcdfFile::~NetcdfFile() {
  if (id_ >= 0) nc_close(id_);
}

void NetcdfFile::Fail(const char* what, int status) const {
  throw MapError(std::string(what) + ' ' + path_ + ": " + nc_strerror(status));
}

bool NetcdfFile::Has(const char* name) const {
  int variable = 0;
  // Any error counts as absent; nothing is thrown.
  return nc_inq_varid(id_, name, &variable) == NC_NOERR;
}

int NetcdfFile::VariableId(const char* name) const {
  int variable = 0;
  const int status = nc_inq_varid(id_, name, &variable);
  if (status != NC_NOERR) Fail((std::string("no variable ") + name + " in").c_str(), status);
  return variable;
}

std::size_t NetcdfFile::Length(int variable) const {
  int dimensions = 0;
  int status = nc_inq_varndims(id_, variable, &dimensions);
  if (status != NC_NOERR) Fail("cannot read", status);
  // A variable without dimensions holds a single value; one with two or more is refused.
  if (dimensions == 0) return 1;
  if (dimensions != 1) throw MapError("unexpected layout of " + path_);
  int dimension = 0;
  status = nc_inq_vardimid(id_, variable, &dimension);
  std::size_t length = 0;
  if (status == NC_NOERR) status = nc_inq_dimlen(id_, dimension, &length);
  if (status != NC_NOERR) Fail("cannot read", status);
  return length;
}

int NetcdfFile::ScalarInt(const char* name) const {
  int value = 0;
  const std::size_t start = 0;
  // Index 0 of a one-dimensional variable.
  const int status = nc_get_var1_int(id_, VariableId(name), &start, &value);
  if (status != NC_NOERR) Fail("cannot read", status);
  return value;
}

namespace {

// Overloads let Read() choose the library call by the element type of its buffer.
int Get(int file, int variable, int* out) { return nc_get_var_int(file, variable, out); }
int Get(int file, int variable, short* out) { return nc_get_var_short(file, variable, out); }
int Get(int file, int variable, signed char* out) { return nc_get_var_schar(file, variable, out); }
// The shoreline coordinates fill 0 to 65535 in a short: the bits as they are.
int Get(int file, int variable, unsigned short* out) { return nc_get_var(file, variable, out); }

}  // namespace

template <typename T>
std::vector<T> NetcdfFile::Read(const char* name) const {
  const int variable = VariableId(name);
  // The library writes as many values as the variable holds and is not told the buffer's size, so
  // the length must come from the file.
  std::vector<T> values(Length(variable));
  if (values.empty()) return values;
  const int status = Get(id_, variable, values.data());
  if (status != NC_NOERR) Fail("cannot read", status);
  return values;
}

// The template's body is visible in this file alone, so callers elsewhere can link just the types
// listed here. A new type needs a Get() overload and a line below.
template std::vector<int> NetcdfFile::Read<int>(const char*) const;
template std::vector<short> NetcdfFile::Read<short>(const char*) const;
template std::vector<unsigned short> NetcdfFile::Read<unsigned short>(const char*) const;
template std::vector<signed char> NetcdfFile::Read<signed char>(const char*) const;

}  // namespace varnolt::map
