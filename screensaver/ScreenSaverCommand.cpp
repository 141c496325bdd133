#include "screensaver/ScreenSaverCommand.h"

#include <cwctype>

namespace
{
bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

// The handle after a command letter: ":" or blanks, then unsigned decimal digits. Windows
// gives window handles as unsigned numbers, whose low 32 bits are what identifies them.
HWND ParseWindow(const wchar_t* text)
{
    if (*text == L':')
        ++text;
    while (IsBlank(*text))
        ++text;
    unsigned long long value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text)
        value = value * 10 + (*text - L'0');
    return reinterpret_cast<HWND>(static_cast<UINT_PTR>(value & 0xFFFFFFFFull));
}
} // namespace

ScreenSaverCommand ParseScreenSaverCommand(const wchar_t* line, HWND& window)
{
    window = nullptr;
    while (line && IsBlank(*line))
        ++line;
    if (!line || !*line)
        return SSC_CONFIGURE;
    if (*line == L'/' || *line == L'-')
        ++line;
    ScreenSaverCommand command = SSC_NOTHING;
    switch (towupper(*line))
    {
    case L'S':
        return SSC_RUN;
    case L'C':
        command = SSC_CONFIGURE;
        break;
    case L'P':
        command = SSC_PREVIEW;
        break;
    case L'A':
        command = SSC_PASSWORD;
        break;
    default:
        return SSC_NOTHING;
    }
    window = ParseWindow(line + 1);
    return command;
}
