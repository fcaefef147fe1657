// SPDX-License-Identifier: GPL-3.0-or-later
// The project reader on any bytes: a project it returns writes out as a text
// it reads back the same; anything else is a QuorError that names a line.

#include "fuzz_support.h"
#include "project/project_file.h"
#include "toolkit/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Project p;
    try {
        p = readProject(bytes);
    } catch (const QuorError& e) {
        FUZZ_CHECK(!e.text.isEmpty(), "a refusal says why");
        return 0;
    }
    const QByteArray text = formatProject(p);
    try {
        FUZZ_CHECK(formatProject(readProject(text)) == text, "a project reads back as written");
    } catch (const QuorError&) {
        FUZZ_CHECK(false, "a project written is read back");
    }
    return 0;
}
