/*
 * Moves pictures between PNG files and tightly packed RGBA bytes with libpng's simplified
 * interface, putting the file's path before libpng's message on failure.
 */
#include "tests/drawing/png.h"

#include <png.h>

namespace drawing {

std::optional<Picture> readPng(const std::filesystem::path& file, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = file.string() + ": " + image.message;
        return std::nullopt;
    }
    // Has to come before PNG_IMAGE_SIZE and the final read: it makes libpng convert to four bytes
    // a pixel, so a 2 by 3 picture needs 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    Picture p;
    p.w = static_cast<int>(image.width);
    p.h = static_cast<int>(image.height);
    p.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgba.data(), 0, nullptr)) {
        error = file.string() + ": " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return p;
}

bool writePng(const std::filesystem::path& file, const Picture& picture, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.w);
    image.height = static_cast<png_uint_32>(picture.h);
    image.format = PNG_FORMAT_RGBA;
    // Row stride 0 means rows without padding, so rgba must hold w * h * 4 bytes.
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.rgba.data(), 0, nullptr)) {
        error = file.string() + ": " + image.message;
        return false;
    }
    return true;
}

}  // namespace drawing
