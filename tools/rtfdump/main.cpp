// Prints what the RTF reader makes of a file: the model, the visible text, the
// HTML of the built QTextDocument, or the tokens.
#include "core/rtf/Reader.h"
#include "core/rtf/Tokenizer.h"
#include "ui/render/DocumentBuilder.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int usage()
{
    std::fputs("usage: rtfdump [--model | --text | --html | --tokens] FILE\n", stderr);
    return 2;
}

bool readWhole(const char* path, std::string& bytes)
{
    // One read of the whole file, as the viewer reads a guide.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(bytes.data(), size);
    return static_cast<bool>(in);
}

void printTokens(std::string_view bytes)
{
    core::rtf::Tokenizer tokenizer(bytes);
    while (true) {
        const core::rtf::Token t = tokenizer.next();
        std::cout << t.offset << ' ' << core::rtf::describeToken(t) << '\n';
        if (t.kind == core::rtf::TokenKind::End || t.kind == core::rtf::TokenKind::BinPastEnd)
            break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::string mode = "--model";
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0)
            mode = argv[i];
        else
            path = argv[i];
    }
    if (!path || (mode != "--model" && mode != "--text" && mode != "--html" && mode != "--tokens"))
        return usage();

    std::string bytes;
    if (!readWhole(path, bytes)) {
        std::fprintf(stderr, "rtfdump: cannot read %s: %s\n", path, std::strerror(errno));
        return 1;
    }
    if (mode == "--tokens") {
        printTokens(bytes);
        return 0;
    }
    core::rtf::Document doc;
    const core::rtf::ReadStatus status = core::rtf::readRtf(bytes, doc);
    if (!status.ok())
        std::fprintf(stderr, "rtfdump: %s at byte %zu\n",
                     std::string(core::rtf::describeReadCode(status.code)).c_str(), status.offset);
    if (mode == "--model") {
        std::cout << core::rtf::dumpDocument(doc);
    } else if (mode == "--text") {
        std::cout << core::rtf::plainText(doc);
    } else {
        // QTextDocument needs a GUI application for its fonts; no window opens.
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty()
                                       ? QByteArray("offscreen")
                                       : qgetenv("QT_QPA_PLATFORM"));
        QGuiApplication app(argc, argv);
        QTextDocument text;
        buildDocument(doc, text);
        std::cout << text.toHtml().toStdString();
    }
    return status.ok() ? 0 : 1;
}
