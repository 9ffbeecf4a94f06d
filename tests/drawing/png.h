#pragma once
// Reading and writing the reference pictures (RGBA PNG files, through libpng).

#include <filesystem>
#include <optional>
#include <string>

#include "tests/drawing/screens.h"

namespace drawing {

/// The picture in `file`, or nothing (with the reason in `error`).
std::optional<Picture> readPng(const std::filesystem::path& file, std::string& error);
/// False (with the reason in `error`) when the file could not be written.
bool writePng(const std::filesystem::path& file, const Picture& picture, std::string& error);

}  // namespace drawing
