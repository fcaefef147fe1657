// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared pieces of the fuzz targets: reading typed values from the input, a
// window in a working folder with a band file, and a failure that stops the run.

#include "app/tform1.h"
#include "toolkit/message_boxes.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

// Consumes the fuzzer's bytes.
class Input {
public:
    Input(const uint8_t* data, size_t size) : p(data), end(data + size) {}
    bool empty() const { return p == end; }
    uint8_t byte() { return p == end ? 0 : *p++; }
    int32_t int32()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | byte();
        return int32_t(v);
    }
    // A short text, its length from the first byte.
    QString text(size_t max = 24)
    {
        size_t n = std::min<size_t>(byte() % (max + 1), size_t(end - p));
        const QString t = QString::fromLatin1(reinterpret_cast<const char*>(p), qsizetype(n));
        p += n;
        return t;
    }

private:
    const uint8_t* p;
    const uint8_t* end;
};

// Message boxes that only count what was shown.
struct CountingBoxes : MessageBoxes {
    int warnings = 0, errors = 0, messages = 0;
    QString lastError;
    void warning(const QString&, const QString&) override { ++warnings; }
    void error(const QString& text) override
    {
        ++errors;
        lastError = text;
    }
    void message(const QString&) override { ++messages; }
    Answer question(const QString&) override { return Answer::Cancel; }
    void reset() { *this = CountingBoxes(); }
};

// A QApplication on the offscreen platform, made once.
void startApplication();
// The main window after its activation, in a folder holding the delivered band
// file, made once and kept for the whole run; and the boxes it shows.
TForm1& mainWindow();
CountingBoxes& windowBoxes();

// Prints the message and aborts, so libFuzzer keeps the input.
[[noreturn]] void fuzzFailure(const std::string& message);
#define FUZZ_CHECK(cond, what)                                                                                       \
    do {                                                                                                             \
        if (!(cond))                                                                                                 \
            fuzzFailure(std::string(what) + " (" #cond ")");                                                         \
    } while (0)
