#include "ErrorText.h"

namespace core {

std::string errorDisplayText(const std::string& utf8Message)
{
    if (utf8Message.empty())
        return utf8Message;
    const auto last = static_cast<unsigned char>(utf8Message.back());
    if (last >= 0x80 || last > '.')
        return utf8Message + ".";
    return utf8Message;
}

} // namespace core
