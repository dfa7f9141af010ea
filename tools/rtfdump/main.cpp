// Prints what the RTF reader makes of a file: the model, the visible text, the
// HTML of the built QTextDocument, or the tokens; or draws the built document
// as the view draws it, to a PNG.
#include "core/rtf/Reader.h"
#include "core/rtf/Tokenizer.h"
#include "ui/render/DocumentBuilder.h"
#include "ui/render/DocumentImage.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The view's text width in pixels at the main window's design size.
constexpr int ViewWidth = 570;

int usage()
{
    std::fputs("usage: rtfdump [--model | --text | --html | --tokens] FILE\n"
               "       rtfdump --png OUT.png [--width N] FILE\n",
               stderr);
    return 2;
}

// Draws the document as the view does, in its font at its width, to `out`.
int drawPng(const core::rtf::Document& doc, const char* out, int width)
{
    // The view's font is the main window's, which its design gives.
    const QImage image = drawDocumentImage(doc, width, QFont(QStringLiteral("MS Sans Serif"), 8));
    if (image.isNull()) {
        std::fputs("rtfdump: the document is too large to draw\n", stderr);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "rtfdump: cannot write %s\n", out);
        return 1;
    }
    return 0;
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
    const char* png = nullptr;
    int width = ViewWidth;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            mode = argv[i];
            png = argv[++i];
        } else if (std::strcmp(argv[i], "--width") == 0 && i + 1 < argc) {
            width = std::atoi(argv[++i]);
            if (width <= 0)
                return usage();
        } else if (std::strncmp(argv[i], "--", 2) == 0) {
            mode = argv[i];
        } else {
            path = argv[i];
        }
    }
    if (!path || (mode != "--model" && mode != "--text" && mode != "--html" && mode != "--tokens" &&
                  mode != "--png"))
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
        if (mode == "--png")
            return drawPng(doc, png, width) != 0 || !status.ok() ? 1 : 0;
        QTextDocument text;
        buildDocument(doc, text);
        std::cout << text.toHtml().toStdString();
    }
    return status.ok() ? 0 : 1;
}
