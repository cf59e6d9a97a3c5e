// Pictures and the cache that loads each resource once. A Picture is shared and cheap to
// copy; an empty Picture means "no picture". Loading never throws: a failed load yields an
// empty Picture, so a caller that tests the result keeps its old picture. A picture from a
// path knows its size at once and decodes its pixels when they are first asked for (to
// paint it, or whether it is opaque): the table holds many pictures that start hidden.
// Pictures belong to the UI thread; only decodeAhead() hands work to another thread.
#pragma once

#include "platform/ui/types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

class QImage;

namespace platform::ui {

class Picture {
public:
    Picture() = default; // no picture

    // From a Qt resource path (":/brask/res/178.gif") or a file path. Only the first frame
    // of an animated GIF is kept; transparency is kept. Empty when the file cannot be read
    // or is no picture. The size comes from the picture's header where its format tells it
    // (GIF, PNG, ...); the pixels are decoded on first use, and a picture whose data turn
    // out broken then shows nothing.
    static Picture fromPath(const std::string& path);
    // From the bytes of an encoded picture (GIF, PNG, ...). source names it in tests and
    // diagnostics. Empty when the bytes do not decode.
    static Picture fromBytes(const void* data, std::size_t size, std::string source = {});
    // A solid picture of the given size, for design-time holders and tests.
    static Picture solid(int width, int height, Color fill, std::string source = {});

    bool isNull() const { return !d_; }
    explicit operator bool() const { return d_ != nullptr; }
    // Size in pixels; 0 x 0 for no picture.
    int width() const;
    int height() const;
    // Where the picture came from: the path, or the source given to fromBytes/solid.
    const std::string& source() const;
    // Whether every pixel is opaque (no GIF transparency). Decodes the pixels; the answer is
    // kept.
    bool isOpaque() const;
    // The decoded image, for the Qt mirror; nullptr for no picture (or pixels that would
    // not decode). Decodes the pixels on the first call.
    const QImage* image() const;
    // Whether the pixels have been decoded yet.
    bool decoded() const;
    // Starts decoding the pixels on a worker thread, for a picture about to be shown; the
    // first use then takes them (waiting if needed). Only for large GIFs from a path not
    // decoded yet: a small picture decodes faster than a thread starts.
    void decodeAhead() const;
    static constexpr int kDecodeAheadPixels = 32 * 1024;

    // The same decoded picture (not merely equal pixels).
    friend bool operator==(const Picture& a, const Picture& b) { return a.d_ == b.d_; }

private:
    struct Data;
    std::shared_ptr<const Data> d_;
};

// Decodes each path once and serves later requests from memory, so a hover handler that
// swaps pictures on every entry costs no decoding. Paths that fail are not remembered
// (a file may appear later), except those marked missing.
class PictureCache {
public:
    // The picture at path, or an empty Picture when it cannot be loaded.
    Picture load(const std::string& path);
    // Serves pic for path from now on (generated art, tests).
    void insert(const std::string& path, Picture pic);
    // Makes path fail from now on, as a missing resource does; insert() undoes it.
    void markMissing(const std::string& path);
    bool cached(const std::string& path) const { return pictures_.count(path) != 0; }
    std::size_t size() const { return pictures_.size(); }
    // Requests that had to open the picture (for tests that check the cache works).
    int decodes() const { return decodes_; }

private:
    std::unordered_map<std::string, Picture> pictures_;
    std::unordered_set<std::string> missing_;
    int decodes_ = 0;
};

} // namespace platform::ui
