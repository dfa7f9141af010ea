// Feeds arbitrary bytes to the RTF reader and to the load that falls back to
// plain text, then checks what the reader made of them: a model whose runs
// point outside their paragraph or whose text is not UTF-8 would crash or
// garble the builder later, far from the cause. The same bytes check that the
// tokenizer's side entries read them as its tokens do.

#include "core/CodePage.h"
#include "core/GuideLoader.h"
#include "core/rtf/Reader.h"
#include "core/rtf/TokenizerCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool inRange(int index, std::size_t size)
{
    return index == core::rtf::NoIndex || (index >= 0 && static_cast<std::size_t>(index) < size);
}

void checkBlocks(const core::rtf::Document& doc, const std::vector<core::rtf::Block>& blocks,
                 int depth)
{
    check(depth <= core::rtf::MaxTableDepth + 1);
    for (const auto& block : blocks) {
        switch (block.kind) {
        case core::rtf::BlockKind::Paragraph:
            check(block.index < doc.paragraphs.size());
            break;
        case core::rtf::BlockKind::Table:
            check(block.index < doc.tables.size());
            for (const auto& row : doc.tables[block.index].rows)
                for (const auto& cell : row.cells)
                    checkBlocks(doc, cell.blocks, depth + 1);
            break;
        }
    }
}

void checkModel(const core::rtf::Document& doc)
{
    for (const auto& para : doc.paragraphs) {
        check(core::isValidUtf8(para.text));
        check(para.format < doc.paraFormats.size() || doc.paraFormats.empty());
        std::uint32_t last = 0;
        for (const auto& run : para.runs) {
            check(run.begin <= run.end);
            check(run.end <= para.text.size());
            check(run.begin >= last);
            last = run.end;
            check(run.format < doc.charFormats.size());
            const auto& format = doc.charFormats[run.format];
            check(inRange(format.link, doc.links.size()));
            check(inRange(format.picture, doc.pictures.size()));
        }
    }
    checkBlocks(doc, doc.body, 0);
    checkBlocks(doc, doc.footnotes, 0);
}

// The side-entry check costs the square of the longest text run: inputs past
// this size are read, and their side entries left to the smaller inputs.
constexpr std::size_t MaxCheckedForSideEntries = 16 * 1024;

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

    if (size <= MaxCheckedForSideEntries) {
        const std::string mismatch = core::rtf::checkTokenizerSideEntries(bytes);
        if (!mismatch.empty()) {
            std::fprintf(stderr, "tokenizer side entry disagrees: %s\n", mismatch.c_str());
            std::abort();
        }
    }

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
