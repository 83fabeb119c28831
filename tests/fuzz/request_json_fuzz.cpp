// Request bodies into each route's record, as readJSON decodes them, and the
// PC name through its tidying.
#include <cstddef>
#include <cstdint>
#include <string>

#include "folders.h"
#include "router.h"

// The same body is decoded against each field list in turn, covering string, optional, list,
// boolean and integer targets. Results are dropped because a refused body is a normal outcome; a
// run fails only by crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  HttpRequest req;
  req.body.assign(reinterpret_cast<const char*>(data), size);
  std::string a, b, c;
  std::optional<std::string> oa, ob;
  std::optional<std::vector<std::string>> list;
  bool flag = false;
  std::int64_t number = 0;
  (void)readJSON(req, {{"Folder", &a}});
  (void)readJSON(req, {{"Path", &a}, {"FileName", &b}, {"XML", &c}});
  (void)readJSON(req, {{"Name", &a}, {"Path", &b}});
  (void)readJSON(req, {{"What", &a}, {"Path", &b}});
  (void)readJSON(req, {{"Kit", &a}});
  (void)readJSON(req, {{"Page", &a}});
  // The name is tidied only when decoding succeeded and PCName was filled in.
  if (readJSON(req, {{"PCName", &oa}, {"ShareDir", &ob}}) && oa) (void)tidyPcName(*oa);
  (void)readJSON(req, {{"Name", &a}, {"Path", &b}, {"Parts", &list}});
  (void)readJSON(req, {{"Flag", &flag}, {"Number", &number}});
  return 0;
}
