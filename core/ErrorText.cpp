#include "ErrorText.h"

namespace core {

std::string errorDisplayText(const std::string& utf8Message)
{
    if (utf8Message.empty())
        return utf8Message;
    // The last byte of a character outside ASCII is 0x80 or above, so above
    // the full stop too.
    const auto last = static_cast<unsigned char>(utf8Message.back());
    if (last > '.')
        return utf8Message + ".";
    return utf8Message;
}

} // namespace core
