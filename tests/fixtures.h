// The test fixtures in tests/data.
#ifndef TESTS_FIXTURES_H_
#define TESTS_FIXTURES_H_

#include <fstream>
#include <sstream>
#include <string>

namespace testing_support {

// The whole content of a fixture file; empty if it cannot be read.
inline std::string fixture(const std::string& name) {
  std::ifstream file(std::string(FIRST_EASTER_TEST_DATA) + "/" + name,
                     std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

}  // namespace testing_support

#endif  // TESTS_FIXTURES_H_
