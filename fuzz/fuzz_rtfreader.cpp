// Feeds arbitrary bytes to the RTF reader and to the load that falls back to
// plain text, then checks what the reader made of them: a model whose runs
// point outside their paragraph or whose text is not UTF-8 would crash or
// garble the builder later, far from the cause.

#include "core/CodePage.h"
#include "core/GuideLoader.h"
#include "core/rtf/Reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkModel(const core::rtf::Document& doc)
{
    for (const auto& para : doc.paragraphs) {
        check(core::isValidUtf8(para.text));
        std::uint32_t last = 0;
        for (const auto& run : para.runs) {
            check(run.begin <= run.end);
            check(run.end <= para.text.size());
            check(run.begin >= last);
            last = run.end;
        }
    }
    for (const auto& block : doc.body)
        if (block.kind == core::rtf::BlockKind::Paragraph)
            check(block.index < doc.paragraphs.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    core::rtf::Document doc;
    const core::rtf::ReadStatus status = core::rtf::readRtf(bytes, doc);
    check(status.offset <= size);
    checkModel(doc);
    (void)core::rtf::dumpDocument(doc);
    check(core::isValidUtf8(core::rtf::plainText(doc)));

    try {
        const core::LoadedGuide guide = core::loadGuideBytes(bytes);
        if (guide.isRtf)
            checkModel(guide.rtf);
        else
            check(core::isValidUtf8(guide.plainText));
    } catch (const core::EOutOfResources&) {
        // Refusing bytes that are neither RTF nor text is an answer, not a fault.
    }
    return 0;
}
