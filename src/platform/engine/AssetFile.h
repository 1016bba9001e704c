#pragma once

#include "platform/core/Value.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// What the readers of sheets, skeletons, particles and bitmap fonts share.
namespace qm {

/// An asset's file is absent or breaks a rule of its format.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `FormatError` unless the rule holds.
void requireThat(bool holds, const char* complaint);

/// The bytes of a file that the search finds. Throws `FormatError`.
std::string readAsset(std::string_view path);
/// The path of the file `name` in the folder of `path`.
std::string pathBeside(std::string_view path, std::string_view name);

/// An XML document as the JSON of the same content: attributes become members, and the child elements named `key`
/// become the array `keys`. Throws `FormatError`.
Value parseXml(std::string_view xml, std::string_view rootName);
/// A member that must be a number of sane size, if it is there. Throws `FormatError`.
double number(const Value& element, std::string_view key, double absent = 0);

/// Runs `load`. When that throws, reports the asset as missing, with the reason, and gives false.
bool tryLoading(std::string_view kind, std::string_view path, const std::function<void()>& load);

} // namespace qm
