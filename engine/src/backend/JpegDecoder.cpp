// JPEG pictures to RGBA8 pixels with libjpeg(-turbo), reading from memory.
//
// Like libpng, libjpeg leaves its functions by a long jump on an error, so
// the header and the scanlines are read in two steps that each set their own
// jump point and hold nothing with a destructor.
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

#include "backend/Backend.h"
#include "backend/PictureDecoders.h"

namespace engine {

namespace {

// Every 8 x 8 block of a JPEG costs at least one bit (its DC code in the
// first scan), so a file holds at most 512 pixels per byte.
constexpr uint64_t kMostPixelsPerByte = 512;
// What libjpeg may allocate for itself: a progressive picture keeps every
// coefficient of the whole picture until its last scan.
constexpr long kLargestWorkingMemory = 128L * 1024 * 1024;
// A progressive picture is decoded once per scan; real ones have about ten.
constexpr int kMostScans = 1000;

struct JpegErrors {
    jpeg_error_mgr manager;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = "";
};

JpegErrors& errorsOf(j_common_ptr cinfo) { return *reinterpret_cast<JpegErrors*>(cinfo->err); }

void onError(j_common_ptr cinfo) {
    JpegErrors& errors = errorsOf(cinfo);
    cinfo->err->format_message(cinfo, errors.message);
    std::longjmp(errors.jump, 1);
}

// Warnings (a truncated file, corrupt data) are kept, not printed: the
// decoder fills what is missing with grey, which is a damaged picture.
void onMessage(j_common_ptr cinfo) {
    JpegErrors& errors = errorsOf(cinfo);
    if (errors.message[0] == '\0') cinfo->err->format_message(cinfo, errors.message);
}

void onProgress(j_common_ptr cinfo) {
    auto* decoder = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (decoder->input_scan_number > kMostScans) {
        JpegErrors& errors = errorsOf(cinfo);
        std::snprintf(errors.message, sizeof errors.message, "more than %d scans", kMostScans);
        std::longjmp(errors.jump, 1);
    }
}

bool readHeader(jpeg_decompress_struct& cinfo, JpegErrors& errors) {
    if (setjmp(errors.jump)) return false;
    jpeg_read_header(&cinfo, TRUE);
    return true;
}

bool readScanlines(jpeg_decompress_struct& cinfo, JpegErrors& errors, unsigned char* pixels) {
    if (setjmp(errors.jump)) return false;
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 4) {
        std::snprintf(errors.message, sizeof errors.message, "unexpected pixel layout");
        return false;
    }
    const std::size_t stride = std::size_t(cinfo.output_width) * 4;
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = pixels + std::size_t(cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

bool hasJpegSignature(const std::string& bytes) {
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

bool decodeJpeg(const std::string& bytes, Image& out, std::string& error) {
    jpeg_decompress_struct cinfo{};
    JpegErrors errors;
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    errors.manager.output_message = onMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = onProgress;

    bool ok = false;
    if (!setjmp(errors.jump)) {
        jpeg_create_decompress(&cinfo);
        cinfo.mem->max_memory_to_use = kLargestWorkingMemory;
        cinfo.progress = &progress;
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()),
                     static_cast<unsigned long>(bytes.size()));
        ok = true;
    }
    ok = ok && readHeader(cinfo, errors);
    if (!ok) {
        error = std::string("damaged JPEG: ") + errors.message;
    } else if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        error = "CMYK JPEG pictures are not supported";
        ok = false;
    } else if (!claimedSizeIsSane(cinfo.image_width, cinfo.image_height,
                                  uint64_t(cinfo.image_width) * cinfo.image_height / kMostPixelsPerByte,
                                  bytes.size(), error)) {
        ok = false;
    } else {
        out.width = int(cinfo.image_width);
        out.height = int(cinfo.image_height);
        out.rgba.assign(std::size_t(cinfo.image_width) * cinfo.image_height * 4, 0);
        ok = readScanlines(cinfo, errors, out.rgba.data());
        if (ok && errors.manager.num_warnings > 0) ok = false;
        if (!ok) error = std::string("damaged JPEG: ") + errors.message;
    }
    jpeg_destroy_decompress(&cinfo);
    if (!ok) out = Image{};
    return ok;
}

}  // namespace engine
